// The WebP reader on pictures made with the WebP tools (tests/data/pictures/make.sh): lossless ones
// against the pixels they were made from, a lossy one against its source, an animation, and damaged
// files made here.

#include <gtest/gtest.h>

#include "ExchangeTestSupport.h"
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
    // The animation's canvas claims 20000 x 20000 pixels (24 bits each, less one), which WebP allows,
    // or 4000 x 4000, which a picture may have but not from a few hundred bytes.
    auto withCanvas = [&animation](std::uint32_t side) {
        std::vector<unsigned char> bytes = animation;
        for (std::size_t at : {24u, 27u})
            for (std::size_t i = 0; i < 3; ++i)
                bytes[at + i] = std::uint8_t((side - 1) >> (8 * i));
        return bytes;
    };

    const struct {
        const char* what;
        std::vector<unsigned char> bytes;
        const char* phrase;
    } cases[] = {
        {"an empty file", {}, "WebP signature"},
        {"a PNG file", ReadBytes(Pictures + "rgb8.png"), "WebP signature"},
        {"a file cut short", cut, "ends"},
        {"a vast picture in a few bytes", vast, "can be read"},
        {"a canvas larger than any picture", withCanvas(20000), "too large"},
        {"a large canvas in a few bytes", withCanvas(4000), "far more than"},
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

}  // namespace
