#pragma once
// Keyboard play on the board grid, and the current cell as a screen reader tells it.
// The arrows move the current cell (the grid's own keys); Space or Enter picks the current cell's
// block up and, on another cell, swaps the two; Escape puts it down; R turns the current block a
// quarter clockwise as seen (where the cell popup offers quarter turns: square cells; in oblong cells
// it says so instead), Shift+R half round; the Menu key and Shift+F10 open the cell popup on the
// current cell.

#include <QPoint>
#include <QString>
#include <functional>

class BoardModel;
class GridPicture;
class QSize;

class BoardKeyboard {
public:
    // What the keys ask of the board window.
    struct Moves {
        // The block picked up on (fromColumn, fromRow) swapped with the current cell's.
        std::function<void(int fromColumn, int fromRow, int toColumn, int toRow)> swap;
        std::function<void(int column, int row, int angle)> turn;
        std::function<void(int column, int row)> openPopup;
        // The picked cell changed: the board's description follows.
        std::function<void()> pickChanged;
        // While the game shows the whole picture to be remembered, nothing moves; Space or Enter ends
        // the look early.
        std::function<bool()> looking;
        std::function<void()> endLook;
        // A picked block put back where it was without a move (Escape, or Space or Enter on its own cell).
        std::function<void(int column, int row)> putBack;
    };

    BoardKeyboard(const BoardModel& board, GridPicture& grid, Moves moves);

    // A key pressed on the focused board; returns whether it was one of the board's.
    bool KeyDown(int key, Qt::KeyboardModifiers modifiers);
    // Puts a picked block down and takes its mark away; nothing when no block is picked.
    void Drop();
    bool HasPick() const;
    QPoint Picked() const { return picked_; }

    // Says a sentence to the player: why a key did nothing.
    std::function<void(const QString&)> Tell;

private:
    // Puts a picked block down without telling; whether one was picked.
    bool Release();

    const BoardModel& board_;
    GridPicture& grid_;
    Moves moves_;
    // The cell picked up with Space or Enter, waiting for a second press on another cell.
    QPoint picked_{-1, -1};
};

// The current cell as a screen reader tells it: where it is, which block lies there and how that is
// turned ("C2 R3: block of C1 R1, turned half way"), and the cell picked up from the keyboard. A cell
// shown face down tells only that ("C2 R3: face down").
QString CellDescription(const BoardModel& board, int column, int row, QPoint picked, bool faceDown = false);

// Where a popup of the given size opens beside a cell of the grid (screen coordinates): right of the
// cell where the screen has room, else left of it, else below it; never over the cell where it can
// be helped.
QPoint PopupPointBesideCell(const GridPicture& grid, int column, int row, QSize popup);
