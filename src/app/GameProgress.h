#pragma once
// How far the player has come since the last scramble. The clock is the window's: the board only
// counts moves.

class BoardModel;

// A move is one swap of two cells, one turn of a block (by a quarter or a half) or one shift of a row
// or column by one cell. Undo takes a move back (one less), redo plays it again (one more); scrambles,
// resets and re-divisions are no moves.
struct GameProgress {
    int moves = 0;           // moves since the last scramble
    int fewest = 0;          // the fewest swaps and turns that would have solved that scramble
    bool scrambled = false;  // the last scramble left the board unsolved; a reset, a re-division or a
                             // new picture ends the game
    friend bool operator==(const GameProgress&, const GameProgress&) = default;
};

// The fewest swaps and turns that solve the board as it stands: every cycle of the arrangement (cells
// whose blocks lie in each other's homes, round to the first) takes one swap less than it has blocks,
// and every turned block takes one turn. Shifts can do better; they move whole rows at once.
int FewestMoves(const BoardModel& board);
