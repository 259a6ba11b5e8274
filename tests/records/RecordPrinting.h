/*
 * Formats a game record as a single line of text that GoogleTest uses when an assertion comparing
 * records fails.
 */
#pragma once
// Games as the tests' failures show them.

#include <ostream>

#include "records/GameRecord.h"

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in GameRecord's
// namespace under this exact name. Any outcome other than Won prints as "left".
inline void PrintTo(const GameRecord& g, std::ostream* out)
{
    *out << "{id " << g.id << ", ended " << g.endedAt << ", day " << g.day << ", level " << g.levelName << " ("
         << int(g.level.kind) << " " << g.level.rows << "x" << g.level.columns << " turns " << g.level.turns << " look "
         << g.level.lookSeconds << " face-down " << g.level.faceDown << " lines " << g.level.gridLines << "), picture "
         << g.picture << " #" << g.pictureHash << ", moves " << g.moves << "/" << g.fewest << ", " << g.milliseconds
         << " ms, " << g.peeks << " peeks, " << (g.outcome == GameOutcome::Won ? "won" : "left") << "}";
}
