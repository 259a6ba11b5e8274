/*
 * Turns mouse, key and focus events into a current cell, a picked mark and a target mark, and
 * leaves drawing the cells to the owner's callback. Positions are worked out when needed from the
 * pitch (cell size plus line width) and the scroll bars' values, so a change of count or size must
 * update the scroll ranges as well as repaint. A left press starts a drag; moves and timer ticks
 * both go through FollowDrag until the release ends it.
 */
#include "GridPicture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "widgets/CellMarks.h"

GridPicture::GridPicture(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events come only while a button is held, and OnMouseMove would miss a
    // hovering pointer.
    viewport()->setMouseTracking(true);
    viewport()->setCursor(Qt::PointingHandCursor);
    // Every pixel of the viewport is painted by paintEvent, so Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setTracking(true);
    verticalScrollBar()->setTracking(true);
    autoScroll_ = new QTimer(this);
    autoScroll_->setInterval(30);
    connect(autoScroll_, &QTimer::timeout, this, &GridPicture::AutoScroll);
    UpdateScrollBars();
}

// At least one column is kept, so the clamping in SetCurrentCell has a valid range. Going from 5
// columns to 3 with column 4 current makes column 2 current, without a call to
// OnCurrentCellChanged.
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

// The line width is part of the pitch, so it moves each cell after the first: with cells 64 wide
// and lines of 1, column 3 starts at 195.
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
    // An arrow key at the grid's edge ends here after the clamping: no repaint, no scrolling and
    // no callback.
    if (col == col_ && row == row_)
        return;
    // The old cell is repainted too, or its focus frame would stay on the screen. The callback
    // comes last, so that Col() and Row() already give the new cell.
    InvalidateCell(col_, row_);
    col_ = col;
    row_ = row;
    InvalidateCell(col_, row_);
    ScrollToCurrent();
    if (OnCurrentCellChanged)
        OnCurrentCellChanged();
}

void GridPicture::SetMarks(QPoint picked, QPoint target)
{
    // A drag calls this for every mouse move, and most moves stay within one cell.
    if (picked == pickedMark_ && target == targetMark_)
        return;
    InvalidateMark(pickedMark_);
    InvalidateMark(targetMark_);
    pickedMark_ = picked;
    targetMark_ = target;
    InvalidateMark(pickedMark_);
    InvalidateMark(targetMark_);
}

void GridPicture::InvalidateMark(QPoint cell)
{
    if (cell.x() >= 0 && cell.y() >= 0)
        InvalidateCell(cell.x(), cell.y());
}

bool GridPicture::MouseToCell(int x, int y, int& col, int& row) const
{
    col = row = -1;
    // A point beyond the viewport (a drag released over the status bar, say) lies on no cell, even
    // where a hidden part of the board would be.
    if (!viewport()->rect().contains(x, y))
        return false;
    // The sum is taken in 64 bits, because a scroll value may be as large as INT_MAX.
    const qint64 cx = qint64(x) + horizontalScrollBar()->value();
    const qint64 cy = qint64(y) + verticalScrollBar()->value();
    // With cells 0 pixels wide and no lines there is nothing to point at.
    if (PitchX() <= 0 || PitchY() <= 0 || cx < 0 || cy < 0 || cx >= ContentWidth() || cy >= ContentHeight())
        return false;
    // The line after a cell counts as part of it: with a pitch of 65, x 64 is still column 0 and x
    // 65 is column 1.
    col = int(cx / PitchX());
    row = int(cy / PitchY());
    return true;
}

// The rectangle leaves out the grid line and may lie outside the view: with a pitch of 65 and a
// scroll value of 100, column 3 starts at 95 and column 0 at -100.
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
    // Content smaller than the view gives a negative difference, which becomes 0: nothing to
    // scroll. Content 325 wide in a view of 200 gives the range 0 to 125.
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
    // A cell wider than the view is aligned by its left edge, since both edges cannot fit.
    // Otherwise the view moves just far enough: a cell ending at 220 in a view ending at 199
    // scrolls by 21.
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
    // The owner must fill all of the exposed area, as Qt does not clear it first. The same
    // rectangle is passed twice: with a scroll value of 130, x 10 of the view is x 140 of the
    // content.
    if (OnDrawArea)
        OnDrawArea(painter, exposed, exposed.translated(scrollX, scrollY));
    else
        painter.fillRect(exposed, background_);

    const QRect content(-scrollX, -scrollY, int(std::min<qint64>(ContentWidth(), INT_MAX / 2)),
                        int(std::min<qint64>(ContentHeight(), INT_MAX / 2)));
    const QRect visible = exposed.intersected(content);
    if (visible.isEmpty() || colWidth_ <= 0 || rowHeight_ <= 0)
        return;
    DrawMark(painter, pickedMark_, 2, visible);
    DrawMark(painter, targetMark_, 3, visible);
    // The frame is drawn only with the focus, which is why the focus handlers below repaint the
    // current cell.
    if (hasFocus()) {
        const QRect current = CellRect(col_, row_);
        if (current.intersects(visible))
            DrawCurrentCellFrame(painter, current);
    }
}

void GridPicture::DrawMark(QPainter& painter, QPoint cell, int width, const QRect& visible)
{
    // Marks may name cells that are gone, since SetMarks does not check them against the counts
    // and a smaller count leaves them as they are.
    if (cell.x() < 0 || cell.y() < 0 || cell.x() >= colCount_ || cell.y() >= rowCount_)
        return;
    const QRect rect = CellRect(cell.x(), cell.y());
    if (rect.intersects(visible))
        DrawCellMark(painter, rect, width);
}

bool GridPicture::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave && OnMouseLeave)
        OnMouseLeave();
    return QAbstractScrollArea::viewportEvent(event);
}

void GridPicture::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The ranges are brought up to date before OnResize, so the owner's handler finds them fitting
    // the new size.
    UpdateScrollBars();
    if (OnResize)
        OnResize();
}

void GridPicture::scrollContentsBy(int, int)
{
    viewport()->update();
}

void GridPicture::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    int col, row;
    if (event->button() == Qt::LeftButton) {
        // The cell is looked up before SetCurrentCell, which may scroll a partly hidden cell into
        // view; the mark then still goes to the cell that was pressed.
        const bool onCell = MouseToCell(p.x(), p.y(), col, row);
        if (onCell)
            SetCurrentCell(col, row);
        dragging_ = true;
        dragPointer_ = p;
        SetMarks(onCell ? QPoint(col, row) : QPoint(-1, -1), QPoint(-1, -1));
    }
    if (OnMouseDown)
        OnMouseDown(event->button(), p.x(), p.y());
}

void GridPicture::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && dragging_) {
        // The drag is over and its marks are cleared before OnMouseUp runs, so PickedMark() and
        // TargetMark() no longer tell the handler which cells were involved.
        dragging_ = false;
        autoScroll_->stop();
        SetMarks({-1, -1}, {-1, -1});
    }
    if (OnMouseUp)
        OnMouseUp(event->button(), p.x(), p.y());
}

void GridPicture::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (dragging_)
        FollowDrag(p);
    if (OnMouseMove)
        OnMouseMove(p.x(), p.y());
}

void GridPicture::FollowDrag(QPoint pointer)
{
    dragPointer_ = pointer;
    int col, row;
    QPoint target(-1, -1);
    // The picked cell itself is no target, so hovering over it shows only the picked mark.
    if (MouseToCell(pointer.x(), pointer.y(), col, row) && QPoint(col, row) != pickedMark_)
        target = QPoint(col, row);
    SetMarks(pickedMark_, target);
    // In a view 400 wide, x from 24 to 375 lies inside and does not scroll. A drag that began off
    // the cells has no picked mark and never scrolls.
    const QRect inner = viewport()->rect().adjusted(AutoScrollMargin, AutoScrollMargin, -AutoScrollMargin,
                                                    -AutoScrollMargin);
    if (!inner.contains(pointer) && pickedMark_.x() >= 0) {
        // Starting an active timer again would restart its interval, and a steady stream of moves
        // could keep putting off the tick.
        if (!autoScroll_->isActive())
            autoScroll_->start();
    } else {
        autoScroll_->stop();
    }
}

// Scrolls towards the edge the pointer is near, the faster the nearer (or the further beyond it).
void GridPicture::AutoScroll()
{
    const QRect view = viewport()->rect();
    // The speed is in pixels per tick: at x 10 the pointer is 14 into the left margin and scrolls
    // by 18. From 60 into the margin onwards it stays at 64.
    const auto speed = [](int intoMargin) { return intoMargin <= 0 ? 0 : std::min(4 + intoMargin, 64); };
    const int left = AutoScrollMargin - dragPointer_.x();
    const int right = dragPointer_.x() - (view.width() - 1 - AutoScrollMargin);
    const int top = AutoScrollMargin - dragPointer_.y();
    const int bottom = dragPointer_.y() - (view.height() - 1 - AutoScrollMargin);
    const int dx = speed(right) - speed(left);
    const int dy = speed(bottom) - speed(top);
    if (dx != 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
    if (dy != 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
    // The board has moved under a resting pointer, which sends no move event, so the target is
    // looked up again here.
    FollowDrag(dragPointer_);
}

void GridPicture::keyPressEvent(QKeyEvent* event)
{
    // The owner has first refusal: a key it handles does not move the current cell.
    if (OnKeyDown && OnKeyDown(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    switch (event->key()) {
    // Stepping past the edge is fine here, as SetCurrentCell clamps the cell.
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
