#pragma once
// The picture editor's zoom: enlargements repeat pixels, reductions average rectangular blocks of
// source pixels (a box filter). All sizes are whole pixels; divisions truncate.
//
// Sides of 0 pixels: a zoom or a wanted size that would make a side shorter than 1 pixel gives a
// side of 1 pixel instead, so every zoom of a non-empty picture gives a non-empty picture. An empty
// source gives an empty result. Nothing here changes the source.
//
// Reduced pixels carry the average of blue, green and red and 0xFF in the fourth byte, as every
// pixel of the program does.
//
// Errors: a result that cannot be made (an enlargement beyond Picture::MaxPixels, or a negative size
// asked of StretchPictureToSize) raises PictureSizeError (picture/Picture.h) with a sentence for the
// user, before anything is allocated; the source is left as it was. A percentage outside the range a
// function names raises std::invalid_argument, which no menu entry can cause. Short of memory,
// reductions do not fail: their sums are kept in 64 bits, so that even the largest picture reduced to
// one pixel gives its average.

#include <optional>

#include "picture/Picture.h"

// The box-average reduction of the source to percentage / 100 of its size: width × percentage div
// 100 by height × percentage div 100. Takes percentages from 1 to 100 (the menus pass 10 to 99).
Picture ShrinkBitmapByPercent(const Picture& source, int percentage);

// The box-average reduction of the source to the wanted size. A wanted side longer than the
// source's is cut down to the source's, so the result is never larger than the source.
Picture ShrinkBitmapToSize(const Picture& source, int wantedWidth, int wantedHeight);
// The same, in the target: it arrives with the wanted width and height and receives the reduced
// picture, in its own memory where that is large enough. Given the source itself, it changes nothing.
void ShrinkBitmapToSize(const Picture& source, Picture& target);

// The source stretched onto a picture of the given size, every target pixel repeating one source
// pixel (no smoothing). An empty source leaves the result white.
Picture StretchPictureToSize(const Picture& source, int width, int height);

// The fixed zoom of the "Zoom" menu: the new size is width × percentage div 100 by height ×
// percentage div 100; from 100% up the picture is stretched to it, below 100% it is reduced by
// ShrinkBitmapByPercent. Takes percentages from 1 up; 100% gives an unchanged copy.
Picture ZoomPicture(const Picture& source, int percentage);

// "Custom Zoom" with the percentage typed by the user: below 10 nothing happens (no value); from 10
// to 99 the picture is reduced by ShrinkBitmapByPercent; from 100 up it is stretched to the size of
// the window's client area, whatever the percentage and the picture's proportions.
std::optional<Picture> CustomZoomPicture(const Picture& source, int percentage, int clientWidth,
                                         int clientHeight);
