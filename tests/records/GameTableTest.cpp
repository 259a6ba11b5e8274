// The table of recorded games: the score of a recorded game and the order of the rows by each column.
#include <gtest/gtest.h>

#include "records/GameTable.h"

namespace {

GameRecord Game(std::int64_t endedAt, const char* level, const char* picture, int moves, int fewest,
                std::int64_t milliseconds, int peeks, GameOutcome outcome = GameOutcome::Won)
{
    GameRecord game;
    game.endedAt = endedAt;
    game.level = GameLevel::Easy();
    game.levelName = level;
    game.picture = picture;
    game.moves = moves;
    game.fewest = fewest;
    game.milliseconds = milliseconds;
    game.peeks = peeks;
    game.outcome = outcome;
    return game;
}

TEST(GameTable, ALeftGameHasNoScoreAndAWonGameTheRunsScore)
{
    const GameRecord won = Game(100, "Easy", "a.jpg", 7, 5, 47000, 1);
    EXPECT_EQ(ScoreOf(won), 910);
    EXPECT_EQ(ResultOf(won), (GameResult{GameLevel::Easy(), 7, 5, 47000, 1}));
    EXPECT_EQ(ScoreOf(Game(100, "Easy", "a.jpg", 5, 5, 1000, 0, GameOutcome::Left)), std::nullopt);
}

// Newest first, as the store gives them. Moves 9 and 10 and times 9 s and 10 s sort apart as numbers
// (as text "10" would come before "9"); two games tie on moves and fewest.
const std::vector<GameRecord> Games = {
    Game(400, "Medium", "b.png", 9, 4, 9000, 2),
    Game(300, "Easy", "a.jpg", 10, 3, 10000, 0, GameOutcome::Left),
    Game(200, "Easy", "c.gif", 12, 3, 100000, 0),
    Game(100, "Hard", "built-in", 9, 5, 2000, 1),
};

TEST(GameTable, RowsSortByEachColumnAsItsKindAndTiesStayNewestFirst)
{
    const struct {
        GameColumn column;
        std::vector<std::size_t> ascending;
        std::vector<std::size_t> descending;
    } cases[] = {
        {GameColumn::Ended, {3, 2, 1, 0}, {0, 1, 2, 3}},
        {GameColumn::Level, {1, 2, 3, 0}, {0, 3, 1, 2}},
        {GameColumn::Picture, {1, 0, 3, 2}, {2, 3, 0, 1}},
        {GameColumn::Moves, {0, 3, 1, 2}, {2, 1, 0, 3}},
        {GameColumn::Fewest, {1, 2, 0, 3}, {3, 0, 1, 2}},
        {GameColumn::Time, {3, 0, 1, 2}, {2, 1, 0, 3}},
        {GameColumn::Peeks, {1, 2, 3, 0}, {0, 3, 1, 2}},
        {GameColumn::Outcome, {0, 2, 3, 1}, {1, 0, 2, 3}},
        // Scores: Medium 850 (5 extra moves, 2 peeks: 1000 - 50 - 100), Easy c.gif 1000 - 90 - 2 x 63 = 784,
        // Hard 1000 - 40 - 50 = 910; the left game has none and sorts below them all.
        {GameColumn::Score, {1, 2, 0, 3}, {3, 0, 2, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SortedRows(Games, c.column, true), c.ascending) << int(c.column);
        EXPECT_EQ(SortedRows(Games, c.column, false), c.descending) << int(c.column);
    }
    EXPECT_TRUE(SortedRows({}, GameColumn::Moves, true).empty());
}

}  // namespace
