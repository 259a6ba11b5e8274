#pragma once
// How far the player has come since the last scramble. The clock is the window's: the board only
// counts moves.

// A move is one swap of two cells or one turn of a block (by a quarter or a half); a shift of a row or
// column by one cell counts as the swaps it is made of (a row of C cells: C - 1). Undo takes a step's
// moves back, redo counts them again; scrambles, resets and re-divisions are no moves.
struct GameProgress {
    int moves = 0;           // moves since the last scramble
    int fewest = 0;          // the fewest swaps and turns that would have solved that scramble
    bool scrambled = false;  // the last scramble left the board unsolved; a reset, a re-division or a
                             // new picture ends the game
    int game = 0;            // which scramble of the board's life this game is (0: none)
    friend bool operator==(const GameProgress&, const GameProgress&) = default;
};
