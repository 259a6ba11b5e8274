/*
 * Holds a copy of the picture, whose size drives the size hint, and repaints only the exposed part
 * of it, unscaled.
 */
#include "PictureArea.h"

#include <QMouseEvent>
#include <QPainter>

#include "picture/QtPicture.h"

PictureArea::PictureArea(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt reports moves only while a mouse button is held.
    setMouseTracking(true);
}

void PictureArea::SetPicture(const Picture& picture)
{
    picture_ = picture;
    // The size hint changes with the picture, so the layout must ask for it again.
    updateGeometry();
    update();
}

QSize PictureArea::sizeHint() const
{
    return {picture_.Width(), picture_.Height()};
}

void PictureArea::paintEvent(QPaintEvent* event)
{
    if (picture_.IsEmpty())
        return;
    QPainter painter(this);
    // With a 100 x 100 picture, an exposed 50 x 50 at (90, 0) is cut to 10 x 50.
    const QRect exposed = event->rect() & QRect(0, 0, picture_.Width(), picture_.Height());
    if (!exposed.isEmpty())
        painter.drawImage(exposed.topLeft(), ImageOf(picture_, {exposed.x(), exposed.y(), exposed.width(), exposed.height()}));
}

void PictureArea::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove) {
        const QPoint at = event->position().toPoint();
        OnMouseMove(at.x(), at.y());
    }
    QWidget::mouseMoveEvent(event);
}
