// HEIC and AVIF files made here by Debian's own encoders (heif-enc, avifenc) from a known picture,
// read against the decoders' own command-line tools (heif-convert, avifdec), and damaged ones
// refused with a sentence.

#include <gtest/gtest.h>

#include <cstdlib>

#include "ExchangeTestSupport.h"
#include "exchange/HeifCodec.h"
#include "exchange/PictureFileError.h"
#include "exchange/PictureFiles.h"
#include "exchange/PngCodec.h"

namespace {

// Runs a command line; the test fails, saying which tool, when it does not succeed.
void RunTool(const std::string& command)
{
    ASSERT_EQ(std::system((command + " >/dev/null 2>&1").c_str()), 0)
        << command << " failed (heif-enc and heif-convert come with libheif-examples, avifenc and avifdec "
                      "with libavif-bin)";
}

struct Encoded {
    Picture source;
    std::string file;       // made by the encoder
    Picture reference;      // the file as the decoder's own tool reads it
};

class HeifFiles : public testing::Test {
protected:
    ScratchFolder folder;

    // `encode` is a command line with IN and OUT where the source and target files go.
    Encoded Make(const std::string& file, std::string encode, const std::string& decode)
    {
        Encoded e{PhotoLikePicture(160, 96), folder / file, {}};
        const std::string source = folder / "source.png";
        WritePngFile(e.source, source);
        encode.replace(encode.find("IN"), 2, "'" + source + "'");
        encode.replace(encode.find("OUT"), 3, "'" + e.file + "'");
        RunTool(encode);
        RunTool(decode + " '" + e.file + "' '" + (folder / "reference.png") + "'");
        e.reference = LoadPictureFromFile(folder / "reference.png", false).picture;
        return e;
    }
};

TEST_F(HeifFiles, HeicAndAvifAreReadAsTheirDecodersReadThem)
{
    const struct {
        const char* file;
        const char* encode;
        const char* decode;
    } kinds[] = {
        {"photo.heic", "heif-enc -q 90 -o OUT IN", "heif-convert"},
        {"photo.HEIF", "heif-enc -q 90 -o OUT IN", "heif-convert"},
        {"photo.avif", "avifenc -s 8 --min 10 --max 20 IN OUT", "avifdec"},
    };
    for (const auto& k : kinds) {
        const Encoded e = Make(k.file, k.encode, k.decode);
        const LoadedPicture loaded = LoadPictureFromFile(e.file, false);
        ASSERT_EQ(loaded.picture.Width(), 160) << k.file;
        ASSERT_EQ(loaded.picture.Height(), 96) << k.file;
        // The tools convert from YCbCr with their own rounding.
        EXPECT_LE(LargestDifference(loaded.picture, e.reference), 2) << k.file;
        // Close to what was encoded: channels swapped or rows out of place would fall far below.
        EXPECT_GT(Psnr(loaded.picture, e.source), 30.0) << k.file;
    }
}

TEST_F(HeifFiles, DamagedFilesAreRefusedWithASentenceNamingTheFile)
{
    Picture source = PhotoLikePicture(64, 64);
    WritePngFile(source, folder / "source.png");
    RunTool("heif-enc -q 80 -o '" + (folder / "photo.heic") + "' '" + (folder / "source.png") + "'");
    const std::vector<unsigned char> whole = ReadBytes(folder / "photo.heic");
    const Picture complete = DecodeHeif(whole.data(), whole.size(), "photo.heic");
    ASSERT_EQ(complete.Width(), 64);

    // Cut anywhere: refused with a sentence naming the file, or read in full.
    for (std::size_t size = 0; size < whole.size(); size += std::max<std::size_t>(1, whole.size() / 97)) {
        try {
            EXPECT_EQ(DecodeHeif(whole.data(), size, "cut.heic"), complete) << "cut at " << size;
        } catch (const PictureFileError& e) {
            const std::string text = e.what();
            EXPECT_EQ(text.rfind("The picture \"cut.heic\" ", 0), 0u) << text;
            EXPECT_EQ(text.back(), '.') << text;
        }
    }
    const struct {
        const char* what;
        std::vector<unsigned char> bytes;
        const char* phrase;
    } cases[] = {
        {"an empty file", {}, "it does not start with the HEIF signature"},
        {"a PNG file", ReadBytes(folder / "source.png"), "it does not start with the HEIF signature"},
        {"the pixels cut off", std::vector<unsigned char>(whole.begin(), whole.end() - 40), "HEIF picture"},
    };
    for (const auto& c : cases) {
        try {
            DecodeHeif(c.bytes.data(), c.bytes.size(), "crafted.heic");
            ADD_FAILURE() << c.what << ": read without complaint";
        } catch (const PictureFileError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("\"crafted.heic\""), std::string::npos) << c.what << ": " << text;
            EXPECT_NE(text.find(c.phrase), std::string::npos) << c.what << ": " << text;
        }
    }
    // An AVIF reader's refusal calls the file so.
    try {
        DecodeAvif(whole.data(), 100, "cut.avif");
        ADD_FAILURE() << "a cut AVIF was read";
    } catch (const PictureFileError& e) {
        EXPECT_NE(std::string(e.what()).find("is not an AVIF picture that can be read"), std::string::npos) << e.what();
    }
}

}  // namespace
