/*
 * Draws cell marks in two contrasting colours with the caller's painter, whose pen and brush stay
 * changed afterwards.
 */
#include "CellMarks.h"

#include <QPainter>

void DrawCellMark(QPainter& painter, const QRect& cell, int width)
{
    if (cell.width() < 2 * width || cell.height() < 2 * width)
        return;
    // A pen straddles its path, so the path moves in by half its width: for a 20 pixel cell and
    // width 2 it runs from 1 to 19 and the stroke fills 0 to 20.
    const QRectF outline = QRectF(cell).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(outline);
    QPen dashes(Qt::white, width, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    // Dash lengths count in pen widths: width 2 gives 6 white pixels, then 6 black.
    dashes.setDashPattern({3.0, 3.0});
    painter.setPen(dashes);
    painter.drawRect(outline);
}

void DrawCurrentCellFrame(QPainter& painter, const QRect& cell)
{
    // A black ring with a white ring inside it: one of the two stands out on any picture.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    if (cell.width() > 2 && cell.height() > 2) {
        painter.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(cell.adjusted(1, 1, -2, -2));
    }
}
