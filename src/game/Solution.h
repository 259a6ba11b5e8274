#pragma once
// Where every block of the picture lies now: the listing of "Show Solution".

#include <string>
#include <vector>

#include "BoardModel.h"

// The cell number of the cell that holds the block with this block number (both counted from 1 in
// row-major order), or 0 when no block has that number.
int CellOfBlock(const BoardModel& board, int blockNumber);

// One line per picture row y: for every picture column x, the cell number of the cell holding block
// (x, y), each followed by ",", without blanks. No line is longer than 255 characters: a longer row
// goes on in the next lines, each cut after a whole entry. Rotations are not reported.
std::vector<std::string> SolutionLines(const BoardModel& board);
