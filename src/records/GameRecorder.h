#pragma once
// The recording of every game: each game the session ends goes into the store with the moment it
// ended, its local day and the picture it was played on. The picture is named by the window (its file's
// name, or "built-in") and known by a hash of its pixels, made once per picture: when the first game on
// it starts, and again only after the board's picture changed. A game is recorded with the picture it
// started on, even when a new picture is what ended it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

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

    // The store games go into from now on; none (the default) records nothing.
    void SetStore(std::unique_ptr<GameStore> store);
    GameStore* Store() const { return store_.get(); }
    // Today's date as the records write it, by the clock.
    std::string Today() const;

    // The name the board's picture is recorded under from now on.
    void NamePicture(std::string name) { name_ = std::move(name); }
    const std::string& PictureName() const { return name_; }

    // After every change of the game: notes the picture of a game that has just started and records
    // every game that has ended since.
    void Follow(GameSession& game, const BoardModel& board);

    // Records a game that ended outside the session (a kept game the player declined) on the picture
    // named and hashed (PixelHashText); nothing while the store does not record.
    void RecordEnded(const EndedGame& ended, const std::string& pictureName, const std::string& pictureHash);

    // The store's sentence for the player (set aside, cannot record), once; empty when there is none.
    std::string TakeMessage();
    // The days trained in a row and today's games; nothing while the store does not record.
    std::optional<TrainingDays> Training() const;

private:
    struct PictureOfGame {
        std::string name;
        std::string hash;
    };

    // The hash of the board's picture, made anew only when the picture changed.
    const std::string& HashOf(const BoardModel& board);

    Clock clock_;
    std::unique_ptr<GameStore> store_;
    std::string name_ = "built-in";
    // The last hash made, and the board's picture serial it was made for.
    std::string hash_;
    std::optional<std::uint64_t> hashedPicture_;
    // The game in progress and the picture it started on.
    int notedGame_ = 0;
    PictureOfGame notedPicture_;
};
