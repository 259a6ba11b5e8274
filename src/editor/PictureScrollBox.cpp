/*
 * Shows a picture through a viewport offset by the two scroll bars and passes mouse events on
 * through callbacks. The scroll values tie it together: painting subtracts them to place the
 * picture, and mouse handling adds them to get picture coordinates. A press fixes which
 * coordinates are reported until the last button is released.
 */
#include "PictureScrollBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <algorithm>

#include "picture/QtPicture.h"

PictureScrollBox::PictureScrollBox(QWidget* parent) : QAbstractScrollArea(parent)
{
    viewport()->setMouseTracking(true);
    // Qt does not clear the viewport before painting, so paintEvent has to fill all of the exposed
    // area itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setTracking(true);
    verticalScrollBar()->setTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    UpdateRanges();
}

void PictureScrollBox::SetPicture(const Picture* picture)
{
    picture_ = picture;
    UpdateRanges();
    viewport()->update();
}

int PictureScrollBox::ScrollX() const
{
    return horizontalScrollBar()->value();
}

int PictureScrollBox::ScrollY() const
{
    return verticalScrollBar()->value();
}

void PictureScrollBox::SetScroll(int x, int y)
{
    // A scroll bar clamps the value to its range, so the range for the picture has to be set
    // first.
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
}

void PictureScrollBox::UpdateRanges()
{
    const int width = std::max(MinimumRange, picture_ ? picture_->Width() : 0);
    const int height = std::max(MinimumRange, picture_ ? picture_->Height() : 0);
    const QSize view = viewport()->size();
    // A 1000 pixel wide picture in an 800 pixel view counts as 7000, giving a range of 0 to 6200.
    horizontalScrollBar()->setRange(0, std::max(width - view.width(), 0));
    horizontalScrollBar()->setPageStep(std::max(view.width(), 1));
    horizontalScrollBar()->setSingleStep(16);
    verticalScrollBar()->setRange(0, std::max(height - view.height(), 0));
    verticalScrollBar()->setPageStep(std::max(view.height(), 1));
    verticalScrollBar()->setSingleStep(16);
}

bool PictureScrollBox::OverPicture(QPoint visible) const
{
    if (!picture_)
        return false;
    const QPoint p = visible + QPoint(ScrollX(), ScrollY());
    return p.x() >= 0 && p.y() >= 0 && p.x() < picture_->Width() && p.y() < picture_->Height();
}

QPoint PictureScrollBox::Reported(QPoint visible) const
{
    const bool picture = pressed_ ? pressedOverPicture_ : OverPicture(visible);
    return picture ? visible + QPoint(ScrollX(), ScrollY()) : visible;
}

void PictureScrollBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect exposed = event->rect();
    QRect pictureArea;
    if (picture_ && !picture_->IsEmpty()) {
        pictureArea = QRect(-ScrollX(), -ScrollY(), picture_->Width(), picture_->Height());
        const QRect visible = pictureArea.intersected(exposed);
        if (!visible.isEmpty()) {
            // Scrolled right by 100, view column 20 shows picture column 120.
            const QRect source = visible.translated(ScrollX(), ScrollY());
            painter.drawImage(visible.topLeft(),
                              ImageOf(*picture_, {source.x(), source.y(), source.width(), source.height()}));
        }
    }
    // Without a picture pictureArea is empty, so the whole exposed area gets the window colour.
    for (const QRect& r : QRegion(exposed).subtracted(QRegion(pictureArea)))
        painter.fillRect(r, palette().color(QPalette::Window));
    if (OnPaintOver)
        OnPaintOver(painter);
}

void PictureScrollBox::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateRanges();
}

void PictureScrollBox::scrollContentsBy(int, int)
{
    viewport()->update();
}

void PictureScrollBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint visible = event->position().toPoint();
    // A second button pressed during a drag must not change the drag's coordinates.
    if (!pressed_)
        pressedOverPicture_ = OverPicture(visible);
    const QPoint p = Reported(visible);
    pressed_ = true;
    if (OnMouseDown)
        OnMouseDown(event->button(), p.x(), p.y());
}

void PictureScrollBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint visible = event->position().toPoint();
    viewport()->setCursor(OverPicture(visible) ? Qt::CrossCursor : Qt::ArrowCursor);
    const QPoint p = Reported(visible);
    if (OnMouseMove)
        OnMouseMove(event->buttons(), p.x(), p.y());
}

void PictureScrollBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Converted before pressed_ is cleared, so the release is reported in the same coordinates as
    // the drag.
    const QPoint p = Reported(event->position().toPoint());
    // On release, buttons() no longer holds the released button, so this is true only for the last
    // one.
    if (event->buttons() == Qt::NoButton)
        pressed_ = false;
    if (OnMouseUp)
        OnMouseUp(event->button(), p.x(), p.y());
}
