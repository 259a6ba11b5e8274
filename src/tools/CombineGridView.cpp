/*
 * Paints the combination grid in a scrolling viewport and turns mouse and keyboard input into a
 * current cell, resized columns and rows, and callbacks. Sizes and contents live in the grid
 * behind combine_; the view itself holds the current cell and the drag in progress. ColumnLeft and
 * RowTop turn the sizes and scroll values into viewport positions, on which painting, hit testing
 * and scrolling are built. After a change to the grid's counts or sizes GridChanged must run, or
 * the current cell and the scroll ranges may no longer fit the grid.
 */
#include "CombineGridView.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <exception>

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "ImageCombine.h"
#include "picture/QtPicture.h"

namespace {

// Where the first slot begins in the viewport while nothing is scrolled: after the header and the
// header's line.
constexpr int SlotOrigin = CombineGridView::FixedSize + CombineGridView::LineWidth;
constexpr int SizingReach = 2;  // how far from a line a press still takes the line

int Clamped(qint64 value)
{
    // Half of int's range leaves room to add a size to a clamped position, as QRect does for its
    // right and bottom edges.
    return int(std::clamp<qint64>(value, INT_MIN / 2, INT_MAX / 2));
}

}  // namespace

CombineGridView::CombineGridView(ImageCombine& combine, QWidget* parent)
    : QAbstractScrollArea(parent), combine_(combine)
{
    // paintEvent calls LineColor without testing it, so it must hold a function from the start.
    LineColor = [] { return QColor(128, 128, 128); };
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Without tracking, Qt reports moves only while a button is held, and the pointer could not
    // change shape over a line.
    viewport()->setMouseTracking(true);
    // Every pixel of the viewport is painted by paintEvent, so Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setTracking(true);
    verticalScrollBar()->setTracking(true);
    UpdateScrollBars();
}

void CombineGridView::SetColor(const QColor& color)
{
    color_ = color;
    viewport()->update();
}

void CombineGridView::SetCurrentCell(int col, int row)
{
    const CombineGrid& grid = combine_.Grid();
    // The arrow keys rely on this clamp: a step left from column 1 comes back as 1 and ends at the
    // test below. The grid has at least one row and column, so the bounds are in order.
    col = std::clamp(col, 1, grid.Columns());
    row = std::clamp(row, 1, grid.Rows());
    if (col == col_ && row == row_)
        return;
    // The old cell is marked before scrolling and the new one after it, because CellRect depends
    // on the scroll values that ScrollToCurrent may change.
    viewport()->update(CellRect(col_, row_));
    col_ = col;
    row_ = row;
    ScrollToCurrent();
    viewport()->update(CellRect(col_, row_));
}

void CombineGridView::GridChanged()
{
    const CombineGrid& grid = combine_.Grid();
    // Only the upper bound needs restoring, since the counts do not fall below 1.
    col_ = std::min(col_, grid.Columns());
    row_ = std::min(row_, grid.Rows());
    UpdateScrollBars();
    viewport()->update();
}

qint64 CombineGridView::ColumnLeft(int col) const
{
    const CombineGrid& grid = combine_.Grid();
    // Each column before col takes its width and one line. A col one past the last gives the end
    // of the cells: with widths 233 and 245, column 3 is at SlotOrigin + 478 + 2 * LineWidth, less
    // the scroll value. The sum is 64-bit because many wide columns can exceed an int.
    qint64 left = SlotOrigin - horizontalScrollBar()->value();
    for (int c = 1; c < col && c <= grid.Columns(); ++c)
        left += grid.ColumnWidth(c) + LineWidth;
    return left;
}

qint64 CombineGridView::RowTop(int row) const
{
    const CombineGrid& grid = combine_.Grid();
    qint64 top = SlotOrigin - verticalScrollBar()->value();
    for (int r = 1; r < row && r <= grid.Rows(); ++r)
        top += grid.RowHeight(r) + LineWidth;
    return top;
}

QRect CombineGridView::CellRect(int col, int row) const
{
    const CombineGrid& grid = combine_.Grid();
    // Index 0 is a header, which stays at the viewport's edge whatever the scroll values; slots
    // move with them and may get negative positions.
    const int left = col == 0 ? 0 : Clamped(ColumnLeft(col));
    const int top = row == 0 ? 0 : Clamped(RowTop(row));
    const int width = col == 0 ? FixedSize : grid.ColumnWidth(col);
    const int height = row == 0 ? FixedSize : grid.RowHeight(row);
    return {left, top, width, height};
}

bool CombineGridView::MouseToCell(int x, int y, int& col, int& row) const
{
    const CombineGrid& grid = combine_.Grid();
    // Gives the index of the column or row at a position, 0 for the header and -1 for a line or
    // the background. The header is tested first, so a slot scrolled beneath it cannot be hit.
    const auto find = [](int at, int count, qint64 first, auto size) {
        if (at < CombineGridView::FixedSize)
            return 0;
        if (at < SlotOrigin)
            return -1;  // on the header's line
        qint64 left = first;
        for (int i = 1; i <= count; ++i) {
            if (at >= left && at < left + size(i))
                return i;
            left += size(i) + CombineGridView::LineWidth;
        }
        return -1;
    };
    // Both results are written even when the answer is false, and either may then be -1; callers
    // should use them only after true.
    col = find(x, grid.Columns(), ColumnLeft(1), [&grid](int c) { return grid.ColumnWidth(c); });
    row = find(y, grid.Rows(), RowTop(1), [&grid](int r) { return grid.RowHeight(r); });
    return col >= 0 && row >= 0;
}

CombineGridView::Sizing CombineGridView::SizingAt(QPoint at) const
{
    const CombineGrid& grid = combine_.Grid();
    const auto nearest = [](int position, int count, qint64 first, auto size) {
        int best = 0;
        qint64 bestDistance = SizingReach + 1;
        qint64 left = first;
        for (int i = 1; i <= count; ++i) {
            const qint64 line = left + size(i);
            // Ties go to the later line, so that a column dragged to no width can be opened again.
            const qint64 distance = std::abs(position - line);
            // Lines scrolled beneath the header are passed over, as they cannot be seen there.
            if (line >= SlotOrigin && distance <= bestDistance) {
                best = i;
                bestDistance = distance;
            }
            left = line + CombineGridView::LineWidth;
        }
        return best;
    };
    // Only lines beside cells: not over the background beyond them.
    if (at.y() < RowTop(grid.Rows() + 1)) {
        // Columns are tried first, so where a column's line and a row's line cross, the column is
        // the one resized.
        const int col = nearest(at.x(), grid.Columns(), ColumnLeft(1), [&grid](int c) { return grid.ColumnWidth(c); });
        if (col > 0)
            return {true, col};
    }
    if (at.x() < ColumnLeft(grid.Columns() + 1)) {
        const int row = nearest(at.y(), grid.Rows(), RowTop(1), [&grid](int r) { return grid.RowHeight(r); });
        if (row > 0)
            return {false, row};
    }
    return {};
}

void CombineGridView::UpdateScrollBars()
{
    const CombineGrid& grid = combine_.Grid();
    // Counts one line after each column, as ColumnLeft does, so that the end of the scroll range
    // meets the end of the last line.
    const qint64 slotsWidth = grid.Width() + qint64(grid.Columns()) * LineWidth;
    const qint64 slotsHeight = grid.Height() + qint64(grid.Rows()) * LineWidth;
    const int pageWidth = std::max(0, viewport()->width() - SlotOrigin);
    const int pageHeight = std::max(0, viewport()->height() - SlotOrigin);
    // The range is the part of the slots that does not fit beside the header: slots 800 wide on a
    // page of 500 scroll from 0 to 300, and slots that fit do not scroll. Qt pulls the current
    // value back into a range that has shrunk.
    horizontalScrollBar()->setRange(0, Clamped(std::max<qint64>(0, slotsWidth - pageWidth)));
    horizontalScrollBar()->setPageStep(std::max(1, pageWidth));
    horizontalScrollBar()->setSingleStep(16);
    verticalScrollBar()->setRange(0, Clamped(std::max<qint64>(0, slotsHeight - pageHeight)));
    verticalScrollBar()->setPageStep(std::max(1, pageHeight));
    verticalScrollBar()->setSingleStep(16);
}

void CombineGridView::ScrollToCurrent()
{
    const QRect cell = CellRect(col_, row_);
    const int pageRight = viewport()->width(), pageBottom = viewport()->height();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    // A cell that starts beneath the header is moved out to SlotOrigin. One that runs past the far
    // edge moves only if it fits the page, since otherwise its start would be pushed under the
    // header. In a viewport 400 wide, a cell whose right() is 449 scrolls by 50 and ends on the
    // last pixel, 399.
    if (cell.left() < SlotOrigin)
        h->setValue(h->value() - (SlotOrigin - cell.left()));
    else if (cell.right() >= pageRight && cell.width() <= pageRight - SlotOrigin)
        h->setValue(h->value() + (cell.right() + 1 - pageRight));
    if (cell.top() < SlotOrigin)
        v->setValue(v->value() - (SlotOrigin - cell.top()));
    else if (cell.bottom() >= pageBottom && cell.height() <= pageBottom - SlotOrigin)
        v->setValue(v->value() + (cell.bottom() + 1 - pageBottom));
}

void CombineGridView::DrawSlot(QPainter& painter, int col, int row, const QRect& cell, const QRect& visible)
{
    try {
        // The picture is requested at the size of the whole cell, and only its visible part is
        // drawn. A null result leads to the colour fill at the end.
        if (const Picture* picture = combine_.StretchedSlotPicture(col, row, cell.width(), cell.height())) {
            // The visible part in the cell's own coordinates: a cell starting at -40 and visible
            // from 10 is read from column 50.
            const QRect source = visible.translated(-cell.topLeft());
            painter.drawImage(visible.topLeft(),
                              ImageOf(*picture, {source.x(), source.y(), source.width(), source.height()}));
            return;
        }
    } catch (const std::exception&) {
        // A slot whose picture cannot be stretched to its size (memory ran out) shows its colour;
        // composing tells the user why.
    }
    painter.fillRect(visible, QColor::fromRgb(combine_.Grid().Colour(col, row)));
}

void CombineGridView::paintEvent(QPaintEvent* event)
{
    const CombineGrid& grid = combine_.Grid();
    QPainter painter(viewport());
    const QRect exposed = event->rect();
    const QColor lines = LineColor();
    const QColor header = palette().color(QPalette::Button);

    // The cells end after the last line; the grid's colour lies beyond them.
    const int cellsRight = Clamped(std::max<qint64>(SlotOrigin, ColumnLeft(grid.Columns() + 1)));
    // The lower limit of SlotOrigin keeps the headers and their lines at full size whatever the
    // sums give.
    const int cellsBottom = Clamped(std::max<qint64>(SlotOrigin, RowTop(grid.Rows() + 1)));
    const QRect cells(0, 0, cellsRight, cellsBottom);
    for (const QRect& r : QRegion(exposed).subtracted(QRegion(cells)))
        painter.fillRect(r, color_);

    // The header row and column with the line after each.
    painter.fillRect(exposed & QRect(0, 0, cellsRight, FixedSize), header);
    painter.fillRect(exposed & QRect(0, FixedSize, FixedSize, cellsBottom - FixedSize), header);
    painter.fillRect(exposed & QRect(0, FixedSize, cellsRight, LineWidth), lines);
    painter.fillRect(exposed & QRect(FixedSize, 0, LineWidth, cellsBottom), lines);

    // The slots and the lines after them, where they show beside the headers.
    const QRect slotArea = exposed & QRect(SlotOrigin, SlotOrigin, cellsRight - SlotOrigin, cellsBottom - SlotOrigin);
    // Column lines also run through the header row, so this strip starts at y 0 but keeps clear of
    // the header column; rowStrip does the same for row lines.
    const QRect columnStrip = exposed & QRect(SlotOrigin, 0, cellsRight - SlotOrigin, cellsBottom);
    const QRect rowStrip = exposed & QRect(0, SlotOrigin, cellsRight, cellsBottom - SlotOrigin);
    qint64 left = ColumnLeft(1);
    // Columns left of the exposed area are only added up, and the loop ends at the first one
    // beyond its right edge.
    for (int c = 1; c <= grid.Columns() && left < exposed.right() + 1; ++c) {
        const int width = grid.ColumnWidth(c);
        if (left + width + LineWidth > exposed.left())
            painter.fillRect(columnStrip & QRect(Clamped(left + width), 0, LineWidth, cellsBottom), lines);
        left += width + LineWidth;
    }
    qint64 top = RowTop(1);
    for (int r = 1; r <= grid.Rows() && top < exposed.bottom() + 1; ++r) {
        const int height = grid.RowHeight(r);
        // Rows outside the exposed area draw nothing, which also spares asking for stretched
        // pictures that would not show.
        if (top + height + LineWidth > exposed.top()) {
            painter.fillRect(rowStrip & QRect(0, Clamped(top + height), cellsRight, LineWidth), lines);
            qint64 cellLeft = ColumnLeft(1);
            for (int c = 1; c <= grid.Columns() && cellLeft < slotArea.right() + 1; ++c) {
                const QRect cell(Clamped(cellLeft), Clamped(top), grid.ColumnWidth(c), height);
                // Cutting the cell to slotArea keeps a partly scrolled slot from painting over the
                // headers.
                const QRect visible = cell & slotArea;
                if (!visible.isEmpty())
                    DrawSlot(painter, c, r, cell, visible);
                cellLeft += grid.ColumnWidth(c) + LineWidth;
            }
        }
        top += height + LineWidth;
    }

    // Comes after the slots, which would otherwise cover it.
    DrawCurrentOutline(painter, slotArea);
}

void CombineGridView::DrawCurrentOutline(QPainter& painter, const QRect& slotArea)
{
    // A dotted outline one pixel inside the current slot that shows over any picture: every other
    // pixel of it (where x + y is even) is the slot's own pixel inverted. The pixels are worked out
    // from what the slot shows, which costs only the outline's length.
    const QRect cell = CellRect(col_, row_);
    const QRect outline = cell.adjusted(1, 1, -1, -1);
    const QRect visible = outline & slotArea;
    if (visible.isEmpty())
        return;
    const Picture* picture = nullptr;
    try {
        // Asks for the same size as DrawSlot, so the pixels read here line up with those on
        // screen.
        picture = combine_.StretchedSlotPicture(col_, row_, cell.width(), cell.height());
    } catch (const std::exception&) {
        // Shown as its colour, as DrawSlot does.
    }
    const std::uint32_t colour = combine_.Grid().Colour(col_, row_);
    // The upright sides leave out the top and bottom rows, so a corner is not worked out twice.
    const QRect sides[] = {
        {outline.left(), outline.top(), outline.width(), 1},
        {outline.left(), outline.bottom(), outline.width(), 1},
        {outline.left(), outline.top() + 1, 1, outline.height() - 2},
        {outline.right(), outline.top() + 1, 1, outline.height() - 2},
    };
    for (const QRect& side : sides) {
        const QRect part = side & visible;
        if (part.isEmpty())
            continue;
        QImage dots(part.size(), QImage::Format_RGB32);
        for (int y = 0; y < part.height(); ++y) {
            // Viewport rows become rows of the picture: with the cell's top at -20 and the part's
            // top at 40, the first row read is 60.
            const int cellY = part.top() + y - cell.top();
            const std::uint32_t* from = picture ? picture->Row(cellY) + (part.left() - cell.left()) : nullptr;
            auto* to = reinterpret_cast<std::uint32_t*>(dots.scanLine(y));
            for (int x = 0; x < part.width(); ++x) {
                const std::uint32_t pixel = from ? from[x] : colour;
                // The parity is taken from viewport coordinates, not from the part's own, so a
                // partial repaint continues the same dots. The exclusive or flips the three colour
                // bytes and leaves the top byte alone: 0xFFFFFFFF becomes 0xFF000000.
                to[x] = ((part.left() + x + part.top() + y) & 1) == 0 ? pixel ^ 0x00FFFFFFu : pixel;
            }
        }
        painter.drawImage(part.topLeft(), dots);
    }
}

void CombineGridView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The page sizes come from the viewport, so the ranges must be worked out again at its new
    // size.
    UpdateScrollBars();
}

void CombineGridView::scrollContentsBy(int, int)
{
    // Repaints everything instead of shifting the pixels, because the headers stand still and the
    // outline's dots are tied to viewport coordinates.
    viewport()->update();
}

void CombineGridView::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // A left press on a line starts a drag and is not reported. Other buttons skip this test
        // and reach OnMouseDown even on a line.
        dragging_ = SizingAt(at);
        if (dragging_.index > 0)
            return;
    }
    if (OnMouseDown)
        OnMouseDown(event->button(), at.x(), at.y());
}

void CombineGridView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // ColumnLeft and RowTop add up only the sizes before the dragged index, so the size being
    // changed does not enter its own calculation: a pointer at 300 over a column starting at 120
    // gives a width of 180.
    if (dragging_.index > 0) {
        // The line follows the pointer; the cell before it cannot get less than no size.
        if (dragging_.columns)
            combine_.SetColumnWidth(dragging_.index, Clamped(std::max<qint64>(0, at.x() - ColumnLeft(dragging_.index))));
        else
            combine_.SetRowHeight(dragging_.index, Clamped(std::max<qint64>(0, at.y() - RowTop(dragging_.index))));
        // The new size went to combine_ directly, so the scroll ranges and the painting must be
        // brought up to date here.
        GridChanged();
        return;
    }
    const Sizing sizing = SizingAt(at);
    if (sizing.index == 0)
        viewport()->setCursor(Qt::PointingHandCursor);
    else
        viewport()->setCursor(sizing.columns ? Qt::SplitHCursor : Qt::SplitVCursor);
}

void CombineGridView::mouseReleaseEvent(QMouseEvent* event)
{
    // Each move has already stored its size, so ending the drag leaves nothing to apply.
    if (event->button() == Qt::LeftButton)
        dragging_ = {};
}

void CombineGridView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        SetCurrentCell(col_ - 1, row_);
        return;
    case Qt::Key_Right:
        SetCurrentCell(col_ + 1, row_);
        return;
    case Qt::Key_Up:
        SetCurrentCell(col_, row_ - 1);
        return;
    case Qt::Key_Down:
        SetCurrentCell(col_, row_ + 1);
        return;
    case Qt::Key_Menu:
        // A key press has no pointer position, so the middle of the current cell is passed, in
        // viewport coordinates.
        if (OnContextKey)
            OnContextKey(CellRect(col_, row_).center());
        return;
    case Qt::Key_F10:
        // F10 without Shift, or with no callback set, goes on to the base class like other keys
        // not handled here.
        if ((event->modifiers() & Qt::ShiftModifier) && OnContextKey) {
            OnContextKey(CellRect(col_, row_).center());
            return;
        }
        break;
    default:
        break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}
