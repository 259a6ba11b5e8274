#pragma once

#include "picture/Picture.h"

// An empty grid the size of a picture plus one pixel each way: white, with black lines 2 pixels wide
// (each covering its own row or column and the one before it) dividing it into the given rows and
// columns, and a line along the bottom edge.
Picture DrawBlankGrid(int pictureWidth, int pictureHeight, int rows, int columns);
