/*
 * Checks turning, copying, filling, line drawing and stretching on tiny pictures whose pixels are
 * letters, so that an expected result can be written down as rows of text. Letters makes such a
 * picture, the primitive changes it in place, and LettersOf turns it back into strings to compare.
 * The turns are also tried on bigger pictures of numbered pixels, compared one by one through the
 * coordinate formula of each turn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture/Primitives.h"

namespace {

// A picture whose pixels are letters, written row by row: {"ABC", "DEF"}.
Picture Letters(const std::vector<std::string>& rows)
{
    // The first row sets the width, so there must be at least one row, and no row may be shorter
    // than the first.
    Picture p(int(rows[0].size()), int(rows.size()));
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x)
            p.SetPixel(x, y, 0xFF000000u | std::uint32_t(rows[y][x]));
    return p;
}

// Reads only the low byte, so a wrong value in the upper three bytes does not show here.
std::vector<std::string> LettersOf(const Picture& p)
{
    std::vector<std::string> rows;
    for (int y = 0; y < p.Height(); ++y) {
        std::string row;
        for (int x = 0; x < p.Width(); ++x)
            row += char(p.Pixel(x, y) & 0xFF);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

TEST(RotateBitmapByQuarters, FollowsTheTurnTable)
{
    struct Case {
        int angle;
        std::vector<std::string> expected;
    };
    // 90 turns counterclockwise: the right column C, F becomes the top row. 270 and -90 are the
    // same clockwise turn.
    const Case cases[] = {
        {0, {"ABC", "DEF"}},
        {90, {"CF", "BE", "AD"}},
        {270, {"DA", "EB", "FC"}},
        {-90, {"DA", "EB", "FC"}},
        {180, {"FED", "CBA"}},
        {-180, {"FED", "CBA"}},
    };
    for (const Case& c : cases) {
        Picture p = Letters({"ABC", "DEF"});
        RotateBitmapByQuarters(c.angle, p);
        EXPECT_EQ(LettersOf(p), c.expected) << "angle " << c.angle;
    }
}

TEST(RotateBitmapByQuarters, KeepsTheFourthByteAndCrossesTileEdges)
{
    // Larger than one tile in both directions, with odd sizes.
    Picture p = Picture::Uninitialized(70, 37);
    // The low part is at most 36 * 1000 + 69 = 36069, so every pixel differs and the 0x12 in the
    // fourth byte stays untouched.
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x)
            p.SetPixel(x, y, std::uint32_t(y * 1000 + x) | 0x12000000u);
    Picture q = p;
    RotateBitmapByQuarters(90, q);
    ASSERT_EQ(q.Width(), 37);
    ASSERT_EQ(q.Height(), 70);
    for (int y = 0; y < q.Height(); ++y)
        for (int x = 0; x < q.Width(); ++x)
            ASSERT_EQ(q.Pixel(x, y), p.Pixel(p.Width() - 1 - y, x));
    RotateBitmapByQuarters(270, q);
    EXPECT_TRUE(q == p);
}

TEST(RotateBitmapByQuarters, LargePicturesTakeTheSameTurns)
{
    // Large enough for the cache-bypassing path; once with rows a multiple of 4 pixels, once not.
    for (const auto& [w, h] : {std::pair{2050, 1100}, std::pair{2049, 1101}}) {
        Picture p = Picture::Uninitialized(w, h);
        // x stays below 4096, so the shift by 12 keeps it apart from y and no two pixels are
        // equal.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                p.SetPixel(x, y, std::uint32_t(y) << 12 | std::uint32_t(x));
        Picture ccw = p;
        RotateBitmapByQuarters(90, ccw);
        Picture cw = p;
        RotateBitmapByQuarters(270, cw);
        ASSERT_EQ(ccw.Width(), h);
        ASSERT_EQ(cw.Height(), w);
        for (int y = 0; y < w; ++y)
            for (int x = 0; x < h; ++x) {
                ASSERT_EQ(ccw.Pixel(x, y), p.Pixel(w - 1 - y, x)) << w << "x" << h << " at " << x << "," << y;
                ASSERT_EQ(cw.Pixel(x, y), p.Pixel(y, h - 1 - x)) << w << "x" << h << " at " << x << "," << y;
            }
    }
}

TEST(Primitives, CopyAndFillAreClippedToBothPictures)
{
    Picture source = Letters({"ABC", "DEF"});
    Picture dest = Letters({"....", "....", "...."});
    // The rectangle is x, y, width, height: from column 1 only BC and EF lie inside the source.
    CopyRect(source, {1, 0, 5, 5}, dest, 2, 1);
    EXPECT_EQ(LettersOf(dest), (std::vector<std::string>{"....", "..BC", "..EF"}));
    // Only A lies inside the source. It is one step in from the rectangle's corner, so it lands at
    // (1, 1), not at (0, 0).
    CopyRect(source, {-1, -1, 2, 2}, dest, 0, 0);
    EXPECT_EQ(LettersOf(dest), (std::vector<std::string>{"....", ".ABC", "..EF"}));
    FillRect(dest, {-5, 2, 100, 100}, 0xFF000000u | 'x');
    EXPECT_EQ(LettersOf(dest), (std::vector<std::string>{"....", ".ABC", "xxxx"}));
}

TEST(Primitives, LinesLeaveOutTheirEndPoint)
{
    Picture p = Letters({".....", "....."});
    DrawHorizontalLine(p, 1, 4, 0, 0xFF000000u | 'h');
    DrawVerticalLine(p, 0, 0, 2, 0xFF000000u | 'v');
    EXPECT_EQ(LettersOf(p), (std::vector<std::string>{"vhhh.", "v...."}));
}

TEST(Primitives, StretchRepeatsAndDropsWholePixels)
{
    Picture source = Letters({"AB", "CD"});
    Picture wide = Letters({"....", "...."});
    StretchRect(source, {0, 0, 2, 2}, wide, {0, 0, 4, 2});
    EXPECT_EQ(LettersOf(wide), (std::vector<std::string>{"AABB", "CCDD"}));
    Picture small = Letters({"."});
    StretchRect(source, {0, 0, 2, 2}, small, {0, 0, 1, 1});
    EXPECT_EQ(LettersOf(small), (std::vector<std::string>{"A"}));
}
