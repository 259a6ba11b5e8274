// HEIC and AVIF files made here by Debian's own encoders (heif-enc, avifenc) from a known picture,
// read against the decoders' own command-line tools (heif-convert, avifdec), damaged ones refused
// with a sentence, and files read with too little memory refused with the plain sentence for it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ExchangeTestSupport.h"
#include "exchange/HeifCodec.h"
#include "exchange/HeifModule.h"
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

TEST_F(HeifFiles, TheEmbeddedThumbnailIsReadWhenItIsLargeEnough)
{
    WritePngFile(PhotoLikePicture(640, 400), folder / "source.png");
    RunTool("heif-enc -q 80 -t 160 -o '" + (folder / "photo.heic") + "' '" + (folder / "source.png") + "'");
    const std::vector<unsigned char> bytes = ReadBytes(folder / "photo.heic");
    const Picture primary = DecodeHeif(bytes.data(), bytes.size(), "photo.heic");
    const struct {
        int leastSide;
        int width;  // the thumbnail's (160 x 100) while it is large enough, else the primary picture's
    } cases[] = {{128, 160}, {160, 160}, {161, 640}};
    for (const auto& c : cases) {
        const Picture read = DecodeHeifThumbnail(bytes.data(), bytes.size(), "photo.heic", c.leastSide);
        EXPECT_EQ(read.Width(), c.width) << c.leastSide;
        EXPECT_EQ(read.Height(), c.width * 400 / 640) << c.leastSide;
        if (c.width == 640)
            EXPECT_EQ(read, primary);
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

// Where the module is not installed, or what stands in its place is no module, a HEIC picture is
// refused with a sentence naming the picture and the module, as any unreadable picture is.
TEST_F(HeifFiles, AMissingModuleIsSaidInASentence)
{
    const std::string empty = folder / "empty";
    const std::string broken = folder / "broken";
    std::filesystem::create_directories(empty);
    std::filesystem::create_directories(broken);
    WriteBytes(broken + "/" + HeifModuleFile, {'n', 'o', 't', ' ', 'E', 'L', 'F'});
    const struct {
        std::string folder;
        const char* phrase;
    } cases[] = {{empty, "is not installed with the program"}, {broken, "cannot be loaded"}};
    for (const auto& c : cases) {
        try {
            LoadHeifDecoders("photo.heic", {c.folder});
            ADD_FAILURE() << c.folder << ": a module was found";
        } catch (const PictureFileError& e) {
            const std::string text = e.what();
            EXPECT_EQ(text.rfind("The picture \"photo.heic\" cannot be read as HEIC or AVIF: ", 0), 0u) << text;
            EXPECT_NE(text.find("jigsaw-heif.so"), std::string::npos) << text;
            EXPECT_NE(text.find(c.phrase), std::string::npos) << text;
            EXPECT_EQ(text.back(), '.') << text;
        }
    }
}


// The first box of this type in the bytes, whole (size and type included); empty when there is none.
std::vector<unsigned char> BoxOf(const std::vector<unsigned char>& file, const char* type)
{
    const std::string bytes(file.begin(), file.end());
    const std::size_t at = bytes.find(type);
    if (at == std::string::npos || at < 4)
        return {};
    const std::size_t size = Be32(file, at - 4);
    return {file.begin() + std::ptrdiff_t(at - 4), file.begin() + std::ptrdiff_t(at - 4 + size)};
}

std::vector<unsigned char> Box(const char* type, const std::vector<unsigned char>& contents, int version = -1)
{
    std::vector<unsigned char> b;
    PutBe(b, std::uint32_t(contents.size() + 8 + (version >= 0 ? 4 : 0)), 4);
    b.insert(b.end(), type, type + 4);
    if (version >= 0)
        PutBe(b, std::uint32_t(version) << 24, 4);  // a full box: version, no flags
    b.insert(b.end(), contents.begin(), contents.end());
    return b;
}

std::vector<unsigned char> operator+(std::vector<unsigned char> a, const std::vector<unsigned char>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<unsigned char> Text(const std::string& text)
{
    return {text.begin(), text.end()};
}

// A HEIC of columns x rows tiles, as phones store their photographs: a grid item whose tiles are all
// the one picture of `tileFile` (a HEIC that heif-enc made), whose coded pixels the file holds once.
std::vector<unsigned char> GridOf(const std::vector<unsigned char>& tileFile, int columns, int rows)
{
    const std::vector<unsigned char> hvcC = BoxOf(tileFile, "hvcC");
    const std::vector<unsigned char> tileIspe = BoxOf(tileFile, "ispe");
    const std::vector<unsigned char> mdat = BoxOf(tileFile, "mdat");
    EXPECT_FALSE(hvcC.empty() || tileIspe.empty() || mdat.size() <= 8) << "not a HEIC of one picture";
    const std::vector<unsigned char> coded(mdat.begin() + 8, mdat.end());
    const std::uint32_t tileWidth = Be32(tileIspe, 12);
    const std::uint32_t tileHeight = Be32(tileIspe, 16);
    const int tiles = columns * rows;

    std::vector<unsigned char> grid{0, 0, std::uint8_t(rows - 1), std::uint8_t(columns - 1)};
    PutBe(grid, tileWidth * std::uint32_t(columns), 2);
    PutBe(grid, tileHeight * std::uint32_t(rows), 2);
    const std::vector<unsigned char> ftyp = Box("ftyp", Text("heic") + std::vector<unsigned char>(4, 0) + Text("mif1heic"));
    // Item 1 is the grid, items 2 on its tiles; the grid's description and the coded tile follow the
    // boxes that describe them, in the media data.
    auto meta = [&](std::uint32_t mediaStart) {
        std::vector<unsigned char> items, locations, references, associations;
        PutBe(locations, 0x4400, 2);  // offsets and lengths of 4 bytes, no base offset
        PutBe(locations, std::uint32_t(tiles + 1), 2);
        PutBe(associations, std::uint32_t(tiles + 1), 4);
        PutBe(references, 1, 2);
        PutBe(references, std::uint32_t(tiles), 2);
        for (int item = 1; item <= tiles + 1; ++item) {
            std::vector<unsigned char> entry;
            PutBe(entry, std::uint32_t(item), 2);
            PutBe(entry, 0, 2);
            items = items + Box("infe", entry + Text(item == 1 ? "grid" : "hvc1") + std::vector<unsigned char>{0}, 2);
            PutBe(locations, std::uint32_t(item), 2);
            PutBe(locations, 0, 2);  // in this file
            PutBe(locations, 1, 2);  // one extent
            PutBe(locations, item == 1 ? mediaStart : mediaStart + std::uint32_t(grid.size()), 4);
            PutBe(locations, std::uint32_t(item == 1 ? grid.size() : coded.size()), 4);
            PutBe(associations, std::uint32_t(item), 2);
            if (item == 1) {
                associations.insert(associations.end(), {1, 3});  // the grid's size
            } else {
                PutBe(references, std::uint32_t(item), 2);
                associations.insert(associations.end(), {2, 0x81, 2});  // the decoder set-up, the tile's size
            }
        }
        std::vector<unsigned char> count;
        PutBe(count, std::uint32_t(tiles + 1), 2);
        std::vector<unsigned char> gridSize;
        PutBe(gridSize, tileWidth * std::uint32_t(columns), 4);
        PutBe(gridSize, tileHeight * std::uint32_t(rows), 4);
        return Box("meta",
                   Box("hdlr", std::vector<unsigned char>(4, 0) + Text("pict") + std::vector<unsigned char>(13, 0), 0) +
                       Box("pitm", {0, 1}, 0) + Box("iloc", locations, 0) + Box("iinf", count + items, 0) +
                       Box("iref", Box("dimg", references), 0) +
                       Box("iprp", Box("ipco", hvcC + tileIspe + Box("ispe", gridSize, 0)) +
                                       Box("ipma", associations, 0)),
                   0);
    };
    const std::uint32_t mediaStart = std::uint32_t(ftyp.size() + meta(0).size() + 8);
    return ftyp + meta(mediaStart) + Box("mdat", grid + coded);
}

// Where reading a file with a given amount of memory ended.
struct Ending {
    int exitCode = -1;  // -1 when the child did not exit by itself
    int signal = 0;
    std::string said;
};

// Reads the file in a child process with `spare` bytes of address space left to it. The child says
// "read" and exits 0 when the picture it read is `expected`; it writes the refusal's sentence and
// exits 1 when the file was refused; any other exception is written and exits 2. A child still
// reading after `seconds` is ended by its alarm.
Ending ReadWithSpareMemory(std::function<Picture()> read, const Picture& expected, std::uint64_t spare,
                           unsigned seconds = 60)
{
    int channel[2];
    if (pipe(channel) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        alarm(seconds);
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = AddressSpaceInUse() + spare;
        setrlimit(RLIMIT_AS, &limit);
        std::string said;
        int code = 0;
        try {
            const Picture picture = read();
            said = picture == expected ? "read" : "read wrongly";
            code = picture == expected ? 0 : 3;
        } catch (const PictureFileError& e) {
            said = e.what();
            code = 1;
        } catch (const std::exception& e) {
            said = std::string("an exception: ") + e.what();
            code = 2;
        }
        [[maybe_unused]] const ssize_t written = write(channel[1], said.data(), said.size());
        _exit(code);
    }
    close(channel[1]);
    Ending ending;
    char buffer[512];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        ending.said.append(buffer, std::size_t(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status))
        ending.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        ending.signal = WTERMSIG(status);
    return ending;
}

// Reads the file with less and less memory: each time it is read in full, or refused with the plain
// sentence for memory that ran out, never with another sentence, another exception, a crash or no
// end. `most` is memory enough to read it.
void ExpectReadOrNotEnoughMemory(const std::vector<unsigned char>& file, const std::string& name,
                                 Picture (*decode)(const unsigned char*, std::size_t, const std::string&),
                                 std::uint64_t most)
{
    constexpr std::uint64_t MiB = 1 << 20;
    const Picture expected = decode(file.data(), file.size(), name);
    const std::string notEnough = "The picture \"" + name + "\" cannot be read: there is not enough memory.";
    int read = 0;
    int refused = 0;
    // In steps of 2 MiB where the decoders' threads are started, of 16 MiB above.
    for (std::uint64_t spare = most; spare > 0; spare -= spare > 32 * MiB ? 16 * MiB : 2 * MiB) {
        const Ending ending = ReadWithSpareMemory([&] { return decode(file.data(), file.size(), name); }, expected,
                                                  spare, 20);
        const bool right = (ending.exitCode == 0 && ending.said == "read") ||
                           (ending.exitCode == 1 && ending.said == notEnough);
        EXPECT_TRUE(right) << name << " with " << spare / MiB << " MiB to spare: "
                           << (ending.signal == SIGALRM ? "no end (stopped by the alarm)"
                               : ending.signal     ? "ended by signal " + std::to_string(ending.signal)
                                                   : "exit code " + std::to_string(ending.exitCode) + ", " + ending.said);
        if (!right)
            return;
        (ending.exitCode == 0 ? read : refused) += 1;
    }
    EXPECT_GT(read, 0) << name << " was never read";
    EXPECT_GT(refused, 0) << name << " was never refused";
}

TEST_F(HeifFiles, APictureLargerThanAnyPictureIsCalledSo)
{
    WritePngFile(PhotoLikePicture(64, 48), folder / "source.png");
    RunTool("heif-enc -q 80 -o '" + (folder / "photo.heic") + "' '" + (folder / "source.png") + "'");
    std::vector<unsigned char> vast = ReadBytes(folder / "photo.heic");
    const std::string bytes(vast.begin(), vast.end());
    const std::size_t ispe = bytes.find("ispe");
    ASSERT_NE(ispe, std::string::npos);
    // Its size claims 40000 x 40000 pixels.
    for (std::size_t at : {ispe + 8, ispe + 12})
        for (int i = 0; i < 4; ++i)
            vast[at + std::size_t(i)] = std::uint8_t(40000u >> (24 - 8 * i));
    try {
        DecodeHeif(vast.data(), vast.size(), "vast.heic");
        ADD_FAILURE() << "read without complaint";
    } catch (const PictureFileError& e) {
        EXPECT_STREQ(e.what(), "The picture \"vast.heic\" is not a HEIF picture that can be read: it claims more "
                               "than any picture this program can hold.");
    }
}

TEST_F(HeifFiles, AnAvifImageSequenceIsCalledAnAvifImageSequence)
{
    // Two frames: avifenc writes the first as the file's still picture too, which is read.
    const Picture first = PhotoLikePicture(64, 48, 1);
    WritePngFile(first, folder / "first.png");
    WritePngFile(PhotoLikePicture(64, 48, 2), folder / "second.png");
    const std::string sequence = folder / "animation.avif";
    RunTool("avifenc -s 8 --min 0 --max 0 '" + (folder / "first.png") + "' '" + (folder / "second.png") + "' '" +
            sequence + "'");
    const std::vector<unsigned char> file = ReadBytes(sequence);
    ASSERT_EQ(std::string(file.begin() + 8, file.begin() + 12), "avis");
    EXPECT_GT(Psnr(DecodeAvif(file.data(), file.size(), "animation.avif"), first), 30.0);

    // Without the still picture, or without the brand of still pictures, libheif reads nothing.
    std::vector<unsigned char> framesOnly = file;
    const std::size_t meta = std::string(file.begin(), file.end()).find("meta");
    ASSERT_NE(meta, std::string::npos);
    std::copy_n("free", 4, framesOnly.begin() + std::ptrdiff_t(meta));
    std::vector<unsigned char> animationBrands = file;
    for (std::size_t at = 16; at + 4 <= Be32(file, 0); at += 4)
        if (std::string(file.begin() + std::ptrdiff_t(at), file.begin() + std::ptrdiff_t(at) + 4) == "mif1" ||
            std::string(file.begin() + std::ptrdiff_t(at), file.begin() + std::ptrdiff_t(at) + 4) == "avif")
            std::copy_n("msf1", 4, animationBrands.begin() + std::ptrdiff_t(at));
    for (const auto& bytes : {framesOnly, animationBrands}) {
        try {
            DecodeAvif(bytes.data(), bytes.size(), "animation.avif");
            ADD_FAILURE() << "read without complaint";
        } catch (const PictureFileError& e) {
            EXPECT_STREQ(e.what(), "The picture \"animation.avif\" is not an AVIF picture that can be read: it is an "
                                   "AVIF image sequence (an animation), which this program does not read.");
        }
    }
}

class HeifFilesInLittleMemory : public HeifFiles {
protected:
    void SetUp() override
    {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "AddressSanitizer's allocator ends the process instead of failing an allocation "
                        "beyond the address-space limit that this test sets";
#endif
    }
};

TEST_F(HeifFilesInLittleMemory, AreReadOrRefusedWithThePlainSentence)
{
    constexpr std::uint64_t MiB = 1 << 20;
    WritePngFile(PhotoLikePicture(1200, 900), folder / "photo.png");
    RunTool("heif-enc -q 50 -o '" + (folder / "photo.heic") + "' '" + (folder / "photo.png") + "'");
    ExpectReadOrNotEnoughMemory(ReadBytes(folder / "photo.heic"), "photo.heic", DecodeHeif, 128 * MiB);

    // A phone's photograph: 8 x 6 tiles of 256 x 256, decoded on several threads, each tile by a
    // decoder that starts a thread of its own.
    WritePngFile(PhotoLikePicture(256, 256), folder / "tile.png");
    RunTool("heif-enc -q 50 -o '" + (folder / "tile.heic") + "' '" + (folder / "tile.png") + "'");
    const std::vector<unsigned char> grid = GridOf(ReadBytes(folder / "tile.heic"), 8, 6);
    const Picture picture = DecodeHeif(grid.data(), grid.size(), "grid.heic");
    ASSERT_EQ(picture.Width(), 2048);
    ASSERT_EQ(picture.Height(), 1536);
    ExpectReadOrNotEnoughMemory(grid, "grid.heic", DecodeHeif, 128 * MiB);

    WritePngFile(PhotoLikePicture(1200, 900), folder / "photo.png");
    RunTool("avifenc -s 8 '" + (folder / "photo.png") + "' '" + (folder / "photo.avif") + "'");
    ExpectReadOrNotEnoughMemory(ReadBytes(folder / "photo.avif"), "photo.avif", DecodeAvif, 128 * MiB);
}

}  // namespace
