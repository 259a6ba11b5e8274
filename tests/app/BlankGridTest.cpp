#include <gtest/gtest.h>

#include <set>

#include "game/BlankGrid.h"

namespace {

constexpr std::uint32_t Black = 0xFF000000u;

std::set<int> BlackRowsAt(const Picture& p, int x)
{
    std::set<int> rows;
    for (int y = 0; y < p.Height(); ++y)
        if (p.Pixel(x, y) == Black)
            rows.insert(y);
    return rows;
}

std::set<int> BlackColumnsAt(const Picture& p, int y)
{
    std::set<int> columns;
    for (int x = 0; x < p.Width(); ++x)
        if (p.Pixel(x, y) == Black)
            columns.insert(x);
    return columns;
}

}  // namespace

TEST(BlankGrid, FourRowsAndThreeColumnsOf400By300)
{
    const Picture grid = DrawBlankGrid(400, 300, 4, 3);
    ASSERT_EQ(grid.Width(), 401);
    ASSERT_EQ(grid.Height(), 301);
    // Lines at y = 1, 76, 151, 226 and the bottom line at 300, each 2 pixels wide reaching upwards;
    // seen between two vertical lines.
    EXPECT_EQ(BlackRowsAt(grid, 60), (std::set<int>{0, 1, 75, 76, 150, 151, 225, 226, 299, 300}));
    // Vertical lines at x = 1, 134, 267 and 400.
    EXPECT_EQ(BlackColumnsAt(grid, 40), (std::set<int>{0, 1, 133, 134, 266, 267, 399, 400}));
    EXPECT_EQ(grid.Pixel(60, 40), WhitePixel);
}

TEST(BlankGrid, TheLastVerticalLineFallsOutsideWhenTheWidthDividesEvenly)
{
    // 10 x 10 in one cell: cw = 10, so the line for k = 1 would stand at x = 11.
    const Picture grid = DrawBlankGrid(9, 9, 1, 1);
    EXPECT_EQ(BlackRowsAt(grid, 5), (std::set<int>{0, 1, 8, 9}));
    EXPECT_EQ(BlackColumnsAt(grid, 5), (std::set<int>{0, 1}));
}
