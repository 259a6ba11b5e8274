#pragma once
// GIF through giflib. The reader takes the first frame only and places it on the GIF's logical
// screen; the writer writes one frame of at most 256 colours.
//
// Turning a frame into a picture: the picture has the size of the logical screen, enlarged where the
// first frame reaches beyond it. The frame is drawn at its position (interlaced rows in their
// proper order); the transparent colour of the frame's graphic control, and every part of the screen
// that the frame does not cover, are white. A first frame that lies wholly outside the screen gives
// the screen alone, white.

#include <cstddef>
#include <string>
#include <vector>

#include "picture/Picture.h"

// Throws PictureFileError (naming `name`) when the bytes are not a GIF it can read.
Picture DecodeGif(const unsigned char* data, std::size_t size, const std::string& name);

// A GIF87a file with one frame covering the whole picture, colours reduced by QuantizeColors.
// Throws PictureFileError for an empty picture or one larger than 65535 pixels either way.
std::vector<unsigned char> EncodeGif(const Picture& picture, const std::string& name);
