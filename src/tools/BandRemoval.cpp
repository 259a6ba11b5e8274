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

// The columns [0, keepBefore) followed by the columns [keepFrom, width).
Picture KeepColumns(const Picture& picture, int keepBefore, int keepFrom)
{
    const int width = picture.Width(), height = picture.Height();
    Picture result = Picture::Uninitialized(keepBefore + (width - keepFrom), height);
    CopyRect(picture, {0, 0, keepBefore, height}, result, 0, 0);
    CopyRect(picture, {keepFrom, 0, width - keepFrom, height}, result, keepBefore, 0);
    return result;
}

// The rows [0, keepBefore) followed by the rows [keepFrom, height).
Picture KeepRows(const Picture& picture, int keepBefore, int keepFrom)
{
    const int width = picture.Width(), height = picture.Height();
    Picture result = Picture::Uninitialized(width, keepBefore + (height - keepFrom));
    CopyRect(picture, {0, 0, width, keepBefore}, result, 0, 0);
    CopyRect(picture, {0, keepFrom, width, height - keepFrom}, result, 0, keepBefore);
    return result;
}

}  // namespace

Picture RemoveLeftColumns(const Picture& picture, int cut1, int cut2)
{
    const OrderedCuts cuts = Ordered(cut1, cut2, picture.Width());
    return KeepColumns(picture, 0, cuts.first);
}

Picture RemoveMiddleColumns(const Picture& picture, int cut1, int cut2)
{
    const OrderedCuts cuts = Ordered(cut1, cut2, picture.Width());
    return KeepColumns(picture, cuts.first, cuts.second);
}

Picture RemoveRightColumns(const Picture& picture, int cut1, int cut2)
{
    const OrderedCuts cuts = Ordered(cut1, cut2, picture.Width());
    return KeepColumns(picture, cuts.second, picture.Width());
}

Picture RemoveTopRows(const Picture& picture, int cut1, int cut2)
{
    const OrderedCuts cuts = Ordered(cut1, cut2, picture.Height());
    return KeepRows(picture, 0, cuts.first);
}

Picture RemoveMiddleRows(const Picture& picture, int cut1, int cut2)
{
    const OrderedCuts cuts = Ordered(cut1, cut2, picture.Height());
    return KeepRows(picture, cuts.first, cuts.second);
}

Picture RemoveBottomRows(const Picture& picture, int cut1, int cut2)
{
    const OrderedCuts cuts = Ordered(cut1, cut2, picture.Height());
    return KeepRows(picture, cuts.second, picture.Height());
}

CutPositions CutsAtThirds(int width, int height)
{
    const int column = width / 3, row = height / 3;
    return {column, 2 * column, row, 2 * row};
}
