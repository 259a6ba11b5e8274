/*
 * Checks how one block of the puzzle is cut out, replaced or filled with a colour, when the cell
 * is named but the pixels lie in the block's home rectangle. Each test builds a board whose pixels
 * tell their position, swaps or turns cells, calls the operation on a cell and compares pixels at
 * the home of the block shown there. Cells and blocks are given column first, except in At, which
 * takes the row first.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/BlockOperations.h"
#include "picture/Primitives.h"

namespace {

// A picture of one colour per pixel that the stretch can be traced back from.
Picture Inserted(int width, int height)
{
    // The pixels start undefined, so the loops must write each one. Colours are unique up to 128 x
    // 52 pixels; beyond that x * 2 or y * 5 passes 255 and wraps.
    Picture p = Picture::Uninitialized(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.SetPixel(x, y, PixelOf({std::uint8_t(x * 2), std::uint8_t(y * 5), 7}));
    return p;
}

// Whether every pixel of `after` outside `rect` is the one of `before`.
bool SameOutside(const Picture& before, const Picture& after, PictureRect rect)
{
    for (int y = 0; y < before.Height(); ++y)
        for (int x = 0; x < before.Width(); ++x) {
            // Right and bottom edges are exclusive: a rectangle at 60 with width 60 ends with
            // column 119. Both pictures must have the same size, as only the first one's is used
            // for the loops.
            const bool inside = x >= rect.left && x < rect.left + rect.width && y >= rect.top && y < rect.top + rect.height;
            if (!inside && before.Pixel(x, y) != after.Pixel(x, y))
                return false;
        }
    return true;
}

}  // namespace

TEST(BlockPicture, ShowsTheBlockAsTheCellShowsItTurned)
{
    // Square cells of 60 x 60; cell (0, 0) shows block (1, 0), whose home starts at x = 60.
    const struct {
        int rotation;
        // Block (1, 0) covers x 60 to 119 and y 0 to 59. At 90 its top-right corner (119, 0) comes
        // to the top left, so the turn is counterclockwise.
        int sourceX, sourceY;  // the picture pixel that lands in the block picture's top-left corner
    } cases[] = {{0, 60, 0}, {90, 119, 0}, {180, 119, 59}, {270, 60, 59}};
    for (const auto& c : cases) {
        BoardModel board = StartBoard(180, 120, {2, 3, false});
        // The swap comes first so that each block stays on the board once; SetBlock then only adds
        // the rotation.
        board.SwapCells(0, 0, 1, 0);
        board.SetBlock(0, 0, {1, 0, c.rotation});
        const Picture block = BlockPicture(board, 0, 0);
        ASSERT_EQ(block.Width(), 60);
        ASSERT_EQ(block.Height(), 60);
        EXPECT_EQ(block.Pixel(0, 0), PositionPixel(c.sourceX, c.sourceY)) << c.rotation;
        // The corner alone could be right in a mirrored block, so the whole block is compared with
        // a copy cut from the picture and turned separately.
        Picture expected(60, 60);
        CopyRect(board.PuzzlePicture, {60, 0, 60, 60}, expected, 0, 0);
        RotateBitmapByQuarters(c.rotation, expected);
        EXPECT_TRUE(block == expected) << c.rotation;
    }
}

TEST(BlockPicture, HalfTurnOfAWideBlockIsUpsideDown)
{
    BoardModel board = StartBoard();  // cells of 150 x 75
    board.SwapCells(0, 0, 2, 3);
    board.RotateCell(0, 0, 180);
    const Picture block = BlockPicture(board, 0, 0);
    ASSERT_EQ(block.Width(), 150);
    ASSERT_EQ(block.Height(), 75);
    // Block (2, 3) starts at (300, 225) and ends at (449, 299). A half turn brings the last pixel
    // to the front while the sides stay 150 x 75.
    EXPECT_EQ(block.Pixel(0, 0), PositionPixel(449, 299));
    EXPECT_EQ(block.Pixel(149, 74), PositionPixel(300, 225));
    // Column 3 is one past the last, and negative cells don't exist either; both give an empty
    // picture.
    EXPECT_TRUE(BlockPicture(board, 3, 0).IsEmpty());
    EXPECT_TRUE(BlockPicture(board, -1, -1).IsEmpty());
}

TEST(InsertBlock, StretchesNearestPixelIntoTheHomeRectangleAndKeepsTheArrangement)
{
    // Cells of 60 x 28; cell (2, 1) shows block (0, 3) turned by a half turn.
    BoardModel board = StartBoard(180, 112, {4, 3, false});
    board.SwapCells(2, 1, 0, 3);
    board.RotateCell(2, 1, 180);
    board.SwapCells(0, 0, 1, 0);
    // Taken row by row after all swaps, and compared in the same order at the end.
    std::vector<BlockRef> arrangement;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            arrangement.push_back(board.At(r, c));
    const Picture before = board.PuzzlePicture;
    const Picture picture = Inserted(100, 50);

    InsertBlockPicture(board, 2, 1, picture);

    // Block (0, 3) lives at x = 0 * 60 and y = 3 * 28 = 84, wherever its cell is.
    const PictureRect home{0, 84, 60, 28};
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(board.PuzzlePicture.Pixel(home.left + x, home.top + y), picture.Pixel(x * 100 / 60, y * 50 / 28))
                << x << ", " << y;
    // Rows and columns are dropped, never blended: the last row and column come from 98 and 48.
    EXPECT_EQ(board.PuzzlePicture.Pixel(59, 111), picture.Pixel(98, 48));
    EXPECT_TRUE(SameOutside(before, board.PuzzlePicture, home));
    // Inserting changes the original as well, unlike FillBlock below.
    EXPECT_TRUE(board.OriginalPicture == board.PuzzlePicture);
    EXPECT_EQ(board.At(1, 2), (BlockRef{0, 3, 0}));
    for (int r = 0, i = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c, ++i) {
            // Only the block's column and row are compared: the rotation of the changed cell was
            // reset on purpose.
            EXPECT_EQ(board.At(r, c).SourceCol, arrangement[std::size_t(i)].SourceCol);
            EXPECT_EQ(board.At(r, c).SourceRow, arrangement[std::size_t(i)].SourceRow);
        }
}

TEST(InsertBlock, RepeatsRowsAndColumnsOfASmallPicture)
{
    BoardModel board = StartBoard(180, 112, {4, 3, false});
    const Picture picture = Inserted(2, 2);
    InsertBlockPicture(board, 1, 0, picture);
    // Each source pixel covers 30 columns and 14 rows: x * 2 / 60 is 0 up to 29 and 1 from 30. The
    // home starts at x = 60, so the change falls between 89 and 90.
    EXPECT_EQ(board.PuzzlePicture.Pixel(60, 0), picture.Pixel(0, 0));
    EXPECT_EQ(board.PuzzlePicture.Pixel(89, 13), picture.Pixel(0, 0));
    EXPECT_EQ(board.PuzzlePicture.Pixel(90, 14), picture.Pixel(1, 1));
    EXPECT_EQ(board.PuzzlePicture.Pixel(119, 27), picture.Pixel(1, 1));
}

TEST(InsertBlock, AnEmptyPictureOnlyTurnsTheBlockUpright)
{
    BoardModel board = StartBoard();
    board.RotateCell(1, 1, 180);
    board.PuzzlePicture.SetPixel(0, 0, WhitePixel);  // the original differs from the picture now
    const Picture picture = board.PuzzlePicture;
    const Picture original = board.OriginalPicture;
    InsertBlockPicture(board, 1, 1, Picture());
    EXPECT_EQ(board.At(1, 1), (BlockRef{1, 1, 0}));
    EXPECT_TRUE(board.PuzzlePicture == picture);
    EXPECT_TRUE(board.OriginalPicture == original);
}

TEST(FillBlock, FillsTheHomeRectangleOfTheBlockShownAndNothingElse)
{
    BoardModel board = StartBoard();
    board.SwapCells(0, 0, 1, 2);  // cell (0, 0) shows block (1, 2)
    const Picture before = board.PuzzlePicture;
    const std::uint32_t red = PixelOf({255, 0, 0});
    FillBlock(board, 0, 0, red);
    // Column 1 * 150 and row 2 * 75 both give 150.
    const PictureRect home{150, 150, 150, 75};
    for (int y = home.top; y < home.top + home.height; ++y)
        for (int x = home.left; x < home.left + home.width; ++x)
            ASSERT_EQ(board.PuzzlePicture.Pixel(x, y), red);
    EXPECT_TRUE(SameOutside(before, board.PuzzlePicture, home));
    // The original keeps the picture from before the fill.
    EXPECT_TRUE(board.OriginalPicture == before);
    FillBlock(board, 5, 5, red);  // no such cell
    EXPECT_TRUE(SameOutside(before, board.PuzzlePicture, home));
}
