#pragma once
// Drawing the board as one picture, as it is arranged, with or without grid lines.

#include <cstdint>
#include <functional>

#include "BoardModel.h"
#include "picture/Primitives.h"

// Writes a cell's number into the bottom-left corner of a cell-sized picture. Text needs fonts, so the
// window layer supplies it.
class NumberWriter {
public:
    virtual ~NumberWriter() = default;
    virtual void WriteNumber(Picture& cell, int number) = 0;
    // Writes the number of a cell shown face down in the middle of the cell, in `inkPixel`, at the
    // largest size up to the number font's own at which `widest` (the board's largest number) lies whole
    // inside the cell, so that every face of a board shows its number at one size.
    virtual void WriteFaceNumber(Picture& cell, int number, int widest, std::uint32_t inkPixel) = 0;
};

// The contrast of two colours as the Web Content Accessibility Guidelines measure it, from their
// relative luminance: 1 for equal colours up to 21 for black on white.
double ContrastRatio(std::uint32_t a, std::uint32_t b);
// The ink that reads best on a background: black or white, whichever contrasts more with it.
std::uint32_t InkOn(std::uint32_t backgroundPixel);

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

// How the board grid shows the board: every cell at (c * (cw + lineWidth), r * (ch + lineWidth)), a
// line of `lineWidth` pixels right of and below each cell, the background beyond the last cell.
struct BoardViewLook {
    int lineWidth = 1;
    std::uint32_t linePixel = 0;
    std::uint32_t backgroundPixel = 0;
    int numberMode = NoNumbers;
    NumberWriter* numbers = nullptr;  // may be null when numberMode is NoNumbers
    // Every cell shows its own home block upright: the whole picture, whatever the arrangement.
    bool wholePicture = false;
    // Cells shown face down: a plain tile of `facePixel` with the cell number (through `numbers`) in the
    // ink that reads best on it.
    std::function<bool(int column, int row)> faceDown;
    std::uint32_t facePixel = 0xFFB4B4B4u;
};

// Sizes `target` to `area` (in the grid's coordinates above, anywhere, even beyond the board) and
// writes every one of its pixels: the part of the grid that lies in `area`, cells turned and numbered
// as the screen shows them, white where a cell's home lies beyond the picture. Rows are copied and
// turned straight from the picture; only a numbered cell or a quarter turn in an oblong cell goes
// through CellScratch.
void ComposeBoardView(BoardModel& board, Picture& target, PictureRect area, const BoardViewLook& look);
// The same into rows held elsewhere (a window system's buffer), which must be at least as large as
// `area` and must not overlap the board's pictures.
void ComposeBoardView(BoardModel& board, const PixelRows& target, PictureRect area, const BoardViewLook& look);

// The board's picture with every block reduced (or enlarged) to cells of cellWidth x cellHeight, each
// block at its home in the smaller grid: C * cellWidth by R * cellHeight. Reductions average boxes of
// pixels (the editor's box filter) that never reach across a block's edge; enlargements repeat pixels.
// What lies beyond the picture (homes past its edge) is white.
Picture ScaledBoardPicture(const BoardModel& board, int cellWidth, int cellHeight);
