/*
 * Draws the grid's lines at whole-number cell steps, with at least 1 as divisor so zero rows or
 * columns cannot divide by zero.
 */
#include "BlankGrid.h"

#include <algorithm>

#include "picture/Primitives.h"

Picture DrawBlankGrid(int pictureWidth, int pictureHeight, int rows, int columns)
{
    Picture grid(pictureWidth + 1, pictureHeight + 1);
    const int width = grid.Width(), height = grid.Height();
    const int cw = width / std::max(columns, 1);
    const int ch = height / std::max(rows, 1);
    constexpr std::uint32_t Black = 0xFF000000u;
    const auto horizontal = [&](int y, int toX) {
        for (int row : {y - 1, y})
            DrawHorizontalLine(grid, 0, toX, row, Black);
    };
    // With height 101 and 3 rows, ch is 33: lines cover 0-1, 33-34 and 66-67.
    for (int k = 0; k < rows; ++k)
        horizontal(1 + k * ch, width - 1);
    horizontal(height - 1, width);
    for (int k = 0; k <= columns; ++k)
        for (int column : {k * cw, 1 + k * cw})
            DrawVerticalLine(grid, column, 0, height - 1, Black);
    return grid;
}
