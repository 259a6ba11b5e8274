#pragma once
// Pictures for the benchmarks: photograph-like content (smooth gradients, edges and noise), made the
// same way in every run.

#include <cstring>

#include "picture/Picture.h"

inline Picture PhotoLikePicture(int width, int height)
{
    Picture p = Picture::Uninitialized(width, height);
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = p.Row(y);
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int n = int(noise >> 28) - 8;
            const int edge = ((x / 97 + y / 61) % 3) * 40;
            const int r = (x * 255 / width + edge + n) & 0xFF;
            const int g = (y * 255 / height + n) & 0xFF;
            const int b = ((x + y) * 255 / (width + height) + edge / 2 - n) & 0xFF;
            row[x] = 0xFF000000u | std::uint32_t(r << 16 | g << 8 | b);
        }
    }
    return p;
}

// One memcpy of a picture's bytes into a picture of the same size: the baseline of most figures.
inline void CopyPixels(const Picture& from, Picture& to)
{
    std::memcpy(to.Pixels(), from.Pixels(), from.ByteCount());
}
