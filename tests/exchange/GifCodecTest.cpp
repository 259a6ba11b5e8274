// The GIF reader on files made here with giflib's writer (frames, interlacing, transparency,
// frames smaller or larger than the screen, damaged files) and the GIF writer with its colour
// reduction.

#include <gtest/gtest.h>

#include <gif_lib.h>

#include "ExchangeTestSupport.h"
#include "exchange/ColorQuantizer.h"
#include "exchange/GifCodec.h"
#include "exchange/PictureFileError.h"

namespace {

// Builds GIF files in memory with giflib's writer and checks what the reader makes of them, then
// sends pictures through the GIF writer and back. A test describes its frames, MakeGif encodes
// them into a byte vector through the AppendBytes callback, and Decode hands those bytes to
// DecodeGif. Pixels are palette indices, so expected values follow from Palette unless a frame
// brings its own colour table. The refusal cases start from one good file and overwrite or remove
// bytes at fixed header offsets, so they depend on the layout that MakeGif produces.
struct Frame {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<GifPixelType> pixels = {};  // rows top to bottom
    std::vector<GifColorType> colours = {}; // a local colour table, or none
    bool interlace = false;
    // Any negative value means that no graphics control extension is written for the frame.
    int transparent = -1;
};

// giflib calls this for each piece of output; UserData is the vector whose address was given to
// EGifOpen. It must return the full length, since giflib takes any other count as a failed write.
int AppendBytes(GifFileType* gif, const GifByteType* data, int length)
{
    auto* out = static_cast<std::vector<unsigned char>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

ColorMapObject* MapOf(const std::vector<GifColorType>& colours)
{
    // A GIF colour table holds a power of two of entries, and GifMakeMapObject refuses other
    // sizes. Three colours therefore give a table of 4, whose last entry is filled with black.
    int size = 2;
    while (size < int(colours.size()))
        size *= 2;
    ColorMapObject* map = GifMakeMapObject(size, nullptr);
    for (int i = 0; i < size; ++i)
        map->Colors[i] = i < int(colours.size()) ? colours[std::size_t(i)] : GifColorType{0, 0, 0};
    return map;
}

std::vector<unsigned char> MakeGif(int screenWidth, int screenHeight, const std::vector<GifColorType>& global,
                                   const std::vector<Frame>& frames)
{
    std::vector<unsigned char> bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, AppendBytes, &error);
    EGifSetGifVersion(gif, true);
    ColorMapObject* globalMap = global.empty() ? nullptr : MapOf(global);
    EGifPutScreenDesc(gif, screenWidth, screenHeight, 8, 0, globalMap);
    for (const Frame& f : frames) {
        if (f.transparent >= 0) {
            GraphicsControlBlock control{};
            // The extension applies to the image that follows it, so it has to be written before
            // the image descriptor.
            control.TransparentColor = f.transparent;
            GifByteType extension[4];
            EGifGCBToExtension(&control, extension);
            EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
        }
        ColorMapObject* local = f.colours.empty() ? nullptr : MapOf(f.colours);
        EGifPutImageDesc(gif, f.left, f.top, f.width, f.height, f.interlace, local);
        std::vector<int> order;
        // giflib only records the interlace flag and writes rows in the order it is given them, so
        // the four passes are laid out here. For 11 rows the order is 0, 8, then 4, then 2, 6, 10,
        // then 1, 3, 5, 7, 9.
        if (f.interlace) {
            const int start[4] = {0, 4, 2, 1};
            const int step[4] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass)
                for (int y = start[pass]; y < f.height; y += step[pass])
                    order.push_back(y);
        } else {
            for (int y = 0; y < f.height; ++y)
                order.push_back(y);
        }
        for (int y : order)
            EGifPutLine(gif, const_cast<GifPixelType*>(f.pixels.data()) + std::size_t(y) * std::size_t(f.width), f.width);
        // giflib keeps its own copy of a colour table, so this one still belongs to the caller.
        if (local)
            GifFreeMapObject(local);
    }
    // Closing writes the trailer byte, so the vector is a complete file only after this call.
    EGifCloseFile(gif, &error);
    if (globalMap)
        GifFreeMapObject(globalMap);
    return bytes;
}

Picture Decode(const std::vector<unsigned char>& bytes)
{
    // The refusal tests look for this name in the error's sentence.
    return DecodeGif(bytes.data(), bytes.size(), "crafted.gif");
}

const std::vector<GifColorType> Palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {10, 20, 30}};
constexpr std::uint32_t Red = 0xFFFF0000u, Green = 0xFF00FF00u, Blue = 0xFF0000FFu, White = 0xFFFFFFFFu;

TEST(GifReader, AnAnimationGivesItsFirstFrame)
{
    // The second frame is all blue, so drawing it over the first would change both pixels.
    const Picture picture = Decode(MakeGif(2, 1, Palette, {{0, 0, 2, 1, {0, 1}}, {0, 0, 2, 1, {2, 2}}}));
    ASSERT_EQ(picture.Width(), 2);
    ASSERT_EQ(picture.Height(), 1);
    EXPECT_EQ(picture.Pixel(0, 0), Red);
    EXPECT_EQ(picture.Pixel(1, 0), Green);
}

TEST(GifReader, InterlacedRowsComeBackInTheirOrder)
{
    Frame frame{0, 0, 1, 11};
    // Neighbouring rows differ in colour, so rows left in file order show up: row 1 would get
    // stored row 8, which is blue (8 % 3 = 2) instead of green.
    for (int y = 0; y < 11; ++y)
        frame.pixels.push_back(GifPixelType(y % 3));
    frame.interlace = true;
    const Picture picture = Decode(MakeGif(1, 11, Palette, {frame}));
    const std::uint32_t expected[3] = {Red, Green, Blue};
    for (int y = 0; y < 11; ++y)
        EXPECT_EQ(picture.Pixel(0, y), expected[y % 3]) << y;
}

TEST(GifReader, AFrameSmallerThanTheScreenSitsInWhiteAndItsTransparentColourIsWhite)
{
    // A 2 x 2 frame at (1, 2) of a 4 x 5 screen, colour 1 transparent.
    Frame frame{1, 2, 2, 2, {0, 1, 2, 3}};
    frame.transparent = 1;
    const Picture picture = Decode(MakeGif(4, 5, Palette, {frame}));
    ASSERT_EQ(picture.Width(), 4);
    ASSERT_EQ(picture.Height(), 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 4; ++x) {
            // White stands both for the area around the frame and for the frame's transparent
            // pixel at (2, 2).
            std::uint32_t expected = White;
            if (x == 1 && y == 2)
                expected = Red;
            if (x == 1 && y == 3)
                expected = Blue;
            if (x == 2 && y == 3)
                expected = 0xFF0A141Eu;
            EXPECT_EQ(picture.Pixel(x, y), expected) << x << "," << y;
        }
}

TEST(GifReader, AFrameReachingBeyondTheScreenEnlargesThePicture)
{
    // The frame's right edge is 1 + 3 = 4, past the screen's 2, so the width grows; its bottom
    // edge is 1 + 1 = 2, so the height stays.
    const Picture picture = Decode(MakeGif(2, 2, Palette, {{1, 1, 3, 1, {2, 2, 2}}}));
    EXPECT_EQ(picture.Width(), 4);
    EXPECT_EQ(picture.Height(), 2);
    EXPECT_EQ(picture.Pixel(3, 1), Blue);
    EXPECT_EQ(picture.Pixel(0, 0), White);
}

TEST(GifReader, AFrameWhollyOutsideTheScreenGivesTheWhiteScreen)
{
    // A 2 x 2 frame on a 4 x 3 screen: to the right of it, below it, and beyond both corners.
    const std::vector<GifPixelType> blue = {2, 2, 2, 2};
    for (const auto& [left, top] : {std::pair{4, 0}, std::pair{0, 3}, std::pair{9, 7}}) {
        const Picture picture = Decode(MakeGif(4, 3, Palette, {{left, top, 2, 2, blue}}));
        EXPECT_EQ(picture, Picture(4, 3)) << "frame at " << left << "," << top;
    }
    // A frame that still touches the screen's last column enlarges it as before.
    const Picture touching = Decode(MakeGif(4, 3, Palette, {{3, 0, 2, 2, blue}}));
    EXPECT_EQ(touching.Width(), 5);
    EXPECT_EQ(touching.Pixel(3, 1), Blue);
}

TEST(GifReader, AFrameColourTableComesBeforeTheScreenOne)
{
    // Index 0 exists in both tables; the screen's would give red.
    Frame frame{0, 0, 1, 1, {0}};
    frame.colours = {{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(Decode(MakeGif(1, 1, Palette, {frame})).Pixel(0, 0), 0xFF010203u);
}

TEST(GifReader, DamagedFilesAreRefusedWithASentenceNamingTheFile)
{
    Frame noisy{0, 0, 32, 32};
    for (int i = 0; i < 32 * 32; ++i)
        noisy.pixels.push_back(GifPixelType((i * 7 + i / 5) % 4));
    const std::vector<unsigned char> good = MakeGif(32, 32, Palette, {noisy});
    std::vector<unsigned char> cut = good;
    // This removes more than the block terminator and the trailer, so compressed data is lost too.
    cut.resize(cut.size() - 40);
    // The screen's colour table taken out, and its flag cleared.
    std::vector<unsigned char> noTable = good;
    // The table starts after the 6-byte signature and the 7-byte screen descriptor. The low three
    // bits of byte 10 give its size as 2 << n entries of 3 bytes: for four colours n is 1, so 12
    // bytes go.
    noTable.erase(noTable.begin() + 13, noTable.begin() + 13 + 3 * (2 << (noTable[10] & 7)));
    noTable[10] &= 0x7F;
    std::vector<unsigned char> wrongSignature = good;
    wrongSignature[0] = 'J';
    std::vector<unsigned char> vastScreen = good;  // 65535 x 65535: more pixels than a picture may have
    // Bytes 6 and 7 are the screen's width and 8 and 9 its height, low byte first; 0x80, 0x3E
    // below reads as 0x3E80 = 16000.
    vastScreen[6] = vastScreen[7] = vastScreen[8] = vastScreen[9] = 0xFF;
    std::vector<unsigned char> largeScreen = good;  // 16000 x 16000: allowed, but not from these few bytes
    largeScreen[6] = largeScreen[8] = 0x80;
    largeScreen[7] = largeScreen[9] = 0x3E;

    const struct {
        const char* what;
        std::vector<unsigned char> bytes;
        const char* phrase;
    } cases[] = {
        {"an empty file", {}, "ends too soon"},
        {"another signature", wrongSignature, "GIF signature"},
        {"compressed pixels cut short", cut, "ends too soon"},
        {"a screen and no frame", MakeGif(8, 8, Palette, {}), "no picture"},
        {"no colour table", noTable, "no colour table"},
        {"a screen too large for any picture", vastScreen, "too large"},
        {"a large screen in a few bytes", largeScreen, "far more than"},
    };
    for (const auto& c : cases) {
        try {
            Decode(c.bytes);
            // Reached only when nothing was thrown; the failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << c.what << ": read without complaint";
        } catch (const PictureFileError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("\"crafted.gif\""), std::string::npos) << c.what << ": " << text;
            EXPECT_NE(text.find(c.phrase), std::string::npos) << c.what << ": " << text;
        }
    }
}

TEST(GifWriter, PicturesOfAtMost256ColoursAreKeptExactly)
{
    Picture picture(16, 16);
    // Red depends only on x and green only on y, so all 256 pixels differ and the colour table is
    // filled to its limit.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            picture.SetPixel(x, y, PixelOf({std::uint8_t(x * 16 + 3), std::uint8_t(y * 16), std::uint8_t(x ^ y)}));
    const std::vector<unsigned char> bytes = EncodeGif(picture, "out.gif");
    EXPECT_EQ(Decode(bytes), picture);
}

TEST(GifWriter, PhotographsAreReducedTo256ColoursCloseToTheOriginal)
{
    const Picture photo = PhotoLikePicture(200, 150);
    const IndexedPicture indexed = QuantizeColors(photo);
    EXPECT_EQ(indexed.palette.size(), 256u);
    const Picture back = Decode(EncodeGif(photo, "out.gif"));
    // Above 30 dB the mean squared error is below 255 * 255 / 1000, about 65, or roughly 8 levels
    // per channel.
    EXPECT_GT(Psnr(back, photo), 30.0);
}

TEST(GifWriter, PicturesWiderOrHigherThanAGifCanBeAreRefused)
{
    // GIF stores each side in 16 bits, so 65535 is the largest and 65536 is the first that does
    // not fit.
    EXPECT_THROW(EncodeGif(Picture(65536, 1), "wide.gif"), PictureFileError);
    EXPECT_THROW(EncodeGif(Picture(1, 65536), "high.gif"), PictureFileError);
}

}  // namespace
