/*
 * Removes one band by copying the lines on either side of it into a new picture. RemoveBand orders
 * the cuts and names the lines to keep, and KeepLines copies them for columns and rows alike.
 */
#include "BandRemoval.h"

#include <algorithm>

#include "picture/Primitives.h"

namespace {

// The two cuts in order, each within 0..size.
struct OrderedCuts {
    int first;
    int second;
};

OrderedCuts Ordered(int cut1, int cut2, int size)
{
    cut1 = std::clamp(cut1, 0, size);
    cut2 = std::clamp(cut2, 0, size);
    return {std::min(cut1, cut2), std::max(cut1, cut2)};
}

// The lines [0, keepBefore) followed by the lines [keepFrom, size) along the axis.
Picture KeepLines(const Picture& picture, CutAxis axis, int keepBefore, int keepFrom)
{
    const int width = picture.Width(), height = picture.Height();
    if (axis == CutAxis::Columns) {
        // The two copies fill the whole result, so it need not be cleared: a width of 100 with
        // keepBefore 30 and keepFrom 70 gives 60 columns, filled at 0..29 and 30..59.
        Picture result = Picture::Uninitialized(keepBefore + (width - keepFrom), height);
        CopyRect(picture, {0, 0, keepBefore, height}, result, 0, 0);
        CopyRect(picture, {keepFrom, 0, width - keepFrom, height}, result, keepBefore, 0);
        return result;
    }
    Picture result = Picture::Uninitialized(width, keepBefore + (height - keepFrom));
    CopyRect(picture, {0, 0, width, keepBefore}, result, 0, 0);
    CopyRect(picture, {0, keepFrom, width, height - keepFrom}, result, 0, keepBefore);
    return result;
}

}  // namespace

Picture RemoveBand(const Picture& picture, CutAxis axis, Band band, int cut1, int cut2)
{
    const int size = axis == CutAxis::Columns ? picture.Width() : picture.Height();
    const OrderedCuts cuts = Ordered(cut1, cut2, size);
    switch (band) {
    case Band::First:
        return KeepLines(picture, axis, 0, cuts.first);
    case Band::Middle:
        return KeepLines(picture, axis, cuts.first, cuts.second);
    case Band::Last:
        break;
    }
    return KeepLines(picture, axis, cuts.second, size);
}

CutPositions CutsAtThirds(int width, int height)
{
    // The last band takes the remainder: a width of 100 puts the cuts at 33 and 66, leaving bands
    // of 33, 33 and 34.
    const int column = width / 3, row = height / 3;
    return {column, 2 * column, row, 2 * row};
}
