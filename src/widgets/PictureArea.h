#pragma once
// A picture shown at its own size from the top-left corner over the window's colour, or stretched
// (nearest pixel) over the whole area. Presses, movements and releases of the mouse are reported in
// the area's own coordinates, which are the picture's when it is shown at its own size.

#include <QWidget>
#include <functional>

#include "picture/Picture.h"

class QScrollArea;

class PictureArea : public QWidget {
    Q_OBJECT
public:
    explicit PictureArea(QWidget* parent = nullptr);

    // The picture shown, a copy of the caller's.
    void SetPicture(const Picture& picture);
    void SetPicture(Picture&& picture);
    const Picture& ShownPicture() const { return picture_; }
    // The picture itself, for callers that change a part of it and then repaint that part.
    Picture& PictureToChange() { return picture_; }

    void SetStretched(bool stretched);
    bool IsStretched() const { return stretched_; }

    std::function<void(Qt::MouseButton button, int x, int y)> OnMouseDown;
    std::function<void(int x, int y)> OnMouseMove;
    std::function<void(Qt::MouseButton button, int x, int y)> OnMouseUp;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Picture picture_;
    bool stretched_ = false;
};

// A scroll area, without a frame, around a picture area that fills its view and never becomes smaller
// than its picture: a picture larger than the window scrolls, and the area's coordinates stay the
// picture's.
QScrollArea* ScrollingPictureArea(PictureArea* area, QWidget* parent);
