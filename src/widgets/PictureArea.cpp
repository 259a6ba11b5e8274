/*
 * Paints the picture a widget holds and hands mouse events on to callbacks. Each new picture is
 * stored by the moving overload, which also tells the layout and asks for a repaint, and painting
 * then reads that stored picture. A callback left unset is skipped, and the event still reaches
 * the base class.
 */
#include "PictureArea.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>

#include "picture/QtPicture.h"

PictureArea::PictureArea(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends moves only while a button is held, and OnMouseMove would hear
    // nothing of plain hovering.
    setMouseTracking(true);
}

void PictureArea::SetPicture(const Picture& picture)
{
    SetPicture(Picture(picture));
}

void PictureArea::SetPicture(Picture&& picture)
{
    picture_ = std::move(picture);
    // The size hint is the picture's size, so the layout has to ask for it again. The repaint is
    // asked for separately, since a new picture of the same size changes no geometry.
    updateGeometry();
    update();
}

void PictureArea::SetStretched(bool stretched)
{
    stretched_ = stretched;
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
    if (stretched_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(rect(), ImageOf(picture_, {0, 0, picture_.Width(), picture_.Height()}));
        return;
    }
    // Only what is both exposed and covered by the picture is drawn: with a 100 by 80 picture and
    // a 50 by 50 exposure at (90, 70), that is 10 by 10 pixels at (90, 70).
    const QRect exposed = event->rect() & QRect(0, 0, picture_.Width(), picture_.Height());
    if (!exposed.isEmpty())
        painter.drawImage(exposed.topLeft(), ImageOf(picture_, {exposed.x(), exposed.y(), exposed.width(), exposed.height()}));
}

void PictureArea::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown) {
        const QPoint at = event->position().toPoint();
        OnMouseDown(event->button(), at.x(), at.y());
    }
    QWidget::mousePressEvent(event);
}

void PictureArea::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove) {
        const QPoint at = event->position().toPoint();
        OnMouseMove(at.x(), at.y());
    }
    QWidget::mouseMoveEvent(event);
}

void PictureArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (OnMouseUp) {
        const QPoint at = event->position().toPoint();
        OnMouseUp(event->button(), at.x(), at.y());
    }
    QWidget::mouseReleaseEvent(event);
}

QScrollArea* ScrollingPictureArea(PictureArea* area, QWidget* parent)
{
    auto* scroller = new QScrollArea(parent);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    // Never below its size hint, the picture's size; as large as the view beyond that.
    area->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // The scroll area takes ownership of the picture area here and deletes it with itself.
    scroller->setWidget(area);
    return scroller;
}
