#pragma once
// Recorded games for the benchmarks, made the same way in every run: six games an hour back from
// 2026-12-16 12:00 UTC, on four levels and fifty pictures, a fifth of them left.

#include <cstdint>
#include <string>

#include "records/GameRecord.h"

inline GameRecord SomeRecordedGame(int i)
{
    constexpr std::int64_t Noon = 1797422400;  // 2026-12-16 12:00:00 UTC
    const GameLevel levels[] = {GameLevel::Easy(), GameLevel::Medium(), GameLevel::Hard(), GameLevel::Recall()};
    GameRecord game;
    game.endedAt = Noon - std::int64_t(i) * 600;
    game.day = LocalDay(game.endedAt);
    game.level = levels[i % 4];
    game.levelName = game.level.Name();
    game.picture = "holiday photo " + std::to_string(i % 50) + ".jpg";
    game.pictureHash = "0123456789abcdef";
    game.moves = 20 + i % 17;
    game.fewest = 18;
    game.milliseconds = 45000 + i % 3000;
    game.peeks = i % 3;
    game.outcome = i % 5 ? GameOutcome::Won : GameOutcome::Left;
    return game;
}
