// The bitmap reader on small files made here, for the cases the bitmap suite does not show, and the
// layout of the files the writer makes. The suite itself is checked by bmp_suite_test.

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "ExchangeTestSupport.h"
#include "exchange/BmpCodec.h"
#include "exchange/PictureFileError.h"

namespace {

void Put16(std::vector<unsigned char>& b, std::size_t at, std::uint32_t v)
{
    b[at] = std::uint8_t(v);
    b[at + 1] = std::uint8_t(v >> 8);
}

void Put32(std::vector<unsigned char>& b, std::size_t at, std::uint32_t v)
{
    Put16(b, at, v);
    Put16(b, at + 2, v >> 16);
}

// A bitmap with a 40-byte header; extra (bit fields or palette, as 32-bit words) follows the header.
struct BitmapFields {
    std::int32_t width = 2;
    std::int32_t height = 2;
    std::uint16_t bits = 24;
    std::uint32_t compression = 0;
    std::uint32_t colorsUsed = 0;
    std::vector<std::uint32_t> extra = {};
    std::vector<unsigned char> pixels = {};
};

std::vector<unsigned char> MakeBitmap(const BitmapFields& fields)
{
    const std::size_t offset = 54 + 4 * fields.extra.size();
    std::vector<unsigned char> b(offset);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, std::uint32_t(offset + fields.pixels.size()));
    Put32(b, 10, std::uint32_t(offset));
    Put32(b, 14, 40);
    Put32(b, 18, std::uint32_t(fields.width));
    Put32(b, 22, std::uint32_t(fields.height));
    Put16(b, 26, 1);
    Put16(b, 28, fields.bits);
    Put32(b, 30, fields.compression);
    Put32(b, 46, fields.colorsUsed);
    for (std::size_t i = 0; i < fields.extra.size(); ++i)
        Put32(b, 54 + 4 * i, fields.extra[i]);
    b.insert(b.end(), fields.pixels.begin(), fields.pixels.end());
    return b;
}

Picture Decode(const std::vector<unsigned char>& bytes)
{
    return DecodeBmp(bytes.data(), bytes.size(), "crafted.bmp");
}

// 2 x 2 at 24 bits: bottom row blue, red; top row green, white; rows padded to 8 bytes.
std::vector<unsigned char> TwoByTwo()
{
    return MakeBitmap({.pixels = {255, 0, 0, 0, 0, 255, 0, 0, 0, 255, 0, 255, 255, 255, 0, 0}});
}

constexpr std::uint32_t Red = 0xFFFF0000u, Green = 0xFF00FF00u, Blue = 0xFF0000FFu, White = 0xFFFFFFFFu,
                        Black = 0xFF000000u;

TEST(BmpReader, RowsAreStoredBottomUpAndTheLastRowMayLackItsPadding)
{
    const Picture picture = Decode(TwoByTwo());
    ASSERT_EQ(picture.Width(), 2);
    ASSERT_EQ(picture.Height(), 2);
    EXPECT_EQ(picture.Pixel(0, 0), Green);
    EXPECT_EQ(picture.Pixel(1, 0), White);
    EXPECT_EQ(picture.Pixel(0, 1), Blue);
    EXPECT_EQ(picture.Pixel(1, 1), Red);

    std::vector<unsigned char> unpadded = TwoByTwo();
    unpadded.resize(unpadded.size() - 2);
    EXPECT_EQ(Decode(unpadded), picture);
    unpadded.resize(unpadded.size() - 1);
    EXPECT_THROW(Decode(unpadded), PictureFileError);
}

TEST(BmpReader, IndicesBeyondAShortPaletteAreBlack)
{
    // Two palette entries, pixels 0, 1, 5, 255.
    const Picture picture = Decode(MakeBitmap(
        {.width = 4, .height = 1, .bits = 8, .colorsUsed = 2, .extra = {0x00FF0000, 0x000000FF}, .pixels = {0, 1, 5, 255}}));
    EXPECT_EQ(picture.Pixel(0, 0), Red);
    EXPECT_EQ(picture.Pixel(1, 0), Blue);
    EXPECT_EQ(picture.Pixel(2, 0), Black);
    EXPECT_EQ(picture.Pixel(3, 0), Black);
}

TEST(BmpReader, AlphaIsIgnoredAndEveryPixelIsOpaque)
{
    // 32 bits with an alpha-carrying bit-field layout (compression 6: four masks), alpha 0 everywhere.
    const Picture picture = Decode(MakeBitmap({.width = 1,
                                               .height = 1,
                                               .bits = 32,
                                               .compression = 6,
                                               .extra = {0x0000FF00, 0x00FF0000, 0xFF000000, 0x000000FF},
                                               .pixels = {0x00, 0x30, 0x20, 0x10}}));
    EXPECT_EQ(picture.Pixel(0, 0), 0xFF302010u);
}

TEST(BmpReader, SixteenBitChannelsAreWidenedToFullRangeInSmallAndLargePictures)
{
    // 5-6-5 bit fields: white, each full channel, and the smallest step of each channel.
    const std::uint16_t values[5] = {0xFFFF, 0xF800, 0x07E0, 0x001F, 0x0841};
    const std::uint32_t expected[5] = {White, Red, Green, Blue, 0xFF080808u};
    // Large pictures take another path through a table of all values.
    for (const int width : {5, 400}) {
        const int height = width == 5 ? 1 : 200;
        std::vector<unsigned char> pixels;
        for (int i = 0; i < width * height; ++i)
            pixels.insert(pixels.end(), {std::uint8_t(values[i % 5]), std::uint8_t(values[i % 5] >> 8)});
        const Picture picture = Decode(MakeBitmap({.width = width,
                                                   .height = height,
                                                   .bits = 16,
                                                   .compression = 3,
                                                   .extra = {0xF800, 0x07E0, 0x001F},
                                                   .pixels = pixels}));
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(picture.Pixel(x, height - 1), expected[x]) << width << " wide, pixel " << x;
    }
}

// Run-length coding: (count, value) pairs and escapes; these fixtures are 4 x 3 at 8 bits with the
// palette 0 red, 1 green, 2 blue.
std::vector<unsigned char> RunLength(std::vector<unsigned char> codes, std::int32_t width = 4, std::int32_t height = 3)
{
    return MakeBitmap({.width = width,
                       .height = height,
                       .bits = 8,
                       .compression = 1,
                       .colorsUsed = 3,
                       .extra = {0x00FF0000, 0x0000FF00, 0x000000FF},
                       .pixels = std::move(codes)});
}

TEST(BmpReader, RunLengthMovesLeaveSkippedPixelsBlack)
{
    // Bottom row: 2 x red, then end of row. Next row: move (1, 1). Top row: literal green, blue, green.
    const Picture picture = Decode(RunLength({2, 0, 0, 0, 0, 2, 1, 1, 0, 3, 1, 2, 1, 0, 0, 1}));
    EXPECT_EQ(picture.Pixel(0, 2), Red);
    EXPECT_EQ(picture.Pixel(1, 2), Red);
    EXPECT_EQ(picture.Pixel(2, 2), Black);
    EXPECT_EQ(picture.Pixel(0, 1), Black);
    EXPECT_EQ(picture.Pixel(0, 0), Black);
    EXPECT_EQ(picture.Pixel(1, 0), Green);
    EXPECT_EQ(picture.Pixel(2, 0), Blue);
    EXPECT_EQ(picture.Pixel(3, 0), Green);
}

TEST(BmpReader, RunLengthMayEndAfterItsLastRowWithoutTheEndMark)
{
    const Picture picture = Decode(RunLength({4, 2, 0, 0, 4, 2, 0, 0, 4, 2, 0, 0}));
    EXPECT_EQ(picture.Pixel(3, 0), Blue);
}

TEST(BmpReader, FourBitRunsAlternateTheirTwoColoursAndLiteralsArePaddedToWholeWords)
{
    // 8 x 1: a run of 3 alternating 1 and 2, then a literal of 5 pixels in 3 bytes and a padding byte,
    // then the end mark.
    const Picture picture = Decode(MakeBitmap({.width = 8,
                                               .height = 1,
                                               .bits = 4,
                                               .compression = 2,
                                               .colorsUsed = 3,
                                               .extra = {0x00FF0000, 0x0000FF00, 0x000000FF},
                                               .pixels = {3, 0x12, 0, 5, 0x21, 0x02, 0x10, 0, 0, 1}}));
    const std::uint32_t expected[8] = {Green, Blue, Green, Blue, Green, Red, Blue, Green};
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(picture.Pixel(x, 0), expected[x]) << x;
}

TEST(BmpReader, RunLengthRowsPaddedBeyondTheRightEdgeDropTheExtraPixels)
{
    // 3 x 2 pictures whose rows carry 4 pixels, as writers that pad rows to a multiple of 4 make them.
    // Bottom row: a run of 4; top row: a literal of 4 (red, green, blue, red); then the end mark.
    const std::vector<std::uint32_t> palette = {0x00FF0000, 0x0000FF00, 0x000000FF};
    const struct {
        const char* what;
        std::uint16_t bits;
        std::uint32_t compression;
        std::vector<unsigned char> codes;
        std::uint32_t bottom[3];
    } cases[] = {
        {"8-bit", 8, 1, {4, 1, 0, 0, 0, 4, 0, 1, 2, 0, 0, 1}, {Green, Green, Green}},
        {"4-bit", 4, 2, {4, 0x12, 0, 0, 0, 4, 0x01, 0x20, 0, 1}, {Green, Blue, Green}},
        {"4-bit, no end mark", 4, 2, {4, 0x12, 0, 0, 0, 4, 0x01, 0x20, 0, 0}, {Green, Blue, Green}},
    };
    for (const auto& c : cases) {
        const Picture picture = Decode(MakeBitmap({.width = 3,
                                                   .height = 2,
                                                   .bits = c.bits,
                                                   .compression = c.compression,
                                                   .colorsUsed = 3,
                                                   .extra = palette,
                                                   .pixels = c.codes}));
        ASSERT_EQ(picture.Width(), 3) << c.what;
        const std::uint32_t top[3] = {Red, Green, Blue};
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(picture.Pixel(x, 1), c.bottom[x]) << c.what << ", bottom row, pixel " << x;
            EXPECT_EQ(picture.Pixel(x, 0), top[x]) << c.what << ", top row, pixel " << x;
        }
    }
    // What lies beyond the last row, or beyond the end of the file, is still refused.
    EXPECT_THROW(Decode(RunLength({4, 0, 0, 0, 4, 0, 0, 0, 4, 0, 0, 0, 5, 1, 0, 1}, 3, 3)), PictureFileError);
    EXPECT_THROW(Decode(RunLength({5, 0, 0, 0, 5, 0}, 3, 3)), PictureFileError);
}

struct RefusalCase {
    const char* what;
    std::vector<unsigned char> bytes;
    const char* phrase;  // part of the sentence that names the fault
};

std::vector<unsigned char> With(std::vector<unsigned char> b, std::size_t at, std::uint32_t value, int size = 4)
{
    if (size == 2)
        Put16(b, at, value);
    else
        Put32(b, at, value);
    return b;
}

std::vector<RefusalCase> RefusalCases()
{
    const std::vector<unsigned char> good = TwoByTwo();
    std::vector<unsigned char> shortHeader = good;
    shortHeader.resize(40);
    std::vector<unsigned char> badSignature = good;
    badSignature[1] = 'A';
    return {
        {"a file shorter than any header", {'B', 'M', 0, 0}, "too short"},
        {"another signature", badSignature, "signature"},
        {"an unknown header size", With(good, 14, 200), "header size of 200"},
        {"a header cut short", shortHeader, "ends inside its header"},
        {"no colour planes", With(good, 26, 0, 2), "0 colour planes"},
        {"an impossible depth", With(good, 28, 7, 2), "7 bits per pixel"},
        {"an unknown compression", With(good, 30, 9), "compression method 9"},
        {"run-length coding at 24 bits", With(good, 30, 1), "run-length"},
        {"bit fields at 24 bits", With(good, 30, 3), "bit fields"},
        {"pixels beyond the end", With(good, 10, 5000), "beyond the end"},
        {"pixels inside the header", With(good, 10, 20), "inside its header"},
        {"a palette larger than the file", With(good, 46, 1000), "1000 colours"},
        {"a width of 0", With(good, 18, 0), "width of 0"},
        {"a height of 0", With(good, 22, 0), "0 pixels high"},
        {"the most negative height", With(good, 22, 0x80000000u), "too large"},
        {"4 billion pixels", With(With(good, 18, 65536), 22, 65536), "too large"},
        {"run-length rows stored top-down", With(RunLength({0, 1}), 22, std::uint32_t(-3)), "top-down"},
        {"a move past the row's end", RunLength({0, 2, 5, 0, 0, 1}), "past the edge"},
        {"a run above the top row", RunLength({0, 0, 0, 0, 0, 0, 1, 0}), "past the edge"},
        {"codes ending mid picture", RunLength({4, 0, 0, 0}), "before the picture is complete"},
        {"a literal cut short", RunLength({0, 4, 1, 1}), "inside a run"},
        // 20000 x 10000 pixels in 4 bytes of codes: the claimed size is not allocated.
        {"a tiny run-length file with a vast size", RunLength({0, 0, 0, 1}, 20000, 10000), "far more than"},
        {"bit fields cut short", MakeBitmap({.width = 1, .height = 1, .bits = 16, .compression = 3, .extra = {0xF800}}),
         "ends inside its bit fields"},
    };
}

TEST(BmpReader, DamagedFilesAreRefusedWithASentenceNamingTheFileAndTheFault)
{
    for (const RefusalCase& c : RefusalCases()) {
        try {
            Decode(c.bytes);
            ADD_FAILURE() << c.what << ": read without complaint";
        } catch (const PictureFileError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("\"crafted.bmp\""), std::string::npos) << c.what << ": " << text;
            EXPECT_NE(text.find(c.phrase), std::string::npos) << c.what << ": " << text;
        }
    }
}

TEST(BmpReader, EveryTruncationOfAValidFileIsRefusedOrReadInFull)
{
    const std::vector<unsigned char> whole = RunLength({2, 0, 0, 0, 0, 2, 1, 1, 0, 3, 1, 2, 1, 0, 0, 1});
    for (std::size_t size = 0; size < whole.size(); ++size) {
        try {
            const Picture picture = DecodeBmp(whole.data(), size, "cut.bmp");
            EXPECT_EQ(picture, Decode(whole)) << size;
        } catch (const PictureFileError&) {
        }
    }
}

TEST(BmpWriter, TwentyFourBitFilesHaveTheStandardLayout)
{
    Picture picture(3, 2);
    picture.SetPixel(0, 1, 0xFF112233u);
    const std::vector<unsigned char> b = EncodeBmp(picture, 24, "out.bmp");
    ASSERT_EQ(b.size(), 54u + 2 * 12);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(Le32(b, 2), b.size());
    EXPECT_EQ(Le32(b, 10), 54u);
    EXPECT_EQ(Le32(b, 14), 40u);
    EXPECT_EQ(std::int32_t(Le32(b, 22)), 2);  // positive: bottom-up
    EXPECT_EQ(Le16(b, 26), 1);
    EXPECT_EQ(Le32(b, 30), 0u);
    // The bottom row comes first: its first pixel, blue-green-red, then white, white, padding.
    EXPECT_EQ(std::vector<unsigned char>(b.begin() + 54, b.begin() + 66),
              (std::vector<unsigned char>{0x33, 0x22, 0x11, 255, 255, 255, 255, 255, 255, 0, 0, 0}));
    EXPECT_EQ(Decode(b), picture);
}

TEST(BmpWriter, ThirtyTwoBitFilesHaveAnOpaqueFourthByte)
{
    Picture picture(1, 1);
    picture.SetPixel(0, 0, 0x00445566u);  // a fourth byte of 0 in memory
    const std::vector<unsigned char> b = EncodeBmp(picture, 32, "out.bmp");
    ASSERT_EQ(b.size(), 58u);
    EXPECT_EQ(Le16(b, 28), 32);
    EXPECT_EQ(Le32(b, 54), 0xFF445566u);
}

}  // namespace
