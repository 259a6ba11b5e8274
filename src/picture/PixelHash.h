#pragma once
// A hash of a picture's pixels: the same photograph gives the same hash under any file name. Fast (a
// few bytes a cycle, 64 bits at a time over the packed rows), not cryptographic. Byte 3 of a pixel has
// no meaning and is left out; the size counts.

#include <cstdint>
#include <string>

#include "Picture.h"

std::uint64_t HashPixels(const Picture& picture);
// The hash in 16 lower-case hexadecimal digits, as the record of games keeps it.
std::string PixelHashText(const Picture& picture);
