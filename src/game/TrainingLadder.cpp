/*
 * Places the player on a fixed table of levels, judges each ended game and words the outcome. The
 * rules are free functions without state, so a session's starting step, worked out from the
 * recorded history, and its later steps are decided alike. GameEnded weighs a game against the
 * earlier wins at the current step, then stores the game and the new step for the next call. The
 * speech functions clamp a step as TrainingLevel does, so the number told and the board belong
 * together.
 */
#include "TrainingLadder.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Median.h"

namespace {

struct LadderStep {
    int rows;
    int columns;
    int lookSeconds;
    bool turns;
    bool faceDown;
};

// The board grows first, then the look shortens, then blocks are turned, then cells show face down;
// each row asks as much as the one above it and more in one way.
constexpr LadderStep Ladder[TrainingSteps] = {
    {3, 3, 10, false, false}, {3, 4, 10, false, false}, {4, 4, 10, false, false}, {4, 5, 10, false, false},
    {5, 5, 10, false, false}, {5, 6, 10, false, false}, {6, 6, 10, false, false}, {6, 6, 8, false, false},
    {6, 6, 6, false, false},  {6, 6, 5, false, false},  {6, 6, 4, false, false},  {6, 6, 3, false, false},
    {6, 6, 3, true, false},   {6, 7, 3, true, false},   {7, 7, 3, true, false},   {7, 8, 3, true, false},
    {8, 8, 3, true, false},   {8, 8, 2, true, false},   {8, 8, 2, true, true},    {8, 9, 2, true, true},
    {9, 9, 2, true, true},    {9, 10, 2, true, true},   {10, 10, 2, true, true},  {10, 10, 1, true, true},
};

// A win with one or two peeks is not clean but keeps the step; the third peek sends the player
// down.
constexpr int PeeksThatStepDown = 3;

// Looks at the first `count` games alone, so that a caller can leave out the game being judged.
std::vector<std::int64_t> WinTimesAt(const std::vector<TrainingGame>& games, std::size_t count, int step)
{
    std::vector<std::int64_t> times;
    for (std::size_t i = 0; i < count; ++i)
        if (games[i].won && games[i].step == step)
            times.push_back(games[i].milliseconds);
    return times;
}

}  // namespace

GameLevel TrainingLevel(int step)
{
    // Step 1 is row 0: a step of 0 also gives the first row, and 30 gives the last, index 23.
    const LadderStep& s = Ladder[std::clamp(step, 1, TrainingSteps) - 1];
    return GameLevel::Custom(s.rows, s.columns, s.turns, s.lookSeconds, s.faceDown);
}

// With a fewest of 10, 12 moves still pass (60 <= 60) and 13 do not (65 > 60).
bool CleanWin(const TrainingGame& game, const std::vector<std::int64_t>& earlierWinTimes)
{
    if (!game.won || game.peeks > 0)
        return false;
    // Within the fewest plus a fifth: 5 * moves <= 6 * fewest, without rounding.
    if (std::int64_t(game.moves) * 5 > std::int64_t(game.fewest) * 6)
        return false;
    // Emptiness is tested first, so Median is not called without times. A time equal to the median
    // is not clean.
    return earlierWinTimes.empty() || double(game.milliseconds) < Median(earlierWinTimes);
}

TrainingMove MoveAfter(const TrainingGame& game, const std::vector<std::int64_t>& earlierWinTimes)
{
    if (!game.won || game.peeks >= PeeksThatStepDown)
        return TrainingMove::Down;
    return CleanWin(game, earlierWinTimes) ? TrainingMove::Up : TrainingMove::Same;
}

int StepAfter(int step, TrainingMove move)
{
    const int next = step + (move == TrainingMove::Up ? 1 : move == TrainingMove::Down ? -1 : 0);
    return std::clamp(next, 1, TrainingSteps);
}

int StepAfterHistory(const std::vector<TrainingGame>& history)
{
    if (history.empty())
        return 1;
    const TrainingGame& last = history.back();
    // The last game is left out of its own comparison; size() - 1 cannot wrap, since an empty
    // history has returned above.
    return StepAfter(last.step, MoveAfter(last, WinTimesAt(history, history.size() - 1, last.step)));
}

// step_ must read the member, as the parameter is already moved from; this rests on history_ being
// declared before step_.
TrainingSession::TrainingSession(std::vector<TrainingGame> history)
    : history_(std::move(history)), step_(StepAfterHistory(history_))
{
}

TrainingTurn TrainingSession::GameEnded(const EndedGame& ended)
{
    const TrainingGame game{step_, ended.won, ended.moves, ended.fewest, ended.milliseconds, ended.peeks};
    TrainingTurn turn;
    turn.step = step_;
    // Judged before the game joins history_: otherwise a first win at a step would be measured
    // against its own time and could not be below the median.
    turn.move = MoveAfter(game, WinTimesAt(history_, history_.size(), step_));
    turn.nextStep = StepAfter(step_, turn.move);
    turn.game = ++played_;
    turn.sessionOver = played_ >= Games || !ended.won;
    history_.push_back(game);
    step_ = turn.nextStep;
    over_ = turn.sessionOver;
    last_ = turn;
    return turn;
}

namespace {

// The step's board and look, after its number: ": 4 x 4, look 6 s, turns".
Speech StepLevelSpeech(int step)
{
    const GameLevel level = TrainingLevel(step);
    Speech speech{{": %1 x %2", -1, {std::to_string(level.rows), std::to_string(level.columns)}},
                  {", look %n s", level.lookSeconds}};
    if (level.turns)
        speech.push_back({", turns"});
    if (level.faceDown)
        speech.push_back({", face down"});
    return speech;
}

Speech Joined(Speech first, const Speech& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

}  // namespace

Speech StepSpeech(int step)
{
    return Joined({{"Step %n", std::clamp(step, 1, TrainingSteps)}}, StepLevelSpeech(step));
}

Speech TrainingStripSpeech(int step, int game)
{
    Speech speech = StepSpeech(step);
    speech.push_back({"; game %1 of %2", -1, {std::to_string(game), std::to_string(TrainingSession::Games)}});
    return speech;
}

// Names the step the game was played at, not the one it led to.
Speech TrainingTurnSpeech(const TrainingTurn& turn)
{
    Speech speech = StepSpeech(turn.step);
    switch (turn.move) {
    case TrainingMove::Up: speech.push_back({" \u2014 one step up"}); break;
    case TrainingMove::Down: speech.push_back({" \u2014 one step down"}); break;
    case TrainingMove::Same: speech.push_back({" \u2014 same step"}); break;
    }
    return speech;
}

Speech TrainingOverSpeech(int step)
{
    return Joined({{"Training over: you now stand at step %n", std::clamp(step, 1, TrainingSteps)}},
                  StepLevelSpeech(step));
}
