/*
 * Checks the text for a pixel's colour: two zeros, then blue, green and red in hex, or eight Fs
 * outside the picture, which an empty picture gives even at (0, 0).
 */
#include <gtest/gtest.h>

#include "tools/PixelColour.h"

TEST(PixelColour, EightUpperCaseDigitsOfBlueGreenRedOrFFFFFFFFOutside)
{
    Picture picture(3, 2);
    picture.SetPixel(0, 0, PixelOf({255, 0, 0}));
    picture.SetPixel(1, 0, PixelOf({0, 0, 255}));
    // Three different bytes reveal the order: 12, AB, 5C comes out as 005CAB12.
    picture.SetPixel(2, 0, PixelOf({0x12, 0xab, 0x5c}));
    picture.SetPixel(0, 1, PixelOf({0, 0, 0}));
    const struct {
        int x, y;
        const char* text;
    } cases[] = {
        {0, 0, "000000FF"},  {1, 0, "00FF0000"}, {2, 0, "005CAB12"}, {0, 1, "00000000"},
        {2, 1, "00FFFFFF"},  // white, but inside
        {3, 0, "FFFFFFFF"},  {0, 2, "FFFFFFFF"}, {-1, 0, "FFFFFFFF"}, {0, -1, "FFFFFFFF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PixelColourHex(picture, c.x, c.y), c.text) << c.x << ", " << c.y;
    EXPECT_EQ(PixelColourHex(Picture(), 0, 0), "FFFFFFFF");
}
