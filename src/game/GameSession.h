#pragma once
// The game played on the board: its level, its phase (the look, play, the win), the clock, the moves
// against the fewest, the peeks and the results of this run. It drives the board through the board's
// own recorded calls and hears of every change of the board through BoardListener; the window shows
// what it says and forwards the player's commands. Time comes from the clock given at construction
// (a steady count of milliseconds), so that tests set it. Nothing is written to disc.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BoardModel.h"
#include "GameLevel.h"
#include "GameSpeech.h"

enum class GamePhase {
    None,     // no game: the board is played freely
    Looking,  // the whole picture is shown, solved, with a countdown: before the scramble, or "Look again"
    Playing,  // the clock runs
    Won,      // the picture is whole again: the clock stands at the time of the win
};

// What counts as a peek during a game: one for each use. BoardPicture is the board as arranged handed
// out whole (copied, saved, printed, put in the buffer or shown from it): a peek only where cells are
// face down, since elsewhere it shows what the board shows.
enum class GamePeek { LookAgain, OriginalPicture, Solution, BlockNumbers, GridHint, BoardPicture };

// One game won in this run.
struct GameResult {
    GameLevel level;
    int moves = 0;
    int fewest = 0;
    std::int64_t milliseconds = 0;
    int peeks = 0;
    // The game's score: 1000 less 10 for each move beyond the fewest, 50 for each peek and 2 for each
    // whole second beyond the allowance (the level's look time and 3 seconds a block); never below 0.
    int Score() const;
    // The better of two results of one level: the higher score; on equal scores fewer peeks, then fewer
    // moves, then the shorter time.
    bool BetterThan(const GameResult& other) const;
    friend bool operator==(const GameResult&, const GameResult&) = default;
};

// A game that ended, for the record of games: won, or left without a win by a new game, a new
// picture, a re-division, "Reset image", an undo past its scramble or the end of the program while it
// was in progress. Each game ends once: a win undone and done again, or a game left after its win was
// undone, is not told again.
struct EndedGame {
    int number = 0;  // which game of this run it was (GameNumber while it was played)
    GameLevel level;
    int moves = 0;
    int fewest = 0;
    std::int64_t milliseconds = 0;
    int peeks = 0;
    bool won = false;
    int trainingStep = 0;  // the training ladder's step it was played at; 0 outside training
    friend bool operator==(const EndedGame&, const EndedGame&) = default;
};

// The game's read-outs, for the strip.
struct GameStrip {
    GamePhase phase = GamePhase::None;
    std::string level;           // the level's name; empty when there is no game
    int moves = 0;
    int fewest = 0;
    std::int64_t milliseconds = 0;  // the clock: 0 before play starts, stopped at the win
    int peeks = 0;
    int lookSecondsLeft = 0;     // while Looking: the countdown ("Memorise: 7"), never below 1
};

// The result banner shown over the board once the game is won.
struct GameBanner {
    GameResult result;  // this game
    GameResult best;    // the best of this run for the same level (this game when it is the best)
    bool newBest = false;  // this game is the best of its level so far
};

// What a call that changed the board asks of the window.
struct GameUpdate {
    BoardChange change;   // what to repaint (the board's own change)
    std::string message;  // a sentence to show, e.g. that there is nothing to scramble; empty if none
    bool lookEnded = false;  // a look has just ended: play goes on, and the board takes the keys
    bool Changed() const { return change.Changed(); }
};

// A game in progress as the program keeps it between runs (SavedGame.h): everything needed to take it
// up again on its picture.
struct GameSnapshot {
    GameLevel level;
    GamePhase phase = GamePhase::Playing;  // Looking or Playing
    bool firstLook = false;  // the look before the scramble: the board is still in solved order
    std::int64_t milliseconds = 0;          // the clock
    std::int64_t lookMillisecondsLeft = 0;  // while Looking: what is left of the look
    int peeks = 0;
    int moves = 0;
    int fewest = 0;
    int trainingStep = 0;          // the training ladder's step of the game; 0 outside training
    BoardArrangement arrangement;  // the division and every cell's block and turn
    // The same game at the same point of play: everything but the clock and the look's countdown.
    bool SamePlay(const GameSnapshot& other) const
    {
        return level == other.level && phase == other.phase && firstLook == other.firstLook && peeks == other.peeks &&
               moves == other.moves && fewest == other.fewest && trainingStep == other.trainingStep &&
               arrangement == other.arrangement;
    }
    friend bool operator==(const GameSnapshot&, const GameSnapshot&) = default;
};

// What a new game says when its board cannot be scrambled.
constexpr const char* NothingToScrambleMessage = "A board of one block has nothing to scramble.";
constexpr const char* AllBlocksAlikeMessage = "Every block of this picture looks the same: there is nothing to scramble.";

// Milliseconds as the clock shows them: "0:07", "1:05", "1:02:03".
std::string FormatGameTime(std::int64_t milliseconds);

class GameSession : public BoardListener {
public:
    using Clock = std::function<std::int64_t()>;

    // Listens to the board from now on; the random generator is the run's one generator.
    GameSession(BoardModel& board, RandomGenerator& random, Clock clock);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // "New game…" and "Again": the board takes the level's counts in rows-and-columns mode (cells of
    // the picture's size divided by them) and shows the picture solved for the level's look time. A
    // board that cannot be scrambled (one block, or every block alike) says so in the update's message
    // and no game starts. The hints of the last game go away (see TakeHintsOff).
    // A game of training is played at a step of the ladder (TrainingLadder.h), which its end tells.
    GameUpdate NewGame(const GameLevel& level, int trainingStep = 0);
    // A plain "Randomize" (BoardModel::Scramble not called by the session) starts a game too, of a
    // Custom level with the board's own counts, turns if the scramble turned a block, and no look.
    // "Next level": a new game on the current level's Next(); Easy's first game when there was none.
    GameUpdate NextLevel();
    // The look ends early (Space, Enter or a click on the board while Looking); the first look ends in
    // the scramble, "Look again" goes back to play.
    GameUpdate EndLook();
    // Called by the window's timer (a few times a second): ends a look whose time is up.
    GameUpdate Update();

    // "Look again": during play, the whole picture for the level's look time; one peek.
    void LookAgain();
    // The other peeks: "Show Original Picture", "Show Solution", "Show Actual num" and ticking
    // "Grid Hint" each count one while the game is in progress, its first look included (what they
    // open or switch on stays into play); BoardPicture only while cells are face down.
    void Peek(GamePeek peek);
    // A block picked up and put back without a move: seen for nothing where it showed face down, so a
    // peek there.
    void CellPutBack(int column, int row);
    // Whether the window must take the last game's hints away now: untick "Grid Hint", turn block
    // numbers off and close the windows that show the original picture and the solution. True once
    // after each NewGame.
    bool TakeHintsOff();
    // Whether a command that ends the game asks the player first: "Reset image", "Verify puzzle", a
    // whole-picture turn, a filled or inserted block, a new division, a new picture, and the end of the
    // program only where the game cannot be kept for the next start (SavedGame.h). True while a game is
    // in progress (its look or its play); not without a game, nor once it is won.
    bool AsksBeforeEnding() const { return InProgress(); }
    // The game in progress (its look or its play) as it stands now; nothing without one, or once won.
    std::optional<GameSnapshot> Snapshot() const;
    // Takes up a kept game on the board's present picture (the caller has checked that the snapshot
    // fits it): the arrangement, level, phase, moves, fewest and peeks as kept, and the clock goes on
    // from where it stood. A game kept during a look goes on with the look's time that was left; one
    // kept in its first look is scrambled when that look ends, as a new game is. The board's undo
    // history starts empty, and the results of the run are kept.
    GameUpdate Resume(const GameSnapshot& game);
    // Counts every game started (a new game, a free game, a game taken up): a kept game's picture is
    // the same for as long as this number is.
    int GamesStarted() const { return number_; }
    // "Pause": the clock stops, and a look keeps whole what is left of it, until GoOn. Only while a game
    // is in progress (its look or its play); the board takes no moves meanwhile, and a step of the board,
    // a peek or the look's end go on first. The game's end ends the pause.
    void Pause();
    void GoOn();
    bool Paused() const { return pausedAt_.has_value(); }
    bool CanPause() const { return InProgress() && !Paused(); }
    // The step of the ladder the game is played at; 0 outside training.
    int TrainingStep() const { return phase_ == GamePhase::None ? 0 : trainingStep_; }
    // Whether the game has just been won (the board flashes): true once after the winning move.
    bool TakeJustWon();
    // The games that ended since the last call, oldest first, one at a time; nothing when none did.
    std::optional<EndedGame> TakeEndedGame();
    // The player leaves the game in progress without a command that ends it (the program ends): it
    // ends as left. Nothing happens without a game in progress.
    void Leave();
    // Which game of this run is played now, counted from 1 at each start (NewGame, a plain
    // "Randomize"); 0 while there is no game.
    int GameNumber() const { return phase_ == GamePhase::None ? 0 : number_; }

    GamePhase Phase() const { return phase_; }
    const GameLevel& Level() const { return level_; }
    bool InGame() const { return phase_ != GamePhase::None; }
    // The board shows the whole picture solved instead of its arrangement (the look and "Look again").
    bool ShowsWholePicture() const { return phase_ == GamePhase::Looking; }
    // Moves are taken only while playing (and after the win, as the board allows), never while Looking.
    bool TakesMoves() const { return phase_ != GamePhase::Looking && !Paused(); }
    // Whether cells may show plain faces now: while playing a face-down level.
    bool ShowsFaces() const { return level_.faceDown && phase_ == GamePhase::Playing; }
    // Whether cell (column, row) shows a plain face: while ShowsFaces, for a cell that does not show its
    // home's pixels. The window also shows face up the cell being dragged or picked.
    bool FaceDown(int column, int row) const;

    GameStrip Strip() const;
    std::int64_t ElapsedMilliseconds() const;
    int Peeks() const { return peeks_; }
    // The banner's content while the game is won.
    std::optional<GameBanner> Banner() const;

    // Every game won in this run, in order, and the best per level (in the order levels were first won).
    const std::vector<GameResult>& Results() const { return results_; }
    std::vector<GameResult> BestPerLevel() const;
    std::optional<GameResult> Best(const GameLevel& level) const;

    // What the game has to say since the last call, oldest first, for a screen reader: the look's start
    // and end, the scramble, each peek, the win (and a new best) and a win taken back; then none until
    // the next news. The clock's ticks are never news.
    std::vector<Speech> TakeNews() { return std::exchange(news_, {}); }

    // Whether the window must show or hide the grid lines now, as the level has them ("Lines" follows,
    // and the player may change it during the game): set once after each NewGame.
    std::optional<bool> TakeGridLines() { return std::exchange(gridLines_, std::nullopt); }

    // BoardListener: the board tells of every change.
    void BoardChanged(BoardEvent event) override;

private:
    GameUpdate StartPlay();
    void StartFreeGame();
    // Ends the game; a game in progress whose win was not told is told as left, unless `played` is
    // false (a game whose scramble failed never started).
    void EndGame(bool played = true);
    void Win(BoardEvent event);
    void Unwin(BoardEvent event);
    bool Scrambled() const { return phase_ == GamePhase::Playing || (phase_ == GamePhase::Looking && !firstLook_); }
    bool InProgress() const { return phase_ == GamePhase::Looking || phase_ == GamePhase::Playing; }
    std::int64_t Now() const { return clock_(); }
    // The game's own time: the clock, standing still while paused.
    std::int64_t GameTime() const { return pausedAt_ ? *pausedAt_ : Now(); }

    BoardModel& board_;
    RandomGenerator& random_;
    Clock clock_;
    GameLevel level_;
    bool hasLevel_ = false;
    GamePhase phase_ = GamePhase::None;
    int game_ = 0;                  // the board's game serial of this game
    bool firstLook_ = false;        // the look before the scramble, not "Look again"
    bool drivingBoard_ = false;     // the session itself is changing the board
    std::int64_t lookEnds_ = 0;
    std::optional<std::int64_t> pausedAt_;  // the clock when "Pause" stopped the game
    int trainingStep_ = 0;
    std::int64_t clockStart_ = 0;   // elapsed = now - clockStart_ while playing
    std::int64_t stoppedAt_ = 0;    // elapsed at the win
    std::optional<std::int64_t> undoneWinAt_;  // elapsed at a win that was undone: its redo shows it again
    int peeks_ = 0;
    bool hintsOff_ = false;
    bool justWon_ = false;
    std::optional<std::size_t> resultIndex_;  // this game's entry in results_ while it is won
    std::vector<GameResult> results_;
    std::optional<bool> gridLines_;
    std::vector<Speech> news_;
    int number_ = 0;                // GameNumber of the game, or of the last one
    bool winTold_ = false;          // this game's win is among the ended games already
    GameProgress progress_;         // the board's progress in this game as last heard (the board's own
                                    // is gone once a reset or a new picture has ended the game)
    std::deque<EndedGame> ended_;
};
