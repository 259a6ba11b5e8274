/*
 * Tests how the blocks of a board's picture are laid out again on another number of rows: choosing
 * the layout, copying the blocks, drawing separating lines and naming the block under the pointer.
 * The source pictures are traceable, so a pixel in the result can be matched to the place it came
 * from. Hand-computed positions pin down the geometry, and a slow reference drawing,
 * DrawnStepByStep, is compared with ScatterBlocks pixel by pixel over edge cases. The cases share
 * no state.
 */
#include <gtest/gtest.h>

#include <optional>

#include "picture/Primitives.h"
#include "support/TestPictures.h"
#include "tools/Scatter.h"

namespace {

// Passed as the line colour to each ScatterBlocks call here, with or without lines.
// DrawnStepByStep draws with the same constant, so the comparison with it holds only while both
// sides use this value.
constexpr std::uint32_t Grey = 0xFF808080u;

// The layout drawn step by step as the scattering is described: a white picture, the lines drawn
// over it, then every block copied in reading order.
Picture DrawnStepByStep(const ScatterSource& source, int rows, int columns, bool withLines)
{
    const int cw = source.cellWidth, rh = source.cellHeight;
    // With lines, each block takes one extra pixel for the line or margin before it, and the total
    // is one less than that: two columns of 10 give 2 * 11 - 1 = 21, not 22. The last block column
    // and row therefore lose their last pixels.
    Picture p = withLines ? Picture(columns * (cw + 1) - 1, rows * (rh + 1) - 1) : Picture(columns * cw, rows * rh);
    const int w = p.Width(), h = p.Height();
    if (withLines) {
        // The count runs to `columns` inclusive, so the last line falls outside the picture: for
        // two columns of 10 the lines are at x 11 and 22, while the width is 21. Only the first is
        // seen, and the drawing primitive has to clip the other.
        for (int k = 1; k <= columns; ++k)
            DrawVerticalLine(p, k * (cw + 1), 0, h - 1, Grey);
        for (int k = 1; k <= rows; ++k)
            DrawHorizontalLine(p, 0, w - 1, k * (rh + 1), Grey);
    }
    // The output place moves on independently of the source block (c, b): i wraps at the layout's
    // columns, c at the board's. With more blocks than places, j runs past the last row: 12 blocks
    // on 2 rows of 5 put blocks 10 and 11 at j = 2, below the picture, where CopyRect has to clip
    // them.
    int i = 0, j = 0;
    for (int b = 0; b < source.boardRows; ++b)
        for (int c = 0; c < source.boardColumns; ++c) {
            // The added 1 skips the margin or separator before the block: with cells 10 wide,
            // place 1 starts at x 12, just after the line at x 11.
            const int left = withLines ? i * (cw + 1) + 1 : i * cw;
            const int top = withLines ? j * (rh + 1) + 1 : j * rh;
            CopyRect(source.picture, {c * cw, b * rh, cw, rh}, p, left, top);
            if (++i == columns)
                i = 0, ++j;
        }
    return p;
}

// The cw x rh block at output place (i, j) of a layout without lines is block (c, b) of the source.
testing::AssertionResult BlockIs(const Picture& result, int i, int j, const Picture& source, int c, int b, int cw,
                                 int rh)
{
    for (int y = 0; y < rh; ++y)
        for (int x = 0; x < cw; ++x)
            if (result.Pixel(i * cw + x, j * rh + y) != source.Pixel(c * cw + x, b * rh + y))
                return testing::AssertionFailure() << "place (" << i << ", " << j << ") differs at (" << x << ", " << y
                                                   << ") from block (" << c << ", " << b << ")";
    return testing::AssertionSuccess();
}

// Compares over the expected size only and does not check that the result has that size, so the
// caller must assert equal dimensions first.
testing::AssertionResult SamePixels(const Picture& result, const Picture& expected)
{
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x)
            if (result.Pixel(x, y) != expected.Pixel(x, y))
                return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") of " << expected.Width() << " x "
                                                   << expected.Height() << " is " << std::hex << result.Pixel(x, y)
                                                   << ", not " << expected.Pixel(x, y);
    return testing::AssertionSuccess();
}

}  // namespace

TEST(ScatterLayout, ColumnsAreTheBlocksOverTheRowsAndRowsGrowUntilAllFit)
{
    // Columns are the whole quotient of blocks by rows asked, but at least one; rows are then
    // raised until every block has a place. 12 blocks on 5 rows give 12 / 5 = 2 columns, which
    // need 6 rows. The flag is true only when the rows asked for are the rows used, and the
    // caption reads "NA" otherwise.
    const struct {
        int blocks, rowsAsked;
        std::optional<ScatterLayout> layout;
        const char* caption;
    } cases[] = {
        {12, 3, ScatterLayout{3, 4, true}, "C=4"},
        {12, 2, ScatterLayout{2, 6, true}, "C=6"},
        {12, 5, ScatterLayout{6, 2, false}, "NA"},
        {12, 1, ScatterLayout{1, 12, true}, "C=12"},
        {12, 7, ScatterLayout{12, 1, false}, "NA"},
        {12, 12, ScatterLayout{12, 1, true}, "C=1"},
        {10, 4, ScatterLayout{5, 2, false}, "NA"},
        // More rows than blocks: one column, one block a row.
        {12, 13, ScatterLayout{12, 1, false}, "NA"},
        {12, 1000, ScatterLayout{12, 1, false}, "NA"},
        // No layout: the window keeps the one it shows.
        {12, 0, std::nullopt, nullptr},
        {0, 3, std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<ScatterLayout> layout = ScatterLayoutFor(c.blocks, c.rowsAsked);
        EXPECT_EQ(layout, c.layout) << c.blocks << " blocks on " << c.rowsAsked << " rows";
        // A null caption belongs to the cases without a layout; this guard keeps it from being
        // compared and an empty optional from being dereferenced.
        if (layout && c.layout) {
            EXPECT_EQ(ScatterColumnsCaption(*layout), c.caption) << c.blocks << " blocks on " << c.rowsAsked << " rows";
        }
    }
}

TEST(ScatterBlocks, LaysTheBlocksOfABoardOfThreeRowsByFourInReadingOrder)
{
    // The picture is larger than the board's blocks: what lies beyond them is not laid out.
    const Picture puzzle = Traceable(4 * 7 + 3, 3 * 5 + 2);
    // The two counts are board rows, then board columns, the same order in which ScatterBlocks
    // takes the layout's.
    const ScatterSource source{puzzle, 7, 5, 3, 4};
    Picture result;

    ScatterBlocks(source, result, 3, 4, false, Grey);
    // Starts without defined contents, so the copy below must cover all 28 x 15 pixels before the
    // comparison.
    Picture cut = Picture::Uninitialized(28, 15);
    CopyRect(puzzle, {0, 0, 28, 15}, cut, 0, 0);
    EXPECT_TRUE(result == cut) << "three rows give the picture back, cut to the blocks";

    // Two rows: board row 0, then the first two blocks of board row 1; then the rest.
    ScatterBlocks(source, result, 2, 6, false, Grey);
    ASSERT_EQ(result.Width(), 6 * 7);
    ASSERT_EQ(result.Height(), 2 * 5);
    // Each pair is (source column, source row), indexed by output row and then output place. Place
    // 1 of the second row is block 6 + 1 = 7, hence column 7 % 4 = 3 and row 7 / 4 = 1.
    const int twoRows[2][6][2] = {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}},
                                  {{2, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}}};
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(BlockIs(result, i, j, puzzle, twoRows[j][i][0], twoRows[j][i][1], 7, 5));

    // Five rows asked: six rows of two.
    ScatterBlocks(source, result, 6, 2, false, Grey);
    ASSERT_EQ(result.Width(), 2 * 7);
    ASSERT_EQ(result.Height(), 6 * 5);
    // Block n goes to place (n % 2, n / 2) and comes from (n % 4, n / 4): block 5 moves from
    // column 1, row 1 to column 1, row 2.
    for (int n = 0; n < 12; ++n)
        EXPECT_TRUE(BlockIs(result, n % 2, n / 2, puzzle, n % 4, n / 4, 7, 5));

    // One row of all twelve.
    ScatterBlocks(source, result, 1, 12, false, Grey);
    ASSERT_EQ(result.Width(), 12 * 7);
    ASSERT_EQ(result.Height(), 5);
    for (int n = 0; n < 12; ++n)
        EXPECT_TRUE(BlockIs(result, n, 0, puzzle, n % 4, n / 4, 7, 5));
}

TEST(ScatterBlocks, WithLinesTwoTenPixelColumnsMakeATwentyOnePixelPicture)
{
    const Picture puzzle = Traceable(20, 10);
    Picture result;
    ScatterBlocks({puzzle, 10, 5, 2, 2}, result, 2, 2, true, Grey);
    ASSERT_EQ(result.Width(), 21);
    ASSERT_EQ(result.Height(), 11);
    // Rows 1 to 5 hold the first block row; row 0 is the white margin, hence the y - 1 on the
    // source side.
    for (int y = 1; y <= 5; ++y) {
        EXPECT_EQ(result.Pixel(0, y), WhitePixel) << "y " << y;
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(result.Pixel(1 + x, y), Traced(x, y - 1)) << "block column 0 covers x 1 to 10";
        EXPECT_EQ(result.Pixel(11, y), Grey) << "the separator lies at x 11";
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(result.Pixel(12 + x, y), Traced(10 + x, y - 1)) << "block column 1 covers x 12 to 20";
    }
    // The last block row is cut to four pixel rows; the separators stop one pixel short of the far edges.
    EXPECT_EQ(result.Pixel(12, 10), Traced(10, 8));
    // The separators' end coordinate is exclusive: the vertical one runs from y 0 to 9 in a
    // picture 11 high, and the horizontal one at y 6 from x 0 to 19.
    EXPECT_EQ(result.Pixel(11, 10), WhitePixel);
    EXPECT_EQ(result.Pixel(19, 6), Grey);
    EXPECT_EQ(result.Pixel(20, 6), WhitePixel);
    EXPECT_EQ(result.Pixel(5, 0), WhitePixel);
}

TEST(ScatterBlocks, EveryPixelIsWhatWhiteThenLinesThenBlocksWouldLeave)
{
    const Picture puzzle = Traceable(40, 30);
    // Most cases strain one limit: 2 x 7 has 14 places for 12 blocks, 2 x 5 only 10, and four
    // cells of 11 x 8 each way need 44 x 32 pixels of a 40 x 30 picture. Zero cell sizes must
    // still give the reference's dimensions.
    const struct {
        int cw, rh, boardRows, boardColumns, rows, columns;
        const char* what;
    } cases[] = {
        {10, 5, 3, 4, 3, 4, "the board's own division"},
        {10, 5, 3, 4, 6, 2, "more rows than asked"},
        {10, 5, 3, 4, 2, 7, "layout cells without a block"},
        {10, 5, 3, 4, 2, 5, "blocks that find no place"},
        {11, 8, 4, 4, 3, 6, "blocks reaching past the picture"},
        {1, 1, 5, 5, 5, 5, "one-pixel blocks"},
        {0, 3, 2, 2, 2, 2, "blocks without width"},
        {3, 0, 2, 2, 2, 2, "blocks without height"},
        {0, 0, 2, 2, 3, 1, "blocks without pixels"},
        {7, 4, 2, 3, 1, 6, "one row"},
        {7, 4, 2, 3, 6, 1, "one column"},
    };
    for (const auto& c : cases)
        for (const bool withLines : {false, true}) {
            const ScatterSource source{puzzle, c.cw, c.rh, c.boardRows, c.boardColumns};
            Picture result;
            ScatterBlocks(source, result, c.rows, c.columns, withLines, Grey);
            const Picture expected = DrawnStepByStep(source, c.rows, c.columns, withLines);
            // Sizes are asserted before the pixels because SamePixels reads the result at every
            // position of the expected picture.
            ASSERT_EQ(result.Width(), expected.Width()) << c.what;
            ASSERT_EQ(result.Height(), expected.Height()) << c.what;
            EXPECT_TRUE(SamePixels(result, expected)) << c.what << (withLines ? ", with lines" : "");
        }
}

TEST(ScatterBlocks, ALayoutLargerThanAnyPictureIsRefused)
{
    const Picture puzzle = Traceable(10, 10);
    Picture result = Traceable(3, 3);
    // The layout would be 1000 * 100000 = 100,000,000 pixels wide and 100,000 high, a pixel count
    // far beyond 32 bits. Only the exception is checked, not what `result` holds afterwards.
    EXPECT_THROW(ScatterBlocks({puzzle, 100000, 100000, 1, 1}, result, 1, 1000, false, Grey), PictureSizeError);
}

TEST(ScatterPointerReadout, NamesTheBlockColumnAndRowOrNaOverALine)
{
    // The readout is given no cell size, so it must follow from the picture's size. With lines, 21
    // pixels and two columns mean a step of (21 + 1) / 2 = 11: x 11 is a multiple of it and reads
    // "na", x 12 is in column 2. Without lines, 40 / 4 = 10 puts x 39 in column 4. Columns and
    // rows are judged separately, so one can be "na" while the other is named.
    const struct {
        int width, height, rows, columns;
        bool withLines;
        int x, y;
        ScatterPointerCaptions captions;
    } cases[] = {
        // The 21 x 11 picture of two ten-pixel columns and two five-pixel rows, with lines.
        {21, 11, 2, 2, true, 11, 3, {"na", "row=1"}},
        {21, 11, 2, 2, true, 0, 0, {"na", "na"}},
        {21, 11, 2, 2, true, 1, 5, {"col=1", "row=1"}},
        {21, 11, 2, 2, true, 10, 6, {"col=1", "na"}},
        {21, 11, 2, 2, true, 12, 7, {"col=2", "row=2"}},
        {21, 11, 2, 2, true, 20, 10, {"col=2", "row=2"}},
        // Without lines nothing reads "na".
        {40, 15, 3, 4, false, 0, 0, {"col=1", "row=1"}},
        {40, 15, 3, 4, false, 10, 5, {"col=2", "row=2"}},
        {40, 15, 3, 4, false, 39, 14, {"col=4", "row=3"}},
        // Blocks without pixels: nothing to divide by.
        {0, 0, 2, 3, false, 0, 0, {"na", "na"}},
        {1, 1, 2, 3, false, 0, 0, {"na", "na"}},
        {10, 10, 0, 0, true, 5, 5, {"na", "na"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScatterPointerReadout(c.width, c.height, c.rows, c.columns, c.withLines, c.x, c.y), c.captions)
            << c.width << " x " << c.height << " at (" << c.x << ", " << c.y << ")";
}
