// The hash of a picture's pixels, which tells one photograph under any name.
#include <gtest/gtest.h>

#include <set>

#include "picture/PixelHash.h"
#include "support/TestPictures.h"

namespace {

TEST(PixelHash, FollowsEveryPixelAndTheSizeButNotTheUnusedByte)
{
    // Sizes that end inside and outside the runs of eight pixels the hash takes at a time.
    for (const auto& [width, height] : {std::pair{1, 1}, {3, 1}, {2, 4}, {3, 3}, {17, 1}, {5, 7}, {64, 48}}) {
        const Picture picture = Pattern(width, height);
        const std::uint64_t hash = HashPixels(picture);
        EXPECT_EQ(HashPixels(Picture(picture)), hash);
        std::set<std::uint64_t> seen{hash};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                Picture changed = picture;
                changed.SetPixel(x, y, picture.Pixel(x, y) ^ 0x00000100u);
                EXPECT_TRUE(seen.insert(HashPixels(changed)).second) << width << "x" << height << " at " << x << "," << y;
                Picture unused = picture;
                unused.SetPixel(x, y, picture.Pixel(x, y) & 0x00FFFFFFu);
                EXPECT_EQ(HashPixels(unused), hash) << "byte 3 has no meaning";
            }
    }
    // The same pixels in another shape are another picture.
    EXPECT_NE(HashPixels(Picture(8, 2)), HashPixels(Picture(4, 4)));
    EXPECT_NE(HashPixels(Picture()), HashPixels(Picture(1, 1)));
}

TEST(PixelHash, IsWrittenInSixteenHexadecimalDigits)
{
    const std::string text = PixelHashText(Pattern(40, 30));
    EXPECT_EQ(text.size(), 16u);
    EXPECT_EQ(text.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(std::stoull(text, nullptr, 16), HashPixels(Pattern(40, 30)));
}

}  // namespace
