#pragma once
// The unfinished game, kept between runs of the program in its XDG state folder: the picture once per
// game, lossless (unfinished-game.png), and a small text file with everything else
// (unfinished-game.txt), written anew after every change of the game. Every file is written beside
// itself and renamed over the old one once it is whole on the disc, so that a crash or a killed
// program loses at most the last move. A kept game that cannot be read, or that does not fit its
// picture, is set aside (renamed "….damaged-2026-12-18", never deleted) with a sentence, and the
// program starts as if there were none. Toolkit-free: the sentences are in English.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "GameSession.h"
#include "picture/Picture.h"

class GameRecorder;

constexpr const char* SavedGameStateName = "unfinished-game.txt";
constexpr const char* SavedGamePictureName = "unfinished-game.png";

// Where the program keeps its state: $XDG_STATE_HOME/jigsaw/ when that is an absolute path, else
// ~/.local/state/jigsaw/ (with a closing slash).
std::string SavedGameFolder();

// The kept game as its text file says it: the game and the picture it was played on.
struct SavedGame {
    GameSnapshot game;
    std::uint64_t pictureHash = 0;  // HashOfPicture of the picture file's pixels
    int pictureWidth = 0;
    int pictureHeight = 0;
    // The name the picture's games are recorded under (its file's name, "clipboard", "built-in"); a
    // kept game written before names were kept is on "built-in".
    std::string pictureName = "built-in";
    friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

std::string FormatSavedGame(const SavedGame& saved);
// Throws std::runtime_error with a sentence when the text is not a whole kept game (garbage, cut short,
// a value out of its range).
SavedGame ParseSavedGame(const std::string& text);
// Whether the kept game fits the picture: its size and hash, the division inside the picture, every
// block once, quarter turns only in square cells. Empty when it fits, else what does not.
std::string SavedGameMisfit(const SavedGame& saved, const Picture& picture);

// The text file written in one step (a temporary file in the same folder, written, flushed to the disc
// and renamed over the old one); the folder is made when missing. Throws std::runtime_error with a
// sentence when it cannot be written: the file that was there stays whole.
void WriteSavedGameState(const std::string& folder, const SavedGame& saved);
// The picture, the same way, as a PNG at the writer's fast compression level; gives its hash.
std::uint64_t WriteSavedGamePicture(const std::string& folder, const Picture& picture);
// Removes the kept game's files; nothing when there are none.
void RemoveSavedGame(const std::string& folder);

struct ResumableGame {
    GameSnapshot game;
    Picture picture;
    std::string pictureName = "built-in";  // as SavedGame::pictureName
};

// What the program finds at its start.
struct FoundGame {
    std::optional<ResumableGame> game;  // the kept game, whole and fitting its picture
    std::string message;                // a kept game set aside, said in a sentence; empty when none
};

// Reads the kept game of the folder. A damaged one (unreadable text or picture, a picture missing,
// counts that do not fit the picture) is set aside under "<name>.damaged-<today>" and the message says
// so; `today` is the local date, "2026-12-18".
FoundGame FindSavedGame(const std::string& folder, const std::string& today);

// The player declined to continue the kept game: it is removed, and recorded as left (with its level,
// counts, clock and peeks, on its picture's name and pixel hash) when the recorder records. The one
// place where a game the player does not continue ends.
void DeclineUnfinishedGame(const std::string& folder, const ResumableGame& game, GameRecorder& recorder);

// Keeps the game in progress on a thread of its own, so that a move never waits for the disc: the
// window hands it the game after every change, and it writes the picture when the game is a new one and
// the text file when the play changed. With no game in progress the kept game is removed.
class SavedGameKeeper {
public:
    explicit SavedGameKeeper(std::string folder);
    // Writes what is still to be written, then ends the thread.
    ~SavedGameKeeper();
    SavedGameKeeper(const SavedGameKeeper&) = delete;
    SavedGameKeeper& operator=(const SavedGameKeeper&) = delete;

    // The game as it stands (GameSession::Snapshot) on its picture, recorded under pictureName (taken
    // with the picture, once a game); `gameNumber` is GameSession::GamesStarted, so that the picture is
    // copied and written once per game. Without
    // `clockToo` a change of the clock alone writes nothing (the clock is written with every move
    // and at the end).
    void Keep(const Picture& picture, const std::string& pictureName, int gameNumber,
              const std::optional<GameSnapshot>& game, bool clockToo = false);
    // Waits until everything handed over is on the disc (or failed).
    void Flush();
    // Whether the last write succeeded (true before any).
    bool Keeping() const;
    // The sentence of a failed write, once per run; empty when none.
    std::string TakeMessage();

private:
    void Run();

    const std::string folder_;
    // The window's side: what was last handed over.
    int pictureGame_ = -1;
    std::optional<GameSnapshot> lastGame_;
    bool kept_ = false;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool remove_ = false;
    std::optional<Picture> picture_;
    std::string pictureName_;  // of picture_
    std::optional<GameSnapshot> state_;
    bool busy_ = false;
    bool stop_ = false;
    bool keeping_ = true;
    bool told_ = false;
    std::string message_;
    // The worker's side: the hash and size of the picture on the disc, when one is.
    std::optional<std::uint64_t> writtenHash_;
    int writtenWidth_ = 0;
    int writtenHeight_ = 0;
    std::string writtenName_;
    std::optional<Picture> unwritten_;  // a picture whose writing failed, tried again with the next change
    std::thread thread_;
};
