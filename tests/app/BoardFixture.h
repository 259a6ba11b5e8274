#pragma once

#include <set>
#include <utility>
#include <vector>

#include "game/BoardModel.h"

// Every pixel tells where it lies: red and green hold x and y (mod 256), blue x and y's high parts.
inline std::uint32_t PositionPixel(int x, int y)
{
    return 0xFF000000u | (std::uint32_t(x & 0xFF) << 16) | (std::uint32_t(y & 0xFF) << 8) |
           std::uint32_t(((x >> 8) & 0xF) | (((y >> 8) & 0xF) << 4));
}

inline Picture PositionPicture(int width, int height)
{
    Picture p = Picture::Uninitialized(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.SetPixel(x, y, PositionPixel(x, y));
    return p;
}

// A board like the one at start: a 450 x 300 picture in 4 rows and 3 columns.
inline BoardModel StartBoard(int width = 450, int height = 300, DivisionSettings settings = {})
{
    BoardModel board;
    board.PuzzlePicture = PositionPicture(width, height);
    board.OriginalPicture = board.PuzzlePicture;
    board.SetCounts(settings.rows, settings.columns);
    board.ResetBlockMap(settings);
    return board;
}

inline bool IsPermutation(const BoardModel& board)
{
    std::set<std::pair<int, int>> seen;
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Columns(); ++c) {
            const BlockRef& b = board.At(r, c);
            if (!board.IsCell(b.SourceCol, b.SourceRow) || !seen.insert({b.SourceCol, b.SourceRow}).second)
                return false;
        }
    return int(seen.size()) == board.Rows() * board.Columns();
}

// Every cell's block and turn, in reading order.
inline std::vector<BlockRef> Blocks(const BoardModel& board)
{
    std::vector<BlockRef> blocks;
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Columns(); ++c)
            blocks.push_back(board.At(r, c));
    return blocks;
}
