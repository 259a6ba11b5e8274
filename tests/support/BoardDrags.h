#pragma once
// The board played with the mouse, as a player plays it: drags from one cell onto another.

#include <QTest>

#include "app/GridPicture.h"
#include "game/BoardModel.h"

// A left-button drag from one cell onto another, which swaps their blocks.
inline void DragOnBoard(GridPicture& grid, int fromColumn, int fromRow, int toColumn, int toRow)
{
    QWidget* view = grid.viewport();
    const QPoint from = grid.CellRect(fromColumn, fromRow).center();
    const QPoint to = grid.CellRect(toColumn, toRow).center();
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
}

// Every block dragged onto its home, in reading order: each drag puts at least one block home, so a
// board without turns is solved in the fewest moves.
inline void SolveWithDrags(const BoardModel& board, GridPicture& grid)
{
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Columns(); ++c)
            while (board.At(r, c).SourceCol != c || board.At(r, c).SourceRow != r) {
                const BlockRef held = board.At(r, c);
                DragOnBoard(grid, c, r, held.SourceCol, held.SourceRow);
            }
}
