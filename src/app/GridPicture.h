#pragma once
// The board's grid: equal cells in rows and columns with lines between them, drawn by its owner one
// cell at a time, with a current cell that follows left clicks and the arrow keys, and scroll bars.

#include <QAbstractScrollArea>
#include <QColor>
#include <functional>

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

    // The cell under a point of the viewport; false over the background outside every cell.
    bool MouseToCell(int x, int y, int& col, int& row) const;
    // Where a cell lies in the viewport.
    QRect CellRect(int col, int row) const;
    void InvalidateCell(int col, int row);
    void Invalidate();

    // Events of the grid, in viewport coordinates. OnDrawCell draws inside the cell's rectangle only:
    // the grid sets no clip for it, to keep painting a large board cheap.
    std::function<void(QPainter&, int col, int row, const QRect&)> OnDrawCell;
    std::function<void(Qt::MouseButton, int x, int y)> OnMouseDown;
    std::function<void(Qt::MouseButton, int x, int y)> OnMouseUp;
    std::function<void(int x, int y)> OnMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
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
    void ScrollToCurrent();

    int colCount_ = 5;
    int rowCount_ = 5;
    int colWidth_ = 64;
    int rowHeight_ = 24;
    int lineWidth_ = 1;
    QColor lineColor_{128, 128, 128};
    QColor background_{192, 220, 192};
    int col_ = 0;
    int row_ = 0;
};
