#pragma once
// The overlay window's drawing: a second picture, the overlay, turned counter-clockwise by whole
// degrees about its centre pixel, moved, mixed with the picture beneath by a percentage and keyed on
// one colour; and the square canvas on which the board's picture can be turned by any angle.
//
// The arithmetic counts columns from the left and rows from the bottom (row 0 is the bottom row of
// a picture). For every target pixel (j, i) of a window the size of the target, shifted by the
// offset, with dx = j - (Wt div 2) and dy = i - (Ht div 2):
//
//     u = trunc(dx × cos + dy × sin),   v = trunc(dy × cos - dx × sin)
//     source pixel (Wo div 2 + u, Ho div 2 + v)  ->  target pixel (X + j, Y + i)
//
// where the radians are (angle × pi) / 180 in extended precision rounded to double, sine and cosine
// and both sums are taken in extended precision (long double), and the cosine is exactly 0 at ±90,
// the sine exactly 0 at ±180. A pair outside either picture is skipped, as is a source pixel of the
// key colour when keying is on. Blue, green and red of a reached target pixel become
// ((100 - blend) × overlay + blend × base) div 100; its fourth byte becomes 0xFF. With blend 100
// the target is left as it is.
//
// The result is the same, pixel for pixel, as that definition evaluated directly in long double:
// the products with dx and with dy are each worked out once per column and once per row, as
// defined, and added in 32.32 fixed point; a sum that comes within 2^-30 of a whole number, where
// the fixed point's rounding could matter, is evaluated as defined. Exact quarter and half turns
// read whole rows or columns of the overlay without any arithmetic.
//
// Errors: an angle outside -180 to 180 or a blend outside 0 to 100 raises std::invalid_argument (the
// window's controls keep both in range, so only a programming error can cause it); the canvas raises
// PictureSizeError when it would be too large.

#include <cstdint>

#include "picture/Picture.h"

struct OverlaySettings {
    int x = 0;      // the overlay's centre right of the target's centre, in pixels
    int y = 0;      // the overlay's centre above the target's centre, in pixels (up is positive)
    int blend = 0;  // the base's weight in percent: 0 shows the overlay, 100 leaves the base
    int angle = 0;  // degrees counter-clockwise, -180 to 180
    bool keyOn = false;
    std::uint32_t keyColor = 0;  // in the pixel layout; red, green and blue count, the fourth byte not
};

// Draws the overlay into the target in place; the target holds the base when it is called. The
// overlay may be the target itself.
void BlendRotatedOverlay(const Picture& overlay, Picture& target, const OverlaySettings& settings);

// One redraw of the overlay window: result := a copy of the base (reusing the result's memory),
// then the overlay drawn into it.
void RedrawOverlay(const Picture& base, const Picture& overlay, const OverlaySettings& settings, Picture& result);

// The side of the square canvas that holds a width x height picture turned by any angle:
// trunc(sqrt(width² + height²)) + 1.
std::int64_t RotationCanvasSide(int width, int height);

// The square canvas for turning a width x height picture: RotationCanvasSide pixels square, filled
// with `colour` except its rightmost column and bottom row, which stay white.
Picture PictureRotationCanvas(int width, int height, std::uint32_t colour);
