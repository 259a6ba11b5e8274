#pragma once
// The colour of one pixel written as the original-picture window's caption shows it.

#include <string>

#include "picture/Picture.h"

// Exactly 8 upper-case hexadecimal digits: 00, then blue, green and red, two digits each
// ("000000FF" for pure red). A point outside the picture has no colour and reads "FFFFFFFF".
std::string PixelColourHex(const Picture& picture, int x, int y);
