#include <gtest/gtest.h>

#include <vector>

#include "BoardFixture.h"
#include "game/BoardRendering.h"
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
    void WriteFaceNumber(Picture& cell, int number, int, std::uint32_t inkPixel) override
    {
        written.push_back(number);
        cell.SetPixel(cell.Width() / 2, cell.Height() / 2, inkPixel);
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

namespace {

constexpr std::uint32_t Sentinel = 0xFF123456u;  // no pixel of the small position pictures here

// The board composed the plain way: lines first, then every cell copied into a cell-sized picture,
// turned, and copied into its place.
Picture PlainCompose(const BoardModel& board, bool withLines)
{
    const int cw = board.CellWidth(), ch = board.CellHeight(), line = withLines ? 1 : 0;
    Picture target((cw + line) * board.Columns() + 2 * line, (ch + line) * board.Rows() + 2 * line);
    if (withLines) {
        for (int k = 0; k <= board.Columns(); ++k)
            DrawVerticalLine(target, k * (cw + 1), 0, target.Height() - 1, Grey);
        for (int k = 0; k <= board.Rows(); ++k)
            DrawHorizontalLine(target, 0, target.Width() - 1, k * (ch + 1), Grey);
    }
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Columns(); ++c) {
            Picture cell(cw, ch);
            CopyRect(board.PuzzlePicture, board.HomeRect(board.At(r, c)), cell, 0, 0);
            RotateBitmapByQuarters(board.At(r, c).Rotation, cell);
            CopyRect(cell, {0, 0, cw, ch}, target, c * (cw + line) + line, r * (ch + line) + line);
        }
    return target;
}

// A target that held other pixels of the same size before: composing must write every pixel itself.
Picture UsedTarget(const BoardModel& board, bool withLines)
{
    const int line = withLines ? 1 : 0;
    Picture target = Picture::Uninitialized((board.CellWidth() + line) * board.Columns() + 2 * line,
                                            (board.CellHeight() + line) * board.Rows() + 2 * line);
    FillRect(target, {0, 0, target.Width(), target.Height()}, Sentinel);
    return target;
}

}  // namespace

TEST(ComposeBoardImage, TurnedBlocksComposeAsCopiedAndTurnedOneByOne)
{
    const struct {
        int width, height, rows, columns, mode;
    } cases[] = {
        {9 * 13 + 3, 7 * 13 + 2, 7, 9, 1},    // square cells of 13, every turn, a remainder
        {3 * 130, 2 * 130, 2, 3, 1},          // cells wider than the turning tile
        {6 * 5, 5 * 5, 5, 6, 1},              // cells narrower than one vector
        {5 * 31, 8 * 12, 8, 5, 1},            // oblong cells: half turns only
        {4 * 8, 4 * 8, 4, 4, 0},              // no turns
    };
    for (const auto& c : cases) {
        BoardModel board = StartBoard(c.width, c.height, {c.rows, c.columns, false});
        RandomGenerator random(11);
        board.RandomizePictureGrid(c.mode, random);
        for (const bool withLines : {false, true}) {
            Picture target = UsedTarget(board, withLines);
            ComposeBoardImage(board, target, withLines, Grey, NoNumbers, nullptr);
            EXPECT_TRUE(target == PlainCompose(board, withLines))
                << c.columns << " x " << c.rows << " cells over " << c.width << " x " << c.height
                << (withLines ? " with lines" : "");
        }
    }
}

// A division by a small rectangle gives more columns than the column control shows (it stops at 100);
// cells sized from that control then reach beyond the picture.
TEST(ComposeBoardImage, CellsWhoseHomeLiesBeyondThePictureAreWhite)
{
    BoardModel board = StartBoard();
    ASSERT_EQ(board.DivideByRectangle(2, 2, {4, 3, true}), DivideResult::Divided);
    ASSERT_EQ(board.Columns(), 225);
    board.SetCounts(99, board.Columns());
    board.ResetBlockMap({99, 100, false});  // cells of 450 div 100 by 300 div 99: 225 columns of 4
    ASSERT_EQ(board.CellWidth(), 4);
    RandomGenerator random(3);
    board.RandomizePictureGrid(1, random);  // oblong cells: some blocks turned half

    // The same board over the picture extended with white as far as the cells reach.
    BoardModel extended = board;
    extended.PuzzlePicture = Picture(225 * 4, 300);
    CopyRect(board.PuzzlePicture, {0, 0, 450, 300}, extended.PuzzlePicture, 0, 0);

    for (const bool withLines : {false, true}) {
        Picture target = UsedTarget(board, withLines);
        ComposeBoardImage(board, target, withLines, Grey, NoNumbers, nullptr);
        Picture expected;
        ComposeBoardImage(extended, expected, withLines, Grey, NoNumbers, nullptr);
        EXPECT_TRUE(target == expected) << (withLines ? "with lines" : "without lines");
    }
    // The cell scratch as well, for a block wholly beyond the picture and one across its edge.
    for (const int homeColumn : {150, 112}) {
        int row = -1, column = -1;
        for (int r = 0; r < board.Rows(); ++r)
            for (int c = 0; c < board.Columns(); ++c)
                if (board.At(r, c).SourceCol == homeColumn && board.At(r, c).SourceRow == 5)
                    row = r, column = c;
        ASSERT_GE(row, 0);
        FillRect(board.CellScratch, {0, 0, 4, 3}, Sentinel);
        board.PrepareCell(column, row);
        extended.PrepareCell(column, row);
        EXPECT_TRUE(board.CellScratch == extended.CellScratch) << "home column " << homeColumn;
    }
}

TEST(CopyRectTurned, CopiesWhatLiesInTheSourceToWhereItLandsInTheDestination)
{
    const Picture source = PositionPicture(23, 19);
    const struct {
        PictureRect rect;
        int left, top;
    } cases[] = {
        {{2, 3, 9, 6}, 4, 5},      // inside both
        {{-3, 14, 9, 8}, 4, 5},    // across the source's left and bottom edges
        {{17, -2, 9, 7}, -3, 11},  // across the source's right and top edges, and the destination's
        {{0, 0, 23, 19}, 6, -4},   // the whole source, partly above the destination
    };
    for (const int angle : {0, 90, 180, 270, -90, -180}) {
        for (const auto& c : cases) {
            // Reference: the block with what lies outside the source marked, turned whole, and copied
            // pixel by pixel where unmarked and inside the destination.
            Picture block = Picture::Uninitialized(c.rect.width, c.rect.height);
            FillRect(block, {0, 0, block.Width(), block.Height()}, Sentinel);
            CopyRect(source, c.rect, block, 0, 0);
            RotateBitmapByQuarters(angle, block);
            Picture expected(20, 17);
            for (int y = 0; y < block.Height(); ++y)
                for (int x = 0; x < block.Width(); ++x) {
                    const int dx = c.left + x, dy = c.top + y;
                    if (block.Pixel(x, y) != Sentinel && dx >= 0 && dy >= 0 && dx < 20 && dy < 17)
                        expected.SetPixel(dx, dy, block.Pixel(x, y));
                }
            Picture dest(20, 17);
            CopyRectTurned(source, c.rect, dest, c.left, c.top, angle);
            EXPECT_TRUE(dest == expected) << "angle " << angle << ", rect at " << c.rect.left << "," << c.rect.top;
        }
    }
}

// The grid shows what the composed board with lines shows, one pixel up and left (the composed
// board has a line before the first cell, the grid none), and the background beyond the last cell.
TEST(ComposeBoardView, ShowsTheComposedBoardAndTheBackgroundAroundIt)
{
    constexpr std::uint32_t Background = 0xFF10C020u;
    const struct {
        const char* what;
        int width, height, rows, columns, mode, line, numberMode;
    } boards[] = {
        {"square cells of 13, turned, with lines", 9 * 13 + 3, 7 * 13 + 2, 7, 9, 1, 1, NoNumbers},
        {"oblong cells, half turns, block numbers", 5 * 31, 8 * 12, 8, 5, 1, 1, BlockNumbers},
        {"square cells without lines, cell numbers", 6 * 8, 4 * 8, 4, 6, 1, 0, CellNumbers},
        {"cells without pixels", 2, 40, 4, 3, 0, 1, NoNumbers},
        // Large enough to be drawn by two processors, each taking half of the rows.
        {"many square cells, turned, with lines", 21 * 37, 17 * 37, 17, 21, 1, 1, NoNumbers},
        {"many oblong cells, no turns, without lines", 21 * 37, 17 * 33, 17, 21, 0, 0, NoNumbers},
    };
    for (const auto& b : boards) {
        BoardModel board = StartBoard(b.width, b.height, {b.rows, b.columns, false});
        RandomGenerator random(17);
        board.RandomizePictureGrid(b.mode, random);
        RecordingWriter numbers;
        Picture composed;
        ComposeBoardImage(board, composed, b.line == 1, Grey, b.numberMode, &numbers);
        const int pitchX = board.CellWidth() + b.line, pitchY = board.CellHeight() + b.line;
        const int contentWidth = pitchX * board.Columns(), contentHeight = pitchY * board.Rows();
        const auto expected = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= contentWidth || y >= contentHeight)
                return Background;
            return composed.Pixel(x + b.line, y + b.line);
        };
        const PictureRect areas[] = {
            {0, 0, contentWidth + 7, contentHeight + 5},  // all of it and some background
            {5, 3, 17, 11},                               // through cells and lines
            {-4, -2, 9, 6},                               // from beyond the top-left corner
            {contentWidth - 3, contentHeight - 2, 1, 1},  // one pixel
            {11, 29, 700, 560},                           // a large area from inside a cell
        };
        BoardViewLook look;
        look.lineWidth = b.line;
        look.linePixel = Grey;
        look.backgroundPixel = Background;
        look.numberMode = b.numberMode;
        look.numbers = &numbers;
        for (const PictureRect& area : areas) {
            // A target that held other pixels: every pixel must be written.
            Picture target = Picture::Uninitialized(area.width, area.height);
            FillRect(target, {0, 0, area.width, area.height}, Sentinel);
            ComposeBoardView(board, target, area, look);
            ASSERT_EQ(target.Width(), area.width);
            ASSERT_EQ(target.Height(), area.height);
            int wrong = 0;
            for (int y = 0; y < area.height; ++y)
                for (int x = 0; x < area.width; ++x)
                    wrong += target.Pixel(x, y) != expected(area.left + x, area.top + y);
            EXPECT_EQ(wrong, 0) << b.what << ", area at " << area.left << "," << area.top << " of " << area.width
                                << " x " << area.height;
        }
    }
}

// Blocks of one colour each, in cells that do not divide evenly (and a remainder beyond the last cell):
// every scaled cell is its block's colour to the edge, nothing of a neighbour blended in, at sizes
// down and up.
TEST(ScaledBoardPicture, EveryBlockKeepsToItsCellAtAnyScale)
{
    BoardModel board = StartBoard(457, 305);  // cells of 152 x 76, a remainder of 1 by 1
    const auto colour = [](int c, int r) { return 0xFF000000u | std::uint32_t(c * 90 + 10) << 16 | std::uint32_t(r * 60 + 20) << 8; };
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Columns(); ++c)
            FillRect(board.PuzzlePicture, board.HomeRect({c, r, 0}), colour(c, r));
    for (const auto& [width, height] : {std::pair{37, 19}, {1, 1}, {151, 75}, {305, 153}}) {
        const Picture scaled = ScaledBoardPicture(board, width, height);
        ASSERT_EQ(scaled.Width(), 3 * width);
        ASSERT_EQ(scaled.Height(), 4 * height);
        int wrong = 0;
        for (int y = 0; y < scaled.Height(); ++y)
            for (int x = 0; x < scaled.Width(); ++x)
                wrong += scaled.Pixel(x, y) != colour(x / width, y / height);
        EXPECT_EQ(wrong, 0) << width << " x " << height;
    }
}

// The contrast of the faces' numbers is measured as the accessibility guidelines do.
TEST(ContrastRatio, FromRelativeLuminance)
{
    const struct {
        std::uint32_t a, b;
        double ratio;
    } cases[] = {
        {0xFF000000u, 0xFFFFFFFFu, 21.0},
        {0xFFFFFFFFu, 0xFF000000u, 21.0},
        {0xFF808080u, 0xFF808080u, 1.0},
        {0xFFFFFF00u, 0xFFB4B4B4u, 1.93},  // yellow numbers on the faces' grey
        {0xFF000000u, 0xFFB4B4B4u, 10.13},
        {0xFF0000FFu, 0xFFFFFFFFu, 8.59},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << std::hex << c.a << " on " << c.b;
    EXPECT_EQ(InkOn(0xFFB4B4B4u), 0xFF000000u);
    EXPECT_EQ(InkOn(0xFF203060u), 0xFFFFFFFFu);
}
