/*
 * Composes the arranged board at full size into one picture, cell by cell. Unturned cells without
 * a number are copied straight from the board's picture; the others are first prepared in the
 * board's scratch cell, which is why the board is passed as non-const.
 */
#include "BoardRendering.h"

#include "picture/Primitives.h"

int NumberShown(const BoardModel& board, int numberMode, int row, int column)
{
    // A cell number belongs to the place, a block number travels with the block. Any other mode
    // gives 0, which callers read as no number.
    if (numberMode == CellNumbers)
        return board.CellNumber(row, column);
    if (numberMode == BlockNumbers)
        return board.BlockNumber(board.At(row, column));
    return 0;
}

void ComposeBoardImage(BoardModel& board, Picture& target, bool withLines, std::uint32_t gridLinePixel,
                       int numberMode, NumberWriter* numbers)
{
    const int rows = board.Rows(), columns = board.Columns();
    const int cw = board.CellWidth(), ch = board.CellHeight();
    const int line = withLines ? 1 : 0;
    const int extra = withLines ? 2 : 0;
    // The size is passed on in 64 bits before it is computed in int, where a huge board could
    // overflow. With lines, 4 columns of 50 pixels give 51 * 4 + 2 = 206.
    Picture::CheckSize(std::int64_t(cw + line) * columns + extra, std::int64_t(ch + line) * rows + extra);
    const int width = (cw + line) * columns + extra;
    const int height = (ch + line) * rows + extra;
    // Every pixel is covered by a cell or a line except, with lines, the last column and row.
    target.SetSizeUninitialized(width, height);
    if (withLines) {
        FillRect(target, {width - 1, 0, 1, height}, WhitePixel);
        FillRect(target, {0, height - 1, width, 1}, WhitePixel);
        for (int k = 0; k <= columns; ++k)
            DrawVerticalLine(target, k * (cw + 1), 0, height - 1, gridLinePixel);
        for (int k = 0; k <= rows; ++k)
            DrawHorizontalLine(target, 0, width - 1, k * (ch + 1), gridLinePixel);
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // With 50-pixel cells and lines, column 2 starts at 2 * 51 + 1 = 103, just after the
            // line at 102.
            const int left = c * (cw + line) + line;
            const int top = r * (ch + line) + line;
            const BlockRef& block = board.At(r, c);
            const int number = numbers ? NumberShown(board, numberMode, r, c) : 0;
            if (block.Rotation == 0 && number == 0) {
                CopyRect(board.PuzzlePicture, board.HomeRect(block), target, left, top);
                continue;
            }
            // PrepareCell takes the column first, unlike At. The number is written after it, onto
            // the prepared cell.
            board.PrepareCell(c, r);
            if (number != 0)
                numbers->WriteNumber(board.CellScratch, number);
            CopyRect(board.CellScratch, board.CellBounds, target, left, top);
        }
    }
}
