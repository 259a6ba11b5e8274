#include "GridPicture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <algorithm>

GridPicture::GridPicture(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setCursor(Qt::PointingHandCursor);
    // Every pixel of the viewport is painted by paintEvent, so Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setTracking(true);
    verticalScrollBar()->setTracking(true);
    UpdateScrollBars();
}

void GridPicture::SetColCount(int count)
{
    colCount_ = std::max(count, 1);
    col_ = std::min(col_, colCount_ - 1);
    UpdateScrollBars();
    Invalidate();
}

void GridPicture::SetRowCount(int count)
{
    rowCount_ = std::max(count, 1);
    row_ = std::min(row_, rowCount_ - 1);
    UpdateScrollBars();
    Invalidate();
}

void GridPicture::SetDefaultColWidth(int width)
{
    colWidth_ = std::max(width, 0);
    UpdateScrollBars();
    Invalidate();
}

void GridPicture::SetDefaultRowHeight(int height)
{
    rowHeight_ = std::max(height, 0);
    UpdateScrollBars();
    Invalidate();
}

void GridPicture::SetGridLineWidth(int width)
{
    lineWidth_ = std::max(width, 0);
    UpdateScrollBars();
    Invalidate();
}

void GridPicture::SetLineColor(const QColor& color)
{
    lineColor_ = color;
    Invalidate();
}

void GridPicture::SetColor(const QColor& color)
{
    background_ = color;
    Invalidate();
}

void GridPicture::SetCurrentCell(int col, int row)
{
    col = std::clamp(col, 0, colCount_ - 1);
    row = std::clamp(row, 0, rowCount_ - 1);
    if (col == col_ && row == row_)
        return;
    InvalidateCell(col_, row_);
    col_ = col;
    row_ = row;
    InvalidateCell(col_, row_);
    ScrollToCurrent();
}

bool GridPicture::MouseToCell(int x, int y, int& col, int& row) const
{
    col = row = -1;
    // A point beyond the viewport (a drag released over the status bar, say) lies on no cell, even
    // where a hidden part of the board would be.
    if (!viewport()->rect().contains(x, y))
        return false;
    const qint64 cx = qint64(x) + horizontalScrollBar()->value();
    const qint64 cy = qint64(y) + verticalScrollBar()->value();
    // With cells 0 pixels wide and no lines there is nothing to point at.
    if (PitchX() <= 0 || PitchY() <= 0 || cx < 0 || cy < 0 || cx >= ContentWidth() || cy >= ContentHeight())
        return false;
    col = int(cx / PitchX());
    row = int(cy / PitchY());
    return true;
}

QRect GridPicture::CellRect(int col, int row) const
{
    return QRect(int(qint64(col) * PitchX() - horizontalScrollBar()->value()),
                 int(qint64(row) * PitchY() - verticalScrollBar()->value()), colWidth_, rowHeight_);
}

void GridPicture::InvalidateCell(int col, int row)
{
    viewport()->update(CellRect(col, row));
}

void GridPicture::Invalidate()
{
    viewport()->update();
}

void GridPicture::UpdateScrollBars()
{
    const QSize view = viewport()->size();
    const auto clampInt = [](qint64 v) { return int(std::clamp<qint64>(v, 0, INT_MAX)); };
    horizontalScrollBar()->setRange(0, clampInt(ContentWidth() - view.width()));
    horizontalScrollBar()->setPageStep(std::max(view.width(), 1));
    horizontalScrollBar()->setSingleStep(std::max(PitchX(), 1));
    verticalScrollBar()->setRange(0, clampInt(ContentHeight() - view.height()));
    verticalScrollBar()->setPageStep(std::max(view.height(), 1));
    verticalScrollBar()->setSingleStep(std::max(PitchY(), 1));
}

void GridPicture::ScrollToCurrent()
{
    const QRect cell = CellRect(col_, row_);
    const QRect view = viewport()->rect();
    if (cell.left() < 0 || cell.width() > view.width())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + cell.left());
    else if (cell.right() > view.right())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + cell.right() - view.right());
    if (cell.top() < 0 || cell.height() > view.height())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + cell.top());
    else if (cell.bottom() > view.bottom())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + cell.bottom() - view.bottom());
}

void GridPicture::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect exposed = event->rect();
    const int scrollX = horizontalScrollBar()->value();
    const int scrollY = verticalScrollBar()->value();
    const QRect content(-scrollX, -scrollY, int(std::min<qint64>(ContentWidth(), INT_MAX / 2)),
                        int(std::min<qint64>(ContentHeight(), INT_MAX / 2)));

    // Background: everything right of and below the cells.
    const QRegion background = QRegion(exposed).subtracted(QRegion(content));
    for (const QRect& r : background)
        painter.fillRect(r, background_);

    const QRect visible = exposed.intersected(content);
    if (visible.isEmpty() || PitchX() <= 0 || PitchY() <= 0)
        return;
    const int firstCol = (visible.left() + scrollX) / PitchX();
    const int lastCol = std::min(colCount_ - 1, (visible.right() + scrollX) / PitchX());
    const int firstRow = (visible.top() + scrollY) / PitchY();
    const int lastRow = std::min(rowCount_ - 1, (visible.bottom() + scrollY) / PitchY());

    if (lineWidth_ > 0) {
        for (int c = firstCol; c <= lastCol; ++c) {
            const QRect cell = CellRect(c, 0);
            painter.fillRect(QRect(cell.right() + 1, visible.top(), lineWidth_, visible.height()), lineColor_);
        }
        for (int r = firstRow; r <= lastRow; ++r) {
            const QRect cell = CellRect(0, r);
            painter.fillRect(QRect(visible.left(), cell.bottom() + 1, visible.width(), lineWidth_), lineColor_);
        }
    }
    if (colWidth_ <= 0 || rowHeight_ <= 0)
        return;
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstCol; c <= lastCol; ++c) {
            const QRect cell = CellRect(c, r);
            if (!cell.intersects(visible))
                continue;
            if (OnDrawCell)
                OnDrawCell(painter, c, r, cell);
            else
                painter.fillRect(cell, background_);
        }
    }
    if (hasFocus()) {
        const QRect current = CellRect(col_, row_);
        if (current.intersects(visible)) {
            QPen pen(Qt::white, 1, Qt::DotLine);
            painter.setPen(pen);
            painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            painter.drawRect(current.adjusted(0, 0, -1, -1));
        }
    }
}

void GridPicture::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void GridPicture::scrollContentsBy(int, int)
{
    viewport()->update();
}

void GridPicture::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    int col, row;
    if (event->button() == Qt::LeftButton && MouseToCell(p.x(), p.y(), col, row))
        SetCurrentCell(col, row);
    if (OnMouseDown)
        OnMouseDown(event->button(), p.x(), p.y());
}

void GridPicture::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (OnMouseUp)
        OnMouseUp(event->button(), p.x(), p.y());
}

void GridPicture::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (OnMouseMove)
        OnMouseMove(p.x(), p.y());
}

void GridPicture::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left: SetCurrentCell(col_ - 1, row_); break;
    case Qt::Key_Right: SetCurrentCell(col_ + 1, row_); break;
    case Qt::Key_Up: SetCurrentCell(col_, row_ - 1); break;
    case Qt::Key_Down: SetCurrentCell(col_, row_ + 1); break;
    case Qt::Key_Home: SetCurrentCell(0, row_); break;
    case Qt::Key_End: SetCurrentCell(colCount_ - 1, row_); break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    event->accept();
}

void GridPicture::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    InvalidateCell(col_, row_);
}

void GridPicture::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    InvalidateCell(col_, row_);
}
