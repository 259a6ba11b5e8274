#pragma once

#include <cstdint>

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

// A pixel that names its own position: column in the upper 12 bits, row in the lower 12 (pictures
// up to 4096 pixels each way).
inline std::uint32_t Traced(int x, int y)
{
    return 0xFF000000u | (std::uint32_t(x) << 12) | std::uint32_t(y);
}

inline Picture Traceable(int width, int height)
{
    Picture p = Picture::Uninitialized(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.SetPixel(x, y, Traced(x, y));
    return p;
}
