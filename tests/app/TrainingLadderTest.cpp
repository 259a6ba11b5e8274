/*
 * Pins down the training rules from the ladder up to the spoken text. TrainingLevel gives the
 * level of a step, MoveAfter judges one ended game against the times of earlier wins, and
 * StepAfter applies that move within the ladder's ends. StepAfterHistory draws the next step from
 * recorded games, and TrainingSession does the same game by game, so its GameEnded calls must come
 * in playing order. The last test fixes the wording, and with it the levels of several steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/TrainingLadder.h"

namespace {

// Each step asks at least as much as the one below it in every way (more blocks, a look no longer,
// turns and faces kept once they came) and more in one; the board grows first, then the look
// shortens, then turns come, then faces.
TEST(TrainingLadder, EveryStepIsHarderThanTheOneBelowInTheLaddersOrder)
{
    ASSERT_GE(TrainingSteps, 20);
    const GameLevel first = TrainingLevel(1);
    EXPECT_EQ(first.rows, 3);
    EXPECT_EQ(first.columns, 3);
    EXPECT_FALSE(first.turns);
    EXPECT_FALSE(first.faceDown);
    // 0 means not seen yet. A change that never comes leaves its 0 and fails the chain of
    // comparisons after the loop.
    int firstShorterLook = 0, firstTurns = 0, firstFaceDown = 0, lastGrowthBeforeLooks = 0;
    for (int step = 2; step <= TrainingSteps; ++step) {
        const GameLevel below = TrainingLevel(step - 1), level = TrainingLevel(step);
        EXPECT_EQ(level.kind, GameLevelKind::Custom) << step;
        EXPECT_GE(level.rows, below.rows) << step;
        EXPECT_GE(level.columns, below.columns) << step;
        EXPECT_LE(level.lookSeconds, below.lookSeconds) << step;
        EXPECT_GE(level.turns, below.turns) << step;
        EXPECT_GE(level.faceDown, below.faceDown) << step;
        // With the checks above allowing no part to get easier, any difference from the step below
        // makes this one harder.
        EXPECT_NE(level, below) << step << " asks no more than the step below";
        EXPECT_GE(level.lookSeconds, 1) << step;
        if (level.lookSeconds < below.lookSeconds && !firstShorterLook)
            firstShorterLook = step;
        if (level.turns && !below.turns)
            firstTurns = step;
        if (level.faceDown && !below.faceDown)
            firstFaceDown = step;
        // Must follow the update of firstShorterLook, so that a step which both grows and shortens
        // the look is not counted. Growth after that point is not recorded: boards may still grow
        // later, as the last step's 10 x 10 shows.
        if (!firstShorterLook && level.rows * level.columns > below.rows * below.columns)
            lastGrowthBeforeLooks = step;
    }
    EXPECT_GT(lastGrowthBeforeLooks, 1);
    EXPECT_LT(lastGrowthBeforeLooks, firstShorterLook);
    EXPECT_LT(firstShorterLook, firstTurns);
    EXPECT_LT(firstTurns, firstFaceDown);
    EXPECT_EQ(TrainingLevel(0), TrainingLevel(1)) << "below the ladder: its first step";
    EXPECT_EQ(TrainingLevel(TrainingSteps + 5), TrainingLevel(TrainingSteps)) << "above it: its last";
}

// A move up needs a win without peeks, at most a fifth more moves than the fewest, and a time
// below the median of the earlier wins if there are any. With 10 as the fewest, 12 moves pass and
// 13 do not; with 7, a fifth is 1.4, so 9 moves are too many. A game left or three peeks lead
// down, however good the moves and time were.
TEST(TrainingLadder, UpAfterACleanWinDownAfterALeftGameOrThreePeeksElseTheSame)
{
    const std::vector<std::int64_t> none;
    const std::vector<std::int64_t> earlier = {30000, 50000, 40000};  // median 40 s
    const std::vector<std::int64_t> even = {30000, 50000};             // median 40 s
    const struct {
        const char* what;
        TrainingGame game;  // step, won, moves, fewest, milliseconds, peeks
        // A reference, so the vectors above must outlive the table.
        const std::vector<std::int64_t>& earlierWins;
        TrainingMove move;
    } cases[] = {
        {"clean: the fewest moves, the first win at its step", {5, true, 10, 10, 999999, 0}, none, TrainingMove::Up},
        {"clean: a fifth over the fewest, below the median", {5, true, 12, 10, 39999, 0}, earlier, TrainingMove::Up},
        {"clean: below the median of an even count", {5, true, 12, 10, 39999, 0}, even, TrainingMove::Up},
        {"more than a fifth over the fewest", {5, true, 13, 10, 1000, 0}, earlier, TrainingMove::Same},
        {"a fifth of 7 is less than 2 moves", {5, true, 9, 7, 1000, 0}, none, TrainingMove::Same},
        {"at the median is not below it", {5, true, 10, 10, 40000, 0}, earlier, TrainingMove::Same},
        {"slower than the median", {5, true, 10, 10, 45000, 0}, earlier, TrainingMove::Same},
        {"one peek", {5, true, 10, 10, 1000, 1}, none, TrainingMove::Same},
        {"two peeks", {5, true, 10, 10, 1000, 2}, none, TrainingMove::Same},
        {"won with three peeks", {5, true, 10, 10, 1000, 3}, none, TrainingMove::Down},
        {"won with five peeks", {5, true, 30, 10, 90000, 5}, earlier, TrainingMove::Down},
        {"left without a peek", {5, false, 3, 10, 1000, 0}, none, TrainingMove::Down},
        {"left with three peeks", {5, false, 3, 10, 1000, 3}, none, TrainingMove::Down},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoveAfter(c.game, c.earlierWins), c.move) << c.what;
    // Moves at the ends are held within 1 and TrainingSteps, so callers need not check the range.
    EXPECT_EQ(StepAfter(1, TrainingMove::Down), 1) << "the ladder's foot";
    EXPECT_EQ(StepAfter(TrainingSteps, TrainingMove::Up), TrainingSteps) << "its top";
    EXPECT_EQ(StepAfter(7, TrainingMove::Up), 8);
    EXPECT_EQ(StepAfter(7, TrainingMove::Same), 7);
    EXPECT_EQ(StepAfter(7, TrainingMove::Down), 6);
}

// The next game's step follows from the recorded history: the last game's step and how it ended,
// its time against the median of the earlier wins at that step only.
TEST(TrainingLadder, TheStepAfterARecordedHistory)
{
    // Moves equal the fewest, so just the time and the peeks decide how such a win is judged.
    const auto won = [](int step, std::int64_t ms, int peeks = 0) { return TrainingGame{step, true, 8, 8, ms, peeks}; };
    const struct {
        const char* what;
        // Oldest game first: the last entry is the one judged. At step 4, wins of 30 and 50 s have
        // a median of 40 s, so 39 s leads to step 5 and 41 s stays at 4. In the cases that do not
        // count, the other games took 1 s; if they counted, the 60 s win would stay at step 4.
        std::vector<TrainingGame> history;
        int step;
    } cases[] = {
        {"a new player", {}, 1},
        {"one clean win at step 1", {won(1, 60000)}, 2},
        {"faster than the median of the earlier wins at its step", {won(4, 30000), won(4, 50000), won(4, 39000)}, 5},
        {"slower than that median", {won(4, 30000), won(4, 50000), won(4, 41000)}, 4},
        {"wins at other steps do not count", {won(3, 1000), won(5, 1000), won(4, 60000)}, 5},
        {"a game left at its step does not count", {TrainingGame{4, false, 2, 8, 1000, 0}, won(4, 60000)}, 5},
        {"the last game left", {won(6, 1000), TrainingGame{6, false, 2, 8, 1000, 0}}, 5},
        {"the last game won with three peeks", {won(9, 1000), won(9, 1000, 3)}, 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepAfterHistory(c.history), c.step) << c.what;
}

// Sets no step: the session knows which step its current game was played at.
EndedGame Ended(bool won, int moves, int fewest, std::int64_t ms, int peeks)
{
    EndedGame game;
    game.won = won;
    game.moves = moves;
    game.fewest = fewest;
    game.milliseconds = ms;
    game.peeks = peeks;
    return game;
}

// A session starts where the history leaves the player, moves after each game with the session's own
// games counted among the earlier wins, and ends after its fifth game or a game left.
TEST(TrainingSession, PlaysFiveGamesFromTheStoredStep)
{
    // The newest win is judged against the older one alone: 30 s against 20 s means the same step.
    // Once the session runs, both wins count as earlier ones, and their median of 25 s is what the
    // first game's 10 s beats.
    TrainingSession session({{3, true, 8, 8, 20000, 0}, {3, true, 8, 8, 30000, 0}});
    EXPECT_EQ(session.Step(), 3) << "30 s is not below the 20 s of the earlier win";
    EXPECT_EQ(session.GameOfSession(), 1);
    EXPECT_EQ(session.Level(), TrainingLevel(3));
    // The fourth game shows that a win with a peek still counts among the earlier wins: without
    // the third game's 10 s, its 12 s would be a first win at step 5 and lead up.
    const struct {
        EndedGame game;
        TrainingMove move;
        int next;
    } games[] = {
        {Ended(true, 8, 8, 10000, 0), TrainingMove::Up, 4},    // below the median of 20 and 30 s
        {Ended(true, 8, 8, 10000, 0), TrainingMove::Up, 5},    // the first win at step 4
        {Ended(true, 8, 8, 10000, 1), TrainingMove::Same, 5},  // a peek
        {Ended(true, 8, 8, 12000, 0), TrainingMove::Same, 5},  // not below the 10 s of the win before
        {Ended(true, 8, 8, 90000, 4), TrainingMove::Down, 4},
    };
    int number = 0;
    for (const auto& g : games) {
        ++number;
        // Checked before each game, so that a session ending too early stops the test instead of
        // taking another game.
        ASSERT_FALSE(session.Over()) << number;
        const TrainingTurn turn = session.GameEnded(g.game);
        EXPECT_EQ(turn.game, number);
        EXPECT_EQ(turn.move, g.move) << number;
        EXPECT_EQ(turn.nextStep, g.next) << number;
        EXPECT_EQ(session.Step(), g.next) << number;
        // True for the fifth game alone, though its move is down: the count of games ends this
        // session, not the result.
        EXPECT_EQ(turn.sessionOver, number == TrainingSession::Games) << number;
    }
    EXPECT_TRUE(session.Over());

    TrainingSession left({});
    EXPECT_EQ(left.Step(), 1);
    // The move down from step 1 stays at step 1, and the session is over after a single game.
    const TrainingTurn turn = left.GameEnded(Ended(false, 0, 8, 5000, 0));
    EXPECT_TRUE(turn.sessionOver) << "a game left ends the session";
    EXPECT_EQ(turn.nextStep, 1);
    EXPECT_TRUE(left.Over());
}

TEST(TrainingSpeech, TheStepTheSessionAndTheMove)
{
    // The expected texts repeat the ladder's levels and its 24 steps, so a change to the ladder
    // needs a change here too. Turns and face down are named just where the level has them.
    EXPECT_EQ(English(StepSpeech(1)), "Step 1: 3 x 3, look 10 s");
    EXPECT_EQ(English(StepSpeech(TrainingSteps)), "Step 24: 10 x 10, look 1 s, turns, face down");
    EXPECT_EQ(English(TrainingStripSpeech(2, 3)), "Step 2: 3 x 4, look 10 s; game 3 of 5");
    const struct {
        TrainingMove move;
        const char* said;
    } moves[] = {{TrainingMove::Up, "Step 3: 4 x 4, look 10 s \u2014 one step up"},
                 {TrainingMove::Down, "Step 3: 4 x 4, look 10 s \u2014 one step down"},
                 {TrainingMove::Same, "Step 3: 4 x 4, look 10 s \u2014 same step"}};
    for (const auto& m : moves) {
        TrainingTurn turn;
        // The turn's speech names the step just played, not the one the move leads to: a move up
        // from step 3 still says step 3. The text for the session's end takes the step the player
        // now stands at.
        turn.step = 3;
        turn.move = m.move;
        EXPECT_EQ(English(TrainingTurnSpeech(turn)), m.said);
    }
    EXPECT_EQ(English(TrainingOverSpeech(13)), "Training over: you now stand at step 13: 6 x 6, look 3 s, turns");
}

}  // namespace
