/*
 * Chooses one screen for the window, by largest shared area, else the primary, else the first with
 * any area, then shrinks the window to that screen and last shifts it inside, since the limits of
 * the shift depend on the final size.
 */
#include "ScreenPlacement.h"

#include <algorithm>
#include <cstdint>

namespace {

std::int64_t Overlap(const ScreenRect& a, const ScreenRect& b)
{
    using Wide = std::int64_t;
    // Widened before the addition, so that an edge far out cannot overflow. Spans 0 to 100 and 60
    // to 160 share 100 - 60 = 40.
    const Wide across = std::min(Wide(a.left) + a.width, Wide(b.left) + b.width) - std::max(a.left, b.left);
    const Wide down = std::min(Wide(a.top) + a.height, Wide(b.top) + b.height) - std::max(a.top, b.top);
    return across > 0 && down > 0 ? across * down : 0;
}

}  // namespace

ScreenRect PlaceOnScreens(ScreenRect window, const std::vector<ScreenRect>& screens, int primary)
{
    const ScreenRect* target = nullptr;
    std::int64_t most = 0;
    for (const ScreenRect& screen : screens) {
        if (screen.width <= 0 || screen.height <= 0)
            continue;
        // Strictly greater: of equal overlaps the earlier screen wins.
        if (const std::int64_t overlap = Overlap(window, screen); overlap > most) {
            most = overlap;
            target = &screen;
        }
    }
    if (!target && primary >= 0 && primary < int(screens.size()) && screens[primary].width > 0 &&
        screens[primary].height > 0)
        target = &screens[primary];
    if (!target)
        for (const ScreenRect& screen : screens)
            if (screen.width > 0 && screen.height > 0) {
                target = &screen;
                break;
            }
    window.width = std::max(window.width, 1);
    window.height = std::max(window.height, 1);
    if (!target)
        return window;
    window.width = std::min(window.width, target->width);
    window.height = std::min(window.height, target->height);
    // std::clamp needs low <= high, which the shrinking above ensures.
    window.left = std::clamp(window.left, target->left, target->left + target->width - window.width);
    window.top = std::clamp(window.top, target->top, target->top + target->height - window.height);
    return window;
}
