#pragma once
// A picture shown at its own size from the top-left corner, over the window's colour, without
// scrolling. Mouse movements over the area are reported in its own coordinates, which are the
// picture's.

#include <QWidget>
#include <functional>

#include "picture/Picture.h"

class PictureArea : public QWidget {
    Q_OBJECT
public:
    explicit PictureArea(QWidget* parent = nullptr);

    // The picture shown, a copy of the caller's.
    void SetPicture(const Picture& picture);
    const Picture& ShownPicture() const { return picture_; }

    std::function<void(int x, int y)> OnMouseMove;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Picture picture_;
};
