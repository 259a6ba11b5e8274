#pragma once
// HEIC and AVIF through libheif (HEVC through libde265, AV1 through dav1d or aom): the primary
// picture of the file, turned and mirrored as its transform properties say, and with its colour
// profile (an ICC profile, or the primaries and tone curve of an nclx box) converted to sRGB. Pictures
// of more than 8 bits per sample are reduced to 8 bits; transparency is laid on white. Read only.
// The tiles of a picture are decoded on two threads at most, and only once the memory that decoding
// takes has been found to be there: the decoders cannot say that they ran out of it. An image sequence
// (an animation) is read as the still picture that it carries beside its frames; one that libheif
// cannot read so is refused as an image sequence.

#include <cstddef>
#include <string>

#include "picture/Picture.h"

// Decodes a whole HEIF file (.heic, .heif) held in memory. `name` names the source in error messages.
// Throws PictureFileError when the bytes are not a picture it can read.
Picture DecodeHeif(const unsigned char* data, std::size_t size, const std::string& name);

// The same for AVIF files (.avif), whose refusals call them so.
Picture DecodeAvif(const unsigned char* data, std::size_t size, const std::string& name);

// The smallest thumbnail the file carries whose longer side has at least leastSide pixels, upright and
// in sRGB; the primary picture when it carries none so large.
Picture DecodeHeifThumbnail(const unsigned char* data, std::size_t size, const std::string& name, int leastSide);
