#pragma once
// What every reader promises for any bytes: a PictureFileError, or a picture whose every pixel has
// its fourth byte set. Anything else (another exception, a crash, a sanitizer report) is a finding.

#include <cstdlib>

#include "picture/Picture.h"

inline void CheckDecodedPicture(const Picture& picture)
{
    for (std::size_t i = 0; i < picture.PixelCount(); ++i)
        if ((picture.Pixels()[i] >> 24) != 0xFF)
            std::abort();
}
