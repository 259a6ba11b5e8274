#pragma once
// The combination grid on screen: a fixed header column and row of 15 pixels, then the slots, each
// column and row as wide and high as the grid says, with one-pixel lines after every cell. Each slot
// shows its picture stretched nearest-pixel to the slot, or its colour. The lines between cells are
// dragged to resize columns and rows; a click on a slot makes it the current slot, which is marked.
//
// Painting draws the stretched pictures that ImageCombine keeps for the slots' sizes: after a slot
// was first shown, a repaint neither reads its file nor stretches its picture again.

#include <QAbstractScrollArea>
#include <QColor>
#include <functional>

class ImageCombine;

class CombineGridView : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int FixedSize = 15;  // the header column's width and the header row's height
    static constexpr int LineWidth = 1;

    CombineGridView(ImageCombine& combine, QWidget* parent = nullptr);

    // The colour of the lines, asked at every repaint (the board's grid-line colour).
    std::function<QColor()> LineColor;
    // The grid's own colour: the background beyond the last column and row.
    QColor Color() const { return color_; }
    void SetColor(const QColor& color);

    // The current slot, counted from 1 as the grid's cells are.
    int Col() const { return col_; }
    int Row() const { return row_; }
    void SetCurrentCell(int col, int row);

    // The cell under a viewport point: column and row 0 are the headers; false outside every cell.
    bool MouseToCell(int x, int y, int& col, int& row) const;
    // Where a cell lies in the viewport (slots as scrolled; the headers stay in place).
    QRect CellRect(int col, int row) const;

    // The number of slots or their sizes changed.
    void GridChanged();

    // A press on a cell that is not the start of a line drag, in viewport coordinates.
    std::function<void(Qt::MouseButton button, int x, int y)> OnMouseDown;
    // The context-menu key: the slot menu is asked for at this viewport point.
    std::function<void(QPoint at)> OnContextKey;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A grid line that a press would drag: the column (or row) whose right (or bottom) edge it is.
    struct Sizing {
        bool columns = false;
        int index = 0;  // 0: none
    };
    Sizing SizingAt(QPoint at) const;
    // The left edge of slot column `col` and the top edge of slot row `row`, in viewport coordinates;
    // col = columns + 1 (row = rows + 1) gives the edge after the last line.
    qint64 ColumnLeft(int col) const;
    qint64 RowTop(int row) const;
    void UpdateScrollBars();
    void ScrollToCurrent();
    void DrawSlot(QPainter& painter, int col, int row, const QRect& cell, const QRect& visible);
    void DrawCurrentOutline(QPainter& painter, const QRect& slotArea);

    ImageCombine& combine_;
    QColor color_{Qt::white};
    int col_ = 1;
    int row_ = 1;
    Sizing dragging_;
};
