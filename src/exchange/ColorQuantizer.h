#pragma once
// Reduction of a picture to a palette of at most 256 colours, as a GIF needs.

#include <cstdint>
#include <vector>

#include "picture/Picture.h"

struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> palette;           // at most the number of colours asked for, at least 1
    std::vector<std::uint8_t> indices;  // one palette index per pixel, rows top to bottom
};

// A picture with no more than maxColors colours keeps them exactly. Any other picture is reduced by
// median cut over a histogram of 5 bits per channel, the palette refined by two rounds of k-means,
// and each pixel takes the nearest palette colour. No dithering. maxColors is 2 to 256.
IndexedPicture QuantizeColors(const Picture& picture, int maxColors = 256);
