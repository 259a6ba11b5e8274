#pragma once
// Photographs are often stored the way the camera was held, with a note in their EXIF data of how
// they are to be turned and mirrored to be seen upright (the orientation, 1 to 8). The readers apply
// it, so that every picture arrives upright.

#include <cstddef>
#include <cstdint>

#include "ColourProfile.h"
#include "picture/Picture.h"

// The EXIF orientation: 1 upright, 2 mirrored left to right, 3 turned half way, 4 mirrored top to
// bottom, 5 mirrored along the falling diagonal, 6 to be turned a quarter clockwise, 7 mirrored
// along the rising diagonal, 8 to be turned a quarter anticlockwise.
constexpr int UprightOrientation = 1;

// The orientation held in an EXIF block (TIFF data, with or without the "Exif\0\0" that JPEG files put
// before it), read with libexif. A block without one, or one that cannot be parsed, or an orientation
// outside 1 to 8, gives 1: damaged EXIF data never keeps a picture from being read.
int ExifOrientation(const unsigned char* data, std::size_t size);

// Whether the orientation swaps the picture's width and height (5 to 8).
constexpr bool SwapsSides(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

// Where the pixels of one stored row go in the upright picture: pixel x of stored row y goes to
// upright pixel index Start(y) + x * step (indices count pixels from the upright picture's first).
class OrientedPlacement {
public:
    OrientedPlacement(int storedWidth, int storedHeight, int orientation);
    std::ptrdiff_t Start(int y) const { return rowStart_ + rowStep_ * y; }
    std::ptrdiff_t Step() const { return step_; }
    int UprightWidth() const { return uprightWidth_; }
    int UprightHeight() const { return uprightHeight_; }

private:
    int uprightWidth_;
    int uprightHeight_;
    std::ptrdiff_t rowStart_ = 0;
    std::ptrdiff_t rowStep_ = 0;
    std::ptrdiff_t step_ = 1;
};

// Places stored rows first to end - 1, held `stride` pixels apart from `rows` on, into the upright
// picture, converting their colours on the way when `colour` is given. Rows are taken a few at a
// time across, so that each upright row is written in runs. The rows given are `width` pixels of the
// stored rows from column `left` on (a rectangle of the stored picture: the whole rows by default).
void PlaceRows(const OrientedPlacement& placement, const std::uint32_t* rows, std::size_t stride, int first, int end,
               int width, std::uint32_t* upright, const SrgbConversion* colour, int left = 0);

// Where a rectangle of the stored picture lies in the upright picture.
PictureRect UprightRect(const OrientedPlacement& placement, PictureRect stored);

// The stored picture turned and mirrored upright.
Picture OrientPicture(const Picture& stored, int orientation);
