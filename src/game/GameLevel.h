#pragma once
// A level of the game: how the board is divided, whether blocks are turned by the scramble, how long
// the whole picture is shown before it, and whether cells are shown face down while playing.

#include <string>

enum class GameLevelKind { Easy, Medium, Hard, Recall, Custom };

struct GameLevel {
    // "Next level" grows the board by one row and column up to this size, then shortens the look by a
    // second down to the shortest look.
    static constexpr int LargestSize = 10;
    static constexpr int ShortestLookSeconds = 2;
    static constexpr int LongestLookSeconds = 60;

    GameLevelKind kind = GameLevelKind::Easy;
    int rows = 3;
    int columns = 3;
    bool turns = false;     // the scramble turns blocks ("W  Rotation"); half turns only in oblong cells
    int lookSeconds = 10;   // the look before the scramble, and each "Look again"
    bool faceDown = false;  // cells are shown face down while playing (Recall)
    bool gridLines = true;  // the board shows its grid lines during the game

    static GameLevel Easy();    // 3 x 3, no turns, 10 s
    static GameLevel Medium();  // 4 x 4, turns, 8 s
    static GameLevel Hard();    // 6 x 6, turns, 5 s, no grid lines
    static GameLevel Recall();  // 4 x 4, no turns, face-down cells, 10 s
    // Counts between 1 and LargestSize, look between 0 and LongestLookSeconds; grid lines shown.
    static GameLevel Custom(int rows, int columns, bool turns, int lookSeconds, bool faceDown);
    static GameLevel Preset(GameLevelKind kind);  // Custom gives the Easy settings as a Custom level

    // "Easy", "Medium", "Hard", "Recall" for a preset as it stands; a level grown by "Next level" or a
    // custom one adds its size and look ("Easy 4 x 4", "Hard 10 x 10, 4 s look", "Custom 5 x 7, turns,
    // face-down, 6 s look").
    std::string Name() const;
    // One more row and column while below LargestSize, else a look one second shorter down to
    // ShortestLookSeconds (a level already there stays as it is). The kind is kept.
    GameLevel Next() const;

    friend bool operator==(const GameLevel&, const GameLevel&) = default;
};

// The name of a kind, as the new-game dialog lists it.
const char* GameLevelKindName(GameLevelKind kind);
