/*
 * Checks the block map behind a picture puzzle: how a picture is cut into cells, and how swaps,
 * turns, shifts and seeded scrambles rearrange the blocks. The tests build their boards through
 * StartBoard, change them and read the map back with At. Row and column counts and cell size are
 * separate state, and several tests pin down which call changes which. Argument order varies: At,
 * SetCounts and the division settings take rows before columns, SwapCells and PrepareCell take the
 * column first, and a BlockRef holds source column, source row and rotation.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "picture/Primitives.h"

TEST(Division, StartBoardHasTwelveCellsOf150By75InSolvedOrder)
{
    BoardModel board = StartBoard();
    EXPECT_EQ(board.Rows(), 4);
    EXPECT_EQ(board.Columns(), 3);
    EXPECT_EQ(board.CellWidth(), 150);
    EXPECT_EQ(board.CellHeight(), 75);
    EXPECT_EQ(board.CellScratch.Width(), 150);
    EXPECT_EQ(board.CellBounds, (PictureRect{0, 0, 150, 75}));
    EXPECT_TRUE(board.IsSolved());
    EXPECT_EQ(board.At(2, 1), (BlockRef{1, 2, 0}));
}

TEST(Division, RowsAndColumnsTruncateAndDropTheRemainder)
{
    BoardModel board = StartBoard();
    // The swap unsolves the board first, so that IsSolved below shows the reset rebuilt the map.
    board.SwapCells(0, 0, 1, 1);
    board.SetCounts(4, 4);
    board.ResetBlockMap({4, 4, false});
    EXPECT_EQ(board.CellWidth(), 112);  // 450 div 4, two pixel columns left over
    EXPECT_TRUE(board.IsSolved());
}

// With the rectangle flag set, a reset ignores the new 200 x 100 picture and leaves the cells at
// 20. With the flag clear it divides the picture by the counts passed in, giving 66 x 25, still
// without touching the 22 columns.
TEST(Division, ResetInRectangleModeKeepsCellSizeAndCounts)
{
    BoardModel board = StartBoard();
    ASSERT_EQ(board.DivideByRectangle(20, 20, {4, 3, true}), DivideResult::Divided);
    board.PuzzlePicture = PositionPicture(200, 100);
    board.ResetBlockMap({4, 3, true});
    EXPECT_EQ(board.CellWidth(), 20);
    EXPECT_EQ(board.Columns(), 22);
    board.ResetBlockMap({4, 3, false});
    EXPECT_EQ(board.CellWidth(), 200 / 3);
    EXPECT_EQ(board.CellHeight(), 100 / 4);
    EXPECT_EQ(board.Columns(), 22);  // the counts are the grid's; only the cell size follows the picture
}

// The counts come from whole divisions of the 450 x 300 picture, and fewer than two either way is
// refused: 450 / 300 gives one column, while 225 x 150 just passes with 2 x 2. A refused size, or
// one with a zero or negative side, must leave the 3 x 4 board and its cell width of 150 alone.
TEST(Division, ByRectangleSize)
{
    struct Case {
        int w, h;
        DivideResult result;
        int columns, rows;
    };
    const Case cases[] = {
        {300, 20, DivideResult::TooFewColumns, 3, 4},
        {20, 200, DivideResult::TooFewRows, 3, 4},
        {300, 200, DivideResult::TooFewColumns, 3, 4},  // columns are tested first
        {0, 20, DivideResult::NothingDone, 3, 4},
        {20, -5, DivideResult::NothingDone, 3, 4},
        {225, 150, DivideResult::Divided, 2, 2},
        {20, 20, DivideResult::Divided, 22, 15},
        {2, 2, DivideResult::Divided, 225, 150},
    };
    for (const Case& c : cases) {
        // A fresh board for each case, because a successful division would change the counts the
        // next case expects to start from.
        BoardModel board = StartBoard();
        EXPECT_EQ(board.DivideByRectangle(c.w, c.h, {4, 3, true}), c.result) << c.w << " x " << c.h;
        EXPECT_EQ(board.Columns(), c.columns) << c.w << " x " << c.h;
        EXPECT_EQ(board.Rows(), c.rows) << c.w << " x " << c.h;
        if (c.result == DivideResult::Divided) {
            EXPECT_EQ(board.CellWidth(), c.w);
            EXPECT_EQ(board.CellHeight(), c.h);
            EXPECT_TRUE(board.IsSolved());
        } else {
            EXPECT_EQ(board.CellWidth(), 150);
        }
    }
}

// The cell size follows the settings passed in, 450 / 3 and 300 / 4, even with the rectangle flag
// set, while the grid keeps the 22 x 15 of the earlier division. Counts and cell size therefore
// disagree after this call unless the caller passes the board's own counts.
TEST(Division, SetNewPictureUsesTheSpinEditsButKeepsTheCounts)
{
    BoardModel board = StartBoard();
    ASSERT_EQ(board.DivideByRectangle(20, 20, {4, 3, true}), DivideResult::Divided);
    board.SwapCells(0, 0, 3, 3);
    board.SetNewPicture({4, 3, true});
    EXPECT_EQ(board.CellWidth(), 150);
    EXPECT_EQ(board.CellHeight(), 75);
    EXPECT_EQ(board.Columns(), 22);
    EXPECT_EQ(board.Rows(), 15);
    EXPECT_TRUE(board.IsSolved());
    EXPECT_TRUE(board.OriginalPicture == board.PuzzlePicture);
}

// Five pixels over ten columns truncate to a cell width of 0, which has to be a usable state and
// not an error.
TEST(Division, PictureNarrowerThanTheColumnsGivesEmptyCells)
{
    BoardModel board = StartBoard(5, 300, {4, 10, false});
    EXPECT_EQ(board.CellWidth(), 0);
    EXPECT_EQ(board.CellScratch.Width(), 0);
    board.PrepareCell(9, 3);  // nothing to copy, nothing breaks
    // The counts are set first because ResetBlockMap changes only the cell size and the map; 5 / 2
    // then gives 2.
    board.SetCounts(4, 2);
    board.ResetBlockMap({4, 2, false});
    EXPECT_EQ(board.CellWidth(), 2);
}

TEST(Moves, SwapExchangesWholeEntriesRotationIncluded)
{
    BoardModel board = StartBoard(300, 300, {2, 2, false});
    ASSERT_TRUE(board.SquareCells());
    board.RotateCell(0, 0, 90);
    EXPECT_TRUE(board.SwapCells(0, 0, 1, 1));
    EXPECT_EQ(board.At(1, 1), (BlockRef{0, 0, 90}));
    EXPECT_EQ(board.At(0, 0), (BlockRef{1, 1, 0}));
    // Column 2 lies outside a board of two columns, so the swap is refused and the map stays a
    // permutation.
    EXPECT_FALSE(board.SwapCells(0, 0, 2, 0));
    EXPECT_TRUE(IsPermutation(board));
}

// Tries each starting turn with each added turn, for example 270 + 180 = 450, stored as 90. The
// stored rotation has to stay below 360, and a cell outside the board is refused.
TEST(Moves, TurnsAddUpModulo360)
{
    BoardModel board = StartBoard(300, 300, {2, 2, false});
    for (int t : {0, 90, 180, 270})
        for (int a : {90, 180, 270}) {
            board.SetBlock(0, 0, {0, 0, t});
            board.RotateCell(0, 0, a);
            EXPECT_EQ(board.At(0, 0).Rotation, (t + a) % 360);
        }
    board.SetBlock(0, 0, {0, 0, 0});
    for (int i = 0; i < 4; ++i)
        board.RotateCell(0, 0, 90);
    EXPECT_EQ(board.At(0, 0).Rotation, 0);
    EXPECT_FALSE(board.RotateCell(-1, -1, 90));
}

TEST(Moves, PreparedCellShowsTheBlockTurned)
{
    BoardModel board = StartBoard(300, 300, {2, 2, false});
    board.SwapCells(0, 0, 1, 1);
    board.RotateCell(0, 0, 90);  // cell (0,0) holds block (1,1), turned counter-clockwise
    board.PrepareCell(0, 0);
    // The copy below fills all 150 x 150 pixels, so none is left unset when the pictures are
    // compared.
    Picture expected = Picture::Uninitialized(150, 150);
    CopyRect(board.PuzzlePicture, {150, 150, 150, 150}, expected, 0, 0);
    RotateBitmapByQuarters(90, expected);
    EXPECT_TRUE(board.CellScratch == expected);
}

// A left shift moves each block one column down and wraps the first to the end, so row 1 then
// begins with source column 1 and ends with 0. Four such shifts bring a row of four back to where
// it began.
TEST(Shifts, OneCellShiftsAreCyclicAndUndoEachOther)
{
    BoardModel board = StartBoard(400, 300, {3, 4, false});
    board.ShiftRowleft(1);
    EXPECT_EQ(board.At(1, 0).SourceCol, 1);
    EXPECT_EQ(board.At(1, 3).SourceCol, 0);
    board.ShiftRowRight(1);
    EXPECT_TRUE(board.IsSolved());
    for (int i = 0; i < 4; ++i)
        board.ShiftRowleft(2);
    EXPECT_TRUE(board.IsSolved());
    board.ShiftColumnDn(3);
    EXPECT_EQ(board.At(0, 3).SourceRow, 2);
    EXPECT_EQ(board.At(1, 3).SourceRow, 0);
    board.ShiftColumnUp(3);
    EXPECT_TRUE(board.IsSolved());
    board.ShiftColumnUp(7);  // outside the board: nothing
    EXPECT_TRUE(board.IsSolved());
}

TEST(Scrambling, WithoutRotationKeepsEveryBlockUpright)
{
    BoardModel board = StartBoard();
    RandomGenerator random(1);
    bool changed = false;
    for (int i = 0; i < 20; ++i) {
        board.ResetBlockMap({4, 3, false});
        board.RandomizePictureGrid(0, random);
        ASSERT_TRUE(IsPermutation(board));
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(board.At(r, c).Rotation, 0);
        // A single scramble may happen to end in solved order, so only one changed board in the
        // twenty runs is required.
        changed = changed || !board.IsSolved();
    }
    EXPECT_TRUE(changed);
}

// Quarter turns would not fit 150 x 75 cells, so only 0 and 180 may appear, and rows 0 and 1 must
// stay upright. The flag makes sure that half turns do occur somewhere in the fifty runs.
TEST(Scrambling, OblongCellsTurnHalfOnlyFromTheThirdRow)
{
    BoardModel board = StartBoard();  // 150 x 75 cells
    RandomGenerator random(2);
    bool halfTurnSeen = false;
    for (int i = 0; i < 50; ++i) {
        board.ResetBlockMap({4, 3, false});
        board.RandomizePictureGrid(1, random);
        ASSERT_TRUE(IsPermutation(board));
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c) {
                const int rotation = board.At(r, c).Rotation;
                ASSERT_TRUE(rotation == 0 || rotation == 180);
                if (r < 2) {
                    ASSERT_EQ(rotation, 0);
                }
                halfTurnSeen = halfTurnSeen || rotation == 180;
            }
    }
    EXPECT_TRUE(halfTurnSeen);
}

TEST(Scrambling, SquareCellsNeverTurnClockwiseAndTheFirstCellAtMostOnce)
{
    BoardModel board = StartBoard(300, 300, {3, 3, false});
    RandomGenerator random(3);
    bool seen[3] = {};
    for (int i = 0; i < 50; ++i) {
        board.ResetBlockMap({3, 3, false});
        board.RandomizePictureGrid(1, random);
        ASSERT_TRUE(IsPermutation(board));
        ASSERT_TRUE(board.At(0, 0).Rotation == 0 || board.At(0, 0).Rotation == 90);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                const int rotation = board.At(r, c).Rotation;
                // This must come before the next line: 270 / 90 is 3, one past the end of the
                // array.
                ASSERT_NE(rotation, 270);
                seen[rotation / 90] = true;
            }
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

// Shifts on a single cell wrap the block onto itself, so a turn is the only change a scramble can
// make here.
TEST(Scrambling, OneCellBoardOnlyTurns)
{
    BoardModel board = StartBoard(100, 100, {1, 1, false});
    RandomGenerator random(4);
    bool turned = false;
    for (int i = 0; i < 20; ++i) {
        board.ResetBlockMap({1, 1, false});
        board.RandomizePictureGrid(1, random);
        ASSERT_EQ(board.At(0, 0).SourceCol, 0);
        ASSERT_EQ(board.At(0, 0).SourceRow, 0);
        ASSERT_TRUE(board.At(0, 0).Rotation == 0 || board.At(0, 0).Rotation == 90);
        turned = turned || board.At(0, 0).Rotation == 90;
    }
    EXPECT_TRUE(turned);
}

// Fixes the order in which a scramble consumes random numbers: three passes, each taking the rows
// from the top and then the columns from the left, with one draw per line. Row and column shifts
// do not commute, so a changed order gives another board for the same seed.
TEST(Scrambling, FollowsTheDrawOrder)
{
    // The shifts of one scramble, replayed by hand with a second generator of the same seed.
    BoardModel board = StartBoard(400, 300, {3, 4, false});
    RandomGenerator random(5);
    board.RandomizePictureGrid(0, random);

    BoardModel replay = StartBoard(400, 300, {3, 4, false});
    RandomGenerator same(5);
    for (int pass = 0; pass < 3; ++pass) {
        for (int r = 0; r < 3; ++r) {
            // The limit is the length of the line being shifted: 4 for a row, 3 for a column
            // below.
            const int k = same.Random(4) + 2;
            for (int i = 0; i < k; ++i)
                replay.ShiftRowleft(r);
        }
        for (int c = 0; c < 4; ++c) {
            const int k = same.Random(3) + 2;
            for (int i = 0; i < k; ++i)
                replay.ShiftColumnUp(c);
        }
    }
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(board.At(r, c), replay.At(r, c));
}

TEST(WholePicture, ClockwiseQuarterTurnRebuildsTheBoard)
{
    BoardModel board = StartBoard();
    board.SwapCells(0, 0, 2, 3);
    // Copied before the turn, which works in place, so that the old corner pixel can still be read
    // at the end.
    const Picture before = board.PuzzlePicture;
    RotateBitmapByQuarters(-90, board.PuzzlePicture);
    board.SetNewPicture({4, 3, false});
    EXPECT_EQ(board.PuzzlePicture.Width(), 300);
    EXPECT_EQ(board.PuzzlePicture.Height(), 450);
    // The turned picture is 300 x 450, so the cells become 300 / 3 = 100 by 450 / 4 = 112, with
    // two pixel rows left over.
    EXPECT_EQ(board.CellWidth(), 100);
    EXPECT_EQ(board.CellHeight(), 112);
    EXPECT_TRUE(board.IsSolved());
    EXPECT_TRUE(board.OriginalPicture == board.PuzzlePicture);
    // Turned clockwise as seen: the old bottom-left corner is now the top-left corner.
    EXPECT_EQ(board.PuzzlePicture.Pixel(0, 0), before.Pixel(0, 299));
}

TEST(Division, CellSizesFromTheBoardsOwnCountsKeepEveryHomeInThePicture)
{
    // After a division into 225 columns the column control shows 100; the board's own counts are
    // what the cell size must follow.
    BoardModel board = StartBoard();
    ASSERT_EQ(board.DivideByRectangle(2, 2, {4, 3, true}), DivideResult::Divided);
    EXPECT_EQ(board.ActualDivision(false), (DivisionSettings{150, 225, false}));

    // Looks up every block on the board, so a single home reaching beyond the picture fails the
    // check.
    const auto allHomesInside = [](const BoardModel& b) {
        for (int r = 0; r < b.Rows(); ++r)
            for (int c = 0; c < b.Columns(); ++c)
                if (!b.HomeInPicture(b.At(r, c)))
                    return false;
        return true;
    };
    // The board's 225 columns give a width of 450 / 225 = 2. Dividing by the control's 100 would
    // give 4, and 225 cells of 4 would need 900 pixels of a picture 450 wide.
    board.Redivide(99, board.Columns(), false);  // "R" changed with "Rectangle" unticked
    EXPECT_EQ(board.Columns(), 225);
    EXPECT_EQ(board.Rows(), 99);
    EXPECT_EQ(board.CellWidth(), 2);
    EXPECT_EQ(board.CellHeight(), 3);
    EXPECT_TRUE(allHomesInside(board));

    // SetNewPicture sizes cells by the settings it is given, so passing the board's own division
    // keeps them at 2 x 3.
    board.SetNewPicture(board.ActualDivision(false));
    EXPECT_EQ(board.CellWidth(), 2);
    EXPECT_EQ(board.CellHeight(), 3);
    EXPECT_TRUE(allHomesInside(board));
}
