#pragma once
// JPEG through libjpeg-turbo.
//
// Decoding: full size, accurate inverse DCT, smooth upsampling; greyscale, YCbCr and RGB files, and
// CMYK or YCCK files (including the inverted form that Adobe writes). A file that ends before its
// pixels do, or that has more scans than any real picture uses, is refused.
// Encoding: the library's default settings at quality 100, with its simple progressive scan script or
// as one sequential scan.

#include <cstddef>
#include <string>
#include <vector>

#include "picture/Picture.h"

// Decodes a whole JPEG held in memory. `name` names the source in error messages.
// Throws PictureFileError when the bytes are not a JPEG it can read.
Picture DecodeJpeg(const unsigned char* data, std::size_t size, const std::string& name);
// The same at a reduced size straight from the inverse DCT: 1/8, 1/4 or 1/2 of the picture, the
// smallest of them whose longer side still has at least leastSide pixels (the full size when none has;
// 0 asks for the full size). Upright and in sRGB as DecodeJpeg's.
Picture DecodeJpegReduced(const unsigned char* data, std::size_t size, const std::string& name, int leastSide);

enum class JpegScan { Progressive, Sequential };

// Throws PictureFileError (naming `name`) for an empty picture or one the library cannot encode.
std::vector<unsigned char> EncodeJpeg(const Picture& picture, JpegScan scan, const std::string& name);
