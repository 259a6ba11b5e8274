// The JPEG writer's settings as they show in the file, and the reader on the colour arrangements
// and damaged files that libjpeg-turbo itself would let through.

#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "ExchangeTestSupport.h"
#include "exchange/JpegCodec.h"
#include "exchange/PictureFileError.h"

namespace {

struct Segment {
    int marker;
    std::size_t at;      // offset of the 0xFF that starts it
    std::size_t length;  // bytes after the marker, as the file says
};

// The marker segments from the start of the file up to and including the first scan header.
std::vector<Segment> HeaderSegments(const std::vector<unsigned char>& b)
{
    std::vector<Segment> segments;
    std::size_t at = 2;
    while (at + 4 <= b.size() && b[at] == 0xFF) {
        const int marker = b[at + 1];
        const std::size_t length = std::size_t(b[at + 2] << 8 | b[at + 3]);
        segments.push_back({marker, at, length});
        if (marker == 0xDA)
            break;
        at += 2 + length;
    }
    return segments;
}

bool HasMarker(const std::vector<unsigned char>& b, int marker)
{
    for (const Segment& s : HeaderSegments(b))
        if (s.marker == marker)
            return true;
    return false;
}

// Every entry of every quantisation table.
std::vector<int> QuantisationEntries(const std::vector<unsigned char>& b)
{
    std::vector<int> entries;
    for (const Segment& s : HeaderSegments(b)) {
        if (s.marker != 0xDB)
            continue;
        std::size_t at = s.at + 4;
        const std::size_t end = s.at + 2 + s.length;
        while (at < end) {
            const bool sixteenBit = (b[at] >> 4) != 0;
            ++at;
            for (int i = 0; i < 64; ++i) {
                entries.push_back(sixteenBit ? (b[at] << 8 | b[at + 1]) : b[at]);
                at += sixteenBit ? 2 : 1;
            }
        }
    }
    return entries;
}

Picture Decode(const std::vector<unsigned char>& bytes)
{
    return DecodeJpeg(bytes.data(), bytes.size(), "crafted.jpg");
}

TEST(JpegWriter, PictureSavesAreProgressiveWithQuality100Tables)
{
    const Picture photo = PhotoLikePicture(64, 48);
    const std::vector<unsigned char> progressive = EncodeJpeg(photo, JpegScan::Progressive, "out.jpg");
    const std::vector<unsigned char> sequential = EncodeJpeg(photo, JpegScan::Sequential, "out.jpg");

    EXPECT_TRUE(HasMarker(progressive, 0xC2));
    EXPECT_FALSE(HasMarker(progressive, 0xC0));
    EXPECT_TRUE(HasMarker(sequential, 0xC0));
    EXPECT_FALSE(HasMarker(sequential, 0xC2));
    for (const auto* bytes : {&progressive, &sequential}) {
        const std::vector<int> entries = QuantisationEntries(*bytes);
        ASSERT_EQ(entries.size(), 128u);  // one table for brightness, one for colour
        EXPECT_EQ(std::count(entries.begin(), entries.end(), 1), 128);
        const Picture back = Decode(*bytes);
        EXPECT_EQ(back.Width(), 64);
        EXPECT_EQ(back.Height(), 48);
    }
}

// A JPEG written straight with libjpeg, for the colour arrangements the program never writes.
struct RawJpeg {
    J_COLOR_SPACE input;
    J_COLOR_SPACE stored;
    bool adobeMarker;
};

std::vector<unsigned char> WriteRaw(const RawJpeg& how, const std::vector<unsigned char>& samples, int width,
                                    int height)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = how.input == JCS_CMYK ? 4 : how.input == JCS_GRAYSCALE ? 1 : 3;
    info.in_color_space = how.input;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, how.stored);
    info.write_Adobe_marker = how.adobeMarker;
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t rowBytes = samples.size() / std::size_t(height);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(samples.data() + info.next_scanline * rowBytes);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<unsigned char> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

void ExpectNear(std::uint32_t pixel, Rgb expected, const char* what)
{
    const Rgb got = RgbOf(pixel);
    EXPECT_NEAR(got.red, expected.red, 3) << what;
    EXPECT_NEAR(got.green, expected.green, 3) << what;
    EXPECT_NEAR(got.blue, expected.blue, 3) << what;
    EXPECT_EQ(pixel >> 24, 0xFFu) << what;
}

TEST(JpegReader, GreyscaleFilesGiveGreyPixels)
{
    const std::vector<unsigned char> grey(16 * 16, 77);
    const Picture picture = Decode(WriteRaw({JCS_GRAYSCALE, JCS_GRAYSCALE, false}, grey, 16, 16));
    ExpectNear(picture.Pixel(5, 5), {77, 77, 77}, "grey");
}

TEST(JpegReader, InkFilesAreTurnedIntoTheColoursTheyPrint)
{
    // Orange ink: no cyan, half magenta, full yellow, no black. Adobe's files store the inks inverted.
    const std::vector<unsigned char> inks = [] {
        std::vector<unsigned char> v;
        for (int i = 0; i < 16 * 16; ++i)
            v.insert(v.end(), {0, 128, 255, 0});
        return v;
    }();
    std::vector<unsigned char> inverted;
    for (unsigned char ink : inks)
        inverted.push_back(std::uint8_t(255 - ink));
    const Rgb orange{255, 127, 0};
    ExpectNear(Decode(WriteRaw({JCS_CMYK, JCS_CMYK, false}, inks, 16, 16)).Pixel(8, 8), orange, "plain CMYK");
    ExpectNear(Decode(WriteRaw({JCS_CMYK, JCS_CMYK, true}, inverted, 16, 16)).Pixel(8, 8), orange, "Adobe CMYK");
    ExpectNear(Decode(WriteRaw({JCS_CMYK, JCS_YCCK, true}, inverted, 16, 16)).Pixel(8, 8), orange, "Adobe YCCK");
}

// A file whose frame header claims another size; the data stays that of a 16 x 16 picture.
std::vector<unsigned char> ClaimingSize(std::vector<unsigned char> bytes, int width, int height)
{
    for (const Segment& s : HeaderSegments(bytes))
        if (s.marker == 0xC0 || s.marker == 0xC2) {
            bytes[s.at + 5] = std::uint8_t(height >> 8);
            bytes[s.at + 6] = std::uint8_t(height);
            bytes[s.at + 7] = std::uint8_t(width >> 8);
            bytes[s.at + 8] = std::uint8_t(width);
        }
    return bytes;
}

// The last scan of a progressive file repeated until the file has more scans than any real picture.
std::vector<unsigned char> WithRepeatedScans(const std::vector<unsigned char>& bytes, int copies)
{
    std::size_t lastScan = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xDA)
            lastScan = i;
    const std::size_t end = bytes.size() - 2;  // the end marker
    std::vector<unsigned char> result(bytes.begin(), bytes.begin() + std::ptrdiff_t(end));
    for (int i = 0; i < copies; ++i)
        result.insert(result.end(), bytes.begin() + std::ptrdiff_t(lastScan), bytes.begin() + std::ptrdiff_t(end));
    result.insert(result.end(), {0xFF, 0xD9});
    return result;
}

// The file with its frame header's marker changed, as files of another JPEG process have it.
std::vector<unsigned char> WithFrameMarker(std::vector<unsigned char> bytes, int marker)
{
    for (const Segment& s : HeaderSegments(bytes))
        if (s.marker == 0xC0 || s.marker == 0xC2)
            bytes[s.at + 1] = std::uint8_t(marker);
    return bytes;
}

TEST(JpegReader, DamagedAndLyingFilesAreRefusedWithASentenceNamingTheFile)
{
    const std::vector<unsigned char> good = EncodeJpeg(PhotoLikePicture(16, 16), JpegScan::Sequential, "x");
    const std::vector<unsigned char> progressive = EncodeJpeg(PhotoLikePicture(16, 16), JpegScan::Progressive, "x");
    std::vector<unsigned char> cut = good;
    cut.resize(cut.size() * 2 / 3);
    const struct {
        const char* what;
        std::vector<unsigned char> bytes;
        const char* phrase;
    } cases[] = {
        {"an empty file", {}, "crafted.jpg"},
        {"a bitmap", {'B', 'M', 0, 0, 0, 0, 0, 0}, "does not start with the JPEG signature"},
        {"a lossless JPEG", WithFrameMarker(good, 0xC3), "it is a lossless JPEG, which this program does not read"},
        {"a hierarchical JPEG", WithFrameMarker(good, 0xC5), "it is a hierarchical JPEG"},
        {"a file cut in its pixels", cut, "ends before its pixels do"},
        {"more pixels than a picture may have", ClaimingSize(good, 60000, 60000), "too large"},
        {"a size its data cannot fill", ClaimingSize(good, 16000, 16000), "far more than"},
        {"a thousand scans", WithRepeatedScans(progressive, 1000), "more scans"},
    };
    for (const auto& c : cases) {
        try {
            Decode(c.bytes);
            ADD_FAILURE() << c.what << ": read without complaint";
        } catch (const PictureFileError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("\"crafted.jpg\""), std::string::npos) << c.what << ": " << text;
            EXPECT_NE(text.find(c.phrase), std::string::npos) << c.what << ": " << text;
            // In plain words: no marker codes.
            EXPECT_EQ(text.find("0x"), std::string::npos) << c.what << ": " << text;
        }
    }
    // A few repeated scans are within reason: the file still reads.
    EXPECT_EQ(Decode(WithRepeatedScans(progressive, 3)).Width(), 16);
}

}  // namespace
