// Photographs as cameras and phones store them: every EXIF orientation of JPEG, PNG and WebP files
// read upright, damaged EXIF data ignored, and embedded colour profiles converted to sRGB as lcms2
// itself converts them. The files are made here: a known pattern, with the EXIF block and the profile
// spliced in where each file format keeps them.

#include <initializer_list>
#include <utility>

#include <gtest/gtest.h>

#include <lcms2.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include "ExchangeTestSupport.h"
#include "exchange/JpegCodec.h"
#include "exchange/PictureFileError.h"
#include "exchange/PictureFiles.h"
#include "exchange/PngCodec.h"
#include "exchange/WebpCodec.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Blocks of flat colour, 16 pixels square so that JPEG's blocks stay flat, none alike: any turn or
// mirror of it is told apart.
Picture Pattern(int width, int height)
{
    Picture picture = Picture::Uninitialized(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int cell = (y / 16) * ((width + 15) / 16) + x / 16;
            picture.SetPixel(x, y, PixelOf({std::uint8_t(30 + 40 * (cell % 6)), std::uint8_t(220 - 35 * (cell / 6)),
                                            std::uint8_t(cell * 90 % 256)}));
        }
    return picture;
}

// The picture as its EXIF orientation says it is to be seen: for each upright pixel (u, v), the
// stored pixel it shows.
Picture SeenUpright(const Picture& stored, int orientation)
{
    const int w = stored.Width();
    const int h = stored.Height();
    const bool swapped = orientation >= 5;
    Picture seen = Picture::Uninitialized(swapped ? h : w, swapped ? w : h);
    for (int v = 0; v < seen.Height(); ++v)
        for (int u = 0; u < seen.Width(); ++u) {
            int x = u;
            int y = v;
            switch (orientation) {
            case 2: x = w - 1 - u, y = v; break;
            case 3: x = w - 1 - u, y = h - 1 - v; break;
            case 4: x = u, y = h - 1 - v; break;
            case 5: x = v, y = u; break;
            case 6: x = v, y = h - 1 - u; break;
            case 7: x = w - 1 - v, y = h - 1 - u; break;
            case 8: x = w - 1 - v, y = u; break;
            default: break;
            }
            seen.SetPixel(u, v, stored.Pixel(x, y));
        }
    return seen;
}

void PutLe(Bytes& b, std::uint32_t v, int size)
{
    for (int i = 0; i < size; ++i)
        b.push_back(std::uint8_t(v >> (8 * i)));
}

// TIFF data holding one entry in its first directory: the orientation, as a short.
Bytes ExifWithOrientation(int orientation, bool bigEndian = false)
{
    Bytes b;
    auto put = [&](std::uint32_t v, int size) { bigEndian ? PutBe(b, v, size) : PutLe(b, v, size); };
    const unsigned char order = bigEndian ? 'M' : 'I';
    b.push_back(order);
    b.push_back(order);
    put(42, 2);
    put(8, 4);       // the first directory follows the header
    put(1, 2);       // one entry
    put(0x0112, 2);  // orientation
    put(3, 2);       // a short
    put(1, 4);       // one of them
    put(std::uint32_t(orientation), 2);
    put(0, 2);
    put(0, 4);  // no further directory
    return b;
}

// A JPEG segment: marker, length (counting itself), contents.
Bytes JpegSegment(int marker, const std::string& header, const Bytes& contents)
{
    Bytes b{0xFF, std::uint8_t(marker)};
    PutBe(b, std::uint32_t(2 + header.size() + contents.size()), 2);
    b.insert(b.end(), header.begin(), header.end());
    b.insert(b.end(), contents.begin(), contents.end());
    return b;
}

Bytes JpegExif(const Bytes& tiff)
{
    return JpegSegment(0xE1, std::string("Exif\0\0", 6), tiff);
}

Bytes JpegIcc(const Bytes& profile)
{
    // The profile in one piece: piece 1 of 1.
    return JpegSegment(0xE2, std::string("ICC_PROFILE\0\x01\x01", 14), profile);
}

Bytes PngIcc(const Bytes& profile)
{
    Bytes data{'w', 'i', 'd', 'e', 0, 0};  // the name, and zlib compression
    uLongf size = compressBound(uLong(profile.size()));
    Bytes packed(size);
    compress(packed.data(), &size, profile.data(), uLong(profile.size()));
    data.insert(data.end(), packed.begin(), packed.begin() + std::ptrdiff_t(size));
    return PngChunk("iCCP", data);
}

// A lossless WebP of the picture in the extended form, with an EXIF chunk.
// A lossless WebP of the picture with these metadata chunks ("EXIF", "ICCP").
Bytes WebpWith(const Picture& picture, std::initializer_list<std::pair<const char*, const Bytes&>> chunks)
{
    std::uint8_t* output = nullptr;
    const std::size_t size = WebPEncodeLosslessBGRA(reinterpret_cast<const std::uint8_t*>(picture.Pixels()),
                                                    picture.Width(), picture.Height(), picture.Width() * 4, &output);
    WebPMux* mux = WebPMuxNew();
    const WebPData image{output, size};
    WebPMuxSetImage(mux, &image, 1);
    for (const auto& [tag, bytes] : chunks) {
        const WebPData metadata{bytes.data(), bytes.size()};
        EXPECT_EQ(WebPMuxSetChunk(mux, tag, &metadata, 1), WEBP_MUX_OK) << tag;
    }
    WebPData assembled{};
    EXPECT_EQ(WebPMuxAssemble(mux, &assembled), WEBP_MUX_OK);
    Bytes file(assembled.bytes, assembled.bytes + assembled.size);
    WebPDataClear(&assembled);
    WebPMuxDelete(mux);
    WebPFree(output);
    return file;
}

TEST(PhotoFiles, EveryOrientationIsReadUpright)
{
    const Picture stored = Pattern(48, 32);
    const Bytes jpeg = EncodeJpeg(stored, JpegScan::Sequential, "pattern.jpg");
    const Picture jpegPixels = DecodeJpeg(jpeg.data(), jpeg.size(), "pattern.jpg");  // lossy: its own pixels
    const Bytes png = EncodePng(stored, "pattern.png");
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const Bytes exif = ExifWithOrientation(orientation, orientation % 2 == 0);
        const Bytes jpegFile = Insert(jpeg, 2, JpegExif(exif));
        EXPECT_EQ(DecodeJpeg(jpegFile.data(), jpegFile.size(), "photo.jpg"), SeenUpright(jpegPixels, orientation))
            << "JPEG, orientation " << orientation;
        const Bytes pngFile = Insert(png, AfterPngHeader, PngChunk("eXIf", exif));
        EXPECT_EQ(DecodePng(pngFile.data(), pngFile.size(), "photo.png"), SeenUpright(stored, orientation))
            << "PNG, orientation " << orientation;
        const Bytes webpFile = WebpWith(stored, {{"EXIF", exif}});
        EXPECT_EQ(DecodeWebp(webpFile.data(), webpFile.size(), "photo.webp"), SeenUpright(stored, orientation))
            << "WebP, orientation " << orientation;
    }
}

TEST(PhotoFiles, LargePicturesAreTurnedAsSmallOnesAre)
{
    // Large enough for the rows to be turned on a second thread, in many bands, with a last band
    // that is not full.
    const Picture stored = PhotoLikePicture(1900, 1203);
    const Bytes png = EncodePng(stored, "large.png");
    for (int orientation : {3, 6, 7}) {
        const Bytes file = Insert(png, AfterPngHeader, PngChunk("eXIf", ExifWithOrientation(orientation)));
        EXPECT_TRUE(DecodePng(file.data(), file.size(), "large.png") == SeenUpright(stored, orientation))
            << "orientation " << orientation;
    }
}

TEST(PhotoFiles, DamagedExifDataLeavesThePictureAsStored)
{
    const Picture stored = Pattern(32, 16);
    const Bytes jpeg = EncodeJpeg(stored, JpegScan::Sequential, "pattern.jpg");
    const Picture asStored = DecodeJpeg(jpeg.data(), jpeg.size(), "pattern.jpg");
    const Bytes good = ExifWithOrientation(6);
    Bytes cut(good.begin(), good.begin() + 14);  // the directory's entry is missing
    Bytes farOffset = good;
    farOffset[4] = 0xF0;  // the directory lies far beyond the data
    Bytes otherOrder = good;
    otherOrder[0] = otherOrder[1] = 'X';
    Bytes asLong = good;
    asLong[12] = 4;  // the orientation stored as a long
    const struct {
        const char* what;
        Bytes exif;
    } cases[] = {
        {"a directory cut short", cut},
        {"a directory beyond the data", farOffset},
        {"no byte order", otherOrder},
        {"an orientation of the wrong type", asLong},
        {"an orientation of 9", ExifWithOrientation(9)},
        {"an orientation of 0", ExifWithOrientation(0)},
        {"nothing but the header", {}},
    };
    for (const auto& c : cases) {
        const Bytes file = Insert(jpeg, 2, JpegExif(c.exif));
        try {
            EXPECT_EQ(DecodeJpeg(file.data(), file.size(), "photo.jpg"), asStored) << c.what;
        } catch (const PictureFileError& e) {
            ADD_FAILURE() << c.what << ": " << e.what();
        }
    }
}

struct ProfileCloser {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;

Profile DisplayP3()
{
    const cmsCIExyY d65{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries{{0.680, 0.320, 1.0}, {0.265, 0.690, 1.0}, {0.150, 0.060, 1.0}};
    const cmsFloat64Number srgbCurve[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    cmsToneCurve* curve = cmsBuildParametricToneCurve(nullptr, 4, srgbCurve);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    Profile profile(cmsCreateRGBProfile(&d65, &primaries, curves));
    cmsFreeToneCurve(curve);
    return profile;
}

Profile AdobeRgb()
{
    const cmsCIExyY d65{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}};
    cmsToneCurve* curve = cmsBuildGamma(nullptr, 563.0 / 256.0);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    Profile profile(cmsCreateRGBProfile(&d65, &primaries, curves));
    cmsFreeToneCurve(curve);
    return profile;
}

Bytes Saved(const Profile& profile)
{
    cmsUInt32Number size = 0;
    EXPECT_TRUE(cmsSaveProfileToMem(profile.get(), nullptr, &size));
    Bytes bytes(size);
    EXPECT_TRUE(cmsSaveProfileToMem(profile.get(), bytes.data(), &size));
    return bytes;
}

// lcms2's own conversion of the pixels from the profile to sRGB, perceptual intent.
Picture ConvertedByLcms(const Picture& picture, const Profile& profile)
{
    const Profile srgb(cmsCreate_sRGBProfile());
    cmsHTRANSFORM transform =
        cmsCreateTransform(profile.get(), TYPE_RGB_8, srgb.get(), TYPE_RGB_8, INTENT_PERCEPTUAL, 0);
    Picture result = Picture::Uninitialized(picture.Width(), picture.Height());
    for (std::size_t i = 0; i < picture.PixelCount(); ++i) {
        const Rgb c = RgbOf(picture.Pixels()[i]);
        const std::uint8_t in[3] = {c.red, c.green, c.blue};
        std::uint8_t out[3];
        cmsDoTransform(transform, in, out, 1);
        result.Pixels()[i] = PixelOf({out[0], out[1], out[2]});
    }
    cmsDeleteTransform(transform);
    return result;
}

TEST(PhotoFiles, ColourProfilesAreConvertedToSrgbAsLcmsConvertsThem)
{
    // Odd sides: pixels are converted four at a time and the rest one at a time.
    const Picture picture = PhotoLikePicture(63, 45);
    const Bytes jpeg = EncodeJpeg(picture, JpegScan::Progressive, "photo.jpg");
    const Picture jpegPixels = DecodeJpeg(jpeg.data(), jpeg.size(), "photo.jpg");
    const Bytes png = EncodePng(picture, "photo.png");
    const struct {
        const char* name;
        Profile profile;
    } profiles[] = {{"Display P3", DisplayP3()}, {"Adobe RGB", AdobeRgb()}};
    for (const auto& p : profiles) {
        const Bytes icc = Saved(p.profile);
        const Picture fromJpeg = ConvertedByLcms(jpegPixels, p.profile);
        const Picture fromPng = ConvertedByLcms(picture, p.profile);
        // The profile matters: ignoring it would be far off.
        ASSERT_GT(LargestDifference(fromPng, picture), 10) << p.name;

        const Bytes jpegFile = Insert(jpeg, 2, JpegIcc(icc));
        const Picture readJpeg = DecodeJpeg(jpegFile.data(), jpegFile.size(), "photo.jpg");
        EXPECT_LE(LargestDifference(readJpeg, fromJpeg), 1) << p.name << " JPEG";
        const Bytes pngFile = Insert(png, AfterPngHeader, PngIcc(icc));
        const Picture readPng = DecodePng(pngFile.data(), pngFile.size(), "photo.png");
        EXPECT_LE(LargestDifference(readPng, fromPng), 1) << p.name << " PNG";
        // Orientation and profile together, on the rows as they come.
        const Bytes both = Insert(pngFile, AfterPngHeader, PngChunk("eXIf", ExifWithOrientation(8)));
        EXPECT_LE(LargestDifference(DecodePng(both.data(), both.size(), "photo.png"), SeenUpright(fromPng, 8)), 1)
            << p.name;
        // The same for a decoder that hands out the whole picture at once.
        const Bytes webp = WebpWith(picture, {{"ICCP", icc}, {"EXIF", ExifWithOrientation(6)}});
        EXPECT_LE(LargestDifference(DecodeWebp(webp.data(), webp.size(), "photo.webp"), SeenUpright(fromPng, 6)), 1)
            << p.name << " WebP";
    }
}

TEST(PhotoFiles, ProfilesThatCannotBeUsedAreIgnored)
{
    const Picture picture = PhotoLikePicture(40, 24);
    const Bytes png = EncodePng(picture, "photo.png");
    Bytes damaged = Saved(DisplayP3());
    damaged.resize(damaged.size() / 2);
    const Bytes sRgb = Saved(Profile(cmsCreate_sRGBProfile()));
    for (const Bytes& icc : {damaged, Bytes(200, 0x41), sRgb}) {
        const Bytes file = Insert(png, AfterPngHeader, PngIcc(icc));
        EXPECT_EQ(DecodePng(file.data(), file.size(), "photo.png"), picture) << icc.size() << " bytes of profile";
    }
}

}  // namespace
