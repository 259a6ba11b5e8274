#pragma once
// The board's grid: equal cells in rows and columns with lines between them, drawn by its owner an
// exposed area at a time, with a current cell that follows left clicks and the arrow keys, marks for a
// drag or a block picked up from the keyboard, and scroll bars.

#include <QAbstractScrollArea>
#include <QColor>
#include <QPoint>
#include <functional>

class QTimer;

class GridPicture : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit GridPicture(QWidget* parent = nullptr);

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    int DefaultColWidth() const { return colWidth_; }
    int DefaultRowHeight() const { return rowHeight_; }
    int GridLineWidth() const { return lineWidth_; }
    QColor LineColor() const { return lineColor_; }
    QColor Color() const { return background_; }
    int Col() const { return col_; }
    int Row() const { return row_; }

    void SetColCount(int count);
    void SetRowCount(int count);
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);
    void SetGridLineWidth(int width);
    void SetLineColor(const QColor& color);
    void SetColor(const QColor& color);
    void SetCurrentCell(int col, int row);

    // The cell under a point of the viewport; false over the background outside every cell and for
    // every point beyond the viewport.
    bool MouseToCell(int x, int y, int& col, int& row) const;
    // Outlines drawn over the cells, so that they show on any picture (black and white dashes): the
    // picked cell and the cell a drag would swap it with. (-1, -1) marks nothing. While a drag with the
    // left button lasts, the grid keeps both itself: the pressed cell and the visible cell under the
    // pointer.
    void SetMarks(QPoint picked, QPoint target);
    QPoint PickedMark() const { return pickedMark_; }
    QPoint TargetMark() const { return targetMark_; }
    // How far from the viewport's edge a dragging pointer starts to scroll the board.
    static constexpr int AutoScrollMargin = 24;
    // Where a cell lies in the viewport.
    QRect CellRect(int col, int row) const;
    void InvalidateCell(int col, int row);
    void Invalidate();
    // Scrolls so that the current cell is in view.
    void ScrollToCurrent();

    // Events of the grid, in viewport coordinates. OnDrawArea draws everything of the grid (cells,
    // lines and the background beyond them) that lies in `content`, a rectangle of the grid's own
    // coordinates (cell (c, r) at c * (width + line), r * (height + line)), into `view`, the same
    // rectangle on the viewport; without it the grid shows its background. The grid draws the marks
    // and the current cell's focus frame over it.
    std::function<void(QPainter&, const QRect& view, const QRect& content)> OnDrawArea;
    std::function<void(Qt::MouseButton, int x, int y)> OnMouseDown;
    std::function<void(Qt::MouseButton, int x, int y)> OnMouseUp;
    std::function<void(int x, int y)> OnMouseMove;
    // The pointer left the grid's view.
    std::function<void()> OnMouseLeave;
    // A key pressed while the grid has the focus, before the grid's own keys (the arrows, Home and
    // End); returns whether it was handled.
    std::function<bool(int key, Qt::KeyboardModifiers)> OnKeyDown;
    // The current cell moved (by a click, a key or SetCurrentCell).
    std::function<void()> OnCurrentCellChanged;
    // The grid's size changed.
    std::function<void()> OnResize;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int PitchX() const { return colWidth_ + lineWidth_; }
    int PitchY() const { return rowHeight_ + lineWidth_; }
    qint64 ContentWidth() const { return qint64(colCount_) * PitchX(); }
    qint64 ContentHeight() const { return qint64(rowCount_) * PitchY(); }
    void UpdateScrollBars();
    void InvalidateMark(QPoint cell);
    void DrawMark(QPainter& painter, QPoint cell, int width, const QRect& visible);
    // While dragging: the target follows the pointer, and the board scrolls near the view's edge.
    void FollowDrag(QPoint pointer);
    void AutoScroll();

    int colCount_ = 5;
    int rowCount_ = 5;
    int colWidth_ = 64;
    int rowHeight_ = 24;
    int lineWidth_ = 1;
    QColor lineColor_{128, 128, 128};
    QColor background_{192, 220, 192};
    int col_ = 0;
    int row_ = 0;
    QPoint pickedMark_{-1, -1};
    QPoint targetMark_{-1, -1};
    bool dragging_ = false;
    QPoint dragPointer_;
    QTimer* autoScroll_;
};
