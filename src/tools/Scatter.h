#pragma once
// Scattering: the board's blocks laid out again in reading order (row by row, left to right) on a
// grid of another number of rows, with or without one-pixel separator lines.

#include <cstdint>
#include <optional>
#include <string>

#include "picture/Picture.h"

// The grid the blocks are laid on.
struct ScatterLayout {
    int rows = 0;
    int columns = 0;
    bool whole = false;  // the rows asked for divide the blocks into whole rows
    friend bool operator==(const ScatterLayout&, const ScatterLayout&) = default;
};

// The layout of `blockCount` blocks on `rowsAsked` rows: blockCount div rowsAsked columns, and as
// many rows as it takes to hold every block (never fewer than asked).
// More rows asked than there are blocks lay the blocks on one column, one block a row, so that no row
// stays empty. No layout (the caller keeps the one it had) for 0 rows, or when there are no blocks.
std::optional<ScatterLayout> ScatterLayoutFor(int blockCount, int rowsAsked);

// "C=" followed by the column count when the rows divide the blocks evenly, otherwise "NA".
std::string ScatterColumnsCaption(const ScatterLayout& layout);

// The blocks of a board: cellWidth x cellHeight rectangles of the picture, `boardRows` by
// `boardColumns` of them, block (c, b) at (c x cellWidth, b x cellHeight).
struct ScatterSource {
    const Picture& picture;
    int cellWidth = 0;
    int cellHeight = 0;
    int boardRows = 0;
    int boardColumns = 0;
};

// Gives the target the layout's size and lays the blocks on it in reading order.
// Without lines the picture is columns x cellWidth by rows x cellHeight. With lines it is
// columns x (cellWidth + 1) - 1 by rows x (cellHeight + 1) - 1: one-pixel lines of `lineColour` lie at
// every multiple of cellWidth + 1 across and cellHeight + 1 down, each stopping one pixel short of the
// picture's far edge; the first pixel column and row stay white between them, and the last block
// column and row lose their last pixel. Blocks beyond the layout are dropped, layout cells without a
// block stay white, and so does any part of a block that lies outside the source picture.
// Throws PictureSizeError when the layout is larger than any picture.
void ScatterBlocks(const ScatterSource& source, Picture& target, int rows, int columns, bool withLines,
                   std::uint32_t lineColour);

// What the read-outs under the scattered picture say with the pointer at (x, y) of it.
struct ScatterPointerCaptions {
    std::string column;  // "col=" and the block column from 1, or "na" over a separator
    std::string row;     // "row=" and the block row from 1, or "na"
    friend bool operator==(const ScatterPointerCaptions&, const ScatterPointerCaptions&) = default;
};

// The block under (x, y) of a picture of imageWidth x imageHeight laid out on rows x columns.
// A block size is the picture size divided by the count, one more with lines, where every multiple of
// it reads "na" (the first pixel column and row, and the separators). A picture too small to give a
// block a pixel reads "na".
ScatterPointerCaptions ScatterPointerReadout(int imageWidth, int imageHeight, int rows, int columns,
                                             bool withLines, int x, int y);
