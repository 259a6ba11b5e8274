#include "GameRecorder.h"

#include <ctime>

#include "game/GameSession.h"
#include "picture/PixelHash.h"

std::int64_t GameRecorder::SystemClock()
{
    return std::int64_t(std::time(nullptr));
}

GameRecorder::GameRecorder(Clock clock) : clock_(std::move(clock)) {}

void GameRecorder::SetStore(std::unique_ptr<GameStore> store)
{
    store_ = std::move(store);
}

std::string GameRecorder::Today() const
{
    return LocalDay(clock_());
}

void GameRecorder::Follow(GameSession& game, const BoardModel& board)
{
    const bool recording = store_ && store_->Recording();
    while (const std::optional<EndedGame> ended = game.TakeEndedGame()) {
        if (!recording)
            continue;
        // A game whose start was not seen (it began and ended between two calls) was played on the
        // picture the board holds.
        const PictureOfGame picture = ended->number == notedGame_ ? notedPicture_ : PictureOfGame{name_, HashOf(board)};
        RecordEnded(*ended, picture.name, picture.hash);
    }
    if (recording && game.GameNumber() != 0 && game.GameNumber() != notedGame_) {
        notedGame_ = game.GameNumber();
        notedPicture_ = {name_, HashOf(board)};
    }
}

void GameRecorder::RecordEnded(const EndedGame& ended, const std::string& pictureName, const std::string& pictureHash)
{
    if (!store_ || !store_->Recording())
        return;
    GameRecord record;
    record.endedAt = clock_();
    record.day = LocalDay(record.endedAt);
    record.level = ended.level;
    record.levelName = ended.level.Name();
    record.picture = pictureName;
    record.pictureHash = pictureHash;
    record.moves = ended.moves;
    record.fewest = ended.fewest;
    record.milliseconds = ended.milliseconds;
    record.peeks = ended.peeks;
    record.outcome = ended.won ? GameOutcome::Won : GameOutcome::Left;
    store_->Record(record);
}

const std::string& GameRecorder::HashOf(const BoardModel& board)
{
    if (hashedPicture_ != board.PictureSerial()) {
        hash_ = PixelHashText(board.PuzzlePicture);
        hashedPicture_ = board.PictureSerial();
    }
    return hash_;
}

std::string GameRecorder::TakeMessage()
{
    return store_ ? store_->TakeMessage() : std::string();
}

std::optional<TrainingDays> GameRecorder::Training() const
{
    if (!store_ || !store_->Recording())
        return std::nullopt;
    const std::string today = Today();
    return TrainingDays{store_->DaysInARow(today), store_->GamesOn(today)};
}
