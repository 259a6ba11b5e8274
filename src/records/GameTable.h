#pragma once
// The table of recorded games as the Results window lists them: its columns, the result and score of
// a recorded game, and the order of the rows sorted by a column. Toolkit-free.

#include <cstddef>
#include <optional>
#include <vector>

#include "GameRecord.h"
#include "game/GameSession.h"

enum class GameColumn { Ended, Level, Picture, Moves, Fewest, Time, Peeks, Outcome, Score };
inline constexpr int GameColumnCount = 9;

// The recorded game as the run ranks its games (GameResult: its score and what makes it better).
GameResult ResultOf(const GameRecord& game);
// The game's score (GameResult::Score); none for a game that was left unfinished.
std::optional<int> ScoreOf(const GameRecord& game);

// The rows of games (their indexes) ordered by the column, ascending or descending: counts and times
// as numbers, the moment it ended as a moment, names as text, a won game before a left one, and a
// game without a score below every score. Rows that tie keep their order in games (the store's: newest
// first).
std::vector<std::size_t> SortedRows(const std::vector<GameRecord>& games, GameColumn column, bool ascending);
