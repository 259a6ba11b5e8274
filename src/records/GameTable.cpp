/*
 * Derives a results list from recorded games: a ranking result, a score for won games and the
 * order of rows for a chosen column. SortedRows sorts indexes by the keys SortKey draws from the
 * games, so the games themselves stay where they are.
 */
#include "GameTable.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <variant>

GameResult ResultOf(const GameRecord& game)
{
    return GameResult{game.level, game.moves, game.fewest, game.milliseconds, game.peeks};
}

std::optional<int> ScoreOf(const GameRecord& game)
{
    if (game.outcome != GameOutcome::Won)
        return std::nullopt;
    return ResultOf(game).Score();
}

namespace {

// What a row is sorted by in the column: a number or a text.
std::variant<std::int64_t, std::string_view> SortKey(const GameRecord& game, GameColumn column)
{
    switch (column) {
    case GameColumn::Ended: return game.endedAt;
    // The text keys are views into the game's own strings, valid only as long as the games outlive
    // the sort.
    case GameColumn::Level: return std::string_view(game.levelName);
    case GameColumn::Picture: return std::string_view(game.picture);
    case GameColumn::Moves: return std::int64_t(game.moves);
    case GameColumn::Fewest: return std::int64_t(game.fewest);
    case GameColumn::Time: return game.milliseconds;
    case GameColumn::Peeks: return std::int64_t(game.peeks);
    case GameColumn::Outcome: return std::int64_t(game.outcome == GameOutcome::Won ? 0 : 1);
    // A game left unfinished sorts as -1, below a score of 0.
    case GameColumn::Score: return std::int64_t(ScoreOf(game).value_or(-1));
    }
    return std::int64_t(0);
}

}  // namespace

std::vector<std::size_t> SortedRows(const std::vector<GameRecord>& games, GameColumn column, bool ascending)
{
    std::vector<std::size_t> rows(games.size());
    std::iota(rows.begin(), rows.end(), std::size_t(0));
    std::stable_sort(rows.begin(), rows.end(), [&](std::size_t a, std::size_t b) {
        const auto keyA = SortKey(games[a], column), keyB = SortKey(games[b], column);
        // Descending swaps the operands instead of negating the result: equal keys then still
        // compare false both ways, as stable_sort needs to keep ties in order.
        return ascending ? keyA < keyB : keyB < keyA;
    });
    return rows;
}
