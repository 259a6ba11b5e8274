#include "QtPicture.h"

#include <cstring>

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
    return QImage(reinterpret_cast<const uchar*>(first), area.width, area.height,
                  qsizetype(picture.Width()) * 4, QImage::Format_RGB32);
}

Picture PictureFromImage(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    Picture picture = Picture::Uninitialized(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(picture.Row(y), rgb.constScanLine(y), std::size_t(rgb.width()) * 4);
    return picture;
}

QImage ImageCopyOf(const Picture& picture)
{
    if (picture.IsEmpty())
        return {};
    return ImageOf(picture, {0, 0, picture.Width(), picture.Height()}).copy();
}
