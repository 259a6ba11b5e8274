/*
 * Checks the rotated overlay drawing and the square rotation canvas by comparing whole pictures.
 * Small cases build the expected picture from fills, copies and quarter turns, or list the
 * expected pixels by hand. Arbitrary angles and large sizes are compared with DefinedResult, a
 * slow evaluation that computes each pixel on its own and so carries no error from one pixel to
 * the next. Pictures are addressed from the top row while the overlay arithmetic counts from the
 * bottom, so expected positions have to be converted between the two.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "picture/Primitives.h"
#include "support/TestPictures.h"
#include "tools/PictureOverlay.h"

namespace {

// The overlay arithmetic counts rows from the bottom.
std::uint32_t FromBottom(const Picture& p, int x, int row)
{
    // In a picture 16 rows high, row 0 is y = 15 and row 15 is y = 0. The row must lie within the
    // height, as nothing is clamped here.
    return p.Pixel(x, p.Height() - 1 - row);
}

Picture Filled(int width, int height, std::uint32_t pixel)
{
    // The fill has to cover the full area, because the new picture's pixels have no defined value
    // before it.
    Picture p = Picture::Uninitialized(width, height);
    FillRect(p, {0, 0, width, height}, pixel);
    return p;
}

const std::uint32_t Grey = PixelOf({90, 90, 90});

// The drawing evaluated as defined, pixel by pixel in long double: the oracle for the stepped one.
Picture DefinedResult(const Picture& overlay, const Picture& base, const OverlaySettings& s)
{
    const long double pi = 3.141592653589793238462643383279502884L;
    // The angle is rounded to double before the long double sine and cosine are taken, so the
    // oracle's radians have double precision.
    const double radians = double((s.angle * pi) / 180.0L);
    long double sine = std::sin((long double)radians), cosine = std::cos((long double)radians);
    // The rounded radians are not exactly a quarter turn, so the cosine comes out tiny rather than
    // zero. A sum meant to be 3 could then be just below it and truncate to 2, picking the
    // neighbouring pixel.
    if (s.angle == 90 || s.angle == -90)
        cosine = 0;
    // The same holds for the sine at a half turn.
    if (s.angle == 180 || s.angle == -180)
        sine = 0;
    Picture target = base;
    const int wt = base.Width(), ht = base.Height(), wo = overlay.Width(), ho = overlay.Height();
    for (int i = 0; i < ht; ++i)
        for (int j = 0; j < wt; ++j) {
            // Integer halves choose the centre pixel: index 2 for a width of 5 and index 3 for a
            // width of 6.
            const long long dx = j - wt / 2, dy = i - ht / 2;
            const long double uSum = (long double)dx * cosine + (long double)dy * sine;
            const long double vSum = (long double)dy * cosine - (long double)dx * sine;
            // The sum is truncated before the centre is added, so it goes toward zero on both
            // sides: -0.9 and 0.9 both give the centre pixel. Truncating after the addition would
            // send -0.9 to the pixel before it.
            const long long sx = wo / 2 + (long long)uSum, sy = ho / 2 + (long long)vSum;
            if (sx < 0 || sy < 0 || sx >= wo || sy >= ho)
                continue;
            // Widened before adding, since an offset of INT_MAX plus a column would overflow int.
            const long long tx = (long long)s.x + j, ty = (long long)s.y + i;
            if (tx < 0 || ty < 0 || tx >= wt || ty >= ht)
                continue;
            const std::uint32_t o = FromBottom(overlay, int(sx), int(sy));
            // The key is tested on the overlay pixel before mixing, and on the lower three bytes
            // alone.
            if (s.keyOn && (o & 0xFFFFFF) == (s.keyColor & 0xFFFFFF))
                continue;
            // Reading the target is as good as reading the base: each window cell maps to a
            // different target pixel, so none is read after it was written.
            const std::uint32_t b = FromBottom(target, int(tx), int(ty));
            std::uint32_t mixed = 0xFF000000u;
            // Each channel is mixed in whole numbers and rounded down. With blend 60, overlay 200
            // and base 10 give (40 × 200 + 60 × 10) / 100 = 86. The fourth byte is set to 0xFF
            // instead of being mixed.
            for (int shift = 0; shift <= 16; shift += 8)
                mixed |= ((100 - s.blend) * ((o >> shift) & 0xFF) + s.blend * ((b >> shift) & 0xFF)) / 100 << shift;
            target.SetPixel(int(tx), ht - 1 - int(ty), mixed);
        }
    return target;
}

// Compares all four bytes of each pixel and stops at the first difference. Sizes go first, so the
// loops never read outside the expected picture.
testing::AssertionResult SamePictures(const Picture& actual, const Picture& expected)
{
    if (actual.Width() != expected.Width() || actual.Height() != expected.Height())
        return testing::AssertionFailure() << "size " << actual.Width() << " x " << actual.Height() << ", expected "
                                           << expected.Width() << " x " << expected.Height();
    for (int y = 0; y < actual.Height(); ++y)
        for (int x = 0; x < actual.Width(); ++x)
            if (actual.Pixel(x, y) != expected.Pixel(x, y))
                return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") from the top is " << std::hex
                                                   << actual.Pixel(x, y) << ", expected " << expected.Pixel(x, y);
    return testing::AssertionSuccess();
}

// Draws on a copy, so a test can use the same base again to build its expected picture.
Picture Drawn(const Picture& overlay, const Picture& base, const OverlaySettings& s)
{
    Picture target = base;
    BlendRotatedOverlay(overlay, target, s);
    return target;
}

}  // namespace

TEST(PictureRotationCanvas, SquareOfTheDiagonalPlusOneWithAWhiteLastColumnAndRow)
{
    const std::uint32_t colour = PixelOf({10, 120, 230});
    const struct {
        int width, height, side;
    } cases[] = {
        {450, 300, 541},  // trunc(540.83) + 1
        {3, 4, 6},        // a whole diagonal still gets the extra pixel
        {1, 1, 2},
        {1000, 1, 1001},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RotationCanvasSide(c.width, c.height), c.side) << c.width << " x " << c.height;
        const Picture canvas = PictureRotationCanvas(c.width, c.height, colour);
        ASSERT_EQ(canvas.Width(), c.side);
        ASSERT_EQ(canvas.Height(), c.side);
        // White everywhere first, then the colour over all but the last column and row, which
        // leaves the white edge.
        Picture expected = Filled(c.side, c.side, WhitePixel);
        FillRect(expected, {0, 0, c.side - 1, c.side - 1}, colour);
        EXPECT_TRUE(SamePictures(canvas, expected)) << c.width << " x " << c.height;
    }
}

TEST(PictureRotationCanvas, CanvasTooLargeIsRefusedWithASentence)
{
    // The diagonal is about 28284.3, so the side would be 28285 and the canvas some 800 million
    // pixels.
    EXPECT_THROW(PictureRotationCanvas(20000, 20000, Grey), PictureSizeError);
}

TEST(BlendRotatedOverlay, AngleZeroCopiesTheOverlayWithItsCentrePixelOnTheBasesCountedFromTheBottom)
{
    // Where the overlay's top-left pixel lands, from the top-left of the base. With rows counted
    // from the bottom, an odd overlay on an even base sits one row higher than centring from the top
    // would put it.
    const struct {
        int overlayWidth, overlayHeight, baseWidth, baseHeight;
        int left, top;
    } cases[] = {
        {5, 3, 9, 7, 2, 2},
        {3, 3, 6, 6, 2, 1},
        {4, 4, 9, 7, 2, 2},
        {4, 2, 8, 8, 2, 3},
        {7, 5, 3, 3, -2, -1},  // larger than the base: clipped on every side
    };
    for (const auto& c : cases) {
        const Picture overlay = Traceable(c.overlayWidth, c.overlayHeight);
        const Picture base = Filled(c.baseWidth, c.baseHeight, Grey);
        Picture expected = base;
        CopyRect(overlay, {0, 0, c.overlayWidth, c.overlayHeight}, expected, c.left, c.top);
        EXPECT_TRUE(SamePictures(Drawn(overlay, base, {}), expected))
            << c.overlayWidth << " x " << c.overlayHeight << " on " << c.baseWidth << " x " << c.baseHeight;
    }
}

TEST(BlendRotatedOverlay, QuarterAndHalfTurnsLoseAndDoubleNoPixel)
{
    // The overlay turned as the board turns blocks, about its centre pixel. Every overlay pixel is
    // distinct, so a lost or doubled pixel shows as a difference.
    const struct {
        int angle;
        int overlayWidth, overlayHeight, baseWidth, baseHeight;
        int left, top;  // where the turned overlay's top-left pixel lands
    } cases[] = {
        {90, 7, 5, 20, 16, 8, 4},    {-90, 7, 5, 20, 16, 8, 4},    {180, 7, 5, 20, 16, 7, 5},
        {-180, 7, 5, 20, 16, 7, 5},  {90, 6, 4, 20, 16, 9, 5},     {-90, 6, 4, 20, 16, 8, 4},
        {180, 6, 4, 20, 16, 8, 5},   {-180, 6, 4, 20, 16, 8, 5},   {90, 23, 17, 40, 30, 12, 3},
        {-90, 23, 17, 40, 30, 12, 3}, {180, 23, 17, 40, 30, 9, 6}, {-180, 23, 17, 40, 30, 9, 6},
    };
    for (const auto& c : cases) {
        const Picture base = Filled(c.baseWidth, c.baseHeight, Grey);
        const Picture overlay = Traceable(c.overlayWidth, c.overlayHeight);
        Picture turned = overlay;
        // Turns the copy in place and swaps its sides at 90 and -90, so the copy below must use
        // the turned sizes.
        RotateBitmapByQuarters(c.angle, turned);
        Picture expected = base;
        CopyRect(turned, {0, 0, turned.Width(), turned.Height()}, expected, c.left, c.top);
        OverlaySettings settings;
        settings.angle = c.angle;
        EXPECT_TRUE(SamePictures(Drawn(overlay, base, settings), expected))
            << c.angle << " degrees, " << c.overlayWidth << " x " << c.overlayHeight;
    }
}

TEST(BlendRotatedOverlay, OneDegreeOnTheCentreRowTruncatesTowardZero)
{
    // On the centre row dy = 0, u = trunc(dx × cos 1°): -1, 0 and 1 all take the centre column.
    const Picture overlay = Traceable(9, 9);
    const Picture base = Filled(15, 11, Grey);
    OverlaySettings settings;
    settings.angle = 1;
    const Picture result = Drawn(overlay, base, settings);
    const struct {
        int dx, u;
    } cases[] = {{-3, -2}, {-2, -1}, {-1, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 2}};
    // Base centre is column 7, row 5, and overlay centre is column 4, row 4. The source row stays
    // 4, since 3 × sin 1° is about 0.05 and truncates to 0. For dx = 3, 3 × cos 1° is 2.9995,
    // which gives 2.
    for (const auto& c : cases)
        EXPECT_EQ(FromBottom(result, 7 + c.dx, 5), FromBottom(overlay, 4 + c.u, 4)) << "dx " << c.dx;
}

TEST(BlendRotatedOverlay, BlendIsTheBasesWeight)
{
    // A 9-pixel row, so that pixels are mixed four at a time and singly.
    const struct {
        Rgb overlay, base;
        int blend;
        Rgb expected;
    } cases[] = {
        {{200, 100, 7}, {10, 255, 0}, 0, {200, 100, 7}},
        {{200, 100, 7}, {10, 255, 0}, 60, {86, 193, 2}},
        {{200, 100, 7}, {10, 255, 0}, 100, {10, 255, 0}},
        {{255, 255, 255}, {0, 0, 0}, 1, {252, 252, 252}},
        {{0, 0, 0}, {255, 255, 255}, 99, {252, 252, 252}},
        {{255, 0, 255}, {255, 0, 255}, 37, {255, 0, 255}},
    };
    for (const auto& c : cases) {
        OverlaySettings settings;
        settings.blend = c.blend;
        const Picture result = Drawn(Filled(9, 1, PixelOf(c.overlay)), Filled(9, 1, PixelOf(c.base)), settings);
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(RgbOf(result.Pixel(x, 0)), c.expected) << "blend " << c.blend << ", column " << x;
    }
}

TEST(BlendRotatedOverlay, KeyColourLeavesTheBaseAtAnyBlendWhateverTheFourthByte)
{
    const std::uint32_t key = PixelOf({12, 34, 56});
    const std::uint32_t nearKey = PixelOf({12, 34, 57});
    const std::uint32_t base = PixelOf({200, 200, 200});
    // Columns 0 to 8 of a 9 x 2 overlay: the key colour with various fourth bytes and a colour one
    // step away from it.
    const std::uint32_t row[9] = {key, key & 0x00FFFFFFu, nearKey, (key & 0x00FFFFFFu) | 0x7F000000u, nearKey,
                                  key, nearKey, 0x00FFFFFFu & key, nearKey};
    Picture overlay = Picture::Uninitialized(9, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 9; ++x)
            overlay.SetPixel(x, y, row[x]);
    // Blend 100 is left out because it would give the base everywhere, keyed or not. At 99 the key
    // colour's first channel still becomes (12 + 99 × 200) / 100 = 198 and differs from 200.
    for (const int blend : {0, 60, 99}) {
        // The three key values differ in the fourth byte alone and must act alike.
        for (const std::uint32_t keyColor : {key, key & 0x00FFFFFFu, key ^ 0xAB000000u}) {
            OverlaySettings settings;
            settings.blend = blend;
            settings.keyOn = true;
            settings.keyColor = keyColor;
            const Picture result = Drawn(overlay, Filled(9, 2, base), settings);
            const Picture drawnWithoutKey = Drawn(overlay, Filled(9, 2, base), {0, 0, blend, 0, false, 0});
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < 9; ++x) {
                    const bool keyed = (row[x] & 0xFFFFFF) == (key & 0xFFFFFF);
                    EXPECT_EQ(result.Pixel(x, y), keyed ? base : drawnWithoutKey.Pixel(x, y))
                        << "blend " << blend << ", column " << x;
                }
            // Column 0 has the key colour. Without this check the test could pass even if drawing
            // that pixel changed nothing.
            EXPECT_NE(drawnWithoutKey.Pixel(0, 0), base);
        }
    }
}

TEST(BlendRotatedOverlay, OffsetsMoveTheOverlayRightAndUp)
{
    const std::uint32_t red = PixelOf({255, 0, 0});
    // The single overlay pixel starts at column 2, row 2. A positive y moves it up, so y = 1 gives
    // row 1 from the top, while x = 3 would need column 5 of 5. The extreme offsets catch sums
    // that wrap round and land inside the base.
    const struct {
        int x, y;
        int column, rowFromTop;  // -1: the overlay lands outside the base
    } cases[] = {
        {0, 0, 2, 2}, {0, 1, 2, 1}, {1, 0, 3, 2}, {0, -2, 2, 4}, {-2, 2, 0, 0}, {3, 0, -1, -1}, {0, -3, -1, -1},
        {INT_MAX, 0, -1, -1}, {INT_MIN, INT_MIN, -1, -1},
    };
    for (const auto& c : cases) {
        const Picture base = Filled(5, 5, Grey);
        Picture expected = base;
        if (c.column >= 0)
            expected.SetPixel(c.column, c.rowFromTop, red);
        EXPECT_TRUE(SamePictures(Drawn(Filled(1, 1, red), base, {c.x, c.y, 0, 0, false, 0}), expected))
            << "offset (" << c.x << ", " << c.y << ")";
    }
}

TEST(BlendRotatedOverlay, WindowShiftedByTheOffsetClipsAnOverlayWiderThanTheBase)
{
    // A 10 x 4 overlay on a 6 x 4 base: with X = 2 target column t shows overlay column t, except
    // columns 0 and 1, which the shifted window never reaches; with X = -2 columns 4 and 5 stay base.
    const Picture overlay = Traceable(10, 4);
    const Picture base = Filled(6, 4, Grey);
    // Window column j shows overlay column 5 + (j - 3) = j + 2 and lands on target column j + X.
    // With X = 2 both are j + 2; with X = -2 target column 0 comes from j = 2 and shows overlay
    // column 4.
    const struct {
        int x;
        int firstDrawn, endDrawn, overlayColumnOfFirst;
    } cases[] = {{2, 2, 6, 2}, {-2, 0, 4, 4}};
    for (const auto& c : cases) {
        const Picture result = Drawn(overlay, base, {c.x, 0, 0, 0, false, 0});
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x) {
                const bool drawn = x >= c.firstDrawn && x < c.endDrawn;
                EXPECT_EQ(result.Pixel(x, y), drawn ? Traced(x - c.firstDrawn + c.overlayColumnOfFirst, y) : Grey)
                    << "X " << c.x << ", pixel (" << x << ", " << y << ")";
            }
    }
}

TEST(BlendRotatedOverlay, SameAsTheLongDoubleDefinitionAtEveryAngle)
{
    // Every whole angle, on sizes odd and even, with the overlay partly outside the base.
    const Picture overlay = Pattern(31, 22);
    const Picture base = Filled(37, 28, Grey);
    for (int angle = -180; angle <= 180; ++angle) {
        // The fields are x, y, blend, angle, key switch and key colour. A blend of 35 makes the
        // mixing take part in the comparison too.
        const OverlaySettings settings{3, -2, 35, angle, false, 0};
        ASSERT_TRUE(SamePictures(Drawn(overlay, base, settings), DefinedResult(overlay, base, settings)))
            << angle << " degrees";
    }
}

TEST(BlendRotatedOverlay, SameAsTheLongDoubleDefinitionOnLargePictures)
{
    // Rows longer than the stepping's restart distance, sums in the thousands, and the angles whose
    // sine or cosine is close to a half, where sums fall within rounding distance of whole numbers.
    const struct {
        int overlayWidth, overlayHeight, baseWidth, baseHeight;
        int x, y, angle;
    } cases[] = {
        {1200, 90, 1300, 120, 0, 0, 1},      {1200, 90, 1300, 120, 7, -5, -1},   {900, 700, 1100, 60, 0, 0, 30},
        {900, 700, 1100, 60, 0, 0, 60},      {900, 700, 1100, 60, -3, 2, 150},   {900, 700, 1100, 60, 0, 0, -120},
        {2001, 1501, 2400, 40, 0, 0, 37},    {2000, 1500, 2400, 40, 100, -9, 45}, {701, 701, 60, 1600, 0, 0, 89},
        {701, 701, 60, 1600, 0, 0, -179},    {3000, 5, 2999, 6, 0, 0, 1},         {640, 480, 1025, 33, 0, 0, 135},
    };
    for (const auto& c : cases) {
        const Picture overlay = Pattern(c.overlayWidth, c.overlayHeight);
        const Picture base = Filled(c.baseWidth, c.baseHeight, Grey);
        // Blend 0 and no key keep the overlay's own colours, so a difference points to the choice
        // of source pixel.
        const OverlaySettings settings{c.x, c.y, 0, c.angle, false, 0};
        EXPECT_TRUE(SamePictures(Drawn(overlay, base, settings), DefinedResult(overlay, base, settings)))
            << c.angle << " degrees, " << c.overlayWidth << " x " << c.overlayHeight << " on " << c.baseWidth
            << " x " << c.baseHeight;
    }
}

TEST(BlendRotatedOverlay, AngleOrBlendOutOfRangeIsRefusedAndTheTargetKept)
{
    const Picture overlay = Traceable(5, 5);
    const Picture base = Filled(5, 5, Grey);
    // Values just past the limits, 181, -181, 101 and -1, fix the accepted ranges at -180 to 180
    // and 0 to 100.
    const struct {
        int angle, blend;
    } cases[] = {{181, 0}, {-181, 0}, {360, 0}, {INT_MIN, 0}, {0, 101}, {0, -1}};
    for (const auto& c : cases) {
        Picture target = base;
        EXPECT_THROW(BlendRotatedOverlay(overlay, target, {0, 0, c.blend, c.angle, false, 0}), std::invalid_argument)
            << c.angle << " degrees, blend " << c.blend;
        // The refusal has to come before the first pixel is written.
        EXPECT_TRUE(target == base);
    }
}

TEST(BlendRotatedOverlay, OverlayThatIsTheTargetItselfIsReadAsItWas)
{
    const Picture picture = Pattern(40, 30);
    const OverlaySettings settings{2, 1, 20, 33, false, 0};
    Picture target = picture;
    // A turned overlay reads pixels at places other than the one being written, so reading the
    // target while drawing would pick up pixels already mixed. The expected picture is drawn from
    // a separate copy.
    BlendRotatedOverlay(target, target, settings);
    EXPECT_TRUE(SamePictures(target, Drawn(picture, picture, settings)));
}

TEST(RedrawOverlay, ResultIsTheBaseWithTheOverlayDrawnWhateverItHeldBefore)
{
    const Picture base = Pattern(50, 40);
    const Picture overlay = Traceable(20, 30);
    // The key is the colour of one of the overlay's own pixels, so at least that pixel must leave
    // the base showing.
    const OverlaySettings settings{-4, 6, 40, -70, true, Traced(3, 3)};
    // Both the size and the content differ from the base, so anything kept from the old picture
    // would show.
    Picture result = Filled(7, 90, Grey);
    RedrawOverlay(base, overlay, settings, result);
    EXPECT_TRUE(SamePictures(result, DefinedResult(overlay, base, settings)));
}
