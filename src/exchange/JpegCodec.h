#pragma once
// JPEG through libjpeg-turbo: full size, accurate inverse DCT, smooth upsampling.

#include <cstddef>
#include <string>

#include "picture/Picture.h"

// Decodes a whole JPEG held in memory. `name` names the source in error messages.
// Throws PictureFileError when the bytes are not a JPEG it can read.
Picture DecodeJpeg(const unsigned char* data, std::size_t size, const std::string& name);
