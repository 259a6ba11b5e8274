#pragma once
// Where a window kept from an earlier run goes among the screens there are now: a screen may have gone
// or become smaller since, and a window must neither open off every screen nor larger than its screen.

#include <vector>

#include "picture/Picture.h"

// Windows and screens are rectangles in pixels of the desktop, as PictureRect holds them.
using ScreenRect = PictureRect;

// The window's rectangle moved and shrunk as little as needed to lie inside one screen's free area:
// the one it overlaps most, or `primary` (an index into `screens`) when it overlaps none. Screens
// without area are passed over; with no screen at all the window stays as it is. A window never
// becomes smaller than 1 x 1 pixels.
ScreenRect PlaceOnScreens(ScreenRect window, const std::vector<ScreenRect>& screens, int primary);
