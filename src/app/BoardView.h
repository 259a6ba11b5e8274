#pragma once
// The board as the grid shows it: the exposed area of the grid assembled from the board and drawn in
// one piece, straight into the window's back buffer where the painter allows it.

#include <QRect>

#include "BoardRendering.h"

class QPainter;

class BoardView {
public:
    // Draws the part of the board in `content` (the grid's coordinates) onto `view` of the painter.
    void Draw(BoardModel& board, QPainter& painter, const QRect& view, const QRect& content, const BoardViewLook& look);

private:
    // The exposed part of the board, assembled before it is drawn in one piece, where the painter
    // cannot take it straight.
    Picture viewPicture_;
};
