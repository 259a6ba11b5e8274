/*
 * Turns two drag points into an ordered rectangle and cuts that rectangle out of a picture.
 */
#include "PictureCrop.h"

#include <algorithm>
#include <cstdlib>

#include "picture/Primitives.h"

SelectionRectangle SelectionFromDrag(int anchorX, int anchorY, int x, int y)
{
    SelectionRectangle r;
    r.left = std::min(anchorX, x);
    r.top = std::min(anchorY, y);
    r.right = r.left + std::abs(anchorX - x);
    r.bottom = r.top + std::abs(anchorY - y);
    return r;
}

Picture CropToSelection(const Picture& source, const SelectionRectangle& selection)
{
    // A selection whose right lies left of its left gets width 0 here, not a negative size.
    Picture crop(std::max(selection.Width(), 0), std::max(selection.Height(), 0));
    CopyRect(source, {selection.left, selection.top, crop.Width(), crop.Height()}, crop, 0, 0);
    return crop;
}
