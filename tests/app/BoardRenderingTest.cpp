#include <gtest/gtest.h>

#include <vector>

#include "BoardFixture.h"
#include "app/BoardRendering.h"
#include "picture/Primitives.h"

namespace {

constexpr std::uint32_t Grey = 0xFF808080u;

// Records the numbers written and marks the cell's bottom-left pixel with the number.
class RecordingWriter : public NumberWriter {
public:
    std::vector<int> written;
    void WriteNumber(Picture& cell, int number) override
    {
        written.push_back(number);
        cell.SetPixel(2, cell.Height() - 2, 0xFF000000u | std::uint32_t(number));
    }
};

}  // namespace

TEST(ComposeBoardImage, WithLinesOnTheStartBoard)
{
    BoardModel board = StartBoard();
    Picture target;
    ComposeBoardImage(board, target, true, Grey, NoNumbers, nullptr);
    ASSERT_EQ(target.Width(), 455);
    ASSERT_EQ(target.Height(), 306);
    for (int x : {0, 151, 302, 453})
        for (int y = 0; y < 305; ++y)
            ASSERT_EQ(target.Pixel(x, y), Grey) << x << "," << y;
    for (int y : {0, 76, 152, 228, 304})
        for (int x = 0; x < 454; ++x)
            ASSERT_EQ(target.Pixel(x, y), Grey) << x << "," << y;
    for (int x = 0; x < 455; ++x)
        ASSERT_EQ(target.Pixel(x, 305), WhitePixel);
    for (int y = 0; y < 306; ++y)
        ASSERT_EQ(target.Pixel(454, y), WhitePixel);
    // Cell (row 1, column 2) starts at (2 * 151 + 1, 1 * 76 + 1) and holds block (2, 1).
    EXPECT_EQ(target.Pixel(303, 77), PositionPixel(300, 75));
    EXPECT_EQ(target.Pixel(303 + 149, 77 + 74), PositionPixel(449, 149));
}

TEST(ComposeBoardImage, WithoutLinesTheSolvedBoardIsThePicture)
{
    BoardModel board = StartBoard();
    Picture target;
    ComposeBoardImage(board, target, false, Grey, NoNumbers, nullptr);
    EXPECT_TRUE(target == board.PuzzlePicture);
}

TEST(ComposeBoardImage, LeavesOutTheRemainderAndShowsTheArrangement)
{
    BoardModel board = StartBoard(452, 303);  // 2 columns and 3 rows of remainder
    board.SwapCells(0, 0, 2, 3);
    board.RotateCell(2, 3, 180);
    Picture target;
    ComposeBoardImage(board, target, false, Grey, NoNumbers, nullptr);
    ASSERT_EQ(target.Width(), 450);
    ASSERT_EQ(target.Height(), 300);
    EXPECT_EQ(target.Pixel(0, 0), PositionPixel(300, 225));      // block (2, 3) upright in cell (0, 0)
    EXPECT_EQ(target.Pixel(300, 225), PositionPixel(149, 74));   // block (0, 0) turned half in cell (2, 3)
    EXPECT_EQ(target.Pixel(449, 299), PositionPixel(0, 0));
    Picture lined;
    ComposeBoardImage(board, lined, true, Grey, NoNumbers, nullptr);
    EXPECT_EQ(lined.Width(), 3 * 150 + 3 + 2);
}

TEST(ComposeBoardImage, NumbersFollowCellsOrBlocks)
{
    BoardModel board = StartBoard();
    board.SwapCells(0, 0, 1, 0);
    RecordingWriter writer;
    Picture target;
    ComposeBoardImage(board, target, false, Grey, CellNumbers, &writer);
    EXPECT_EQ(writer.written, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(target.Pixel(2, 73), 0xFF000000u | 1u);  // the number sits in the cell's bottom-left corner
    writer.written.clear();
    ComposeBoardImage(board, target, false, Grey, BlockNumbers, &writer);
    EXPECT_EQ(writer.written, (std::vector<int>{2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(target.Pixel(152, 73), 0xFF000000u | 1u);
}

TEST(ComposeBoardImage, EmptyCellsGiveOnlyLines)
{
    BoardModel board = StartBoard(2, 300, {4, 3, false});  // cells 0 pixels wide
    Picture target;
    ComposeBoardImage(board, target, true, Grey, NoNumbers, nullptr);
    EXPECT_EQ(target.Width(), 5);
    EXPECT_EQ(target.Height(), 4 * 75 + 4 + 2);
    ComposeBoardImage(board, target, false, Grey, NoNumbers, nullptr);
    EXPECT_TRUE(target.IsEmpty());
}
