#pragma once
// The board as the grid shows it, at a scale: the exposed area of the grid assembled from the board and
// drawn in one piece, straight into the window's back buffer where the painter allows it. At 1:1 the
// cells show the picture's own pixels; at any other scale they show a copy of the picture whose blocks
// are scaled to the cells on the screen, made once per picture, division and scale. The board itself
// stays full size: what the grid reports in cells holds at every scale.

#include <QRect>
#include <QPoint>
#include <QSize>
#include <vector>

#include "game/BoardRendering.h"

class QPainter;

class BoardView {
public:
    static constexpr double LargestScale = 4.0;

    double Scale() const { return scale_; }
    // A scale of 1 shows the picture pixel for pixel.
    void SetScale(double scale);
    // A cell's size on the screen at the present scale: the board's own at 1:1, at least 1 pixel else.
    QSize CellSize(const BoardModel& board) const;
    // The largest scale at which the board's cells, with lines of `lineWidth` after each, fit `space`.
    static double FitScale(const BoardModel& board, int lineWidth, QSize space);
    // The next zoom step above (or below) a scale: halves, thirds and quarters towards 1:1 and beyond.
    // Steps up stop where the scaled picture would exceed the larger of the picture and 16 megapixels.
    static double ZoomStep(const BoardModel& board, double scale, bool in);

    // The picture's pixels or the division changed: the scaled copy is made anew when next needed.
    void PictureChanged() { scaledValid_ = composedValid_ = false; }

    // Draws the part of the board in `content` (the grid's coordinates) onto `view` of the painter.
    void Draw(BoardModel& board, QPainter& painter, const QRect& view, const QRect& content, const BoardViewLook& look);

    // The board whose cells the screen shows: the board itself at 1:1, else the scaled copy with the
    // board's arrangement.
    BoardModel& Shown(BoardModel& board);

private:
    // The scaled board composed whole, with its changed cells brought up to date; null where the look
    // cannot be kept (numbers, faces).
    const Picture* ComposedScaledBoard(const BoardViewLook& look);

    double scale_ = 1.0;
    // The exposed part of the board, assembled before it is drawn in one piece, where the painter
    // cannot take it straight.
    Picture viewPicture_;
    // The board at the present scale: the scaled picture, the board's counts and the screen's cell size.
    BoardModel scaled_;
    bool scaledValid_ = false;
    QSize scaledFrom_;  // the cell size of the board it was made from
    // The scaled board composed whole, for the look it was composed in, and the cells changed since.
    Picture composed_;
    BoardViewLook composedLook_;
    bool composedValid_ = false;
    std::vector<QPoint> changed_;
};
