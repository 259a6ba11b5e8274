/*
 * Checks pictures on values small enough to follow by hand, reading each pixel back after a
 * change, and checks that a seeded random generator stays below its bound.
 */
#include <gtest/gtest.h>

#include "picture/Picture.h"
#include "picture/Random.h"

TEST(Picture, NewPicturesAreWhiteAndCopiesAreDeep)
{
    Picture a(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(RgbOf(a.Pixel(x, y)), (Rgb{255, 255, 255}));
    Picture b = a;
    b.SetPixel(1, 1, PixelOf({1, 2, 3}));
    EXPECT_EQ(RgbOf(a.Pixel(1, 1)), (Rgb{255, 255, 255}));
    EXPECT_FALSE(a == b);
    a = b;
    EXPECT_TRUE(a == b);
}

TEST(Picture, PixelLayoutIsBlueGreenRedThenUnused)
{
    Picture p(1, 1);
    p.SetPixel(0, 0, PixelOf({10, 20, 30}));
    // Viewed byte by byte, red 10 lands in byte 2 and blue 30 in byte 0; byte 3 is not looked at.
    const auto* bytes = reinterpret_cast<const unsigned char*>(p.Pixels());
    EXPECT_EQ(bytes[0], 30);
    EXPECT_EQ(bytes[1], 20);
    EXPECT_EQ(bytes[2], 10);
}

TEST(Picture, RefusesImpossibleSizesBeforeAllocating)
{
    EXPECT_THROW(Picture(-1, 5), PictureSizeError);
    EXPECT_THROW(Picture(1 << 15, 1 << 14), PictureSizeError);  // 2^29 pixels
    Picture p(4, 4);
    // 100000 x 100000 is 10^10 pixels, more than a 32-bit int can count.
    EXPECT_THROW(p.SetSize(100000, 100000), PictureSizeError);
    EXPECT_EQ(p.Width(), 4);  // unchanged after a refusal
    EXPECT_NO_THROW(Picture(0, 10));
    EXPECT_TRUE(Picture(0, 10).IsEmpty());
}

TEST(Random, StaysInRangeAndTreatsZeroAsZero)
{
    RandomGenerator random(7);
    EXPECT_EQ(random.Random(0), 0);
    EXPECT_EQ(random.Random(1), 0);
    bool seen[5] = {};
    // The fixed seed makes the 500 draws repeatable.
    for (int i = 0; i < 500; ++i) {
        const int v = random.Random(5);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
        seen[v] = true;
    }
    for (bool s : seen)
        EXPECT_TRUE(s);
}
