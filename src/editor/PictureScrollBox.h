#pragma once
// A picture at full size in a scrolling area. The scroll range is at least 7000 pixels each way, and
// the picture's own size where it is larger. Mouse positions over the picture are reported in picture
// coordinates, elsewhere in visible coordinates; a drag keeps the coordinates of the place it began.

#include <QAbstractScrollArea>
#include <functional>

#include "picture/Picture.h"

class PictureScrollBox : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int MinimumRange = 7000;

    explicit PictureScrollBox(QWidget* parent = nullptr);

    // The picture shown; not owned. Call again whenever its size or pixels change.
    void SetPicture(const Picture* picture);
    int ScrollX() const;
    int ScrollY() const;
    void SetScroll(int x, int y);
    // Picture coordinates to visible coordinates.
    QPoint Visible(QPoint picturePoint) const { return picturePoint - QPoint(ScrollX(), ScrollY()); }

    std::function<void(Qt::MouseButton, int x, int y)> OnMouseDown;
    std::function<void(Qt::MouseButtons, int x, int y)> OnMouseMove;
    std::function<void(Qt::MouseButton, int x, int y)> OnMouseUp;
    // Draws over the picture, in visible coordinates (the selection rectangle, the text box).
    std::function<void(QPainter&)> OnPaintOver;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool OverPicture(QPoint visible) const;
    QPoint Reported(QPoint visible) const;
    void UpdateRanges();

    const Picture* picture_ = nullptr;
    bool pressedOverPicture_ = false;
    bool pressed_ = false;
};
