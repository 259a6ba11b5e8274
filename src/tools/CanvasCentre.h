#pragma once
// A picture placed in the middle of a larger white canvas.

#include <optional>

#include "picture/Picture.h"

// A white canvas of canvasWidth x canvasHeight pixels with the picture drawn pixel for pixel at
// ((canvasWidth - width) div 2, (canvasHeight - height) div 2): an odd extra column goes to the right,
// an odd extra row to the bottom. Nothing when the canvas is narrower or lower than the picture.
std::optional<Picture> CentreInCanvas(const Picture& picture, int canvasWidth, int canvasHeight);
