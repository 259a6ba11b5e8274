/*
 * Turns key presses on the board into calls of the Moves functions; the board itself is only read
 * here. The state kept between presses is the picked cell, (-1, -1) for none: one press of Space
 * or Enter sets it, and the next either swaps it with the current cell or puts it back. KeyDown's
 * result tells whether the key was used. Two free functions beside the class word a cell for
 * speech and place its popup.
 */
#include "BoardKeyboard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "game/BoardModel.h"
#include "GridPicture.h"
#include "SpokenText.h"

BoardKeyboard::BoardKeyboard(const BoardModel& board, GridPicture& grid, Moves moves)
    : board_(board), grid_(grid), moves_(std::move(moves))
{
}

bool BoardKeyboard::HasPick() const
{
    // Asks the board rather than comparing with (-1, -1), so a pick left outside a board that has
    // since shrunk does not count.
    return board_.IsCell(picked_.x(), picked_.y());
}

void BoardKeyboard::Drop()
{
    if (Release())
        moves_.pickChanged();
}

bool BoardKeyboard::Release()
{
    // Compares with (-1, -1) instead of calling HasPick, so a pick outside the board is cleared
    // too.
    if (picked_ == QPoint(-1, -1))
        return false;
    picked_ = {-1, -1};
    grid_.SetMarks({-1, -1}, {-1, -1});
    return true;
}

bool BoardKeyboard::KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // Shift is let through because Shift+R and Shift+F10 need it.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int column = grid_.Col(), row = grid_.Row();
    if (!board_.IsCell(column, row))
        return false;
    if (moves_.looking()) {
        const bool start = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
        if (start)
            moves_.endLook();
        // R is taken but does nothing during the look, so no block turns.
        return start || key == Qt::Key_R;
    }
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
        // The step that follows tells the board's new state: the block put back, or the swap.
        const QPoint from = picked_;
        // Released before the callback, so that the callback already finds no pick; the cell was
        // copied first because this clears it.
        Release();
        if (from == QPoint(column, row))
            moves_.putBack(column, row);
        else
            moves_.swap(from.x(), from.y(), column, row);
        return true;
    }
    case Qt::Key_Escape: {
        if (!HasPick())
            return false;
        const QPoint from = picked_;
        Release();
        moves_.putBack(from.x(), from.y());
        return true;
    }
    case Qt::Key_R:
        // Angles count counter-clockwise, so 270 is a quarter clockwise.
        if (modifiers & Qt::ShiftModifier)
            moves_.turn(column, row, 180);
        else if (board_.SquareCells())
            moves_.turn(column, row, 270);
        else if (Tell)
            Tell(QCoreApplication::translate("BoardKeyboard",
                                             "Quarter turns need square cells: Shift+R turns the block half way."));
        return true;
    case Qt::Key_F10:
        // Shift+F10 where a keyboard has no Menu key.
        if (!(modifiers & Qt::ShiftModifier))
            return false;
        moves_.openPopup(column, row);
        return true;
    case Qt::Key_Menu:
        moves_.openPopup(column, row);
        return true;
    default:
        return false;
    }
}

QString CellDescription(const BoardModel& board, int column, int row, QPoint picked, bool faceDown)
{
    return Said(CellSpeech(board, column, row, faceDown, {picked.x(), picked.y()}));
}

QPoint PopupPointBesideCell(const GridPicture& grid, int column, int row, QSize popup)
{
    const QWidget* view = grid.viewport();
    // Of a cell scrolled partly out of sight, only the visible part counts.
    const QRect cell = grid.CellRect(column, row).intersected(view->rect());
    const QRect onScreen(view->mapToGlobal(cell.topLeft()), cell.size());
    const QScreen* screen = view->screen();
    const QRect free = screen ? screen->availableGeometry() : QRect(onScreen.topLeft(), popup).united(onScreen);
    // QRect's bottom is the last row inside, hence the 1 added. On a screen of rows 0 to 1079, a
    // popup 300 high beside a cell at 900 moves up to 780. The max keeps the clamp's bounds in
    // order when the popup is taller than the screen.
    const int top = std::clamp(onScreen.top(), free.top(), std::max(free.top(), free.bottom() + 1 - popup.height()));
    if (onScreen.right() + 1 + popup.width() <= free.right() + 1)
        return {onScreen.right() + 1, top};
    if (onScreen.left() - popup.width() >= free.left())
        return {onScreen.left() - popup.width(), top};
    return {std::clamp(onScreen.left(), free.left(), std::max(free.left(), free.right() + 1 - popup.width())),
            onScreen.bottom() + 1};
}
