#pragma once
// A Picture and a QImage over the same pixels, without copying.

#include <QColor>
#include <QImage>

#include "Picture.h"

// A QImage (Format_RGB32) that paints straight into the picture's pixels. It must not outlive them,
// and the picture must not be resized while it is in use.
QImage ImageOf(Picture& picture);
// A read-only view of part of a picture, for drawing it on screen.
QImage ImageOf(const Picture& picture, PictureRect area);

// A copy of any image at 32 bits per pixel; pixels with transparency are laid on white.
Picture PictureFromImage(const QImage& image);
// A colour as a pixel of a picture.
inline std::uint32_t PixelOfColor(const QColor& colour)
{
    return PixelOf(Rgb{std::uint8_t(colour.red()), std::uint8_t(colour.green()), std::uint8_t(colour.blue())});
}

// A copy of the picture as an image that owns its pixels (for the clipboard).
QImage ImageCopyOf(const Picture& picture);
