#pragma once
// Pictures have no transparency: readers of formats that carry it lay each pixel on white, as the
// GIF reader shows a transparent colour as white.

#include <cstddef>
#include <cstdint>

// Pixels with blue, green, red and alpha in bytes 0 to 3 become opaque: each colour channel is mixed
// with white in proportion to the pixel's transparency, rounded to the nearest value.
inline void LayOnWhite(std::uint32_t* pixels, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t p = pixels[i];
        const std::uint32_t alpha = p >> 24;
        if (alpha == 255)
            continue;
        std::uint32_t mixed = 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8) {
            const std::uint32_t colour = (p >> shift) & 0xFF;
            mixed |= ((colour * alpha + 255 * (255 - alpha) + 127) / 255) << shift;
        }
        pixels[i] = mixed;
    }
}
