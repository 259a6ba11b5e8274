#pragma once
// The slots of the combination grid: how many rows and columns of slots there are, how wide each
// column and how high each row is, and what every slot holds (a file name and a colour). Slots are
// counted from 1, as the grid's cells are: column 0 and row 0 of the grid are its fixed headers.

#include <cstdint>
#include <string>
#include <vector>

#include "picture/Picture.h"

class CombineGrid {
public:
    static constexpr int MaxCount = 50;          // rows and columns of slots: 1 to 50 each
    static constexpr int AddedColumnWidth = 64;  // a column added after the start
    static constexpr int AddedRowHeight = 24;    // a row added after the start

    // One row of slots 210 high, two columns of slots 233 and 245 wide; every slot white and empty.
    CombineGrid();

    int Rows() const { return int(rowHeights_.size()); }
    int Columns() const { return int(columnWidths_.size()); }
    bool IsSlot(int column, int row) const { return column >= 1 && row >= 1 && column <= Columns() && row <= Rows(); }

    // The counts are kept within 1 to 50. Rows and columns added get the added height and width;
    // every slot whose colour is black turns white, since black counts as no colour chosen.
    // Slots beyond the counts keep what they held and show it again when the counts grow.
    void SetRows(int rows);
    void SetColumns(int columns);

    int ColumnWidth(int column) const { return columnWidths_.at(std::size_t(column - 1)); }
    int RowHeight(int row) const { return rowHeights_.at(std::size_t(row - 1)); }
    // Sizes below 0 are taken as 0.
    void SetColumnWidth(int column, int width);
    void SetRowHeight(int row, int height);

    // The composed picture's size: the sum of the column widths by the sum of the row heights.
    std::int64_t Width() const;
    std::int64_t Height() const;
    // Where slot (column, row) lies in the composed picture.
    PictureRect CombineCellRect(int column, int row) const;
    // "x=" width "  y=" height "-", then "[" column width "," row height "] " for every slot in
    // reading order: "x=478  y=210-[233,210] [245,210] " for the grid at start.
    std::string SizeReadout() const;

    // A slot's file name (empty for none) and colour (a pixel). Any slot of the 50 x 50 may be
    // named, shown or not; other positions throw std::out_of_range.
    const std::string& Text(int column, int row) const { return slots_[Index(column, row)].text; }
    void SetText(int column, int row, std::string text) { slots_[Index(column, row)].text = std::move(text); }
    std::uint32_t Colour(int column, int row) const { return slots_[Index(column, row)].colour; }
    void SetColour(int column, int row, std::uint32_t colour) { slots_[Index(column, row)].colour = colour; }

    // Empties the text of every slot and returns to one row and two columns; colours and the sizes
    // of the rows and columns that remain stay (black turns white when the counts change).
    void Clear();

private:
    struct Slot {
        std::string text;
        std::uint32_t colour = WhitePixel;
    };
    static std::size_t Index(int column, int row);
    void WhitenBlackSlots();

    std::vector<int> columnWidths_;
    std::vector<int> rowHeights_;
    std::vector<Slot> slots_;  // MaxCount x MaxCount, row by row
};
