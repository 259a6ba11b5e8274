#pragma once
// The board: the picture it is cut from, the picture as loaded, and the block map that says which
// block every cell shows and how it is turned. No window system in here.

#include <cstdint>
#include <vector>

#include "picture/Picture.h"
#include "picture/Random.h"

struct BlockRef {
    std::int32_t SourceCol = 0;
    std::int32_t SourceRow = 0;
    std::int32_t Rotation = 0;  // 0, 90 (counter-clockwise), 180 or 270 (clockwise)
    friend bool operator==(const BlockRef&, const BlockRef&) = default;
};

// How the cell size is chosen: from the row and column counts, or a typed rectangle size.
struct DivisionSettings {
    int rows = 4;        // seRow
    int columns = 3;     // seColumn
    bool rectangle = false;  // cbsquares ("Rectangle")
};

enum class DivideResult { Divided, NothingDone, TooFewColumns, TooFewRows };

class BoardModel {
public:
    BoardModel();

    Picture PuzzlePicture;
    Picture OriginalPicture;
    Picture CellScratch;
    PictureRect CellBounds;

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    int CellWidth() const { return cellWidth_; }
    int CellHeight() const { return cellHeight_; }
    bool SquareCells() const { return cellWidth_ == cellHeight_; }

    // The grid's counts (at least 1 each). Callers rebuild the map with ResetBlockMap afterwards.
    void SetCounts(int rows, int columns);
    void SetCellSize(int width, int height);

    const BlockRef& At(int row, int column) const { return BlockMap_[Index(row, column)]; }
    BlockRef& At(int row, int column) { return BlockMap_[Index(row, column)]; }
    bool IsCell(int column, int row) const { return column >= 0 && row >= 0 && column < columns_ && row < rows_; }

    // Rebuilds the map at the current counts in solved order, then applies the cell size (InitMisc):
    // in rows-and-columns mode the cell size follows the picture size and the two counts of the settings.
    void ResetBlockMap(const DivisionSettings& settings);
    void InitMisc(const DivisionSettings& settings);
    // The picture in PuzzlePicture becomes the new picture (and the original); the cell size follows the
    // row and column settings whatever the mode; the counts stay.
    void SetNewPicture(const DivisionSettings& settings);
    // Division by a rectangle size: on success the counts and cell size are changed and the map rebuilt.
    DivideResult DivideByRectangle(int width, int height, const DivisionSettings& settings);

    bool IsSolved() const;
    int CellNumber(int row, int column) const { return row * columns_ + column + 1; }
    int BlockNumber(const BlockRef& block) const { return block.SourceRow * columns_ + block.SourceCol + 1; }

    // Copies the block shown in cell (column, row) into CellScratch and turns it as the cell shows it.
    void PrepareCell(int column, int row);
    // The rectangle of PuzzlePicture that is the home of the block.
    PictureRect HomeRect(const BlockRef& block) const;

    // Moves. Each keeps the map a permutation of all blocks.
    bool SwapCells(int fromColumn, int fromRow, int toColumn, int toRow);
    // Turns the block of a cell further by 90, 180 or 270; returns false for a cell outside the board.
    bool RotateCell(int column, int row, int angle);
    void ShiftRowleft(int row);
    void ShiftRowRight(int row);
    void ShiftColumnUp(int column);
    void ShiftColumnDn(int column);
    void ShiftRow(int row, RandomGenerator& random);
    void ShiftColumn(int column, RandomGenerator& random);
    // Mode 1 also turns blocks; any other mode does not.
    void RandomizePictureGrid(int mode, RandomGenerator& random);

private:
    std::size_t Index(int row, int column) const { return std::size_t(row) * std::size_t(columns_) + std::size_t(column); }
    void ResizeScratch();
    // Cyclic shift of a row to the left (a column upwards) by `steps` cells; negative steps go back.
    void ShiftRowBy(int row, int steps);
    void ShiftColumnBy(int column, int steps);

    int rows_ = 4;
    int columns_ = 3;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    std::vector<BlockRef> BlockMap_;
};
