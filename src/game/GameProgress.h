#pragma once
// How far the player has come since the last scramble. The clock is the window's: the board only
// counts moves.

class BoardModel;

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

// The fewest swaps and turns that make the board show its picture. Blocks that look alike (in some
// turn) are interchangeable, and a block that shows its home's pixels needs no turn. Without blocks
// alike this is exact: every cycle of the arrangement (cells whose blocks lie in each other's homes,
// round to the first) takes one swap less than it has blocks, and every block not showing its pixels
// upright takes one turn. With blocks alike the exact figure is a hard problem; this is a lower bound
// that is exact for exchanges of two and for every group of blocks alike that forms a single cycle, so
// that the moves of a solve never fall below it.
int FewestMoves(const BoardModel& board);
