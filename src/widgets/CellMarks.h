#pragma once
// The marks a grid draws over its cells so that they show on any picture: the outline of a picked
// cell or a drag's target, and the frame of the current cell.

#include <QRect>

class QPainter;

// An outline `width` pixels wide just inside the cell: black, with white dashes over it, so that it
// shows on light and dark pictures alike. Nothing for a cell too small to hold it.
void DrawCellMark(QPainter& painter, const QRect& cell, int width);

// The current cell's frame just inside the cell: 2 pixels wide, black outside and white inside.
void DrawCurrentCellFrame(QPainter& painter, const QRect& cell);
