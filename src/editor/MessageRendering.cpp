#include "MessageRendering.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPalette>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>
#include <memory>
#include <stdexcept>
#include <string>

#include "picture/QtPicture.h"

namespace {

// A length in pixels to twips and back, as the render rectangle is given: truncating on the way
// in, to the nearest pixel on the way out.
int ThroughTwips(int pixels, int pixelsPerInch)
{
    const qint64 twips = qint64(pixels) * 1440 / pixelsPerInch;
    return int((twips * pixelsPerInch + 720) / 1440);
}

// The copy that is laid out for the picture. A copy keeps only the resources that were added to
// the document; pictures that the editor supplied on request are fetched from the original.
std::unique_ptr<QTextDocument> LayoutCopy(const QTextDocument& message)
{
    std::unique_ptr<QTextDocument> copy(message.clone());
    for (QTextBlock block = message.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QUrl name(format.toImageFormat().name());
            const QVariant picture = message.resource(QTextDocument::ImageResource, name);
            if (picture.isValid())
                copy->addResource(QTextDocument::ImageResource, name, picture);
        }
    // The colour behind the message is the picture's.
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    frame.clearBackground();
    copy->rootFrame()->setFrameFormat(frame);
    return copy;
}

}  // namespace

void RenderMessage(const QTextDocument& message, Picture& picture, int pixelsPerInch)
{
    if (pixelsPerInch < 1)
        throw std::invalid_argument("A message is rendered at 1 pixel per inch or more, not " +
                                    std::to_string(pixelsPerInch) + ".");
    if (picture.IsEmpty())
        return;
    const int width = ThroughTwips(picture.Width(), pixelsPerInch);
    const int height = ThroughTwips(picture.Height(), pixelsPerInch);

    // The picture's own pixels, at the editor's resolution so that point sizes come out as on screen.
    QImage surface = ImageOf(picture);
    const int dotsPerMeter = qRound(pixelsPerInch / 0.0254);
    surface.setDotsPerMeterX(dotsPerMeter);
    surface.setDotsPerMeterY(dotsPerMeter);  // fonts take their pixel size from the vertical resolution

    const std::unique_ptr<QTextDocument> copy = LayoutCopy(message);
    copy->documentLayout()->setPaintDevice(&surface);
    copy->setTextWidth(width);

    QPainter painter(&surface);
    painter.setBackgroundMode(Qt::TransparentMode);
    const QRect rectangle(0, 0, width, height);
    painter.setClipRect(rectangle);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = rectangle;
    context.palette.setColor(QPalette::Text, Qt::black);
    copy->documentLayout()->draw(&painter, context);
}

Picture MessagePicture(const QTextDocument& message, int width, int height, const QColor& background,
                       int pixelsPerInch)
{
    Picture picture = Picture::Uninitialized(width, height);
    std::fill_n(picture.Pixels(), picture.PixelCount(), PixelOfColor(background));
    RenderMessage(message, picture, pixelsPerInch);
    return picture;
}
