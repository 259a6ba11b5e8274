/*
 * Builds the preset and custom levels, names a level and derives the next harder one. A level is a
 * plain value, and its kind stays with it as it grows, so naming compares it field by field with
 * its kind's preset to tell whether it still stands as first given. Preset and Custom lean on each
 * other for the Custom kind, which has no fixed settings.
 */
#include "GameLevel.h"

#include <algorithm>

GameLevel GameLevel::Easy() { return {GameLevelKind::Easy, 3, 3, false, 10, false, true}; }
GameLevel GameLevel::Medium() { return {GameLevelKind::Medium, 4, 4, true, 8, false, true}; }
GameLevel GameLevel::Hard() { return {GameLevelKind::Hard, 6, 6, true, 5, false, false}; }
GameLevel GameLevel::Recall() { return {GameLevelKind::Recall, 4, 4, false, 10, true, true}; }

GameLevel GameLevel::Custom(int rows, int columns, bool turns, int lookSeconds, bool faceDown)
{
    // Out-of-range values are pulled to the nearest bound, not refused: 0 x 12 becomes 1 x 10.
    return {GameLevelKind::Custom,
            std::clamp(rows, 1, LargestSize),
            std::clamp(columns, 1, LargestSize),
            turns,
            std::clamp(lookSeconds, 0, LongestLookSeconds),
            faceDown,
            true};
}

GameLevel GameLevel::Preset(GameLevelKind kind)
{
    switch (kind) {
    case GameLevelKind::Easy: return Easy();
    case GameLevelKind::Medium: return Medium();
    case GameLevelKind::Hard: return Hard();
    case GameLevelKind::Recall: return Recall();
    case GameLevelKind::Custom: break;
    }
    const GameLevel easy = Easy();
    return Custom(easy.rows, easy.columns, easy.turns, easy.lookSeconds, easy.faceDown);
}

const char* GameLevelKindName(GameLevelKind kind)
{
    switch (kind) {
    case GameLevelKind::Easy: return "Easy";
    case GameLevelKind::Medium: return "Medium";
    case GameLevelKind::Hard: return "Hard";
    case GameLevelKind::Recall: return "Recall";
    case GameLevelKind::Custom: return "Custom";
    }
    return "";
}

std::string GameLevel::Name() const
{
    std::string name = GameLevelKindName(kind);
    const GameLevel preset = Preset(kind);
    const bool custom = kind == GameLevelKind::Custom;
    // Equality covers all fields, grid lines included, so an Easy level grown to 4 x 4 falls
    // through and gets its size added.
    if (!custom && *this == preset)
        return name;
    name += " " + std::to_string(rows) + " x " + std::to_string(columns);
    if (custom && turns)
        name += ", turns";
    if (custom && faceDown)
        name += ", face-down";
    if (custom || lookSeconds != preset.lookSeconds)
        name += ", " + std::to_string(lookSeconds) + " s look";
    return name;
}

GameLevel GameLevel::Next() const
{
    GameLevel next = *this;
    // An oblong board keeps growing on its shorter side: 5 x 10 gives 6 x 10.
    if (rows < LargestSize || columns < LargestSize) {
        next.rows = std::min(rows + 1, LargestSize);
        next.columns = std::min(columns + 1, LargestSize);
    } else {
        // The inner min keeps a look already below the shortest from being lengthened: 5 gives 4,
        // 2 stays 2, and 0 stays 0.
        next.lookSeconds = std::max(lookSeconds - 1, std::min(lookSeconds, ShortestLookSeconds));
    }
    return next;
}
