/*
 * Works from a cell to the block it shows and on to that block's home rectangle in PuzzlePicture,
 * where pixels are read or replaced. Inserting turns the block upright first, because the new
 * pixels go into the home rectangle unturned. Filling touches neither history, hashes nor counts,
 * so the caller's rebuild has to follow it.
 */
#include "BlockOperations.h"

#include "exchange/PictureFiles.h"
#include "picture/Primitives.h"

Picture BlockPicture(const BoardModel& board, int column, int row)
{
    if (!board.IsCell(column, row))
        return {};
    const BlockRef& block = board.At(row, column);
    Picture picture(board.CellWidth(), board.CellHeight());
    CopyRect(board.PuzzlePicture, board.HomeRect(block), picture, 0, 0);
    RotateBitmapByQuarters(block.Rotation, picture);
    return picture;
}

bool WriteBlockFile(const Picture& block, const std::string& name)
{
    switch (PictureFileKind(name)) {
    case PictureFileBitmap:
        WriteBitmapFile(block, name, 32);
        return true;
    case PictureFileGif:
        WriteGifFile(block, name);
        return true;
    case PictureFileJpg:
    case PictureFileJpeg:
        WriteJpegFile(block, name, JpegScan::Progressive);
        return true;
    default:
        return false;
    }
}

void InsertBlockPicture(BoardModel& board, int column, int row, const Picture& picture)
{
    // The turn is made before the picture is looked at, so it stays even when the picture is
    // empty.
    if (!TurnBlockUpright(board, column, row) || picture.IsEmpty())
        return;
    StretchRect(picture, {0, 0, picture.Width(), picture.Height()}, board.PuzzlePicture,
                board.HomeRect(board.At(row, column)));
    board.OriginalPicture = board.PuzzlePicture;
    // Needed even if TurnBlockUpright has just called it: the pixels changed after that, and
    // hashes of the old ones would still match the division.
    board.PictureChanged();
}

bool TurnBlockUpright(BoardModel& board, int column, int row)
{
    if (!board.IsCell(column, row))
        return false;
    BlockRef block = board.At(row, column);
    if (block.Rotation != 0) {
        block.Rotation = 0;
        board.SetBlock(row, column, block);
        // Not a step of the player's: the steps recorded before it would no longer fit the board.
        board.PictureChanged();
    }
    return true;
}

void FillBlock(BoardModel& board, int column, int row, std::uint32_t pixel)
{
    if (board.IsCell(column, row))
        FillRect(board.PuzzlePicture, board.HomeRect(board.At(row, column)), pixel);
}
