#pragma once

#include "picture/Picture.h"

// A picture whose every pixel differs from its neighbours, so that positions and turns can be traced.
inline Picture Pattern(int width, int height)
{
    Picture p = Picture::Uninitialized(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.SetPixel(x, y, PixelOf({std::uint8_t(x), std::uint8_t(y), std::uint8_t(x ^ y)}));
    return p;
}
