#pragma once
// The commands of the cell popup that work on the one block a cell shows: its picture as the cell
// shows it, a block file, replacing the block's pixels by a stretched picture, filling it.
// Replacing and filling write into the block's home rectangle of PuzzlePicture, so the change travels
// with the block wherever it is moved later.

#include <cstdint>
#include <string>

#include "BoardModel.h"

// A new cell-sized picture of the block that cell (column, row) shows, turned by the cell's rotation:
// exactly what the cell shows, without numbers. Empty for a position outside the board.
Picture BlockPicture(const BoardModel& board, int column, int row);

// Writes a block picture by the kind of the name: a 32-bit bitmap (no reduction to 24 bits), a
// one-frame GIF, or a progressive JPEG of quality 100. Returns false, writing nothing, for a name of
// any other kind. Throws PictureFileError when the file cannot be written.
bool WriteBlockFile(const Picture& block, const std::string& name);

// The cell (column, row) shows its block upright, and the block's home rectangle becomes `picture`
// stretched to the cell size by repeating or dropping whole rows and columns; OriginalPicture then
// follows PuzzlePicture. An empty picture changes no pixel and leaves OriginalPicture as it was.
// Nothing happens for a position outside the board. The board's picture changed: its history and game
// end (a recorded step would have to keep the block's old pixels).
void InsertBlockPicture(BoardModel& board, int column, int row, const Picture& picture);
// The cell (column, row) shows its block upright, before a block picture is read; when this turns the
// block, the history and the game end. False for a position outside the board.
bool TurnBlockUpright(BoardModel& board, int column, int row);

// Fills the home rectangle of the block that cell (column, row) shows. The caller rebuilds the board
// in solved order afterwards; OriginalPicture keeps the block unfilled.
void FillBlock(BoardModel& board, int column, int row, std::uint32_t pixel);
