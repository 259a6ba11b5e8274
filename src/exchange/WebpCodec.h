#pragma once
// WebP through libwebp: lossy and lossless pictures, with or without alpha, and the first frame of an
// animation on its canvas (as the GIF reader takes the first frame). Transparency is laid on white,
// as GIF transparency is. The EXIF orientation is applied and an ICC profile converted to sRGB.
// There is no WebP writer.

#include <cstddef>
#include <string>

#include "picture/Picture.h"

// Decodes a whole WebP file held in memory. `name` names the source in error messages.
// Throws PictureFileError when the bytes are not a WebP picture it can read.
Picture DecodeWebp(const unsigned char* data, std::size_t size, const std::string& name);
