#pragma once
// Cutting a band of columns or rows out of a picture and closing the gap. Two cut columns divide the
// picture into a left, a middle and a right band, two cut rows into a top, a middle and a bottom band.
// The cuts act by their order on the picture, not by the order they are given in: of the two, the
// smaller is the first cut and the larger the second. Kept pixels are copied unchanged and in order.
// Cut positions outside 0..size are taken as the nearest edge.

#include "picture/Picture.h"

enum class CutAxis { Columns, Rows };
// The band taken away: before the first cut, between the cuts, or from the second cut on.
enum class Band { First, Middle, Last };

Picture RemoveBand(const Picture& picture, CutAxis axis, Band band, int cut1, int cut2);

// Where the cuts start on a picture: at its thirds, in whole pixels.
struct CutPositions {
    int column1 = 0;
    int column2 = 0;
    int row1 = 0;
    int row2 = 0;
    friend bool operator==(const CutPositions&, const CutPositions&) = default;
};
CutPositions CutsAtThirds(int width, int height);

// Whether a cut may be dragged to a position: strictly inside the picture's width (or height).
constexpr bool IsCutPositionAllowed(int position, int size)
{
    return 0 < position && position < size;
}
