// The PNG reader on pictures made elsewhere (ImageMagick, in tests/data/pictures, and a few files of
// the PNG suite in tests/data/pngsuite), on damaged files made here, and the writer's round trip.

#include <gtest/gtest.h>

#include <zlib.h>

#include "ExchangeTestSupport.h"
#include "exchange/PictureFileError.h"
#include "exchange/PictureFiles.h"
#include "exchange/PngCodec.h"

namespace {

const std::string Pictures = JIGSAW_TEST_DATA "/pictures/";
const std::string Suite = JIGSAW_TEST_DATA "/pngsuite/";

bool Opaque(const Picture& picture)
{
    for (std::size_t i = 0; i < picture.PixelCount(); ++i)
        if ((picture.Pixels()[i] >> 24) != 0xFF)
            return false;
    return true;
}

Picture Load(const std::string& path)
{
    return LoadPictureFromFile(path, false).picture;
}

TEST(PngReader, EveryColourTypeAndDepthMatchesItsReference)
{
    // Each picture beside a 24-bit bitmap of the same pixels; pictures with transparency beside the
    // reference laid on white by ImageMagick, which rounds its own way: 1 apart is allowed there.
    const struct {
        const char* file;
        const char* reference;
        int tolerance;
    } cases[] = {
        {"rgb8.png", "colour.bmp", 0},
        {"rgb16.png", "colour.bmp", 0},
        {"rgb8-interlaced.png", "colour.bmp", 0},
        {"palette8.png", "colour.bmp", 0},
        {"palette4.png", "four.bmp", 0},
        {"grey8.png", "grey.bmp", 0},
        {"grey16.png", "grey.bmp", 0},
        {"grey1.png", "bilevel.bmp", 0},
        {"palette-clear.png", "palette-clear-on-white.bmp", 0},
        {"rgba8.png", "rgba8-on-white.bmp", 1},
        {"grey-alpha8.png", "grey-alpha8-on-white.bmp", 1},
    };
    for (const auto& c : cases) {
        const Picture picture = Load(Pictures + c.file);
        const Picture reference = Load(Pictures + c.reference);
        ASSERT_EQ(reference.Width(), 19) << c.reference;
        const int difference = LargestDifference(picture, reference);
        EXPECT_LT(difference, 256) << c.file << " is " << picture.Width() << " x " << picture.Height();
        EXPECT_LE(difference, c.tolerance) << c.file;
        EXPECT_TRUE(Opaque(picture)) << c.file;
    }
}

TEST(PngReader, TransparencyIsMixedWithWhiteInProportion)
{
    // rgba8.png: alpha rises from 0 in the first column to 255 in the last, over the colour picture.
    const Picture picture = Load(Pictures + "rgba8.png");
    const Picture colour = Load(Pictures + "colour.bmp");
    EXPECT_EQ(picture.Pixel(0, 0), WhitePixel);
    EXPECT_EQ(picture.Pixel(0, 12), WhitePixel);
    EXPECT_EQ(picture.Pixel(18, 5), colour.Pixel(18, 5));
    // Red 85 at alpha 85: 85 * 85/255 + 255 * 170/255 = 198.3; green and blue 0: 170.
    EXPECT_EQ(RgbOf(picture.Pixel(6, 0)), (Rgb{198, 170, 170}));
    // Red 127 at alpha 128: 191.2; the others 127.5, which rounds down from 127.498.
    EXPECT_EQ(RgbOf(picture.Pixel(9, 0)), (Rgb{191, 127, 127}));
}

TEST(PngReader, InterlacedSuitePicturesEqualTheirPlainTwins)
{
    // Grey of 1 to 16 bits, colour of 8 and 16, palettes of 1 to 8, grey and colour with alpha; and
    // pictures smaller than the interlacing's 8 x 8 pattern.
    for (const char* form : {"0g01", "0g02", "0g04", "0g08", "0g16", "2c08", "2c16", "3p01", "3p02", "3p04", "3p08",
                             "4a08", "4a16", "6a08", "6a16"}) {
        const Picture plain = Load(Suite + "basn" + form + ".png");
        EXPECT_EQ(plain.Width(), 32) << form;
        EXPECT_EQ(plain.Height(), 32) << form;
        EXPECT_EQ(Load(Suite + "basi" + form + ".png"), plain) << form;
    }
    const struct {
        const char* plain;
        const char* interlaced;
        int size;
    } small[] = {{"s01n3p01.png", "s01i3p01.png", 1}, {"s07n3p02.png", "s07i3p02.png", 7},
                 {"s35n3p04.png", "s35i3p04.png", 35}};
    for (const auto& s : small) {
        const Picture plain = Load(Suite + s.plain);
        EXPECT_EQ(plain.Width(), s.size) << s.plain;
        EXPECT_EQ(plain.Height(), s.size) << s.plain;
        EXPECT_EQ(Load(Suite + s.interlaced), plain) << s.interlaced;
    }
}

TEST(PngReader, TransparentColoursOfTheSuiteBecomeWhite)
{
    // A palette, 16-bit grey and 8-bit colour, each with one colour marked transparent.
    for (const char* file : {"tbbn3p08.png", "tbwn0g16.png", "tbrn2c08.png"}) {
        const Picture picture = Load(Suite + file);
        EXPECT_TRUE(Opaque(picture)) << file;
        // The transparent background fills the corners of these pictures.
        EXPECT_EQ(picture.Pixel(0, 0), WhitePixel) << file;
    }
}

TEST(PngReader, BrokenSuiteFilesAreRefusedNamingTheFile)
{
    // Wrong signatures, impossible colour types and depths, checksums that do not match, missing
    // pixel data, and line ends translated by a careless transfer.
    for (const char* file : {"xc1n0g08.png", "xc9n2c08.png", "xcrn0g04.png", "xcsn0g01.png", "xd0n2c08.png",
                             "xd3n2c08.png", "xd9n2c08.png", "xdtn0g01.png", "xhdn0g08.png", "xlfn0g04.png",
                             "xs1n0g01.png", "xs2n0g01.png", "xs4n0g01.png", "xs7n0g01.png"}) {
        try {
            Load(Suite + file);
            ADD_FAILURE() << file << " was read";
        } catch (const PictureFileError& e) {
            EXPECT_NE(std::string(e.what()).find(Suite + file), std::string::npos) << e.what();
        }
    }
}

// Sets a chunk's field and mends the chunk's checksum, as a lying writer would.
std::vector<unsigned char> WithHeaderSize(std::vector<unsigned char> png, std::uint32_t width, std::uint32_t height)
{
    auto put = [&png](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            png[at + std::size_t(i)] = std::uint8_t(v >> (24 - 8 * i));
    };
    put(16, width);
    put(20, height);
    put(29, std::uint32_t(crc32(0, png.data() + 12, 17)));  // over the chunk's type and its 13 bytes
    return png;
}

TEST(PngReader, DamagedFilesAreRefusedWithASentenceNamingTheFault)
{
    const std::vector<unsigned char> good = ReadBytes(Pictures + "rgb8.png");
    ASSERT_GT(good.size(), 100u);
    std::vector<unsigned char> flipped = good;
    flipped[good.size() - 20] ^= 0x10;  // inside the compressed pixels: the chunk's checksum fails
    std::vector<unsigned char> cut = good;
    cut.resize(good.size() - 30);
    std::vector<unsigned char> otherSignature = good;
    otherSignature[1] = 'J';

    // A chunk whose length does not fit in 31 bits, and one whose name is not letters.
    std::vector<unsigned char> vastChunk = {0x80, 0, 0, 0, 't', 'E', 'X', 't'};
    const std::vector<unsigned char> oddName = PngChunk(std::string("R\0y\0", 4).c_str(), {1, 2, 3});
    // Pixels whose rows start with a filter type that does not exist, and pixels without a header.
    std::vector<unsigned char> rows = {7, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6};
    uLongf packedSize = compressBound(uLong(rows.size()));
    std::vector<unsigned char> packed(packedSize);
    compress(packed.data(), &packedSize, rows.data(), uLong(rows.size()));
    packed.resize(packedSize);
    const std::vector<unsigned char> signature(good.begin(), good.begin() + 8);
    std::vector<unsigned char> header(good.begin(), good.begin() + std::ptrdiff_t(AfterPngHeader));
    std::vector<unsigned char> twoByTwo = WithHeaderSize(header, 2, 2);
    std::vector<unsigned char> badFilter = Insert(twoByTwo, twoByTwo.size(), PngChunk("IDAT", packed));
    badFilter = Insert(badFilter, badFilter.size(), PngChunk("IEND", {}));
    std::vector<unsigned char> headless = Insert(signature, 8, PngChunk("IDAT", packed));

    const struct {
        const char* what;
        std::vector<unsigned char> bytes;
        const char* phrase;
    } cases[] = {
        {"an empty file", {}, "PNG signature"},
        {"a chunk too long to be", Insert(good, AfterPngHeader, vastChunk), "a chunk's length or name is impossible"},
        {"a chunk of no name", Insert(good, AfterPngHeader, oddName), "a chunk's length or name is impossible"},
        {"a filter type that does not exist", badFilter, "its compressed pixels are damaged"},
        {"no header", headless, "its header is missing"},
        {"another signature", otherSignature, "PNG signature"},
        {"a flipped bit", flipped, "damaged"},
        {"compressed pixels cut short", cut, "ends"},
        {"more pixels than a picture may have", WithHeaderSize(good, 100000, 100000), "too large"},
        {"a large size in a few bytes", WithHeaderSize(good, 16000, 16000), "far more than"},
        {"a width of 0", WithHeaderSize(good, 0, 13), "width is zero"},
    };
    for (const auto& c : cases) {
        try {
            DecodePng(c.bytes.data(), c.bytes.size(), "crafted.png");
            ADD_FAILURE() << c.what << ": read without complaint";
        } catch (const PictureFileError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("\"crafted.png\""), std::string::npos) << c.what << ": " << text;
            EXPECT_NE(text.find(c.phrase), std::string::npos) << c.what << ": " << text;
            // In plain words: no chunk names, no library texts.
            for (const char* jargon : {"IDAT", "IHDR", "PNG unsigned", "[00]", "adaptive"})
                EXPECT_EQ(text.find(jargon), std::string::npos) << c.what << ": " << text;
        }
    }
}

TEST(PngReader, EveryTruncationIsRefusedOrReadInFull)
{
    for (const char* file : {"rgb8-interlaced.png", "palette-clear.png"}) {
        const std::vector<unsigned char> whole = ReadBytes(Pictures + file);
        const Picture complete = DecodePng(whole.data(), whole.size(), file);
        for (std::size_t size = 0; size < whole.size(); ++size) {
            try {
                EXPECT_EQ(DecodePng(whole.data(), size, file), complete) << file << " cut at " << size;
            } catch (const PictureFileError&) {
            }
        }
    }
}

TEST(PngWriter, EveryPixelComesBackExactly)
{
    // Odd sizes, a single pixel, a single row and column, and a picture with every value of each channel.
    Picture ramps(256, 3);
    for (int x = 0; x < 256; ++x) {
        ramps.SetPixel(x, 0, PixelOf({std::uint8_t(x), 0, 0}));
        ramps.SetPixel(x, 1, PixelOf({0, std::uint8_t(x), 0}));
        ramps.SetPixel(x, 2, PixelOf({0, 0, std::uint8_t(x)}));
    }
    for (const Picture& picture :
         {PhotoLikePicture(37, 23), PhotoLikePicture(1, 1), PhotoLikePicture(301, 1), PhotoLikePicture(1, 97), ramps}) {
        const std::vector<unsigned char> bytes = EncodePng(picture, "out.png");
        EXPECT_EQ(DecodePng(bytes.data(), bytes.size(), "out.png"), picture)
            << picture.Width() << " x " << picture.Height();
    }
}

TEST(PngWriter, FilesAreEightBitColourWithoutAlphaOrInterlacing)
{
    const std::vector<unsigned char> bytes = EncodePng(PhotoLikePicture(5, 4), "out.png");
    ASSERT_GT(bytes.size(), 33u);
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
    EXPECT_EQ(Be32(bytes, 16), 5u);
    EXPECT_EQ(Be32(bytes, 20), 4u);
    EXPECT_EQ(bytes[24], 8);  // bits per sample
    EXPECT_EQ(bytes[25], 2);  // colour, no alpha
    EXPECT_EQ(bytes[28], 0);  // not interlaced
    EXPECT_THROW(EncodePng(Picture(), "empty.png"), PictureFileError);
}

}  // namespace
