/*
 * Checks the percentage mix of two pictures and the text box built on it against a formula written
 * out here. BlendPictures lays the second picture over the first at an offset, and the percentage
 * is the second picture's share. The text box tests follow the order the window uses:
 * TextBoxBackground makes the box, letters are set on it, then BlendTextBox mixes it with the
 * picture beneath. Expected values come from Mixed, so a change in rounding shows up as a failure.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "editor/TextBlending.h"

namespace {

// PixelOf takes red, green, blue in that order, so yellow is full red and green without blue.
const std::uint32_t Yellow = PixelOf({255, 255, 0});
const std::uint32_t Black = PixelOf({0, 0, 0});

// ((100 - p) × f + p × s) div 100 per channel, written out.
std::uint32_t Mixed(std::uint32_t f, std::uint32_t s, int p)
{
    const Rgb a = RgbOf(f), b = RgbOf(s);
    // The sum is formed in int and divided once, so the fraction is dropped a single time. Yellow
    // over black at 60 gives (40 × 255 + 60 × 0) / 100 = 102. The sum is at most 25500, so the
    // result fits a byte.
    const auto mix = [p](int x, int y) { return std::uint8_t(((100 - p) * x + p * y) / 100); };
    return PixelOf({mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue)});
}

// Distinct pixels whose fourth byte is not 0xFF, so that a pixel copied whole can be told from one
// that was mixed.
Picture Pattern(int width, int height, int seed)
{
    Picture p = Picture::Uninitialized(width, height);
    // In the line below the shift binds tighter than the OR: the product wraps at 32 bits, loses
    // its low 8 bits and fills the three colour bytes, leaving the fourth byte at 0x12.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.SetPixel(x, y, 0x12000000u | std::uint32_t((x * 37 + y * 101 + seed) * 2654435761u) >> 8);
    return p;
}

}  // namespace

TEST(BlendPictures, MixesTheWorkedCases)
{
    struct Case {
        int percentage;
        std::uint32_t expected;
    };
    // A yellow letter pixel over a black picture pixel: 0 shows the text, 100 the picture.
    for (const Case c : {Case{0, Yellow}, Case{60, PixelOf({102, 102, 0})}, Case{100, Black}}) {
        // The output starts empty, so the blend has to give it its size.
        Picture text(1, 1), picture(1, 1), output;
        text.SetPixel(0, 0, Yellow);
        picture.SetPixel(0, 0, Black);
        BlendPictures(text, picture, output, 0, 0, c.percentage);
        ASSERT_EQ(output.Width(), 1);
        ASSERT_EQ(output.Height(), 1);
        EXPECT_EQ(output.Pixel(0, 0), c.expected) << c.percentage << "%";
    }
}

TEST(BlendPictures, EveryChannelPairAtEveryPercentageFollowsTheFormula)
{
    // Blue pairs every value with every value; the width leaves a tail of pixels beyond a multiple
    // of four in each row.
    const int width = 259, height = 256;
    Picture first = Picture::Uninitialized(width, height), second = Picture::Uninitialized(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Columns 256 to 258 repeat the values 0 to 2; they are the three left over after 64
            // groups of four. Blue is v in the first picture and y in the second, which covers the
            // 65536 pairs.
            const int v = x & 0xFF;
            first.SetPixel(x, y, PixelOf({std::uint8_t(255 - v), std::uint8_t(y), std::uint8_t(v)}));
            second.SetPixel(x, y, PixelOf({std::uint8_t(v), std::uint8_t(255 - y), std::uint8_t(y)}));
        }
    // Reused for all 101 percentages, so a pixel that one pass failed to write would still hold
    // the previous result and be counted as wrong.
    Picture output;
    for (int p = 0; p <= 100; ++p) {
        BlendPictures(first, second, output, 0, 0, p);
        // Counting keeps a broken formula to one failure per percentage instead of thousands of
        // lines.
        int wrong = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                wrong += output.Pixel(x, y) != Mixed(first.Pixel(x, y), second.Pixel(x, y), p);
        EXPECT_EQ(wrong, 0) << p << "%";
    }
}

TEST(BlendPictures, KeepsTheFirstPictureOutsideTheOffsetWindow)
{
    const Picture first = Pattern(9, 6, 1);
    const Picture second = Pattern(4, 3, 2);
    struct Offset {
        int x, y;
    };
    // Inside, across each edge, and wholly outside.
    const Offset offsets[] = {{2, 1}, {0, 0}, {-1, -1}, {7, 4}, {-2, 5}, {9, 0}, {0, -3}, {-100, -100}, {5, 2}};
    for (const Offset o : offsets) {
        Picture output;
        BlendPictures(first, second, output, o.x, o.y, 60);
        ASSERT_EQ(output.Width(), 9);
        ASSERT_EQ(output.Height(), 6);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 9; ++x) {
                // For offset (-1, -1) pixel (0, 0) is inside and mixes with the second picture's
                // (1, 1). Outside the window the first picture's pixel must come through whole,
                // fourth byte included.
                const bool inside = x >= o.x && x < o.x + 4 && y >= o.y && y < o.y + 3;
                const std::uint32_t expected =
                    inside ? Mixed(first.Pixel(x, y), second.Pixel(x - o.x, y - o.y), 60) : first.Pixel(x, y);
                EXPECT_EQ(output.Pixel(x, y), expected) << "offset " << o.x << ", " << o.y << " at " << x << ", " << y;
            }
    }
}

TEST(BlendPictures, OutputMayBeEitherPicture)
{
    const Picture first = Pattern(9, 6, 3);
    const Picture second = Pattern(5, 4, 4);
    Picture expected;
    BlendPictures(first, second, expected, 3, 1, 30);

    Picture intoFirst = first;
    BlendPictures(intoFirst, second, intoFirst, 3, 1, 30);
    EXPECT_TRUE(intoFirst == expected);

    Picture intoSecond = second;
    // The harder of the two cases: the output is the 5x4 second picture and must grow to 9x6 while
    // its old pixels are still needed.
    BlendPictures(first, intoSecond, intoSecond, 3, 1, 30);
    EXPECT_TRUE(intoSecond == expected);

    // A picture blended with itself, shifted.
    Picture shifted;
    BlendPictures(first, first, shifted, 2, 1, 50);
    Picture itself = first;
    // With the shift, target (2, 1) reads source (0, 0), which a plain pass from the top left
    // would already have overwritten.
    BlendPictures(itself, itself, itself, 2, 1, 50);
    EXPECT_TRUE(itself == shifted);
}

TEST(BlendPictures, RefusesPercentagesOutsideZeroToHundred)
{
    const Picture picture(2, 2);
    Picture output;
    // -1 and 101 are the nearest values outside the range; 0 and 100 themselves are accepted by
    // the tests above.
    EXPECT_THROW(BlendPictures(picture, picture, output, 0, 0, -1), std::invalid_argument);
    EXPECT_THROW(BlendPictures(picture, picture, output, 0, 0, 101), std::invalid_argument);
}

// The text box as the window paints it: background, letters drawn on it, blend with the picture.
TEST(TextBox, TransparentBackgroundLeavesThePictureBetweenTheLetters)
{
    const Picture picture = Pattern(40, 30, 5);
    const PictureRect box{10, 8, 12, 5};
    for (const int percentage : {0, 37, 60, 100}) {
        // The background must equal the picture beneath, as percentage 0 shows the text layer
        // alone. Mixing a channel c with itself gives ((100 - p) × c + p × c) / 100 = c, so it
        // survives the other percentages too. Black must not show here.
        Picture text = TextBoxBackground(picture, box, Black, true);
        text.SetPixel(3, 2, Yellow);  // a letter
        text.SetPixel(4, 2, Yellow);
        const Picture shown = BlendTextBox(text, picture, box.left, box.top, percentage);
        ASSERT_EQ(shown.Width(), box.width);
        ASSERT_EQ(shown.Height(), box.height);
        for (int y = 0; y < box.height; ++y)
            for (int x = 0; x < box.width; ++x) {
                // The result covers only the box, so the box's corner is added to find the picture
                // pixel under it.
                const std::uint32_t beneath = picture.Pixel(box.left + x, box.top + y);
                const bool letter = y == 2 && (x == 3 || x == 4);
                // Between the letters the picture comes back as it was (its fourth byte aside).
                const std::uint32_t expected = letter ? Mixed(Yellow, beneath, percentage) : beneath | 0xFF000000u;
                EXPECT_EQ(shown.Pixel(x, y), expected) << percentage << "% at " << x << ", " << y;
            }
    }
}

TEST(TextBox, OpaqueBackgroundMakesALabelMixedWithThePicture)
{
    const Picture picture = Pattern(40, 30, 6);
    const PictureRect box{5, 5, 10, 4};
    const std::uint32_t colour = PixelOf({0, 0, 200});
    // With the flag false the colour fills the box, so pixels between the letters are mixed as
    // well: at 60 a blue of 200 over a blue of 0 gives 80.
    Picture text = TextBoxBackground(picture, box, colour, false);
    text.SetPixel(1, 1, Yellow);
    const Picture shown = BlendTextBox(text, picture, box.left, box.top, 60);
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x) {
            const std::uint32_t ink = x == 1 && y == 1 ? Yellow : colour;
            EXPECT_EQ(shown.Pixel(x, y), Mixed(ink, picture.Pixel(box.left + x, box.top + y), 60)) << x << ", " << y;
        }
}

TEST(TextBox, BeyondThePictureTheColourMixesWithWhite)
{
    // The box hangs 3 columns over the right edge and 2 rows over the bottom edge.
    const Picture picture = Pattern(20, 10, 7);
    // Columns 17 to 22 and rows 8 to 11 against a 20x10 picture: only the box's first three
    // columns and first two rows lie on it.
    const PictureRect box{17, 8, 6, 4};
    const std::uint32_t colour = PixelOf({10, 20, 30});
    const Picture text = TextBoxBackground(picture, box, colour, true);
    const Picture shown = BlendTextBox(text, picture, box.left, box.top, 60);
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x) {
            const bool onPicture = box.left + x < 20 && box.top + y < 10;
            // Where there is no picture to copy, even a transparent box takes its colour, mixed
            // with white: red 10 becomes (40 × 10 + 60 × 255) / 100 = 157.
            const std::uint32_t expected =
                onPicture ? picture.Pixel(box.left + x, box.top + y) | 0xFF000000u : Mixed(colour, WhitePixel, 60);
            EXPECT_EQ(shown.Pixel(x, y), expected) << x << ", " << y;
        }
}

TEST(TextBox, EmptyTextGivesAnEmptyBox)
{
    const Picture picture = Pattern(20, 10, 8);
    // A width of 0 with a height of 12 is enough to make the box empty, and blending it must
    // return an empty picture instead of failing.
    const Picture text = TextBoxBackground(picture, {4, 4, 0, 12}, Yellow, true);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_TRUE(BlendTextBox(text, picture, 4, 4, 60).IsEmpty());
    EXPECT_TRUE(TextBoxBackground(picture, {4, 4, 0, 12}, Yellow, false).IsEmpty());
}
