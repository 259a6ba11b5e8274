#pragma once
// Windows bitmaps: our own reader and writer.
//
// The reader takes the 12-byte core header (OS/2 1.x), the OS/2 2.x header (16 to 64 bytes) and the
// info headers of 40, 52, 56, 108 and 124 bytes; 1, 2, 4 and 8 bits per pixel with a palette, 16 and
// 32 with bit fields, 24; run-length coding of 4, 8 and 24 bits; rows stored bottom-up or top-down.
// Every size, offset and count is checked against the bytes present before anything is allocated.
// Alpha channels are ignored: pictures have no transparency. Pixels that a run-length bitmap skips
// are black; pixels that its rows carry beyond the right edge are dropped.

#include <cstddef>
#include <string>
#include <vector>

#include "picture/Picture.h"

// Decodes a whole bitmap held in memory. `name` names the file in error messages.
// Throws PictureFileError when the bytes are not a bitmap it can read.
Picture DecodeBmp(const unsigned char* data, std::size_t size, const std::string& name);
// The same into a picture whose memory is reused when it is large enough.
void DecodeBmpInto(const unsigned char* data, std::size_t size, const std::string& name, Picture& picture);

// An uncompressed bitmap with a 40-byte info header, rows bottom-up: 24 bits per pixel, or 32 with
// the fourth byte set to 0xFF. Throws PictureFileError (naming `name`) for an empty picture.
std::vector<unsigned char> EncodeBmp(const Picture& picture, int bitsPerPixel, const std::string& name);
void EncodeBmpInto(const Picture& picture, int bitsPerPixel, const std::string& name,
                   std::vector<unsigned char>& bytes);
