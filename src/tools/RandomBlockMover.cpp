/*
 * Lets a rectangle be dragged out with the mouse, lifts its pixels into a block and previews
 * swapping that block with the equally large area under the pointer. picture_ holds the preview,
 * background_ the last settled state, and dirty_ the areas where the two may differ. A Draw press,
 * moves and MouseUp produce the floating block; Move-mode moves then repaint the preview, and a
 * Move press settles it into background_. The mouse handlers return the rectangles whose pixels or
 * outline changed.
 */
#include "RandomBlockMover.h"

#include <algorithm>
#include <cstdlib>

#include "picture/Primitives.h"

namespace {

bool IsEmpty(PictureRect r)
{
    return r.width <= 0 || r.height <= 0;
}

PictureRect Intersection(PictureRect a, PictureRect b)
{
    // The edges are added in long long because a far-off left plus a width could overflow int.
    const long long left = std::max(a.left, b.left), top = std::max(a.top, b.top);
    const long long right = std::min<long long>((long long)a.left + a.width, (long long)b.left + b.width);
    const long long bottom = std::min<long long>((long long)a.top + a.height, (long long)b.top + b.height);
    if (right <= left || bottom <= top)
        return {};
    return {int(left), int(top), int(right - left), int(bottom - top)};
}

PictureRect Within(PictureRect r, const Picture& picture)
{
    return Intersection(r, {0, 0, picture.Width(), picture.Height()});
}

// The parts of `a` outside `b`, as up to four rectangles added to `parts`.
void Subtract(PictureRect a, PictureRect b, std::vector<PictureRect>& parts)
{
    // Full-width strips above and below come first, then side pieces only as high as the common
    // part, so the pieces never overlap. Taking {2, 3, 4, 5} from {0, 0, 10, 10} gives {0, 0, 10,
    // 3}, {0, 8, 10, 2}, {0, 3, 2, 5} and {6, 3, 4, 5}.
    const PictureRect common = Intersection(a, b);
    if (IsEmpty(common)) {
        if (!IsEmpty(a))
            parts.push_back(a);
        return;
    }
    const int aRight = a.left + a.width, aBottom = a.top + a.height;
    const int cRight = common.left + common.width, cBottom = common.top + common.height;
    if (common.top > a.top)
        parts.push_back({a.left, a.top, a.width, common.top - a.top});
    if (cBottom < aBottom)
        parts.push_back({a.left, cBottom, a.width, aBottom - cBottom});
    if (common.left > a.left)
        parts.push_back({a.left, common.top, common.left - a.left, common.height});
    if (cRight < aRight)
        parts.push_back({cRight, common.top, aRight - cRight, common.height});
}

}  // namespace

std::optional<PictureRect> RandomBlockMover::Outline() const
{
    if (!selecting_ || firstMove_)
        return std::nullopt;
    return selection_;
}

std::vector<PictureRect> RandomBlockMover::OutlineAreas() const
{
    std::vector<PictureRect> areas;
    const std::optional<PictureRect> outline = Outline();
    if (!outline)
        return areas;
    // The four sides; an outline of no width or height is still a line to take away.
    const PictureRect o = *outline;
    const int w = std::max(o.width, 1), h = std::max(o.height, 1);
    for (PictureRect side : {PictureRect{o.left, o.top, w, 1}, PictureRect{o.left, o.top + h - 1, w, 1},
                             PictureRect{o.left, o.top, 1, h}, PictureRect{o.left + w - 1, o.top, 1, h}}) {
        side = Within(side, picture_);
        if (!IsEmpty(side))
            areas.push_back(side);
    }
    return areas;
}

void RandomBlockMover::Show(const Picture& puzzlePicture)
{
    picture_ = puzzlePicture;
    background_ = puzzlePicture;
    dirty_.clear();
    anchorX_ = -1;
    selecting_ = false;
}

std::vector<PictureRect> RandomBlockMover::NeuralClicked()
{
    // Collected before selecting_ is cleared, because afterwards Outline has nothing to report.
    std::vector<PictureRect> changed = OutlineAreas();
    anchorX_ = -1;
    selecting_ = false;
    return changed;
}

std::vector<PictureRect> RandomBlockMover::MouseDown(MoverMode mode, int x, int y)
{
    // An anchorX_ of -1 means no drag is under way, so a second press during a drag keeps the
    // first anchor.
    if (mode == MoverMode::Draw && anchorX_ == -1) {
        selecting_ = true;
        firstMove_ = true;
        anchorX_ = x;
        anchorY_ = y;
    } else if (mode == MoverMode::Move) {
        // The drop is final: the background takes the picture where the two differ.
        floating_ = false;
        for (const PictureRect& area : dirty_)
            CopyRect(picture_, area, background_, area.left, area.top);
        dirty_.clear();
    }
    return {};
}

std::vector<PictureRect> RandomBlockMover::MouseMove(MoverMode mode, int x, int y)
{
    std::vector<PictureRect> changed;
    if (mode == MoverMode::Draw && selecting_) {
        // The old outline's areas must be taken before selection_ changes; the new ones are added
        // after it. Dragging from (10, 10) to (4, 15) selects {4, 10, 6, 5}, whichever corner came
        // first.
        changed = OutlineAreas();
        selection_ = {std::min(anchorX_, x), std::min(anchorY_, y), std::abs(x - anchorX_), std::abs(y - anchorY_)};
        firstMove_ = false;
        const std::vector<PictureRect> drawn = OutlineAreas();
        changed.insert(changed.end(), drawn.begin(), drawn.end());
        return changed;
    }
    if (mode != MoverMode::Move || !floating_)
        return changed;

    // As if the picture were copied from the background, the area under the pointer written into
    // the selection's place, and the block written at the pointer, last.
    const PictureRect place = Within(selection_, picture_);
    const PictureRect blockPlace = Within({x, y, block_.Width(), block_.Height()}, picture_);
    // Undoes the previous preview before the new one is painted, and empties dirty_ so that the
    // pushes below describe this preview alone.
    RestoreFromBackground(changed, place, blockPlace);
    if (!IsEmpty(place)) {
        // The area under the pointer, lined up with the visible part of the selection's place.
        const PictureRect area{x + (place.left - selection_.left), y + (place.top - selection_.top), place.width,
                               place.height};
        // With a selection at left -3 and width 10, place starts at 0 and is 7 wide, so a pointer
        // at x = 50 reads from column 53. Reading background_ keeps the block already drawn in
        // picture_ out of the copy.
        const PictureRect inside = Within(area, background_);
        // What lay outside the picture is white.
        if (inside != area)
            FillRect(picture_, place, WhitePixel);
        CopyRect(background_, inside, picture_, place.left + (inside.left - area.left),
                 place.top + (inside.top - area.top));
        changed.push_back(place);
        dirty_.push_back(place);
    }
    if (!IsEmpty(blockPlace)) {
        CopyRect(block_, {0, 0, block_.Width(), block_.Height()}, picture_, x, y);
        changed.push_back(blockPlace);
        dirty_.push_back(blockPlace);
    }
    return changed;
}

std::vector<PictureRect> RandomBlockMover::MouseUp()
{
    if (!selecting_)
        return {};
    std::vector<PictureRect> changed = OutlineAreas();
    selecting_ = false;
    anchorX_ = -1;
    // Whatever of the selection lies outside the picture is white in the block.
    Picture block(selection_.width, selection_.height);
    CopyRect(picture_, selection_, block, 0, 0);
    block_ = std::move(block);
    floating_ = true;
    return changed;
}

void RandomBlockMover::RestoreFromBackground(std::vector<PictureRect>& changed, PictureRect keep1, PictureRect keep2)
{
    // Both kept rectangles are cut away because MouseMove overwrites them completely straight
    // afterwards; restoring them too would be wasted copying.
    std::vector<PictureRect> outsideFirst, outsideBoth;
    for (const PictureRect& area : dirty_)
        Subtract(area, keep1, outsideFirst);
    for (const PictureRect& area : outsideFirst)
        Subtract(area, keep2, outsideBoth);
    for (const PictureRect& area : outsideBoth) {
        CopyRect(background_, area, picture_, area.left, area.top);
        changed.push_back(area);
    }
    dirty_.clear();
}
