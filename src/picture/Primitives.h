#pragma once
// Pixel primitives over Picture. Every rectangle is clipped to both pictures; nothing outside them
// is read or written.

#include <cstddef>
#include <cstdint>

#include "Picture.h"

// Rows of 32-bit pixels that another owner holds (a window system's buffer, say): the first pixel,
// the distance from one row to the next in pixels, and the size. The drawing primitives that take
// them clip to them as they clip to a picture.
struct PixelRows {
    std::uint32_t* first = nullptr;
    std::size_t stride = 0;
    int width = 0;
    int height = 0;
    std::uint32_t* Row(int y) const { return first + std::size_t(y) * stride; }
};

inline PixelRows RowsOf(Picture& picture)
{
    return {picture.Pixels(), std::size_t(picture.Width()), picture.Width(), picture.Height()};
}

// Copies the source rectangle to (destLeft, destTop) of dest.
void CopyRect(const Picture& source, PictureRect sourceRect, Picture& dest, int destLeft, int destTop);
// The same into rows that do not overlap the source.
void CopyRect(const Picture& source, PictureRect sourceRect, const PixelRows& dest, int destLeft, int destTop);

// Copies the source rectangle to (destLeft, destTop) of dest turned by `angle` as RotateBitmapByQuarters
// turns a picture (quarter turns exchange width and height), without a picture in between. Only the
// part of the rectangle that lies in the source is copied, to where it lands in the turned block.
void CopyRectTurned(const Picture& source, PictureRect sourceRect, Picture& dest, int destLeft, int destTop,
                    int angle);
// The same into rows that do not overlap the source.
void CopyRectTurned(const Picture& source, PictureRect sourceRect, const PixelRows& dest, int destLeft, int destTop,
                    int angle);

// Asks the processor to bring the start of a rectangle into the cache ahead of its use (to be read or
// written). Changes nothing; a hint for loops that jump between small rectangles, as the cells of a
// board do.
void PrefetchRect(const Picture& picture, PictureRect rect);

// Copies the source rectangle into the destination rectangle, repeating or dropping whole rows and
// columns (nearest pixel, never blended).
void StretchRect(const Picture& source, PictureRect sourceRect, Picture& dest, PictureRect destRect);

void FillRect(Picture& dest, PictureRect rect, std::uint32_t pixel);
void FillRect(const PixelRows& dest, PictureRect rect, std::uint32_t pixel);

// One-pixel lines covering the start point and every pixel up to, but not including, the end.
void DrawHorizontalLine(Picture& dest, int fromX, int toX, int y, std::uint32_t pixel);
void DrawVerticalLine(Picture& dest, int x, int fromY, int toY, std::uint32_t pixel);

// Turns the picture in place by a multiple of a quarter turn, as seen on screen:
//   90: counter-clockwise, 180 or -180: half turn, 270 or -90: clockwise, 0: nothing.
// Width and height are exchanged for quarter turns. Other angles leave the picture as it is.
void RotateBitmapByQuarters(int angle, Picture& picture);
