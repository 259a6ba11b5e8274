/*
 * Checks the two ways of asking where a block lies: SolutionLines lists the cell of every block as
 * comma-ended text, and CellOfBlock answers for one block number. Boards come from StartBoard, are
 * changed by swaps, turns or a seeded shuffle, and are then listed. Numbers turns listing text
 * back into integers, so that the long listing can be checked for gaps and the scrambled one
 * against both CellOfBlock and the board itself.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "BoardFixture.h"
#include "game/Solution.h"

namespace {

std::vector<std::string> Lines(std::initializer_list<const char*> lines)
{
    return {lines.begin(), lines.end()};
}

// The numbers of one listing line, in order.
std::vector<int> Numbers(const std::string& line)
{
    std::vector<int> numbers;
    std::istringstream in(line);
    // The comma that ends a line yields no empty last field, because getline fails once nothing is
    // left to read. An empty field between two commas would make stoi throw.
    for (std::string field; std::getline(in, field, ',');)
        numbers.push_back(std::stoi(field));
    return numbers;
}

}  // namespace

TEST(Solution, ListsTheCellOfEveryBlockRowByRow)
{
    const struct {
        const char* what;
        // The lambdas capture nothing, which is what lets them convert to this plain function
        // pointer.
        void (*arrange)(BoardModel&);
        std::vector<std::string> lines;
    } cases[] = {
        {"solved", [](BoardModel&) {}, Lines({"1,2,3,", "4,5,6,", "7,8,9,", "10,11,12,"})},
        {"cells 1 and 2 swapped", [](BoardModel& b) { b.SwapCells(0, 0, 1, 0); },
         Lines({"2,1,3,", "4,5,6,", "7,8,9,", "10,11,12,"})},
        {"a turned block at home", [](BoardModel& b) { b.RotateCell(1, 2, 180); },
         Lines({"1,2,3,", "4,5,6,", "7,8,9,", "10,11,12,"})},
        // Block 1 now lies in cell 12 and block 12 in cell 1; block 5 in cell 7, block 7 in cell 5.
        {"two swaps far apart", [](BoardModel& b) { b.SwapCells(0, 0, 2, 3); b.SwapCells(1, 1, 0, 2); },
         Lines({"12,2,3,", "4,7,6,", "5,8,9,", "10,11,1,"})},
    };
    for (const auto& c : cases) {
        BoardModel board = StartBoard();
        c.arrange(board);
        EXPECT_EQ(SolutionLines(board), c.lines) << c.what;
    }
}

TEST(Solution, LongRowsGoOnInTheNextLineAfterAWholeEntry)
{
    // Two rows of 100 blocks give four lines: a row starts a new line even when the one before has
    // room. 89 to 100 fill just 11 * 3 + 4 = 37 characters, yet 101 does not join them.
    BoardModel board = StartBoard(400, 20, {2, 100, false});
    const std::vector<std::string> lines = SolutionLines(board);
    // Row 1: 1 to 9 take 18 characters and 10 to 88 another 237, exactly 255; 89 to 100 go on.
    // Row 2: 101 to 163 take 252 characters; "164," would make 256.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].size(), 255u);
    EXPECT_EQ(lines[0].substr(246), "86,87,88,");
    EXPECT_EQ(lines[1].substr(0, 6), "89,90,");
    EXPECT_EQ(lines[2].size(), 252u);
    EXPECT_EQ(lines[2].substr(240), "161,162,163,");
    EXPECT_EQ(lines[3].substr(0, 4), "164,");
    // Nothing is lost: the lines read 1 to 200 in order.
    std::vector<int> all;
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 255u);
        EXPECT_EQ(line.back(), ',');
        for (const int n : Numbers(line))
            all.push_back(n);
    }
    // Stops here on a wrong count, as the loop below indexes 200 entries.
    ASSERT_EQ(all.size(), 200u);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(all[std::size_t(i)], i + 1);
}

TEST(Solution, AgreesWithCellOfBlockOnAScrambledBoard)
{
    BoardModel board = StartBoard(350, 300, {6, 7, false});
    // A fixed seed repeats the same shuffle on each run; the check for an unsolved board keeps the
    // test from passing on blocks that never moved.
    RandomGenerator random(7);
    board.RandomizePictureGrid(0, random);
    ASSERT_FALSE(board.IsSolved());
    const std::vector<std::string> lines = SolutionLines(board);
    ASSERT_EQ(lines.size(), 6u);
    for (int y = 0; y < 6; ++y) {
        const std::vector<int> cells = Numbers(lines[std::size_t(y)]);
        ASSERT_EQ(cells.size(), 7u);
        for (int x = 0; x < 7; ++x) {
            // Blocks and cells both count from 1, row by row. Cell 10 on this board of 7 columns
            // is row 9 / 7 = 1, column 9 % 7 = 2. At takes the row first, while SwapCells takes
            // the column first.
            const int cell = cells[std::size_t(x)];
            EXPECT_EQ(cell, CellOfBlock(board, y * 7 + x + 1));
            // The cell really holds that block.
            const BlockRef& held = board.At((cell - 1) / 7, (cell - 1) % 7);
            EXPECT_EQ(held.SourceCol, x);
            EXPECT_EQ(held.SourceRow, y);
        }
    }
}

TEST(Solution, CellOfBlockFindsNoCellForANumberOfNoBlock)
{
    BoardModel board = StartBoard();
    board.SwapCells(0, 0, 1, 0);
    EXPECT_EQ(CellOfBlock(board, 1), 2);
    EXPECT_EQ(CellOfBlock(board, 2), 1);
    // Numbers run from 1 to 12 here, so 0 and 13 lie just outside at either end. The answer 0
    // cannot be mistaken for a cell.
    EXPECT_EQ(CellOfBlock(board, 0), 0);
    EXPECT_EQ(CellOfBlock(board, 13), 0);
}
