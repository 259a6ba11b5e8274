#include "BoardRendering.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <system_error>
#include <thread>

#include "editor/Resampling.h"
#include "picture/Primitives.h"

namespace {

double RelativeLuminance(std::uint32_t pixel)
{
    const auto linear = [](std::uint32_t channel) {
        const double c = double(channel & 0xFFu) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(pixel >> 16) + 0.7152 * linear(pixel >> 8) + 0.0722 * linear(pixel);
}

}  // namespace

double ContrastRatio(std::uint32_t a, std::uint32_t b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t InkOn(std::uint32_t backgroundPixel)
{
    constexpr std::uint32_t Black = 0xFF000000u, White = 0xFFFFFFFFu;
    return ContrastRatio(backgroundPixel, Black) >= ContrastRatio(backgroundPixel, White) ? Black : White;
}

int NumberShown(const BoardModel& board, int numberMode, int row, int column)
{
    if (numberMode == CellNumbers)
        return board.CellNumber(row, column);
    if (numberMode == BlockNumbers)
        return board.BlockNumber(board.At(row, column));
    return 0;
}

namespace {

// Draws a block into its place in the target, turned and numbered as the cell shows it.
void DrawCell(BoardModel& board, const BlockRef& block, const PixelRows& target, const PictureRect& cell, int number,
              NumberWriter* numbers)
{
    if (number == 0 && board.TurnFitsCell(block)) {
        // Straight from the picture into its place, turned on the way.
        if (!board.HomeInPicture(block))
            FillRect(target, cell, WhitePixel);
        CopyRectTurned(board.PuzzlePicture, board.HomeRect(block), target, cell.left, cell.top, block.Rotation);
        return;
    }
    board.PrepareBlock(block);
    if (number != 0)
        numbers->WriteNumber(board.CellScratch, number);
    // A quarter turn in an oblong cell leaves the scratch in the turned shape, covering the cell only
    // in part.
    if (board.CellScratch.Width() < cell.width || board.CellScratch.Height() < cell.height)
        FillRect(target, cell, WhitePixel);
    CopyRect(board.CellScratch, board.CellBounds, target, cell.left, cell.top);
}

struct Composition {
    BoardModel& board;
    bool withLines;
    std::uint32_t gridLinePixel;
    int numberMode;
    NumberWriter* numbers;
    int line;   // 1 with lines, 0 without
    int width;  // of the target
};

// Draws row r of the board into the target, its top at row `top`: with lines, the line above the
// cells, the cells and the lines beside them, and the white last column.
void DrawBand(const Composition& k, int r, Picture& target, int top)
{
    BoardModel& board = k.board;
    const int cw = board.CellWidth(), ch = board.CellHeight();
    if (k.withLines) {
        // A horizontal line ends one pixel short of the white last column.
        DrawHorizontalLine(target, 0, k.width - 1, top, k.gridLinePixel);
        target.SetPixel(k.width - 1, top, WhitePixel);
    }
    const int cellTop = top + k.line;
    for (int c = 0; c < board.Columns(); ++c) {
        // The blocks lie all over the picture: while this cell is drawn, the next one's block and
        // place (with the line on its left) are on their way from memory.
        if (c + 1 < board.Columns()) {
            PrefetchRect(board.PuzzlePicture, board.HomeRect(board.At(r, c + 1)));
            PrefetchRect(target, {(c + 1) * (cw + k.line), cellTop, cw + k.line, ch});
        }
        const PictureRect cell{c * (cw + k.line) + k.line, cellTop, cw, ch};
        DrawCell(board, board.At(r, c), RowsOf(target), cell,
                 k.numbers ? NumberShown(board, k.numberMode, r, c) : 0, k.numbers);
        if (k.withLines)
            DrawVerticalLine(target, cell.left - 1, cellTop, cellTop + ch, k.gridLinePixel);
    }
    if (k.withLines) {
        DrawVerticalLine(target, k.width - 2, cellTop, cellTop + ch, k.gridLinePixel);
        FillRect(target, {k.width - 1, cellTop, 1, ch}, WhitePixel);
    }
}

}  // namespace

void ComposeBoardImage(BoardModel& board, Picture& target, bool withLines, std::uint32_t gridLinePixel,
                       int numberMode, NumberWriter* numbers)
{
    const int rows = board.Rows(), columns = board.Columns();
    const int cw = board.CellWidth(), ch = board.CellHeight();
    const int line = withLines ? 1 : 0;
    const int extra = withLines ? 2 : 0;
    Picture::CheckSize(std::int64_t(cw + line) * columns + extra, std::int64_t(ch + line) * rows + extra);
    const int width = (cw + line) * columns + extra;
    const int height = (ch + line) * rows + extra;
    // Every pixel is written once: by a cell or a line, or white in the last column and row with
    // lines. Whatever of a cell its block does not cover (a home beyond the picture's edge) is white.
    target.SetSizeUninitialized(width, height);
    // Band by band, a row of cells with the lines around it, so that the vertical lines go to memory
    // that the cells beside them write anyway.
    const Composition k{board, withLines, gridLinePixel, numberMode, numbers, line, width};
    for (int r = 0; r < rows; ++r)
        DrawBand(k, r, target, r * (ch + line));
    if (withLines) {
        DrawHorizontalLine(target, 0, width - 1, height - 2, gridLinePixel);
        FillRect(target, {width - 1, height - 2, 1, 2}, WhitePixel);
        FillRect(target, {0, height - 1, width, 1}, WhitePixel);
    }
}

namespace {

// Fills the part of the rectangle [x0, x1) x [y0, y1) of the grid's coordinates that lies in the area.
void FillInArea(const PixelRows& target, const PictureRect& area, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                std::int64_t y1, std::uint32_t pixel)
{
    x0 = std::max<std::int64_t>(x0, area.left);
    y0 = std::max<std::int64_t>(y0, area.top);
    x1 = std::min<std::int64_t>(x1, std::int64_t(area.left) + area.width);
    y1 = std::min<std::int64_t>(y1, std::int64_t(area.top) + area.height);
    if (x0 < x1 && y0 < y1)
        FillRect(target, {int(x0 - area.left), int(y0 - area.top), int(x1 - x0), int(y1 - y0)}, pixel);
}

}  // namespace

void ComposeBoardView(BoardModel& board, Picture& target, PictureRect area, const BoardViewLook& look)
{
    area.width = std::max(area.width, 0);
    area.height = std::max(area.height, 0);
    if (target.Width() != area.width || target.Height() != area.height)
        target.SetSizeUninitialized(area.width, area.height);
    ComposeBoardView(board, RowsOf(target), area, look);
}

namespace {

// A cell shown face down: a plain tile with the cell's number.
void DrawFace(BoardModel& board, int number, const PixelRows& target, const PictureRect& cell,
              const BoardViewLook& look)
{
    if (!look.numbers) {
        FillRect(target, cell, look.facePixel);
        return;
    }
    board.CellScratch.SetSizeUninitialized(cell.width, cell.height);
    board.CellBounds = {0, 0, cell.width, cell.height};
    FillRect(board.CellScratch, board.CellBounds, look.facePixel);
    look.numbers->WriteFaceNumber(board.CellScratch, number, board.Rows() * board.Columns(), InkOn(look.facePixel));
    CopyRect(board.CellScratch, board.CellBounds, target, cell.left, cell.top);
}

// Whether some cell of these rows and columns is drawn through the board's scratch cell.
bool NeedsScratch(const BoardModel& board, const BoardViewLook& look, int firstRow, int lastRow, int firstColumn,
                  int lastColumn)
{
    if ((look.numbers != nullptr && look.numberMode != NoNumbers) || look.faceDown)
        return true;
    if (look.wholePicture)
        return false;
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = firstColumn; c <= lastColumn; ++c)
            if (!board.TurnFitsCell(board.At(r, c)))
                return true;
    return false;
}

}  // namespace

void ComposeBoardView(BoardModel& board, const PixelRows& target, PictureRect area, const BoardViewLook& look)
{
    constexpr int PrefetchCells = 4;
    area.width = std::min(target.width, std::max(area.width, 0));
    area.height = std::min(target.height, std::max(area.height, 0));
    if (area.width == 0 || area.height == 0)
        return;
    const int cw = board.CellWidth(), ch = board.CellHeight(), line = std::max(look.lineWidth, 0);
    const std::int64_t pitchX = std::int64_t(cw) + line, pitchY = std::int64_t(ch) + line;
    const std::int64_t contentWidth = pitchX * board.Columns(), contentHeight = pitchY * board.Rows();
    const std::int64_t right = std::int64_t(area.left) + area.width, bottom = std::int64_t(area.top) + area.height;

    // The background: whatever lies beyond the cells and their lines on any side.
    FillInArea(target, area, area.left, area.top, right, 0, look.backgroundPixel);
    FillInArea(target, area, area.left, contentHeight, right, bottom, look.backgroundPixel);
    FillInArea(target, area, area.left, 0, 0, contentHeight, look.backgroundPixel);
    FillInArea(target, area, contentWidth, 0, right, contentHeight, look.backgroundPixel);
    const std::int64_t x0 = std::max<std::int64_t>(area.left, 0), x1 = std::min(right, contentWidth);
    const std::int64_t y0 = std::max<std::int64_t>(area.top, 0), y1 = std::min(bottom, contentHeight);
    if (x0 >= x1 || y0 >= y1)
        return;
    const int firstColumn = int(x0 / pitchX), lastColumn = int((x1 - 1) / pitchX);
    const int firstRow = int(y0 / pitchY), lastRow = int((y1 - 1) / pitchY);
    // Rows of cells with the lines below and beside them; each band writes its own pixels only.
    const auto drawRows = [&](int rowFrom, int rowTo) {
        for (int r = rowFrom; r <= rowTo; ++r) {
            const std::int64_t top = r * pitchY;
            if (line > 0)
                FillInArea(target, area, x0, top + ch, x1, top + pitchY, look.linePixel);
            if (ch == 0)
                continue;
            for (int c = firstColumn; c <= lastColumn; ++c) {
                const std::int64_t left = c * pitchX;
                if (line > 0)
                    FillInArea(target, area, left + cw, top, left + pitchX, top + ch, look.linePixel);
                if (cw == 0)
                    continue;
                // While this cell is drawn, the blocks a few cells on are on their way from memory.
                if (c == firstColumn)
                    for (int ahead = c; ahead < c + PrefetchCells && ahead <= lastColumn; ++ahead)
                        PrefetchRect(board.PuzzlePicture, board.HomeRect(board.At(r, ahead)));
                if (c + PrefetchCells <= lastColumn)
                    PrefetchRect(board.PuzzlePicture, board.HomeRect(board.At(r, c + PrefetchCells)));
                const PictureRect cell{int(left - area.left), int(top - area.top), cw, ch};
                if (look.faceDown && look.faceDown(c, r)) {
                    DrawFace(board, board.CellNumber(r, c), target, cell, look);
                    continue;
                }
                const BlockRef block = look.wholePicture ? BlockRef{c, r, 0} : board.At(r, c);
                int number = look.numbers ? NumberShown(board, look.numberMode, r, c) : 0;
                if (look.wholePicture && number != 0)
                    number = board.CellNumber(r, c);
                DrawCell(board, block, target, cell, number, look.numbers);
            }
        }
    };
    // Reading blocks from all over a large picture waits on memory, not on the processor: a second
    // processor halves that wait by drawing the lower half of the rows. Only where no cell needs the
    // board's one scratch cell (numbers, quarter turns in oblong cells), and only for large areas.
    const int rowsShown = lastRow - firstRow + 1;
    const bool largeArea = std::int64_t(area.width) * area.height >= std::int64_t(512) * 512;
    if (largeArea && rowsShown >= 2 && std::thread::hardware_concurrency() >= 2 &&
        !NeedsScratch(board, look, firstRow, lastRow, firstColumn, lastColumn)) {
        const int middle = firstRow + rowsShown / 2;
        std::future<void> lower;
        try {
            lower = std::async(std::launch::async, drawRows, middle, lastRow);
        } catch (const std::system_error&) {
            // No thread to be had: one processor draws it all.
        }
        if (lower.valid()) {
            drawRows(firstRow, middle - 1);
            lower.get();
            return;
        }
    }
    drawRows(firstRow, lastRow);
}

Picture ScaledBoardPicture(const BoardModel& board, int cellWidth, int cellHeight)
{
    const int width = board.Columns() * board.CellWidth(), height = board.Rows() * board.CellHeight();
    const int scaledWidth = board.Columns() * cellWidth, scaledHeight = board.Rows() * cellHeight;
    Picture::CheckSize(std::int64_t(board.Columns()) * cellWidth, std::int64_t(board.Rows()) * cellHeight);
    if (width == 0 || height == 0 || scaledWidth == 0 || scaledHeight == 0)
        return Picture(scaledWidth, scaledHeight);
    // The blocks' part of the picture, exactly: the remainder beyond the last cell left out, white
    // beyond the picture's edge. Box edges then fall on block edges, since target pixel t takes the
    // source pixels x with x * scaledWidth div width = t.
    const Picture* source = &board.PuzzlePicture;
    Picture exact;
    if (source->Width() != width || source->Height() != height) {
        exact = Picture(width, height);
        CopyRect(board.PuzzlePicture, {0, 0, width, height}, exact, 0, 0);
        source = &exact;
    }
    if (cellWidth <= board.CellWidth() && cellHeight <= board.CellHeight()) {
        Picture reduced = Picture::Uninitialized(scaledWidth, scaledHeight);
        ShrinkBitmapToSize(*source, reduced);
        return reduced;
    }
    Picture enlarged = Picture::Uninitialized(scaledWidth, scaledHeight);
    StretchRect(*source, {0, 0, width, height}, enlarged, {0, 0, scaledWidth, scaledHeight});
    return enlarged;
}
