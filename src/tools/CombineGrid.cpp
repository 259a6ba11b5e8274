/*
 * Keeps the sizes and contents of a grid whose slots are counted from 1. The lengths of the two
 * size vectors are the counts, while the slot storage has its full extent from construction on, so
 * a change of counts moves no slot's contents. Positions, totals and the readout are summed from
 * the size vectors when asked for.
 */
#include "CombineGrid.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace {

constexpr std::uint32_t BlackPixel = PixelOf({0, 0, 0});

}  // namespace

CombineGrid::CombineGrid()
    : columnWidths_{233, 245}, rowHeights_{210}, slots_(std::size_t(MaxCount) * std::size_t(MaxCount))
{
}

std::size_t CombineGrid::Index(int column, int row)
{
    if (column < 1 || row < 1 || column > MaxCount || row > MaxCount)
        throw std::out_of_range("slot (" + std::to_string(column) + ", " + std::to_string(row) +
                                ") lies outside the combination grid");
    // The fixed stride of MaxCount keeps an index independent of the current counts: column 3, row
    // 2 is 50 + 2 = 52.
    return std::size_t(row - 1) * std::size_t(MaxCount) + std::size_t(column - 1);
}

void CombineGrid::WhitenBlackSlots()
{
    for (Slot& slot : slots_)
        if (slot.colour == BlackPixel)
            slot.colour = WhitePixel;
}

void CombineGrid::SetRows(int rows)
{
    // Shrinking drops the heights of the rows cut off, so a row that returns has the added height,
    // not its former one.
    rowHeights_.resize(std::size_t(std::clamp(rows, 1, MaxCount)), AddedRowHeight);
    WhitenBlackSlots();
}

void CombineGrid::SetColumns(int columns)
{
    columnWidths_.resize(std::size_t(std::clamp(columns, 1, MaxCount)), AddedColumnWidth);
    WhitenBlackSlots();
}

void CombineGrid::SetColumnWidth(int column, int width)
{
    columnWidths_.at(std::size_t(column - 1)) = std::max(width, 0);
}

void CombineGrid::SetRowHeight(int row, int height)
{
    rowHeights_.at(std::size_t(row - 1)) = std::max(height, 0);
}

std::int64_t CombineGrid::Width() const
{
    // The 64-bit start value makes the whole sum 64-bit; an int there could overflow with large
    // widths.
    return std::accumulate(columnWidths_.begin(), columnWidths_.end(), std::int64_t(0));
}

std::int64_t CombineGrid::Height() const
{
    return std::accumulate(rowHeights_.begin(), rowHeights_.end(), std::int64_t(0));
}

PictureRect CombineGrid::CombineCellRect(int column, int row) const
{
    // These throw for a position outside the counts, before the iterators below could run past an
    // end.
    const int width = ColumnWidth(column), height = RowHeight(row);  // checks the slot
    const auto left = std::accumulate(columnWidths_.begin(), columnWidths_.begin() + (column - 1), std::int64_t(0));
    const auto top = std::accumulate(rowHeights_.begin(), rowHeights_.begin() + (row - 1), std::int64_t(0));
    // Only meaningful while the whole grid fits a picture, which composing checks first.
    return {int(left), int(top), width, height};
}

std::string CombineGrid::SizeReadout() const
{
    std::string text = "x=" + std::to_string(Width()) + "  y=" + std::to_string(Height()) + "-";
    for (int height : rowHeights_)
        for (int width : columnWidths_)
            text += "[" + std::to_string(width) + "," + std::to_string(height) + "] ";
    return text;
}

void CombineGrid::Clear()
{
    for (Slot& slot : slots_)
        slot.text.clear();
    // Only a real change of the counts turns black slots white, as the counts' own controls do.
    if (Rows() != 1 || Columns() != 2) {
        SetRows(1);
        SetColumns(2);
    }
}
