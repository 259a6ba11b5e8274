#pragma once
// The picture the board starts on, stored with the program.

#include "picture/Picture.h"

// The built-in picture, or an empty picture when the program was built without it or it is damaged.
Picture LoadBuiltInPicture();
