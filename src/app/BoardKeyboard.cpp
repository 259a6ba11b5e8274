#include "BoardKeyboard.h"

#include <QGuiApplication>
#include <QScreen>

#include "BoardModel.h"
#include "GridPicture.h"

BoardKeyboard::BoardKeyboard(const BoardModel& board, GridPicture& grid, Moves moves)
    : board_(board), grid_(grid), moves_(std::move(moves))
{
}

bool BoardKeyboard::HasPick() const
{
    return board_.IsCell(picked_.x(), picked_.y());
}

void BoardKeyboard::Drop()
{
    if (picked_ == QPoint(-1, -1))
        return;
    picked_ = {-1, -1};
    grid_.SetMarks({-1, -1}, {-1, -1});
    moves_.pickChanged();
}

bool BoardKeyboard::KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int column = grid_.Col(), row = grid_.Row();
    if (!board_.IsCell(column, row))
        return false;
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (!HasPick()) {
            picked_ = {column, row};
            grid_.SetMarks(picked_, {-1, -1});
            moves_.pickChanged();
            return true;
        }
        const QPoint from = picked_;
        Drop();
        moves_.swap(from.x(), from.y(), column, row);
        return true;
    }
    case Qt::Key_Escape:
        if (!HasPick())
            return false;
        Drop();
        return true;
    case Qt::Key_R:
        if (modifiers & Qt::ShiftModifier)
            moves_.turn(column, row, 180);
        else if (board_.SquareCells())
            moves_.turn(column, row, 270);
        return true;
    case Qt::Key_Menu:
        moves_.openPopup(column, row);
        return true;
    default:
        return false;
    }
}

QString CellDescription(const BoardModel& board, int column, int row, QPoint picked)
{
    const BlockRef& block = board.At(row, column);
    const bool home = block.SourceCol == column && block.SourceRow == row;
    QString text = QString("C%1  R%2, ").arg(column + 1).arg(row + 1);
    text += !home ? "block not home" : block.Rotation == 0 ? "block home" : "block home, turned";
    if (board.IsCell(picked.x(), picked.y()))
        text += QString(", picked up C%1  R%2").arg(picked.x() + 1).arg(picked.y() + 1);
    return text;
}

QPoint PopupPointBesideCell(const GridPicture& grid, int column, int row, QSize)
{
    const QRect cell = grid.CellRect(column, row).intersected(grid.viewport()->rect());
    return grid.viewport()->mapToGlobal(cell.center());
}
