#pragma once
// Drawing the board as one picture, as it is arranged, with or without grid lines.

#include <cstdint>

#include "BoardModel.h"

// Writes a cell's number into the bottom-left corner of a cell-sized picture. Text needs fonts, so the
// window layer supplies it.
class NumberWriter {
public:
    virtual ~NumberWriter() = default;
    virtual void WriteNumber(Picture& cell, int number) = 0;
};

enum NumberModes { NoNumbers = 0, CellNumbers = 1, BlockNumbers = 3 };

// The number a cell shows in a number mode, or 0 when it shows none.
int NumberShown(const BoardModel& board, int numberMode, int row, int column);

// Sizes `target` to the board (C * cw by R * ch, or C * cw + C + 2 by R * ch + R + 2 with lines) and
// draws every cell into it. With lines, 1-pixel lines in `gridLinePixel` sit at every multiple of the
// cell size plus one; the rightmost pixel column and the bottom pixel row stay white. The parts of cells
// whose home lies beyond the picture are white as well. `numbers` may be null when numberMode is
// NoNumbers.
void ComposeBoardImage(BoardModel& board, Picture& target, bool withLines, std::uint32_t gridLinePixel,
                       int numberMode, NumberWriter* numbers);
