#include "GameRecorder.h"

#include <ctime>
#include <pthread.h>
#include <sched.h>
#include <utility>

#include "game/GameSession.h"
#include "picture/PixelHash.h"

std::int64_t GameRecorder::SystemClock()
{
    return std::int64_t(std::time(nullptr));
}

GameRecorder::GameRecorder(Clock clock) : clock_(std::move(clock)) {}

GameRecorder::~GameRecorder()
{
    if (!thread_.joinable())
        return;
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void GameRecorder::SetNews(std::function<void()> news)
{
    const std::lock_guard lock(mutex_);
    news_ = std::move(news);
}

void GameRecorder::OpenStore(std::function<std::unique_ptr<GameStore>()> open)
{
    hasStore_ = true;
    HandOver([this, open = std::move(open)] { store_ = open(); });
}

void GameRecorder::SetStore(std::unique_ptr<GameStore> store)
{
    hasStore_ = store != nullptr;
    HandOver([this, handed = std::make_shared<std::unique_ptr<GameStore>>(std::move(store))] {
        store_ = std::move(*handed);
    });
}

void GameRecorder::HandOver(std::function<void()> work)
{
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }
    if (!thread_.joinable())
        thread_ = std::thread([this] { Run(); });
    wake_.notify_one();
}

void GameRecorder::Run()
{
#ifdef SCHED_BATCH
    // Background work: woken by a hand-over, the thread does not push the window's thread off its core
    // (a batch thread takes its turn at the scheduler's next tick, at the same priority otherwise).
    const sched_param parameters{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &parameters);
#endif
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty())
            return;  // stopped with everything written
        std::function<void()> work = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        work();
        std::string sentence = store_ ? store_->TakeMessage() : std::string();
        lock.lock();
        if (!sentence.empty()) {
            if (message_.empty())
                message_ = std::move(sentence);
            // Told before the work counts as done, so that whoever waited for it finds the sentence told.
            if (const std::function<void()> news = news_) {
                lock.unlock();
                news();
                lock.lock();
            }
        }
        busy_ = false;
        idle_.notify_all();
    }
}

void GameRecorder::Flush() const
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !busy_ && queue_.empty(); });
}

GameStore* GameRecorder::Store() const
{
    Flush();
    return store_.get();
}

std::string GameRecorder::Today() const
{
    return LocalDay(clock_());
}

std::vector<EndedGame> GameRecorder::Follow(GameSession& game, const BoardModel& board)
{
    // Whether the store records is known on the recorder's thread; what it cannot record it drops.
    const bool recording = hasStore_;
    std::vector<EndedGame> endedGames;
    while (const std::optional<EndedGame> ended = game.TakeEndedGame()) {
        endedGames.push_back(*ended);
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
    return endedGames;
}

void GameRecorder::RecordEnded(const EndedGame& ended, const std::string& pictureName, const std::string& pictureHash)
{
    if (!hasStore_)
        return;
    GameRecord record;
    record.endedAt = clock_();
    record.level = ended.level;
    record.levelName = ended.level.Name();
    record.picture = pictureName;
    record.pictureHash = pictureHash;
    record.moves = ended.moves;
    record.fewest = ended.fewest;
    record.milliseconds = ended.milliseconds;
    record.peeks = ended.peeks;
    record.outcome = ended.won ? GameOutcome::Won : GameOutcome::Left;
    record.trainingStep = ended.trainingStep;
    HandOver([this, record = std::move(record)]() mutable {
        if (!store_ || !store_->Recording())
            return;
        record.day = LocalDay(record.endedAt);  // the time zone is looked up here, not on the window's thread
        store_->Record(record);
    });
}

void GameRecorder::WithStore(std::function<void(GameStore*)> work)
{
    HandOver([this, work = std::move(work)] { work(store_ && store_->Recording() ? store_.get() : nullptr); });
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
    const std::lock_guard lock(mutex_);
    return std::exchange(message_, std::string());
}

std::vector<TrainingGame> GameRecorder::TrainingGames() const
{
    Flush();
    return store_ && store_->Recording() ? store_->TrainingGames() : std::vector<TrainingGame>{};
}

std::optional<TrainingDays> GameRecorder::Training() const
{
    Flush();
    if (!store_ || !store_->Recording())
        return std::nullopt;
    const std::string today = Today();
    return TrainingDays{store_->DaysInARow(today), store_->GamesOn(today)};
}
