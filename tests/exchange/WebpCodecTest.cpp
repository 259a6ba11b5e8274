// The WebP reader on pictures made with the WebP tools (tests/data/pictures/make.sh): lossless ones
// against the pixels they were made from, a lossy one against its source, an animation, and damaged
// files made here.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <webp/encode.h>
#include <webp/mux.h>

#include "ExchangeTestSupport.h"
#include "TestProfiles.h"
#include "exchange/PictureFileError.h"
#include "exchange/PictureFiles.h"
#include "exchange/WebpCodec.h"

namespace {

const std::string Pictures = JIGSAW_TEST_DATA "/pictures/";

Picture Load(const std::string& file)
{
    return LoadPictureFromFile(Pictures + file, false).picture;
}

TEST(WebpReader, LosslessPicturesKeepEveryPixel)
{
    const Picture colour = Load("colour.bmp");
    ASSERT_EQ(colour.Width(), 19);
    EXPECT_EQ(Load("lossless.webp"), colour);
    // An animation gives its first frame, as a GIF does.
    EXPECT_EQ(Load("animation.webp"), colour);
}

TEST(WebpReader, TransparencyIsLaidOnWhite)
{
    // The same pixels as rgba8.png: clear in the first column, opaque in the last.
    const Picture picture = Load("lossless-alpha.webp");
    EXPECT_EQ(picture.Pixel(0, 7), WhitePixel);
    EXPECT_EQ(picture.Pixel(18, 7), Load("colour.bmp").Pixel(18, 7));
    EXPECT_EQ(RgbOf(picture.Pixel(6, 0)), (Rgb{198, 170, 170}));  // red 85 at alpha 85
    EXPECT_EQ(picture, Load("rgba8.png"));

    // A lossless header's word on alpha is only a hint: the pixels' own alpha counts.
    std::vector<unsigned char> unmarked = ReadBytes(Pictures + "lossless-alpha.webp");
    ASSERT_EQ(std::string(unmarked.begin() + 12, unmarked.begin() + 16), "VP8L");
    ASSERT_EQ(unmarked[24] & 0x10, 0x10);
    unmarked[24] &= 0xEF;
    EXPECT_EQ(DecodeWebp(unmarked.data(), unmarked.size(), "unmarked.webp"), picture);
}

TEST(WebpReader, LossyPicturesComeCloseToTheirSource)
{
    const Picture picture = Load("lossy.webp");
    const Picture source = Load("smooth.bmp");
    ASSERT_EQ(picture.Width(), source.Width());
    ASSERT_EQ(picture.Height(), source.Height());
    // Red and blue swapped, or rows out of place, would fall far below this.
    EXPECT_GT(Psnr(picture, source), 33.0);
}

// The animation with its canvas claiming side x side pixels (24 bits each, less one).
std::vector<unsigned char> WithCanvas(std::vector<unsigned char> animation, std::uint32_t side)
{
    for (std::size_t at : {24u, 27u})
        for (std::size_t i = 0; i < 3; ++i)
            animation[at + i] = std::uint8_t((side - 1) >> (8 * i));
    return animation;
}

TEST(WebpReader, DamagedFilesAreRefusedWithASentenceNamingTheFault)
{
    const std::vector<unsigned char> good = ReadBytes(Pictures + "lossless.webp");
    const std::vector<unsigned char> animation = ReadBytes(Pictures + "animation.webp");
    ASSERT_GT(good.size(), 40u);
    ASSERT_EQ(std::string(animation.begin() + 12, animation.begin() + 16), "VP8X");
    std::vector<unsigned char> cut = good;
    cut.resize(good.size() - 20);
    // The lossless header claims 16383 x 16383 pixels (14 bits each, less one) for the few bytes.
    std::vector<unsigned char> vast = good;
    ASSERT_EQ(std::string(vast.begin() + 12, vast.begin() + 16), "VP8L");
    vast[21] = 0xFE;
    vast[22] = 0xFF;
    vast[23] = 0xFF;
    vast[24] = (vast[24] & 0xF0) | 0x0F;
    // The animation's canvas claims 20000 x 20000 pixels (24 bits each, less one), which WebP allows.
    const std::vector<unsigned char> vastCanvas = WithCanvas(animation, 20000);

    const struct {
        const char* what;
        std::vector<unsigned char> bytes;
        const char* phrase;
    } cases[] = {
        {"an empty file", {}, "WebP signature"},
        {"a PNG file", ReadBytes(Pictures + "rgb8.png"), "WebP signature"},
        {"a file cut short", cut, "ends"},
        {"a vast picture in a few bytes", vast, "can be read"},
        {"a canvas larger than any picture", vastCanvas, "too large"},
    };
    for (const auto& c : cases) {
        try {
            DecodeWebp(c.bytes.data(), c.bytes.size(), "crafted.webp");
            ADD_FAILURE() << c.what << ": read without complaint";
        } catch (const PictureFileError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("\"crafted.webp\""), std::string::npos) << c.what << ": " << text;
            EXPECT_NE(text.find(c.phrase), std::string::npos) << c.what << ": " << text;
        }
    }
}

TEST(WebpReader, EveryTruncationIsRefusedOrReadInFull)
{
    for (const char* file : {"lossless-alpha.webp", "lossy.webp", "animation.webp"}) {
        const std::vector<unsigned char> whole = ReadBytes(Pictures + file);
        const Picture complete = DecodeWebp(whole.data(), whole.size(), file);
        for (std::size_t size = 0; size < whole.size(); ++size) {
            try {
                EXPECT_EQ(DecodeWebp(whole.data(), size, file), complete) << file << " cut at " << size;
            } catch (const PictureFileError&) {
            }
        }
    }
}

// The first frame's colour in the padded animations below: red 0x30, green 0x60, blue 0xF0.
constexpr std::uint32_t FrameColour = 0xFF3060F0u;

// A WebP of one flat colour, lossless.
WebPData FlatFrame(int width, int height, std::uint32_t argb)
{
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height), argb);
    std::uint8_t* output = nullptr;
    const std::size_t size =
        WebPEncodeLosslessBGRA(reinterpret_cast<const std::uint8_t*>(pixels.data()), width, height, width * 4, &output);
    return {output, size};
}

TEST(WebpReader, AnAnimationIsJudgedAsAStillIs)
{
    // A canvas of 4000 x 4000 for a first frame of 19 x 13 in a few hundred bytes: no lie, as a
    // still of that size in as few bytes would be none. The frame is at its place, the rest white.
    const std::vector<unsigned char> wide = WithCanvas(ReadBytes(Pictures + "animation.webp"), 4000);
    const Picture picture = DecodeWebp(wide.data(), wide.size(), "wide.webp");
    const Picture frame = Load("colour.bmp");
    ASSERT_EQ(picture.Width(), 4000);
    ASSERT_EQ(picture.Height(), 4000);
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            ASSERT_EQ(picture.Pixel(x, y), frame.Pixel(x, y)) << x << ", " << y;
    EXPECT_EQ(picture.Pixel(frame.Width(), 0), WhitePixel);
    EXPECT_EQ(picture.Pixel(3999, 3999), WhitePixel);

    // Two frames of 1000 x 1000 flat pixels, as libwebp's animation encoder writes them in a few
    // hundred bytes, open as their still twin does.
    WebPAnimEncoderOptions options;
    ASSERT_TRUE(WebPAnimEncoderOptionsInit(&options));
    WebPAnimEncoder* encoder = WebPAnimEncoderNew(1000, 1000, &options);
    WebPConfig config;
    ASSERT_TRUE(WebPConfigInit(&config));
    config.lossless = 1;
    for (const std::uint32_t colour : {0xFF2080C0u, 0xFFC08020u}) {
        WebPPicture frame;
        ASSERT_TRUE(WebPPictureInit(&frame));
        frame.use_argb = 1;
        frame.width = frame.height = 1000;
        ASSERT_TRUE(WebPPictureAlloc(&frame));
        std::fill(frame.argb, frame.argb + 1000 * 1000, colour);
        ASSERT_TRUE(WebPAnimEncoderAdd(encoder, &frame, colour == 0xFF2080C0u ? 0 : 100, &config));
        WebPPictureFree(&frame);
    }
    WebPAnimEncoderAdd(encoder, nullptr, 200, nullptr);
    WebPData flat{};
    ASSERT_TRUE(WebPAnimEncoderAssemble(encoder, &flat));
    WebPAnimEncoderDelete(encoder);
    EXPECT_LT(flat.size, 1000u);
    const Picture flatPicture = DecodeWebp(flat.bytes, flat.size, "flat.webp");
    WebPDataClear(&flat);
    Picture firstFrame = Picture::Uninitialized(1000, 1000);
    std::fill(firstFrame.Pixels(), firstFrame.Pixels() + firstFrame.PixelCount(), 0xFF2080C0u);
    EXPECT_EQ(flatPicture, firstFrame);
}

// Two frames of 16 x 16 at (100, 200) on a canvas of 16382 x 16382, with EXIF data padded to 80 KB
// (spaces alone unless `exif` is given) and a colour profile when one is given.
std::vector<unsigned char> PaddedAnimation(std::vector<unsigned char> exif = {},
                                           const std::vector<unsigned char>& icc = {})
{
    WebPMux* mux = WebPMuxNew();
    WebPMuxSetCanvasSize(mux, 16382, 16382);
    WebPMuxAnimParams params{0xFFFFFFFFu, 0};
    WebPMuxSetAnimationParams(mux, &params);
    for (const std::uint32_t colour : {FrameColour, 0xFFF06030u}) {
        WebPMuxFrameInfo frame{};
        frame.bitstream = FlatFrame(16, 16, colour);
        frame.x_offset = 100;
        frame.y_offset = 200;
        frame.duration = 100;
        frame.id = WEBP_CHUNK_ANMF;
        frame.dispose_method = WEBP_MUX_DISPOSE_NONE;
        frame.blend_method = WEBP_MUX_NO_BLEND;
        EXPECT_EQ(WebPMuxPushFrame(mux, &frame, 1), WEBP_MUX_OK);
        WebPDataClear(&frame.bitstream);
    }
    exif.resize(80000, 0x20);
    const WebPData exifData{exif.data(), exif.size()};
    WebPMuxSetChunk(mux, "EXIF", &exifData, 1);
    if (!icc.empty()) {
        const WebPData iccData{icc.data(), icc.size()};
        WebPMuxSetChunk(mux, "ICCP", &iccData, 1);
    }
    WebPData assembled{};
    EXPECT_EQ(WebPMuxAssemble(mux, &assembled), WEBP_MUX_OK);
    std::vector<unsigned char> file(assembled.bytes, assembled.bytes + assembled.size);
    WebPDataClear(&assembled);
    WebPMuxDelete(mux);
    return file;
}

// What the picture read from a padded animation must show: the first frame at its place on the
// canvas, upright, and the rest of the canvas white, both in sRGB.
struct SeenCanvas {
    int width = 16382;
    int height = 16382;
    PictureRect frame{100, 200, 16, 16};
    std::uint32_t frameColour = FrameColour;
    std::uint32_t white = WhitePixel;
};

bool Shows(const Picture& picture, const SeenCanvas& seen)
{
    if (picture.Width() != seen.width || picture.Height() != seen.height)
        return false;
    const PictureRect& f = seen.frame;
    const int right = f.left + f.width - 1;
    const int bottom = f.top + f.height - 1;
    return picture.Pixel(f.left, f.top) == seen.frameColour && picture.Pixel(right, bottom) == seen.frameColour &&
           picture.Pixel(f.left - 1, f.top) == seen.white && picture.Pixel(right + 1, bottom) == seen.white &&
           picture.Pixel(f.left, f.top - 1) == seen.white && picture.Pixel(right, bottom + 1) == seen.white &&
           picture.Pixel(0, 0) == seen.white && picture.Pixel(seen.width - 1, seen.height - 1) == seen.white;
}

// Reads the file in a child process with `spare` bytes of address space left to it and at most
// `seconds` to take; exits 0 when the picture was read and shows what it must, 1 when it was refused
// (the sentence on the error output). Running out of time ends the child by its alarm.
[[noreturn]] void ReadWithSpareMemory(const std::vector<unsigned char>& file, std::uint64_t spare,
                                      const SeenCanvas& seen = {}, unsigned seconds = 60)
{
    alarm(seconds);
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = AddressSpaceInUse() + spare;
    setrlimit(RLIMIT_AS, &limit);
    try {
        const Picture picture = DecodeWebp(file.data(), file.size(), "padded.webp");
        const bool right = Shows(picture, seen);
        std::fprintf(stderr, right ? "read as it is\n" : "read wrongly\n");
        std::exit(right ? 0 : 2);
    } catch (const PictureFileError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        std::exit(1);
    }
}

constexpr std::uint64_t MiB = 1 << 20;

TEST(WebpReaderDeathTest, AVastCanvasCostsThePictureAndNoMoreAndRunningShortIsToldSo)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's allocator ends the process instead of failing an allocation "
                    "beyond the address-space limit that this test sets";
#endif
    const std::vector<unsigned char> padded = PaddedAnimation();
    ASSERT_GT(padded.size(), 80000u);
    ASSERT_LT(padded.size(), 81000u);
    // The picture takes 1 GiB; a copy of it more would not fit.
    EXPECT_EXIT(ReadWithSpareMemory(padded, 1024 * MiB + 320 * MiB), testing::ExitedWithCode(0), "read as it is");
    EXPECT_EXIT(ReadWithSpareMemory(padded, 256 * MiB), testing::ExitedWithCode(1),
                "^The picture \"padded\\.webp\" cannot be read: there is not enough memory\\.\n$");
}

TEST(WebpReaderDeathTest, AVastCanvasIsTurnedAndConvertedWithoutACopyOfIt)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's allocator ends the process instead of failing an allocation "
                    "beyond the address-space limit that this test sets";
#endif
    // The canvas is what the file says the picture is: the first frame is seen at its place on it.
    // Stored on its side (EXIF orientation 6, a quarter turn clockwise to be upright) and with a
    // profile that lcms2 converts through a table, the slowest conversion there is.
    const Profile profile = AdobeRgbWithPerceptualTable();
    const std::vector<unsigned char> icc = Saved(profile);
    const std::vector<unsigned char> turned = PaddedAnimation(ExifWithOrientation(6), icc);
    ASSERT_LT(turned.size(), 90000u);
    SeenCanvas seen;
    // Stored pixel (x, y) is seen at (16381 - y, x).
    seen.frame = {16382 - 216, 100, 16, 16};
    seen.frameColour = PixelOf(ConvertedByLcms(RgbOf(FrameColour), Reopened(icc)));
    seen.white = PixelOf(ConvertedByLcms(RgbOf(WhitePixel), Reopened(icc)));
    ASSERT_NE(seen.frameColour, FrameColour);
    // The picture's 1 GiB and little more, and a bounded time: filling 1 GiB takes from a fraction of
    // a second to a few while the system gathers large pages for it.
    EXPECT_EXIT(ReadWithSpareMemory(turned, 1024 * MiB + 320 * MiB, seen, 30), testing::ExitedWithCode(0),
                "read as it is");
    EXPECT_EXIT(ReadWithSpareMemory(turned, 256 * MiB, seen), testing::ExitedWithCode(1),
                "^The picture \"padded\\.webp\" cannot be read: there is not enough memory\\.\n$");
}

}  // namespace
