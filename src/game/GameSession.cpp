/*
 * Runs one game at a time on the board as a state machine: none, looking, playing, won. Commands
 * that change the board raise drivingBoard_ around the call so that BoardChanged ignores the
 * session's own changes; other changes arrive there and may start, end, win or unwin a game. Time
 * is kept as a start and an end point on the clock, which GoOn shifts after a pause. What happened
 * is queued in news_, ended_ and results_, and the callers fetch it afterwards.
 */
#include "GameSession.h"

#include <algorithm>
#include <utility>

int GameResult::Score() const
{
    // A 3 x 3 level with a 10 s look allows 10 + 3 * 9 = 37 s. Won in 45.9 s with 2 extra moves
    // and 1 peek, it scores 1000 - 20 - 50 - 2 * 8 = 914; part seconds are dropped.
    constexpr std::int64_t Full = 1000, PerExtraMove = 10, PerPeek = 50, PerSecondOver = 2, SecondsPerBlock = 3;
    const std::int64_t allowance = level.lookSeconds + SecondsPerBlock * level.rows * level.columns;
    const std::int64_t over = std::max<std::int64_t>(std::max<std::int64_t>(milliseconds, 0) / 1000 - allowance, 0);
    const std::int64_t extra = std::max(moves - fewest, 0);
    const std::int64_t score = Full - PerExtraMove * extra - PerPeek * std::int64_t(peeks) - PerSecondOver * over;
    return int(std::max<std::int64_t>(score, 0));
}

// This is a strict order: two equal results are each not better than the other, so Best keeps the
// earlier one.
bool GameResult::BetterThan(const GameResult& other) const
{
    if (Score() != other.Score())
        return Score() > other.Score();
    if (peeks != other.peeks)
        return peeks < other.peeks;
    if (moves != other.moves)
        return moves < other.moves;
    return milliseconds < other.milliseconds;
}

std::string FormatGameTime(std::int64_t milliseconds)
{
    // Negative times show as 0:00. 3725 s splits into 1 hour, 62 % 60 = 2 minutes and 5 seconds,
    // giving 1:02:05.
    const std::int64_t seconds = std::max<std::int64_t>(milliseconds, 0) / 1000;
    const std::int64_t hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
    auto two = [](std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    if (hours > 0)
        return std::to_string(hours) + ":" + two(minutes) + ":" + two(rest);
    return std::to_string(minutes) + ":" + two(rest);
}

namespace {

// Merges two repaint requests by the numeric value of their enumerators, so this depends on the
// enum's order. On a tie the first is kept.
BoardChange Larger(BoardChange a, BoardChange b)
{
    return int(b.repaint) > int(a.repaint) ? b : a;
}

}  // namespace

GameSession::GameSession(BoardModel& board, RandomGenerator& random, Clock clock)
    : board_(board), random_(random), clock_(std::move(clock))
{
    // The board holds a pointer to this session until the destructor clears it, so the board must
    // outlive the session.
    board_.SetListener(this);
}

GameSession::~GameSession()
{
    board_.SetListener(nullptr);
}

GameUpdate GameSession::NewGame(const GameLevel& level, int trainingStep)
{
    // Must come before the fields below are overwritten: the record of a game left unfinished is
    // built from the old level, step, peeks and number.
    EndGame();
    level_ = level;
    trainingStep_ = trainingStep;
    hasLevel_ = true;
    peeks_ = 0;
    hintsOff_ = true;
    gridLines_ = level.gridLines;
    drivingBoard_ = true;
    BoardChange change = board_.Redivide(level.rows, level.columns, false);
    drivingBoard_ = false;
    // The look shows the picture whole, whatever the board showed before.
    change = Larger(change, {BoardRepaint::Grid});
    // Asked after the re-division, since the answer depends on the new blocks. On this return the
    // phase stays None and no game number is used up, but the level is kept for NextLevel.
    if (board_.NothingToScramble(level.turns))
        return {change, board_.Rows() * board_.Columns() < 2 ? NothingToScrambleMessage : AllBlocksAlikeMessage};
    ++number_;
    progress_ = {};
    phase_ = GamePhase::Looking;
    firstLook_ = true;
    lookEnds_ = Now() + std::int64_t(level.lookSeconds) * 1000;
    // Without a look the scramble follows at once, and the update must cover the repaint of both
    // the re-division and the scramble.
    if (level.lookSeconds <= 0) {
        GameUpdate play = StartPlay();
        play.change = Larger(change, play.change);
        return play;
    }
    news_.push_back(LookStartSpeech(level.Name(), level.lookSeconds));
    return {change, {}};
}

GameUpdate GameSession::NextLevel()
{
    // The level outlives its game, so this works after a win or an ended game too. The training
    // step falls back to 0.
    return NewGame(hasLevel_ ? level_.Next() : GameLevel::Easy());
}

// Scrambles the board as already divided and starts the clock. Shared by a new game without a look
// and by the end of the first look; level_ must be set before.
GameUpdate GameSession::StartPlay()
{
    drivingBoard_ = true;
    const BoardChange change =
        board_.Scramble(level_.turns ? 1 : 0, {board_.Rows(), board_.Columns(), false}, random_);
    drivingBoard_ = false;
    // The scramble may still leave the picture solved. The game is then dropped without an entry
    // among the ended games.
    if (!board_.Progress().scrambled) {
        EndGame(false);
        return {change, AllBlocksAlikeMessage};
    }
    progress_ = board_.Progress();
    // Ties this game to the board's serial; BoardChanged ends the game once the board reports a
    // different one.
    game_ = board_.Progress().game;
    phase_ = GamePhase::Playing;
    firstLook_ = false;
    clockStart_ = Now();
    news_.push_back(ScrambledSpeech(board_.Rows() * board_.Columns(), level_.faceDown));
    return {change, {}};
}

// Takes over a scramble that has already happened, so the level is read back from the board
// instead of being applied to it.
void GameSession::StartFreeGame()
{
    EndGame();
    // One turned block is enough to call this a level with turns, so both loops stop at the first.
    bool turned = false;
    for (int r = 0; r < board_.Rows() && !turned; ++r)
        for (int c = 0; c < board_.Columns() && !turned; ++c)
            turned = board_.At(r, c).Rotation != 0;
    level_ = {GameLevelKind::Custom, board_.Rows(), board_.Columns(), turned, 0, false, true};
    trainingStep_ = 0;
    hasLevel_ = true;
    peeks_ = 0;
    ++number_;
    progress_ = board_.Progress();
    game_ = board_.Progress().game;
    phase_ = GamePhase::Playing;
    clockStart_ = Now();
    news_.push_back(ScrambledSpeech(board_.Rows() * board_.Columns(), false));
}

std::optional<GameSnapshot> GameSession::Snapshot() const
{
    if (!InProgress())
        return std::nullopt;
    GameSnapshot game;
    game.level = level_;
    game.phase = phase_;
    game.firstLook = firstLook_;
    game.milliseconds = ElapsedMilliseconds();
    // Measured against GameTime, so a snapshot taken during a pause keeps the whole rest of the
    // look.
    game.lookMillisecondsLeft = phase_ == GamePhase::Looking ? std::max<std::int64_t>(lookEnds_ - GameTime(), 0) : 0;
    game.peeks = peeks_;
    game.moves = board_.Progress().moves;
    game.fewest = board_.Progress().fewest;
    game.trainingStep = trainingStep_;
    game.arrangement = board_.Arrangement();
    return game;
}

GameUpdate GameSession::Resume(const GameSnapshot& game)
{
    EndGame();
    level_ = game.level;
    trainingStep_ = game.trainingStep;
    hasLevel_ = true;
    peeks_ = game.peeks;
    hintsOff_ = true;
    gridLines_ = game.level.gridLines;
    drivingBoard_ = true;
    const BoardChange change = board_.TakeUpGame(game.arrangement, game.moves, game.fewest);
    drivingBoard_ = false;
    ++number_;
    progress_ = board_.Progress();
    // A game kept in its first look returns to looking whatever phase was stored, because its
    // scramble is still to come.
    const bool looking = game.phase == GamePhase::Looking || game.firstLook;
    if (!game.firstLook && !board_.Progress().scrambled)
        return {change, {}};  // the board shows its picture: there is nothing left to play
    game_ = board_.Progress().game;
    phase_ = looking ? GamePhase::Looking : GamePhase::Playing;
    firstLook_ = game.firstLook;
    // The start is set back by the time already played: with the clock at 100 s and 30 s played it
    // becomes 70 s, so the elapsed time goes on from 30 s.
    clockStart_ = Now() - std::max<std::int64_t>(game.milliseconds, 0);
    lookEnds_ = Now() + std::max<std::int64_t>(game.lookMillisecondsLeft, 0);
    return {change, {}};
}

// Safe to call without a game. The level, peeks and number are left standing, since NextLevel and
// the next start still use them.
void GameSession::EndGame(bool played)
{
    // The entry is built before the resets below because the elapsed time depends on the phase and
    // the pause. It takes the moves from progress_, as the board may already have moved on. A won
    // game is skipped here: Win has recorded it.
    if (played && InProgress() && !winTold_)
        ended_.push_back(
            {number_, level_, progress_.moves, progress_.fewest, ElapsedMilliseconds(), peeks_, false, trainingStep_});
    winTold_ = false;
    pausedAt_.reset();
    phase_ = GamePhase::None;
    game_ = 0;
    firstLook_ = false;
    justWon_ = false;
    undoneWinAt_.reset();
    resultIndex_.reset();
}

GameUpdate GameSession::EndLook()
{
    if (phase_ != GamePhase::Looking)
        return {};
    // Lifts a pause first, so that no pause carries over into play.
    GoOn();
    if (firstLook_) {
        GameUpdate play = StartPlay();
        play.lookEnded = true;
        return play;
    }
    phase_ = GamePhase::Playing;
    news_.push_back(LookOverSpeech());
    return {{BoardRepaint::Grid}, {}, true};
}

GameUpdate GameSession::Update()
{
    // lookEnds_ is not moved until GoOn, so without the pause check a paused look would run out.
    if (phase_ == GamePhase::Looking && !Paused() && Now() >= lookEnds_)
        return EndLook();
    return {};
}

void GameSession::LookAgain()
{
    if (phase_ != GamePhase::Playing)
        return;
    GoOn();
    ++peeks_;
    phase_ = GamePhase::Looking;
    firstLook_ = false;
    // At least one second, since a free game's level has a look of 0. The game clock runs on
    // during this look.
    lookEnds_ = Now() + std::int64_t(std::max(level_.lookSeconds, 1)) * 1000;
    news_.push_back(LookAgainSpeech(std::max(level_.lookSeconds, 1), peeks_));
}

// LookAgain counts its own peek, so it is not counted here. A pause is lifted even when the peek
// turns out not to count.
void GameSession::Peek(GamePeek peek)
{
    GoOn();
    if (peek == GamePeek::LookAgain)
        LookAgain();
    else if (peek == GamePeek::BoardPicture ? level_.faceDown && Scrambled() : InProgress())
        news_.push_back(PeekSpeech(++peeks_));
}

void GameSession::CellPutBack(int column, int row)
{
    if (FaceDown(column, row))
        news_.push_back(PeekSpeech(++peeks_));
}

void GameSession::Pause()
{
    if (!CanPause())
        return;
    pausedAt_ = Now();
    news_.push_back(PausedSpeech());
}

void GameSession::GoOn()
{
    if (!pausedAt_)
        return;
    // The clock and the look's end move on by the time the game stood still.
    const std::int64_t stood = Now() - *pausedAt_;
    // Paused at 40 s and resumed at 55 s, both points move on by 15 s, so the time played and the
    // look's remainder are what they were at the pause.
    clockStart_ += stood;
    lookEnds_ += stood;
    pausedAt_.reset();
    news_.push_back(GoOnSpeech());
}

bool GameSession::TakeHintsOff()
{
    return std::exchange(hintsOff_, false);
}

bool GameSession::TakeJustWon()
{
    return std::exchange(justWon_, false);
}

std::optional<EndedGame> GameSession::TakeEndedGame()
{
    if (ended_.empty())
        return std::nullopt;
    // Copied out before the pop, which destroys the queue's own entry.
    EndedGame game = ended_.front();
    ended_.pop_front();
    return game;
}

void GameSession::Leave()
{
    // A won game is left as it is, with its banner and result.
    if (InProgress())
        EndGame();
}

bool GameSession::FaceDown(int column, int row) const
{
    return ShowsFaces() && board_.IsCell(column, row) && !board_.CellShowsHome(column, row);
}

std::int64_t GameSession::ElapsedMilliseconds() const
{
    if (phase_ == GamePhase::Won)
        return stoppedAt_;
    // Counts through a later look as well, but stays 0 in the first one, where clockStart_ does
    // not yet belong to this game.
    if (Scrambled())
        return GameTime() - clockStart_;
    return 0;
}

GameStrip GameSession::Strip() const
{
    GameStrip strip;
    strip.phase = phase_;
    if (phase_ == GamePhase::None)
        return strip;
    strip.level = level_.Name();
    strip.moves = board_.Progress().moves;
    strip.fewest = board_.Progress().fewest;
    strip.milliseconds = ElapsedMilliseconds();
    strip.peeks = peeks_;
    // Rounds up, so 6001 ms left shows 7 and the last part second shows 1.
    if (phase_ == GamePhase::Looking)
        strip.lookSecondsLeft = int(std::max<std::int64_t>((lookEnds_ - GameTime() + 999) / 1000, 1));
    return strip;
}

std::optional<GameBanner> GameSession::Banner() const
{
    if (phase_ != GamePhase::Won || !resultIndex_)
        return std::nullopt;
    GameBanner banner;
    banner.result = results_[*resultIndex_];
    // This game's result is already in results_, so the best can be the game itself. The
    // comparison is by value: equalling an earlier best in all fields also counts as a new best.
    banner.best = Best(level_).value_or(banner.result);
    banner.newBest = banner.best == banner.result;
    return banner;
}

std::optional<GameResult> GameSession::Best(const GameLevel& level) const
{
    std::optional<GameResult> best;
    // Levels must match in all fields, so the same size with another look time has its own best.
    for (const GameResult& result : results_)
        if (result.level == level && (!best || result.BetterThan(*best)))
            best = result;
    return best;
}

std::vector<GameResult> GameSession::BestPerLevel() const
{
    std::vector<GameResult> best;
    // A level is added at its first result, which gives the order of first wins. Best cannot be
    // empty here, as the result at hand belongs to that level.
    for (const GameResult& result : results_)
        if (std::none_of(best.begin(), best.end(), [&](const GameResult& b) { return b.level == result.level; }))
            best.push_back(*Best(result.level));
    return best;
}

void GameSession::BoardChanged(BoardEvent event)
{
    if (drivingBoard_)
        return;
    // Handled before the phase check, because a scramble from outside starts a game even when none
    // was running.
    if (event == BoardEvent::Scrambled) {
        if (board_.Progress().scrambled)
            StartFreeGame();
        else
            EndGame();
        return;
    }
    if (phase_ == GamePhase::None)
        return;
    // Comes before the game can end or be won below, so that the time stood still is not counted.
    GoOn();
    // Any change of the board during the first look, and any step that leaves this game behind (a
    // reset, a re-division, a new picture, an undo past the scramble), ends the game.
    if (firstLook_ || game_ == 0 || board_.Progress().game != game_) {
        EndGame();
        return;
    }
    if (event == BoardEvent::Played)
        undoneWinAt_.reset();  // the undone win is off the history now
    // Copied after the check above, so that when the board leaves this game EndGame still has the
    // last progress that belonged to it.
    progress_ = board_.Progress();
    const bool won = board_.GameWon();
    if (won && phase_ != GamePhase::Won)
        Win(event);
    else if (!won && phase_ == GamePhase::Won)
        Unwin(event);
}

void GameSession::Win(BoardEvent event)
{
    // A win undone and redone shows its first time: won at 80 s and redone 20 s later, it is again
    // 80 s. Another way to the win takes the running clock.
    stoppedAt_ = event == BoardEvent::Redone && undoneWinAt_ ? *undoneWinAt_ : Now() - clockStart_;
    undoneWinAt_.reset();
    phase_ = GamePhase::Won;
    justWon_ = true;
    // Stored before the speech is made, so that Best already weighs this win against the earlier
    // ones.
    results_.push_back({level_, board_.Progress().moves, board_.Progress().fewest, stoppedAt_, peeks_});
    resultIndex_ = results_.size() - 1;
    const GameResult& result = results_.back();
    news_.push_back(WinSpeech(result.moves, result.fewest, result.peeks, Best(level_) == result, level_.Name()));
    // The first win of a game is its end for the record; undone and won again, it stays the one told.
    if (!winTold_)
        ended_.push_back({number_, level_, progress_.moves, progress_.fewest, stoppedAt_, peeks_, true, trainingStep_});
    winTold_ = true;
}

void GameSession::Unwin(BoardEvent event)
{
    // The clock goes on from the time shown at the win.
    clockStart_ = Now() - stoppedAt_;
    // Kept for a redo of this win; BoardChanged drops it as soon as a new move is played.
    if (event == BoardEvent::Undone)
        undoneWinAt_ = stoppedAt_;
    // The result goes so that Best no longer counts it, and winning again adds a new one. The
    // entry among the ended games is not taken back; winTold_ stops a second.
    if (resultIndex_)
        results_.erase(results_.begin() + std::ptrdiff_t(*resultIndex_));
    resultIndex_.reset();
    justWon_ = false;
    phase_ = GamePhase::Playing;
    news_.push_back(UnsolvedSpeech());
}
