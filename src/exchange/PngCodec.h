#pragma once
// PNG through libpng.
//
// Decoding: every colour type and depth (1, 2, 4, 8 and 16 bits; grey, palette, colour, with or
// without alpha or a transparent colour), interlaced or not. 16-bit samples are rounded to 8 bits;
// an ICC profile (iCCP) is converted to sRGB and an EXIF orientation (eXIf) applied, the latter also
// when it comes after the pixels; gamma alone is not applied. Transparency is laid on white, as GIF transparency is:
// a fully transparent pixel is white, a half transparent one halfway between its colour and white.
// A file that ends before its pixels do, or whose checksums or compressed data are damaged, is
// refused; damaged ancillary chunks are skipped.
// Encoding: 8-bit colour without alpha, every pixel kept exactly.

#include <cstddef>
#include <string>
#include <vector>

#include "picture/Picture.h"

// zlib's compression level of the writer. Level 3 takes a third of the time of the default level 6,
// for files about a tenth larger on photographs (on the benchmark's noisy picture, none larger):
// saving a 24-megapixel picture then takes seconds instead of many.
constexpr int PngCompressionLevel = 3;

// Decodes a whole PNG held in memory. `name` names the source in error messages.
// Throws PictureFileError when the bytes are not a PNG it can read.
Picture DecodePng(const unsigned char* data, std::size_t size, const std::string& name);
// The same into a picture whose memory is reused when it is large enough.
void DecodePngInto(const unsigned char* data, std::size_t size, const std::string& name, Picture& picture);

// Throws PictureFileError (naming `name`) for an empty picture or one the library cannot encode.
std::vector<unsigned char> EncodePng(const Picture& picture, const std::string& name);
void EncodePngInto(const Picture& picture, const std::string& name, std::vector<unsigned char>& bytes);
