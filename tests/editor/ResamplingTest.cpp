#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

#include "editor/Resampling.h"

namespace {

std::uint32_t Grey(int level)
{
    return PixelOf({std::uint8_t(level), std::uint8_t(level), std::uint8_t(level)});
}

Picture NoisePicture(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    Picture p = Picture::Uninitialized(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.SetPixel(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
    return p;
}

// The box-average reduction written out step by step: one cell of sums per target pixel, every
// source pixel added to cell (x × W' div W, y × H' div H), each channel sum divided by the count.
Picture ReferenceReduction(const Picture& source, int width, int height)
{
    const std::int64_t w = source.Width(), h = source.Height();
    std::vector<std::array<std::int64_t, 4>> cells(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto& cell = cells[std::size_t(y * height / h) * width + std::size_t(x * width / w)];
            const Rgb c = RgbOf(source.Pixel(x, y));
            cell[0] += c.blue;
            cell[1] += c.green;
            cell[2] += c.red;
            cell[3] += 1;
        }
    Picture result(width, height);
    for (int ty = 0; ty < height; ++ty)
        for (int tx = 0; tx < width; ++tx) {
            const auto& cell = cells[std::size_t(ty) * width + tx];
            result.SetPixel(tx, ty, PixelOf({std::uint8_t(cell[2] / cell[3]), std::uint8_t(cell[1] / cell[3]),
                                             std::uint8_t(cell[0] / cell[3])}));
        }
    return result;
}

}  // namespace

TEST(ZoomPicture, WorkedCasesGiveTheDocumentedSizes)
{
    struct Case {
        int width, height, percentage, expectedWidth, expectedHeight;
    };
    const Case cases[] = {
        {333, 200, 25, 83, 50},  // blocks of 4 or 5 columns by 4 rows
        {2, 1, 200, 4, 2},
        {4, 2, 50, 2, 1},
        {640, 480, 100, 640, 480},
        {640, 480, 150, 960, 720},
        {3, 3, 300, 9, 9},
        {99, 101, 50, 49, 50},
    };
    for (const Case& c : cases) {
        const Picture source = NoisePicture(c.width, c.height, 1);
        const Picture result = ZoomPicture(source, c.percentage);
        EXPECT_EQ(result.Width(), c.expectedWidth) << c.width << " x " << c.height << " at " << c.percentage << "%";
        EXPECT_EQ(result.Height(), c.expectedHeight) << c.width << " x " << c.height << " at " << c.percentage << "%";
        if (c.percentage < 100) {
            EXPECT_TRUE(result == ReferenceReduction(source, c.expectedWidth, c.expectedHeight));
        }
    }
}

TEST(ZoomPicture, EnlargementsRepeatPixelsAndHundredPercentCopies)
{
    const std::uint32_t a = PixelOf({200, 10, 30});
    const std::uint32_t b = PixelOf({1, 2, 3});
    Picture twoPixels(2, 1);
    twoPixels.SetPixel(0, 0, a);
    twoPixels.SetPixel(1, 0, b);
    const Picture doubled = ZoomPicture(twoPixels, 200);
    ASSERT_EQ(doubled.Width(), 4);
    ASSERT_EQ(doubled.Height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(doubled.Pixel(x, y), x < 2 ? a : b) << x << ", " << y;

    const Picture photo = NoisePicture(37, 23, 2);
    EXPECT_TRUE(ZoomPicture(photo, 100) == photo);
}

TEST(ShrinkBitmapByPercent, AveragesAndTruncates)
{
    // Both rows hold the grey levels 10, 20, 30, 41: the right block sums to 142 over 4 pixels.
    Picture source(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            source.SetPixel(x, y, Grey(std::array{10, 20, 30, 41}[x]));
    const Picture half = ShrinkBitmapByPercent(source, 50);
    ASSERT_EQ(half.Width(), 2);
    ASSERT_EQ(half.Height(), 1);
    EXPECT_EQ(half.Pixel(0, 0), Grey(15));
    EXPECT_EQ(half.Pixel(1, 0), Grey(35));

    // The channels are averaged apart from each other.
    Picture colours(2, 1);
    colours.SetPixel(0, 0, PixelOf({255, 0, 7}));
    colours.SetPixel(1, 0, PixelOf({0, 100, 8}));
    EXPECT_EQ(ShrinkBitmapToSize(colours, 1, 1).Pixel(0, 0), PixelOf({127, 50, 7}));
}

TEST(ShrinkBitmapToSize, BlocksTileTheSourceOnOddSizes)
{
    // Source and target sizes that leave blocks of unequal widths and heights, a target of one column
    // or row, a target as large as the source, bands taller than the 16-bit column sums hold (257 rows)
    // and pictures wider than one strip of columns (16384).
    struct Case {
        int width, height, targetWidth, targetHeight;
    };
    const Case cases[] = {
        {7, 5, 3, 2},     {333, 200, 83, 50}, {101, 37, 100, 1}, {17, 1, 1, 1},
        {5, 9, 5, 9},     {1000, 3, 999, 2},  {3, 600, 2, 1},    {4, 1031, 3, 2},
        {20011, 3, 7, 2}, {40000, 2, 40000, 1}, {16385, 2, 2, 1},
    };
    for (const Case& c : cases) {
        const Picture source = NoisePicture(c.width, c.height, unsigned(c.width * 31 + c.height));
        const Picture result = ShrinkBitmapToSize(source, c.targetWidth, c.targetHeight);
        EXPECT_TRUE(result == ReferenceReduction(source, c.targetWidth, c.targetHeight))
            << c.width << " x " << c.height << " to " << c.targetWidth << " x " << c.targetHeight;
    }
}

TEST(ShrinkBitmapToSize, EveryPixelCountsOnceInTheBlockTheMapNames)
{
    // One source pixel at a time is 255 on a black picture, with blocks of 1 and 2 pixels: the pixel
    // must show in exactly the target pixel (x × W' div W, y × H' div H) and nowhere else.
    const int width = 5, height = 3, targetWidth = 3, targetHeight = 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Picture source(width, height);
            for (int j = 0; j < height; ++j)
                for (int i = 0; i < width; ++i)
                    source.SetPixel(i, j, Grey(0));
            source.SetPixel(x, y, Grey(255));
            const Picture result = ShrinkBitmapToSize(source, targetWidth, targetHeight);
            for (int ty = 0; ty < targetHeight; ++ty)
                for (int tx = 0; tx < targetWidth; ++tx) {
                    const bool home = tx == x * targetWidth / width && ty == y * targetHeight / height;
                    EXPECT_EQ(RgbOf(result.Pixel(tx, ty)).red != 0, home)
                        << "source " << x << ", " << y << " target " << tx << ", " << ty;
                }
        }
}

TEST(ShrinkBitmapToSize, WantedSidesAreCutToTheSource)
{
    const Picture source = NoisePicture(640, 480, 3);
    const Picture result = ShrinkBitmapToSize(source, 5000, 10);
    EXPECT_EQ(result.Width(), 640);
    EXPECT_EQ(result.Height(), 10);
    EXPECT_TRUE(ShrinkBitmapToSize(source, 640, 480) == source);

    // The same through a target that arrives with the wanted size.
    Picture target = Picture::Uninitialized(5000, 10);
    ShrinkBitmapToSize(source, target);
    EXPECT_TRUE(target == result);
    Picture smaller = Picture::Uninitialized(100, 70);
    ShrinkBitmapToSize(source, smaller);
    EXPECT_TRUE(smaller == ReferenceReduction(source, 100, 70));
}

TEST(ShrinkBitmapToSize, SumsDoNotOverflowOnHugeBlocks)
{
    // 18 million pixels into one: 255 × 18e6 is beyond 32 bits. Rows alternate between two colours
    // whose averages truncate: blue (255 + 254) / 2, green (200 + 201) / 2, red (1 + 2) / 2.
    const int width = 6000, height = 3000;
    Picture source = Picture::Uninitialized(width, height);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t pixel = y % 2 == 0 ? PixelOf({1, 200, 255}) : PixelOf({2, 201, 254});
        std::fill_n(source.Row(y), width, pixel);
    }
    const Picture one = ShrinkBitmapToSize(source, 1, 1);
    ASSERT_EQ(one.Width(), 1);
    ASSERT_EQ(one.Height(), 1);
    EXPECT_EQ(RgbOf(one.Pixel(0, 0)), (Rgb{1, 200, 254}));

    // Two blocks of 9 million pixels each, split at the middle column.
    const Picture two = ShrinkBitmapToSize(source, 2, 1);
    EXPECT_EQ(two.Pixel(0, 0), one.Pixel(0, 0));
    EXPECT_EQ(two.Pixel(1, 0), one.Pixel(0, 0));
}

TEST(ShrinkBitmapToSize, SidesBelowOnePixelBecomeOnePixel)
{
    const Picture narrow = NoisePicture(3, 100, 4);
    struct Case {
        int wantedWidth, wantedHeight, expectedWidth, expectedHeight;
    };
    for (const Case c : {Case{0, 0, 1, 1}, Case{0, 50, 1, 50}, Case{-7, 10, 1, 10}, Case{2, -1, 2, 1}}) {
        const Picture result = ShrinkBitmapToSize(narrow, c.wantedWidth, c.wantedHeight);
        EXPECT_EQ(result.Width(), c.expectedWidth) << c.wantedWidth << " x " << c.wantedHeight;
        EXPECT_EQ(result.Height(), c.expectedHeight) << c.wantedWidth << " x " << c.wantedHeight;
        EXPECT_TRUE(result == ReferenceReduction(narrow, c.expectedWidth, c.expectedHeight));
    }
    // 25% of a picture 3 pixels wide.
    const Picture quarter = ZoomPicture(narrow, 25);
    EXPECT_EQ(quarter.Width(), 1);
    EXPECT_EQ(quarter.Height(), 25);
}

TEST(ShrinkBitmapToSize, EmptyPicturesStayEmpty)
{
    EXPECT_TRUE(ShrinkBitmapToSize(Picture(), 10, 10).IsEmpty());
    EXPECT_TRUE(ShrinkBitmapByPercent(Picture(0, 5), 50).IsEmpty());
    EXPECT_TRUE(ZoomPicture(Picture(), 200).IsEmpty());
    EXPECT_TRUE(ZoomPicture(Picture(), 25).IsEmpty());
}

TEST(ZoomPicture, RefusesPercentagesItCannotApply)
{
    const Picture source = NoisePicture(100, 100, 5);
    EXPECT_THROW(ShrinkBitmapByPercent(source, 0), std::invalid_argument);
    EXPECT_THROW(ShrinkBitmapByPercent(source, 101), std::invalid_argument);
    EXPECT_THROW(ZoomPicture(source, 0), std::invalid_argument);
    EXPECT_THROW(ZoomPicture(source, -50), std::invalid_argument);
    // 200000 x 200000 pixels is refused before anything is allocated.
    EXPECT_THROW(ZoomPicture(source, 200000), PictureSizeError);
}

TEST(CustomZoomPicture, FollowsThePercentageRanges)
{
    const Picture source = NoisePicture(200, 100, 6);
    EXPECT_FALSE(CustomZoomPicture(source, 9, 608, 391).has_value());
    EXPECT_FALSE(CustomZoomPicture(source, 0, 608, 391).has_value());

    const std::optional<Picture> reduced = CustomZoomPicture(source, 10, 608, 391);
    ASSERT_TRUE(reduced.has_value());
    EXPECT_TRUE(*reduced == ReferenceReduction(source, 20, 10));

    // From 100% up the picture fills the client area, whatever the percentage.
    for (const int percentage : {100, 150, 1000}) {
        const std::optional<Picture> fitted = CustomZoomPicture(source, percentage, 608, 391);
        ASSERT_TRUE(fitted.has_value());
        EXPECT_EQ(fitted->Width(), 608);
        EXPECT_EQ(fitted->Height(), 391);
        EXPECT_EQ(fitted->Pixel(607, 390), source.Pixel(199, 99));
    }
}
