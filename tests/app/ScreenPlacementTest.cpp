/*
 * Runs PlaceOnScreens over a table of window rectangles, screen lists and primary screen indexes,
 * and compares each returned rectangle with the expected one, naming the failed case by its text.
 */
#include <gtest/gtest.h>

#include "desktop/ScreenPlacement.h"

namespace {

struct PlacementCase {
    const char* what;
    ScreenRect window;
    std::vector<ScreenRect> screens;
    int primary;
    ScreenRect placed;
};

// Two screens side by side, the right one smaller and lower, as a laptop beside a monitor.
const std::vector<ScreenRect> TwoScreens = {{0, 0, 1920, 1050}, {1920, 200, 1280, 770}};

TEST(PlaceOnScreens, KeepsTheWindowOnTheScreenItOverlapsMost)
{
    // In the case across both screens, the window spans x 1800 to 2400: 120 columns lie on the
    // left screen and 480 on the right, so its x becomes 1920. For the screen that has gone, the
    // primary's far corner decides: 1920 + 1280 - 600 = 2600 and 200 + 770 - 400 = 570. The far
    // out window has an area of 10^10, more than a 32-bit int holds.
    const PlacementCase cases[] = {
        {"inside a screen it stays", {100, 80, 600, 400}, TwoScreens, 0, {100, 80, 600, 400}},
        {"on the second screen it stays there", {2000, 300, 600, 400}, TwoScreens, 0, {2000, 300, 600, 400}},
        {"across both it goes onto the one it covers most", {1800, 300, 600, 400}, TwoScreens, 0,
         {1920, 300, 600, 400}},
        {"above the second screen's top it comes down", {2000, 0, 600, 400}, TwoScreens, 0, {2000, 200, 600, 400}},
        {"off the left edge it comes back", {-300, 100, 600, 400}, TwoScreens, 0, {0, 100, 600, 400}},
        {"on a screen that has gone it opens on the primary", {5000, 3000, 600, 400}, TwoScreens, 1,
         {2600, 570, 600, 400}},
        {"larger than its screen it shrinks to it", {2000, 250, 2000, 1500}, TwoScreens, 0, {1920, 200, 1280, 770}},
        {"a screen without area is passed over", {100, 100, 300, 200}, {{0, 0, 0, 0}, {500, 0, 800, 600}}, 0,
         {500, 100, 300, 200}},
        {"a window without area gets one pixel", {10, 10, 0, -5}, TwoScreens, 0, {10, 10, 1, 1}},
        {"with no screen at all it stays", {-50, 40, 300, 200}, {}, 0, {-50, 40, 300, 200}},
        {"far out numbers do not overflow", {2000000000, 2000000000, 100000, 100000}, TwoScreens, 0,
         {0, 0, 1920, 1050}},
    };
    for (const PlacementCase& c : cases)
        EXPECT_EQ(PlaceOnScreens(c.window, c.screens, c.primary), c.placed) << c.what;
}

}  // namespace
