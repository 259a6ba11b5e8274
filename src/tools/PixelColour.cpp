/*
 * Turns one pixel into caption text, testing the bounds first so that Pixel is only asked for
 * points inside.
 */
#include "PixelColour.h"

#include <cstdio>

std::string PixelColourHex(const Picture& picture, int x, int y)
{
    if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height())
        return "FFFFFFFF";
    const Rgb colour = RgbOf(picture.Pixel(x, y));
    char text[9];
    std::snprintf(text, sizeof text, "00%02X%02X%02X", colour.blue, colour.green, colour.red);
    return text;
}
