#pragma once
// One game as the store keeps it: when it ended, its level, its picture, its counts and how it ended.

#include <cstdint>
#include <string>

#include "game/GameLevel.h"

enum class GameOutcome { Won, Left };

struct GameRecord {
    std::int64_t id = 0;          // given by the store when written; 0 before
    std::int64_t endedAt = 0;     // seconds since the epoch (UTC) when the game ended
    std::string day;              // the local date it ended on, "2026-12-16": the day it counts for
    GameLevel level;              // kind, rows, columns, turns, look, face-down, grid lines
    std::string levelName;        // level.Name() as it was when played
    std::string picture;          // the picture's file name, or "built-in"
    std::string pictureHash;      // a hash of the picture's pixels, in hexadecimal: one photo under any name
    int moves = 0;
    int fewest = 0;
    std::int64_t milliseconds = 0;
    int peeks = 0;
    GameOutcome outcome = GameOutcome::Won;
    int trainingStep = 0;         // the training ladder's step the game was played at; 0 outside training

    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

// The local date of a moment, as GameRecord::day writes it.
std::string LocalDay(std::int64_t secondsSinceEpoch);
// The moment in local time with its offset from UTC, as ISO 8601 writes it: "2026-12-16T14:03:05+01:00".
std::string LocalTimeIso(std::int64_t secondsSinceEpoch);
