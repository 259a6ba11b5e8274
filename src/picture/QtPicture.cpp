/*
 * Lends a picture's own pixels to Qt as a QImage, or copies pixels across when each side must own
 * its own. The views hold no pixels, so painting on the writable one changes the picture at once.
 * The copy handed out is such a view, duplicated.
 */
#include "QtPicture.h"

#include <cstring>

#include "exchange/Transparency.h"

QImage ImageOf(Picture& picture)
{
    return QImage(reinterpret_cast<uchar*>(picture.Pixels()), picture.Width(), picture.Height(),
                  qsizetype(picture.Width()) * 4, QImage::Format_RGB32);
}

QImage ImageOf(const Picture& picture, PictureRect area)
{
    if (area.width <= 0 || area.height <= 0)
        return {};
    const std::uint32_t* first = picture.Row(area.top) + area.left;
    // Lines step by the picture's width, not the area's: 10 pixels out of 100 still step 400
    // bytes. Nothing clips the area, so it must lie inside the picture.
    return QImage(reinterpret_cast<const uchar*>(first), area.width, area.height,
                  qsizetype(picture.Width()) * 4, QImage::Format_RGB32);
}

Picture PictureFromImage(const QImage& image)
{
    if (image.isNull())
        return {};
    // Pictures have no transparency: a picture that has it (one from the clipboard) is laid on white,
    // as the readers of picture files lay theirs.
    const bool transparent = image.hasAlphaChannel();
    const QImage::Format format = transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QImage rows = image.format() == format ? image : image.convertToFormat(format);
    Picture picture = Picture::Uninitialized(rows.width(), rows.height());
    // Row by row, because an image's lines may be longer than its width times 4 bytes.
    for (int y = 0; y < rows.height(); ++y)
        std::memcpy(picture.Row(y), rows.constScanLine(y), std::size_t(rows.width()) * 4);
    if (transparent)
        LayOnWhite(picture.Pixels(), picture.PixelCount());
    return picture;
}

QImage ImageCopyOf(const Picture& picture)
{
    if (picture.IsEmpty())
        return {};
    return ImageOf(picture, {0, 0, picture.Width(), picture.Height()}).copy();
}
