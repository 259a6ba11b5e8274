// Photographs as cameras and phones store them: every EXIF orientation of JPEG, PNG and WebP files
// read upright, damaged EXIF data ignored, and embedded colour profiles converted to sRGB as lcms2
// itself converts them. The files are made here: a known pattern, with the EXIF block and the profile
// spliced in where each file format keeps them.

#include <initializer_list>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include <webp/encode.h>
#include <webp/mux.h>

#include "ExchangeTestSupport.h"
#include "TestProfiles.h"
#include "exchange/ColourProfile.h"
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

// The file of a WebP container with these metadata chunks ("EXIF", "ICCP") added; the container is
// deleted.
Bytes Assembled(WebPMux* mux, std::initializer_list<std::pair<const char*, const Bytes&>> chunks)
{
    for (const auto& [tag, bytes] : chunks) {
        const WebPData metadata{bytes.data(), bytes.size()};
        EXPECT_EQ(WebPMuxSetChunk(mux, tag, &metadata, 1), WEBP_MUX_OK) << tag;
    }
    WebPData assembled{};
    EXPECT_EQ(WebPMuxAssemble(mux, &assembled), WEBP_MUX_OK);
    Bytes file(assembled.bytes, assembled.bytes + assembled.size);
    WebPDataClear(&assembled);
    WebPMuxDelete(mux);
    return file;
}

// A lossless WebP of the picture with these metadata chunks ("EXIF", "ICCP").
Bytes WebpWith(const Picture& picture, std::initializer_list<std::pair<const char*, const Bytes&>> chunks)
{
    std::uint8_t* output = nullptr;
    const std::size_t size = WebPEncodeLosslessBGRA(reinterpret_cast<const std::uint8_t*>(picture.Pixels()),
                                                    picture.Width(), picture.Height(), picture.Width() * 4, &output);
    WebPMux* mux = WebPMuxNew();
    const WebPData image{output, size};
    WebPMuxSetImage(mux, &image, 1);
    const Bytes file = Assembled(mux, chunks);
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

// An animation of two frames on a canvas of 64 x 48: the first, `frame`, at (10, 20), with these
// metadata chunks.
Bytes AnimationWith(const Picture& frame, std::initializer_list<std::pair<const char*, const Bytes&>> chunks)
{
    WebPMux* mux = WebPMuxNew();
    WebPMuxSetCanvasSize(mux, 64, 48);
    WebPMuxAnimParams params{0xFFFFFFFFu, 0};
    WebPMuxSetAnimationParams(mux, &params);
    const Picture second = Pattern(64, 48);
    for (const Picture* picture : {&frame, &second}) {
        std::uint8_t* output = nullptr;
        const std::size_t size = WebPEncodeLosslessBGRA(reinterpret_cast<const std::uint8_t*>(picture->Pixels()),
                                                        picture->Width(), picture->Height(), picture->Width() * 4,
                                                        &output);
        WebPMuxFrameInfo info{};
        info.bitstream = {output, size};
        info.x_offset = picture == &frame ? 10 : 0;
        info.y_offset = picture == &frame ? 20 : 0;
        info.duration = 100;
        info.id = WEBP_CHUNK_ANMF;
        info.dispose_method = WEBP_MUX_DISPOSE_NONE;
        info.blend_method = WEBP_MUX_NO_BLEND;
        EXPECT_EQ(WebPMuxPushFrame(mux, &info, 1), WEBP_MUX_OK);
        WebPFree(output);
    }
    return Assembled(mux, chunks);
}

TEST(PhotoFiles, AnAnimationIsSeenUprightWithItsFirstFrameInPlace)
{
    // The first frame as it is seen on the canvas: at its place, the rest of the canvas white.
    const Picture frame = Pattern(24, 16);
    Picture canvas(64, 48);
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            canvas.SetPixel(10 + x, 20 + y, frame.Pixel(x, y));
    const Bytes icc = Saved(DisplayP3());
    const Picture converted = ConvertedByLcms(canvas, Reopened(icc));
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const Bytes exif = ExifWithOrientation(orientation);
        const Bytes file = AnimationWith(frame, {{"EXIF", exif}});
        EXPECT_EQ(DecodeWebp(file.data(), file.size(), "animation.webp"), SeenUpright(canvas, orientation))
            << "orientation " << orientation;
        const Bytes withProfile = AnimationWith(frame, {{"EXIF", exif}, {"ICCP", icc}});
        EXPECT_LE(LargestDifference(DecodeWebp(withProfile.data(), withProfile.size(), "animation.webp"),
                                    SeenUpright(converted, orientation)),
                  1)
            << "orientation " << orientation << " with a profile";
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

TEST(PhotoFiles, JpegRowsAreTurnedAndConvertedAsTheWholePictureIs)
{
    // The reader converts and turns bands of rows as libjpeg hands them out, a few rows at a time
    // across the bands' edges: on this thread for a small picture, on several for one just over two
    // megapixels. Both have odd sides and a last band that is not full. The pixels must be those of
    // the whole picture converted at once and turned afterwards.
    const Bytes icc = Saved(DisplayP3());
    const std::unique_ptr<SrgbConversion> conversion = SrgbConversion::FromIcc(icc.data(), icc.size());
    ASSERT_TRUE(conversion);
    const struct {
        int width;
        int height;
    } sizes[] = {{61, 77}, {1733, 1157}};
    for (const auto& size : sizes) {
        const Bytes jpeg = EncodeJpeg(PhotoLikePicture(size.width, size.height), JpegScan::Sequential, "photo.jpg");
        Picture converted = DecodeJpeg(jpeg.data(), jpeg.size(), "photo.jpg");
        conversion->Convert(converted.Pixels(), converted.PixelCount());
        for (int orientation : {1, 5, 6, 7, 8}) {
            const Bytes file =
                Insert(Insert(jpeg, 2, JpegIcc(icc)), 2, JpegExif(ExifWithOrientation(orientation)));
            EXPECT_TRUE(DecodeJpeg(file.data(), file.size(), "photo.jpg") == SeenUpright(converted, orientation))
                << size.width << " x " << size.height << ", orientation " << orientation;
        }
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

TEST(PhotoFiles, AProfileWithATableIsConvertedThroughItsTable)
{
    // A matrix and curves and, beside them, a table for the perceptual intent: lcms2 converts
    // through the table, and so must the readers.
    const Bytes icc = Saved(AdobeRgbWithPerceptualTable());
    const Profile profile = Reopened(icc);
    const Profile matrixOnly = Reopened(Saved(AdobeRgb()));
    const Rgb flat{200, 100, 50};
    const Rgb expected = ConvertedByLcms(flat, profile);
    // Through the matrix the colour would be far from lcms2's.
    const Rgb throughMatrix = ConvertedByLcms(flat, matrixOnly);
    ASSERT_GT(std::abs(expected.red - throughMatrix.red) + std::abs(expected.blue - throughMatrix.blue), 100)
        << int(expected.red) << ", " << int(expected.green) << ", " << int(expected.blue);

    Picture flatPicture = Picture::Uninitialized(24, 16);
    std::fill(flatPicture.Pixels(), flatPicture.Pixels() + flatPicture.PixelCount(), PixelOf(flat));
    const Bytes flatPng = Insert(EncodePng(flatPicture, "flat.png"), AfterPngHeader, PngIcc(icc));
    const Picture readFlat = DecodePng(flatPng.data(), flatPng.size(), "flat.png");
    EXPECT_EQ(RgbOf(readFlat.Pixel(5, 5)), expected)
        << "read as " << int(RgbOf(readFlat.Pixel(5, 5)).red) << ", " << int(RgbOf(readFlat.Pixel(5, 5)).green)
        << ", " << int(RgbOf(readFlat.Pixel(5, 5)).blue);

    // A photograph, read by each kind of reader: rows as they come, the whole picture at once, and a
    // picture large enough for two threads, turned on the way.
    const Picture photo = PhotoLikePicture(63, 45);
    const Picture fromPhoto = ConvertedByLcms(photo, profile);
    const Bytes png = Insert(EncodePng(photo, "photo.png"), AfterPngHeader, PngIcc(icc));
    EXPECT_LE(LargestDifference(DecodePng(png.data(), png.size(), "photo.png"), fromPhoto), 1) << "PNG";
    const Bytes webp = WebpWith(photo, {{"ICCP", icc}});
    EXPECT_LE(LargestDifference(DecodeWebp(webp.data(), webp.size(), "photo.webp"), fromPhoto), 1) << "WebP";
    const Bytes jpeg = EncodeJpeg(photo, JpegScan::Sequential, "photo.jpg");
    const Picture jpegPixels = DecodeJpeg(jpeg.data(), jpeg.size(), "photo.jpg");
    const Bytes jpegFile = Insert(jpeg, 2, JpegIcc(icc));
    EXPECT_LE(LargestDifference(DecodeJpeg(jpegFile.data(), jpegFile.size(), "photo.jpg"),
                                ConvertedByLcms(jpegPixels, profile)),
              1)
        << "JPEG";
    const Picture large = PhotoLikePicture(1900, 1203);
    const Bytes largePng = Insert(Insert(EncodePng(large, "large.png"), AfterPngHeader, PngIcc(icc)),
                                  AfterPngHeader, PngChunk("eXIf", ExifWithOrientation(6)));
    EXPECT_LE(LargestDifference(DecodePng(largePng.data(), largePng.size(), "large.png"),
                                SeenUpright(ConvertedByLcms(large, profile), 6)),
              1)
        << "large PNG";
}

TEST(PhotoFiles, AnExifChunkAfterThePixelsTurnsThePictureToo)
{
    // PNG lets the eXIf chunk come after the pixel data, just before the end chunk.
    const Picture stored = Pattern(48, 32);
    const Bytes png = EncodePng(stored, "pattern.png");
    const std::size_t beforeEnd = png.size() - 12;
    ASSERT_EQ(std::string(png.begin() + std::ptrdiff_t(beforeEnd) + 4, png.begin() + std::ptrdiff_t(beforeEnd) + 8),
              "IEND");
    for (int orientation : {2, 3, 6, 8}) {
        const Bytes file = Insert(png, beforeEnd, PngChunk("eXIf", ExifWithOrientation(orientation)));
        EXPECT_EQ(DecodePng(file.data(), file.size(), "photo.png"), SeenUpright(stored, orientation))
            << "orientation " << orientation;
    }
    // Interlaced, and large enough for the rows to be turned on a second thread.
    const Bytes interlaced = ReadBytes(JIGSAW_TEST_DATA "/pictures/rgb8-interlaced.png");
    const Picture interlacedPixels = DecodePng(interlaced.data(), interlaced.size(), "interlaced.png");
    const Bytes interlacedFile =
        Insert(interlaced, interlaced.size() - 12, PngChunk("eXIf", ExifWithOrientation(5)));
    EXPECT_EQ(DecodePng(interlacedFile.data(), interlacedFile.size(), "interlaced.png"),
              SeenUpright(interlacedPixels, 5));
    const Picture large = PhotoLikePicture(1900, 1203);
    const Bytes largePng = EncodePng(large, "large.png");
    const Bytes largeFile = Insert(largePng, largePng.size() - 12, PngChunk("eXIf", ExifWithOrientation(7)));
    EXPECT_TRUE(DecodePng(largeFile.data(), largeFile.size(), "large.png") == SeenUpright(large, 7));

    // A damaged chunk there is passed over, as it is before the pixels.
    Bytes damaged = PngChunk("eXIf", ExifWithOrientation(6));
    damaged.back() ^= 0x55;  // the checksum
    const Bytes damagedFile = Insert(png, beforeEnd, damaged);
    EXPECT_EQ(DecodePng(damagedFile.data(), damagedFile.size(), "photo.png"), stored);
    // One before the pixels counts; one after them as well is not looked at.
    const Bytes both = Insert(Insert(png, beforeEnd, PngChunk("eXIf", ExifWithOrientation(6))), AfterPngHeader,
                              PngChunk("eXIf", ExifWithOrientation(3)));
    EXPECT_EQ(DecodePng(both.data(), both.size(), "photo.png"), SeenUpright(stored, 3));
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
