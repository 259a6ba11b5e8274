#pragma once
// The recording of every game: each game the session ends goes into the store with the moment it
// ended, its local day and the picture it was played on. The picture is named by the window (its file's
// name, or "built-in") and known by a hash of its pixels, made once per picture: when the first game on
// it starts, and again only after the board's picture changed. A game is recorded with the picture it
// started on, even when a new picture is what ended it.
//
// The store never makes the window wait for the disc: its opening (with its check) and every recording
// run on a thread of the recorder's own, and the window only hands a record over. A query (Store(),
// Training()) first waits for the opening and for every record still queued, and then has the store to
// itself until the next hand-over, which is on the same thread: one connection, used by one thread at a
// time. The recorder's end writes every record still queued.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "GameStore.h"

class BoardModel;
class GameSession;
struct EndedGame;

// What the banner tells of the player's training.
struct TrainingDays {
    int daysInARow = 0;  // days in a row with a won game, ending today
    int gamesToday = 0;  // games recorded today, won or left
    friend bool operator==(const TrainingDays&, const TrainingDays&) = default;
};

class GameRecorder {
public:
    // Seconds since the epoch (UTC).
    using Clock = std::function<std::int64_t()>;
    static std::int64_t SystemClock();

    explicit GameRecorder(Clock clock = SystemClock);
    // Writes every record still queued, then ends the thread.
    ~GameRecorder();
    GameRecorder(const GameRecorder&) = delete;
    GameRecorder& operator=(const GameRecorder&) = delete;

    // Told on the recorder's thread whenever the store has a sentence for the player (after the opening,
    // after a failed write), so that the window can ask TakeMessage from its own thread. Set before the
    // store.
    void SetNews(std::function<void()> news);
    // The store games go into from now on, opened by `open` (GameStore::Open) on the recorder's thread;
    // none (the default) records nothing. Games that end meanwhile wait in the queue.
    void OpenStore(std::function<std::unique_ptr<GameStore>()> open);
    // The same with a store already open.
    void SetStore(std::unique_ptr<GameStore> store);
    // Waits until the store is open and every record handed over is written.
    void Flush() const;
    // The store, once Flush is done; null when there is none.
    GameStore* Store() const;
    // Today's date as the records write it, by the clock.
    std::string Today() const;

    // The name the board's picture is recorded under from now on.
    void NamePicture(std::string name) { name_ = std::move(name); }
    const std::string& PictureName() const { return name_; }

    // After every change of the game: notes the picture of a game that has just started and records
    // every game that has ended since; gives those games back, oldest first, recorded or not.
    std::vector<EndedGame> Follow(GameSession& game, const BoardModel& board);

    // Records a game that ended outside the session (a kept game the player declined) on the picture
    // named and hashed (PixelHashText); nothing while the store does not record.
    void RecordEnded(const EndedGame& ended, const std::string& pictureName, const std::string& pictureHash);

    // Other work on the store (the album's order), run on the recorder's thread after everything handed
    // over before it, with the store, or null when there is none or it does not record. The window never
    // waits for it: what the work reads goes back through its own hand-over to the window's thread.
    void WithStore(std::function<void(GameStore*)> work);

    // The store's sentence for the player (set aside, cannot record), once, as soon as the recorder's
    // thread has it (never waits); empty when there is none.
    std::string TakeMessage();
    // The training games recorded, oldest first, the games queued included (GameStore::TrainingGames);
    // none while the store does not record.
    std::vector<TrainingGame> TrainingGames() const;
    // The days trained in a row and today's games, the games queued included; nothing while the store
    // does not record.
    std::optional<TrainingDays> Training() const;

private:
    struct PictureOfGame {
        std::string name;
        std::string hash;
    };

    // The hash of the board's picture, made anew only when the picture changed.
    const std::string& HashOf(const BoardModel& board);
    // Queues work on the store for the recorder's thread, started with the first.
    void HandOver(std::function<void()> work);
    void Run();

    Clock clock_;
    bool hasStore_ = false;  // the window's side: a store was handed over
    // The recorder's thread's, and the caller's of Store() once Flush is done.
    std::unique_ptr<GameStore> store_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    mutable std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stop_ = false;
    std::string message_;  // a sentence not yet taken
    std::function<void()> news_;
    std::thread thread_;

    std::string name_ = "built-in";
    // The last hash made, and the board's picture serial it was made for.
    std::string hash_;
    std::optional<std::uint64_t> hashedPicture_;
    // The game in progress and the picture it started on.
    int notedGame_ = 0;
    PictureOfGame notedPicture_;
};
