#include "BoardView.h"

#include <QPaintEngine>
#include <QPainter>
#include <cmath>
#include <optional>

#include "picture/QtPicture.h"

namespace {

// The pixel rows the painter writes to for `view`, when it paints straight into an image of 32-bit
// pixels (the window's back buffer, say) at one device pixel per pixel: the board can then be
// assembled in place. Nothing otherwise.
std::optional<PixelRows> RowsUnderPainter(QPainter& painter, const QRect& view)
{
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return std::nullopt;
    auto* image = static_cast<QImage*>(engine->paintDevice());
    const QImage::Format format = image->format();
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied &&
         format != QImage::Format_ARGB32) ||
        image->devicePixelRatio() != 1.0 || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate || transform.dx() != std::floor(transform.dx()) ||
        transform.dy() != std::floor(transform.dy()))
        return std::nullopt;
    const QRect onImage = view.translated(int(transform.dx()), int(transform.dy()));
    if (!image->rect().contains(onImage) || image->bytesPerLine() % 4 != 0)
        return std::nullopt;
    auto* first = reinterpret_cast<std::uint32_t*>(image->scanLine(onImage.top())) + onImage.left();
    return PixelRows{first, std::size_t(image->bytesPerLine() / 4), onImage.width(), onImage.height()};
}

}  // namespace

void BoardView::Draw(BoardModel& board, QPainter& painter, const QRect& view, const QRect& content,
                     const BoardViewLook& look)
{
    const PictureRect area{content.left(), content.top(), content.width(), content.height()};
    if (const std::optional<PixelRows> rows = RowsUnderPainter(painter, view)) {
        // Straight into the back buffer: one pass over the exposed pixels.
        ComposeBoardView(board, *rows, area, look);
        return;
    }
    ComposeBoardView(board, viewPicture_, area, look);
    painter.drawImage(view.topLeft(), ImageOf(viewPicture_));
}
