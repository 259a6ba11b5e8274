/*
 * Keeps the map of which block lies in each cell and carries out the moves on it. The map is one
 * vector, row after row; moves exchange or turn its entries, and pixels are copied only when
 * PrepareCell draws a cell into the scratch picture. The counts, the map and the cell size are set
 * separately, so a change of counts must be followed by ResetBlockMap before cells are used. Row
 * and column shifts share one rotation routine, which shuffling uses with random steps.
 */
#include "BoardModel.h"

#include <algorithm>

#include "picture/Primitives.h"

BoardModel::BoardModel()
{
    ResetBlockMap(DivisionSettings{});
}

void BoardModel::SetCounts(int rows, int columns)
{
    rows_ = std::max(rows, 1);
    columns_ = std::max(columns, 1);
}

void BoardModel::SetCellSize(int width, int height)
{
    cellWidth_ = std::max(width, 0);
    cellHeight_ = std::max(height, 0);
}

void BoardModel::ResetBlockMap(const DivisionSettings& settings)
{
    BlockMap_.assign(std::size_t(rows_) * std::size_t(columns_), BlockRef{});
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c)
            At(r, c) = BlockRef{c, r, 0};
    InitMisc(settings);
}

void BoardModel::InitMisc(const DivisionSettings& settings)
{
    // Divides by the counts in the settings, not the board's own. The division rounds down: 1000
    // pixels in 3 columns give cells of 333, and the last pixel column belongs to no block.
    if (!settings.rectangle)
        SetCellSize(PuzzlePicture.Width() / std::max(settings.columns, 1),
                    PuzzlePicture.Height() / std::max(settings.rows, 1));
    ResizeScratch();
}

void BoardModel::ResizeScratch()
{
    CellScratch.SetSizeUninitialized(cellWidth_, cellHeight_);
    CellBounds = {0, 0, cellWidth_, cellHeight_};
}

void BoardModel::SetNewPicture(const DivisionSettings& settings)
{
    OriginalPicture = PuzzlePicture;
    // Set here because InitMisc leaves the cell size alone in rectangle mode.
    SetCellSize(PuzzlePicture.Width() / std::max(settings.columns, 1),
                PuzzlePicture.Height() / std::max(settings.rows, 1));
    ResetBlockMap(settings);
}

DivideResult BoardModel::DivideByRectangle(int width, int height, const DivisionSettings& settings)
{
    if (width < 1 || height < 1)
        return DivideResult::NothingDone;
    // A picture of 1000 x 700 cut by 300 x 200 gives 3 columns and 3 rows; the rest at the right
    // and bottom is left out. Both counts are tested before anything is changed, so a refused
    // division leaves the board as it was.
    const int columns = PuzzlePicture.Width() / width;
    const int rows = PuzzlePicture.Height() / height;
    if (columns < 2)
        return DivideResult::TooFewColumns;
    if (rows < 2)
        return DivideResult::TooFewRows;
    SetCellSize(width, height);
    SetCounts(rows, columns);
    // Without the flag, InitMisc would replace the typed size by one worked out from the counts.
    DivisionSettings rectangle = settings;
    rectangle.rectangle = true;  // the typed size holds
    ResetBlockMap(rectangle);
    return DivideResult::Divided;
}

bool BoardModel::IsSolved() const
{
    // The turn is compared too: a block at home but turned leaves the puzzle unsolved.
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c)
            if (At(r, c) != BlockRef{c, r, 0})
                return false;
    return true;
}

PictureRect BoardModel::HomeRect(const BlockRef& block) const
{
    return {block.SourceCol * cellWidth_, block.SourceRow * cellHeight_, cellWidth_, cellHeight_};
}

void BoardModel::PrepareCell(int column, int row)
{
    const BlockRef& block = At(row, column);
    // SetCellSize does not touch the scratch picture, so it is brought to the present size here.
    if (CellScratch.Width() != cellWidth_ || CellScratch.Height() != cellHeight_)
        ResizeScratch();
    CopyRect(PuzzlePicture, HomeRect(block), CellScratch, 0, 0);
    RotateBitmapByQuarters(block.Rotation, CellScratch);
}

bool BoardModel::SwapCells(int fromColumn, int fromRow, int toColumn, int toRow)
{
    if (!IsCell(fromColumn, fromRow) || !IsCell(toColumn, toRow))
        return false;
    // The whole entry moves, so a block keeps its turn. A cell swapped with itself stays as it is
    // and still returns true.
    std::swap(At(fromRow, fromColumn), At(toRow, toColumn));
    return true;
}

bool BoardModel::RotateCell(int column, int row, int angle)
{
    if (!IsCell(column, row))
        return false;
    BlockRef& block = At(row, column);
    // The remainder keeps the turn below 360, which IsSolved relies on: 270 + 90 must become 0.
    block.Rotation = (block.Rotation + angle) % 360;
    return true;
}

namespace {

void Reverse(BlockRef* first, std::ptrdiff_t stride, int from, int to)
{
    // The end is exclusive, hence the step back first. A stride of 1 walks along a row, a stride
    // of the column count down a column.
    for (--to; from < to; ++from, --to)
        std::swap(first[from * stride], first[to * stride]);
}

// Moves every entry of a row or column `steps` places towards its start, the first ones wrapping
// round to its end; in place, by three reversals.
void RotateTowardsStart(BlockRef* first, std::ptrdiff_t stride, int count, int steps)
{
    if (count < 2)
        return;
    steps %= count;
    // The remainder of a negative number is negative or zero in C++; adding the count turns one
    // step back among 5 into 4 steps forward.
    if (steps < 0)
        steps += count;
    if (steps == 0)
        return;
    // With A B C D E and 2 steps: B A C D E, then B A E D C, then C D E A B.
    Reverse(first, stride, 0, steps);
    Reverse(first, stride, steps, count);
    Reverse(first, stride, 0, count);
}

}  // namespace

void BoardModel::ShiftRowBy(int row, int steps)
{
    if (row >= 0 && row < rows_)
        RotateTowardsStart(&BlockMap_[Index(row, 0)], 1, columns_, steps);
}

void BoardModel::ShiftColumnBy(int column, int steps)
{
    // Starts at the column's top cell; the next cell down lies one full row further in the vector.
    if (column >= 0 && column < columns_)
        RotateTowardsStart(&BlockMap_[Index(0, column)], columns_, rows_, steps);
}

void BoardModel::ShiftRowleft(int row) { ShiftRowBy(row, 1); }
void BoardModel::ShiftRowRight(int row) { ShiftRowBy(row, -1); }
void BoardModel::ShiftColumnUp(int column) { ShiftColumnBy(column, 1); }
void BoardModel::ShiftColumnDn(int column) { ShiftColumnBy(column, -1); }

// k single steps towards the start, k = Random(count) + 2, done as one rotation by k.
void BoardModel::ShiftRow(int row, RandomGenerator& random)
{
    ShiftRowBy(row, random.Random(columns_) + 2);
}

void BoardModel::ShiftColumn(int column, RandomGenerator& random)
{
    ShiftColumnBy(column, random.Random(rows_) + 2);
}

void BoardModel::RandomizePictureGrid(int mode, RandomGenerator& random)
{
    // Shifts only move entries about, so each block stays on the board exactly once. The order of
    // the random draws is part of the result: changing it gives another board from the same
    // generator state.
    for (int pass = 0; pass < 3; ++pass) {
        for (int r = 0; r < rows_; ++r)
            ShiftRow(r, random);
        for (int c = 0; c < columns_; ++c)
            ShiftColumn(c, random);
    }
    if (mode != 1)
        return;
    int n = 1;
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c, ++n) {
            // Oblong cells get half turns only, since a block turned by a quarter would not fit
            // its cell. In square cells the draw's remainder by 3 picks 0, 90 or 180.
            if (SquareCells())
                At(r, c).Rotation = (random.Random(n + 1) % 3) * 90;
            else if (random.Random(r) % 2 == 1)
                At(r, c).Rotation = 180;
        }
    }
}
