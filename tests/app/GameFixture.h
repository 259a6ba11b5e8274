#pragma once

#include <algorithm>
#include <vector>

#include "BoardFixture.h"
#include "game/BlockOperations.h"

// What a block of a tile picture looks like.
enum class Tile {
    Plain,      // one colour: every turn looks the same
    Mirrored,   // the same turned half way, not turned a quarter
    Marked,     // no turn looks the same; Marked blocks are all alike
    Unique,     // no turn looks the same, and like no other block
};

// A picture of square cells whose blocks look as `tiles` says, in reading order.
inline Picture TilePicture(const std::vector<Tile>& tiles, int rows, int columns, int cell = 8)
{
    Picture picture(columns * cell, rows * cell);
    for (int i = 0; i < rows * columns; ++i) {
        const int left = (i % columns) * cell, top = (i / columns) * cell;
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell; ++x) {
                const int mx = std::min(x, cell - 1 - x), my = std::min(y, cell - 1 - y);
                std::uint32_t pixel = 0;
                switch (tiles[std::size_t(i)]) {
                case Tile::Plain: pixel = 0xFF4080C0u; break;
                case Tile::Mirrored: pixel = PixelOf({std::uint8_t(mx * 20), std::uint8_t(my * 3), 9}); break;
                case Tile::Marked: pixel = PixelOf({std::uint8_t(x * 30), std::uint8_t(y * 7), 200}); break;
                case Tile::Unique: pixel = PositionPixel(left + x, top + y); break;
                }
                picture.SetPixel(left + x, top + y, pixel);
            }
    }
    return picture;
}

inline BoardModel TileBoard(const std::vector<Tile>& tiles, int rows, int columns, int cell = 8)
{
    BoardModel board;
    board.PuzzlePicture = TilePicture(tiles, rows, columns, cell);
    board.OriginalPicture = board.PuzzlePicture;
    board.SetCounts(rows, columns);
    board.ResetBlockMap({rows, columns, false});
    return board;
}

// Whether the cell shows its home's pixels, by its pixels alone.
inline bool CellLooksHome(const BoardModel& board, int column, int row)
{
    BoardModel home = board;
    home.SetBlock(row, column, {column, row, 0});
    return BlockPicture(board, column, row) == BlockPicture(home, column, row);
}
