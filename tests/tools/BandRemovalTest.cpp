/*
 * Checks how two cuts divide a picture into three bands and what is left when one band is taken
 * out. The pictures are traceable: each pixel names the column and row it came from. Expected
 * builds the wanted result from spans of source columns and rows, so a column or row that is lost,
 * doubled or out of order shows up as a difference.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/TestPictures.h"
#include "tools/BandRemoval.h"

namespace {

using Span = std::pair<int, int>;  // first and last, both included

// Spans include both ends: {{0, 2}, {5, 6}} gives 0, 1, 2, 5, 6. An empty list gives no positions,
// and so a picture without width or height.
std::vector<int> Expand(const std::vector<Span>& spans)
{
    std::vector<int> all;
    for (auto [first, last] : spans)
        for (int i = first; i <= last; ++i)
            all.push_back(i);
    return all;
}

// The picture made of the given source columns and rows of a traceable picture, in that order.
Picture Expected(const std::vector<Span>& columns, const std::vector<Span>& rows)
{
    const std::vector<int> xs = Expand(columns), ys = Expand(rows);
    Picture p = Picture::Uninitialized(int(xs.size()), int(ys.size()));
    for (std::size_t j = 0; j < ys.size(); ++j)
        for (std::size_t i = 0; i < xs.size(); ++i)
            p.SetPixel(int(i), int(j), Traced(xs[i], ys[j]));
    return p;
}


}  // namespace

TEST(BandRemoval, CutsStartAtTheThirds)
{
    // The second cut is twice the rounded-down third, not two thirds rounded down: 200 / 3 is 66,
    // so the cuts are at 66 and 132, not 133.
    EXPECT_EQ(CutsAtThirds(300, 200), (CutPositions{100, 200, 66, 132}));
    EXPECT_EQ(CutsAtThirds(301, 5), (CutPositions{100, 200, 1, 2}));
    // Below three pixels the third is 0, and both cuts fall on the edge.
    EXPECT_EQ(CutsAtThirds(2, 1), (CutPositions{0, 0, 0, 0}));
}

TEST(BandRemoval, KeepsThePartsOnEitherSideOfTheBandInOrder)
{
    const Picture picture = Traceable(300, 200);
    const std::vector<Span> allColumns{{0, 299}}, allRows{{0, 199}};
    // The middle band runs from the lower cut up to, but not including, the higher one: cuts at
    // 100 and 200 take out columns 100 to 199. Equal cuts therefore take out nothing.
    const struct {
        const char* entry;
        CutAxis axis;
        Band band;
        int cut1, cut2;
        std::vector<Span> columns, rows;
    } cases[] = {
        {"Left Col", CutAxis::Columns, Band::First, 100, 200, {{100, 299}}, allRows},
        {"Middle Col", CutAxis::Columns, Band::Middle, 100, 200, {{0, 99}, {200, 299}}, allRows},
        {"Right Col", CutAxis::Columns, Band::Last, 100, 200, {{0, 199}}, allRows},
        {"Top Row", CutAxis::Rows, Band::First, 66, 132, allColumns, {{66, 199}}},
        {"Mid Row", CutAxis::Rows, Band::Middle, 66, 132, allColumns, {{0, 65}, {132, 199}}},
        {"Bottom Row", CutAxis::Rows, Band::Last, 66, 132, allColumns, {{0, 131}}},
        // The cuts act by their place on the picture, not by which one is given first.
        {"Left Col, cuts swapped", CutAxis::Columns, Band::First, 200, 100, {{100, 299}}, allRows},
        {"Middle Col, cuts swapped", CutAxis::Columns, Band::Middle, 250, 10, {{0, 9}, {250, 299}}, allRows},
        {"Right Col, cuts swapped", CutAxis::Columns, Band::Last, 200, 100, {{0, 199}}, allRows},
        {"Top Row, cuts swapped", CutAxis::Rows, Band::First, 150, 20, allColumns, {{20, 199}}},
        {"Mid Row, cuts swapped", CutAxis::Rows, Band::Middle, 132, 66, allColumns, {{0, 65}, {132, 199}}},
        {"Bottom Row, cuts swapped", CutAxis::Rows, Band::Last, 150, 20, allColumns, {{0, 149}}},
        // Cuts at the same place leave an empty middle band.
        {"Middle Col, equal cuts", CutAxis::Columns, Band::Middle, 150, 150, allColumns, allRows},
        {"Mid Row, equal cuts", CutAxis::Rows, Band::Middle, 7, 7, allColumns, allRows},
        // Cuts at the edges.
        {"Left Col, first cut at 0", CutAxis::Columns, Band::First, 0, 299, allColumns, allRows},
        {"Right Col, second cut at the width", CutAxis::Columns, Band::Last, 1, 300, allColumns, allRows},
        {"Bottom Row, both cuts at 0", CutAxis::Rows, Band::Last, 0, 0, allColumns, {}},
    };
    for (const auto& c : cases) {
        const Picture result = RemoveBand(picture, c.axis, c.band, c.cut1, c.cut2);
        const Picture expected = Expected(c.columns, c.rows);
        EXPECT_EQ(result.Width(), expected.Width()) << c.entry;
        EXPECT_EQ(result.Height(), expected.Height()) << c.entry;
        EXPECT_TRUE(result == expected) << c.entry;
    }
}

TEST(BandRemoval, CutsOutsideThePictureCountAsItsEdges)
{
    const Picture picture = Traceable(30, 20);
    // The cuts count as 0 and 30, so the middle band is the whole width; the height of 20 stays.
    EXPECT_TRUE(RemoveBand(picture, CutAxis::Columns, Band::Middle, -5, 40) == Picture(0, 20));
    // Both cuts lie below the 20 rows and count as 20, which makes the first band the whole
    // height.
    EXPECT_TRUE(RemoveBand(picture, CutAxis::Rows, Band::First, 25, 30) == Picture(30, 0));
    // The last band still starts at the cut at 10, so columns 0 to 9 stay.
    EXPECT_TRUE(RemoveBand(picture, CutAxis::Columns, Band::Last, -1, 10) == Expected({{0, 9}}, {{0, 19}}));
}

TEST(BandRemoval, OnlyPositionsStrictlyInsideThePictureCanBeDraggedTo)
{
    // Positions 0 and size are the edges themselves. A picture one pixel wide has only these two,
    // so no cut can be dragged there.
    const struct {
        int position, size;
        bool allowed;
    } cases[] = {
        {0, 300, false}, {1, 300, true}, {299, 300, true}, {300, 300, false},
        {-3, 300, false}, {301, 300, false}, {0, 1, false}, {1, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsCutPositionAllowed(c.position, c.size), c.allowed) << c.position << " of " << c.size;
}
