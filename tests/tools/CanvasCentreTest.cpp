#include <gtest/gtest.h>

#include "tools/CanvasCentre.h"

namespace {

// A 300 x 200 picture in which every pixel differs from every other and none is white.
Picture Distinct300By200()
{
    Picture picture(300, 200);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.SetPixel(x, y, PixelOf({std::uint8_t(x), std::uint8_t(y), std::uint8_t(1 + x / 256)}));
    return picture;
}

// The canvas holds the picture at (left, top) and white everywhere else.
testing::AssertionResult PictureAtOnWhite(const Picture& canvas, const Picture& picture, int left, int top)
{
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            const bool inside = x >= left && x < left + picture.Width() && y >= top && y < top + picture.Height();
            const std::uint32_t expected = inside ? picture.Pixel(x - left, y - top) : WhitePixel;
            if (canvas.Pixel(x, y) != expected)
                return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex
                                                   << canvas.Pixel(x, y) << ", expected " << expected;
        }
    return testing::AssertionSuccess();
}

}  // namespace

TEST(CentreInCanvas, PicturePixelForPixelAtHalfTheMarginsRoundedDownOnWhite)
{
    const Picture picture = Distinct300By200();
    const struct {
        int width, height;
        int left, top;
    } cases[] = {
        {400, 300, 50, 50},     // 50 white pixels on every side
        {301, 200, 0, 0},       // the extra white column on the right
        {300, 201, 0, 0},       // the extra white row at the bottom
        {303, 205, 1, 2},       // odd margins: the larger part right and below
        {1000, 1000, 350, 400},
    };
    for (const auto& c : cases) {
        const std::optional<Picture> canvas = CentreInCanvas(picture, c.width, c.height);
        ASSERT_TRUE(canvas.has_value()) << c.width << " x " << c.height;
        EXPECT_EQ(canvas->Width(), c.width);
        EXPECT_EQ(canvas->Height(), c.height);
        EXPECT_TRUE(PictureAtOnWhite(*canvas, picture, c.left, c.top)) << c.width << " x " << c.height;
    }
}

TEST(CentreInCanvas, CanvasOfThePicturesOwnSizeIsACopy)
{
    const Picture picture = Distinct300By200();
    const std::optional<Picture> canvas = CentreInCanvas(picture, 300, 200);
    ASSERT_TRUE(canvas.has_value());
    EXPECT_TRUE(*canvas == picture);
}

TEST(CentreInCanvas, CanvasNarrowerOrLowerThanThePictureIsRefused)
{
    const Picture picture = Distinct300By200();
    const struct {
        int width, height;
    } cases[] = {{299, 200}, {300, 199}, {299, 1000}, {1000, 199}, {2, 2}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_FALSE(CentreInCanvas(picture, c.width, c.height).has_value()) << c.width << " x " << c.height;
}
