// Picture files by the kind of their name: the kind rules, reading by kind, writing by kind, and
// what a failed write leaves behind.

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ExchangeTestSupport.h"
#include "exchange/BmpCodec.h"
#include "exchange/GifCodec.h"
#include "exchange/JpegCodec.h"
#include "exchange/PictureFileError.h"
#include "exchange/PictureFiles.h"
#include "picture/Primitives.h"

namespace {

// Checks how a file's name decides its kind, and how that kind steers reading and writing. The
// loader and the writer go by the name and not by the content, so the tests pair names with
// missing, mismatched or sound files and look at the picture, the error or the files left in the
// folder. Names that must stay free of any folder are used from inside the scratch folder through
// WorkingFolder. WorkingFolder and FileSizeLimit change state of the whole process and restore it
// in their destructors, so they have to be local variables of the test that needs them.
struct KindCase {
    const char* name;
    int kind;
};

class PictureFileKindTest : public testing::TestWithParam<KindCase> {};

// What counts is whether the first place where the extension occurs is also the end of the name.
// In pic.jpeg.jpeg, 13 characters long, .jpeg first occurs at 3 and not at 13 - 5 = 8, so the kind
// is 0. In pic.gif.bmp, .bmp first occurs at 7 = 11 - 4, so the kind is 1.
TEST_P(PictureFileKindTest, KindComesFromTheFirstOccurrenceAtTheEndOfTheName)
{
    EXPECT_EQ(PictureFileKind(GetParam().name), GetParam().kind) << GetParam().name;
}

// Kind 5 belongs to names without any dot that do not end in tmp, the empty name among them; kind
// 0 to names with a dot that fit no rule, even if the dot is a folder's, as in folder.d/photo. The
// cases are named by their index because googletest allows only letters, digits and underscores in
// test names; a case put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Names, PictureFileKindTest,
    testing::Values(KindCase{"photo.jpg", 3}, KindCase{"PHOTO.JPG", 3}, KindCase{"Photo.Jpg", 3},
                    KindCase{"photo.jpeg", 4}, KindCase{"photo.jpe", 0}, KindCase{"photo.tif", 0},
                    KindCase{"photo", 5}, KindCase{"photo.gif", 2}, KindCase{"pic.bmp", 1}, KindCase{".bmp", 1},
                    // An earlier occurrence of the same extension, in a folder or doubled, spoils it.
                    KindCase{"C:\\my.bmp\\pic.bmp", 0}, KindCase{"pic.jpeg.jpeg", 0}, KindCase{"A.JPG.JPG", 0},
                    // An earlier occurrence of another extension does not.
                    KindCase{"pic.gif.bmp", 1}, KindCase{"C:\\my.bmp\\pic.jpg", 3},
                    // Temporary files need no dot; a folder holding TMP earlier spoils them.
                    KindCase{"/home/me/.cache/JIG1A2B.TMP", 100}, KindCase{"JIG3F.tmp", 100}, KindCase{"phototmp", 100},
                    KindCase{"C:\\Users\\me\\Tmp\\JIG1A2B.TMP", 0}, KindCase{"/tmp/JIG1A2B.TMP", 0},
                    // The bitmap rule comes before the temporary one.
                    KindCase{"TMP.BMP", 1}, KindCase{"", 5}, KindCase{"jpg", 5}, KindCase{"folder.d/photo", 0},
                    // Only the letters a to z are upper-cased; other bytes stand as they are.
                    KindCase{"\xC3\xA4pfel.jpg", 3}, KindCase{"photo.j\xC3\xA7g", 0},
                    // PNG and WebP follow the same rule, after all the others.
                    KindCase{"photo.png", 6}, KindCase{"PHOTO.PNG", 6}, KindCase{"Photo.WebP", 7},
                    KindCase{"pic.png.png", 0}, KindCase{"C:\\my.webp\\pic.webp", 0}, KindCase{"pic.webp.png", 6},
                    KindCase{"pic.png.bmp", 1}, KindCase{"pic.web", 0}, KindCase{"png", 5}, KindCase{"TMP.PNG", 6},
                    // HEIC and AVIF come after WebP.
                    KindCase{"IMG_0001.HEIC", 8}, KindCase{"photo.heif", 9}, KindCase{"Photo.Avif", 10},
                    KindCase{"pic.heic.heic", 0}, KindCase{"pic.avif.jpg", 3}, KindCase{"pic.jpg.heic", 8},
                    KindCase{"pic.hei", 0}),
    [](const testing::TestParamInfo<KindCase>& info) { return "Name" + std::to_string(info.index); });

class PictureFilesTest : public testing::Test {
protected:
    ScratchFolder folder;
    // At 24 bits a row of 37 pixels takes 111 bytes and needs one byte of padding to reach a
    // multiple of 4, so the bitmap tests cover padded rows too.
    Picture picture = PhotoLikePicture(37, 23);
};

// The scratch folder may lie under a folder named tmp, which would spoil the temporary kind of the
// names below: they are used relative to it.
class WorkingFolder {
public:
    // The old folder is stored before the body changes it; the other way round, the destructor
    // would return to the scratch folder.
    explicit WorkingFolder(const std::filesystem::path& path) : old_(std::filesystem::current_path())
    {
        std::filesystem::current_path(path);
    }
    // Runs at the end of the test body, before the fixture and its ScratchFolder are destroyed.
    ~WorkingFolder() { std::filesystem::current_path(old_); }

private:
    std::filesystem::path old_;
};

TEST_F(PictureFilesTest, NamesOfNoReadableKindAreNotTouched)
{
    WorkingFolder here(folder.Path());
    // None of these files exist: reading them would fail.
    for (const char* name : {"missing.tif", "missing", "missing.jpe", "JIG1.TMP"}) {
        const LoadedPicture loaded = LoadPictureFromFile(name, false);
        EXPECT_EQ(loaded.kind, PictureFileKind(name)) << name;
        EXPECT_TRUE(loaded.picture.IsEmpty()) << name;
    }
    // The same name is now looked for on the disc, and its absence becomes an error: the flag
    // alone decides whether a temporary file is touched.
    EXPECT_THROW(LoadPictureFromFile("JIG1.TMP", true), PictureFileError);
}

TEST_F(PictureFilesTest, ReadableKindsAreExactlyTheKindsTheLoaderReads)
{
    WorkingFolder here(folder.Path());
    // A missing file of a readable kind is an error; one of any other kind is not looked at.
    for (const char* name : {"a.bmp", "a.GIF", "a.jpg", "a.jpeg", "a.png", "a.webp", "a.heic", "a.HEIF", "a.avif",
                             "JIG1.TMP", "a.tif", "a",
                             "a.jpe", "a.png.txt"}) {
        for (const bool temporaryAllowed : {false, true}) {
            // The exception stands for the attempt to read. For JIG1.TMP the flag changes both
            // sides: with false it is not readable and nothing is thrown, with true it is readable
            // and the missing file throws.
            const bool readable = IsReadablePictureKind(PictureFileKind(name), temporaryAllowed);
            bool threw = false;
            try {
                LoadPictureFromFile(name, temporaryAllowed);
            } catch (const PictureFileError&) {
                threw = true;
            }
            EXPECT_EQ(readable, threw) << name << (temporaryAllowed ? " (temporary allowed)" : "");
        }
    }
}

TEST_F(PictureFilesTest, TheRefusalNamesTheFileAndEveryKindRead)
{
    const std::string sentence = UnreadableKindSentence("/home/ann/notes.txt");
    EXPECT_NE(sentence.find("\"/home/ann/notes.txt\""), std::string::npos) << sentence;
    // The dot is part of the search: .jpg does not occur inside .jpeg, so each spelling has to be
    // named for itself.
    for (const char* extension : {".bmp", ".gif", ".jpg", ".jpeg", ".png", ".webp", ".heic", ".heif", ".avif"})
        EXPECT_NE(sentence.find(extension), std::string::npos) << extension;
    // One sentence.
    EXPECT_EQ(sentence.back(), '.');
    EXPECT_EQ(sentence.find('\n'), std::string::npos);
}

TEST_F(PictureFilesTest, TemporaryFilesAreBitmapsWhenAllowed)
{
    WorkingFolder here(folder.Path());
    // WriteBitmapFile takes any name, while WritePictureFile would turn this one down for its
    // kind.
    WriteBitmapFile(picture, "JIG1.TMP", 24);
    EXPECT_EQ(LoadPictureFromFile("JIG1.TMP", true).picture, picture);
    // This time the file exists and has just been read, so only the flag can be the reason that
    // nothing comes back.
    const LoadedPicture refused = LoadPictureFromFile("JIG1.TMP", false);
    EXPECT_EQ(refused.kind, PictureFileTemporary);
    EXPECT_TRUE(refused.picture.IsEmpty());
}

TEST_F(PictureFilesTest, EveryWriterRoundTripsThroughItsFile)
{
    // A GIF colour table holds at most 256 colours, so the photo-like picture could not be
    // expected back exactly; flat rectangles keep the colours few.
    Picture fewColours(40, 30);
    FillRect(fewColours, {5, 5, 10, 10}, PixelOf({200, 10, 30}));
    FillRect(fewColours, {20, 8, 15, 20}, PixelOf({0, 90, 250}));

    // True says that the name's kind is one that is written; a write that fails throws instead.
    ASSERT_TRUE(WritePictureFile(picture, folder / "a.bmp"));
    EXPECT_EQ(LoadPictureFromFile(folder / "a.bmp", false).picture, picture);

    ASSERT_TRUE(WritePictureFile(fewColours, folder / "a.GIF"));
    EXPECT_EQ(LoadPictureFromFile(folder / "a.GIF", false).picture, fewColours);

    ASSERT_TRUE(WritePictureFile(picture, folder / "a.Png"));
    EXPECT_EQ(LoadPictureFromFile(folder / "a.Png", false).picture, picture);

    // Large enough that the halved colour resolution of JPEG's default settings costs little.
    const Picture photo = PhotoLikePicture(161, 119);
    for (const char* name : {"a.jpg", "a.JPEG"}) {
        ASSERT_TRUE(WritePictureFile(photo, folder / name));
        const LoadedPicture loaded = LoadPictureFromFile(folder / name, false);
        EXPECT_EQ(loaded.picture.Width(), photo.Width());
        EXPECT_EQ(loaded.picture.Height(), photo.Height());
        // JPEG loses detail, so the pixels are compared by their error. With the usual definition
        // and a peak of 255, 33 dB is a root mean square error of 255 / 10^(33/20), about 5.7
        // levels.
        EXPECT_GT(Psnr(loaded.picture, photo), 33.0) << name;
    }
}

TEST_F(PictureFilesTest, WholePictureBitmapsAre24BitAndSingleBlockBitmaps32Bit)
{
    WritePictureFile(picture, folder / "whole.bmp");
    WriteBitmapFile(picture, folder / "block.bmp", 32);
    const std::vector<unsigned char> whole = ReadBytes(folder / "whole.bmp");
    const std::vector<unsigned char> block = ReadBytes(folder / "block.bmp");
    EXPECT_EQ(Le16(whole, 28), 24);
    EXPECT_EQ(Le16(block, 28), 32);
    // The two headers take 14 + 40 = 54 bytes. A row's 111 bytes are rounded up to 112 by (111 +
    // 3) / 4 * 4 in whole numbers, so the file has 54 + 23 * 112 = 2630 bytes.
    EXPECT_EQ(whole.size(), 54u + 23u * ((37u * 3 + 3) / 4 * 4));
    // Four bytes per pixel make every row a multiple of 4 without padding: 54 + 23 * 148 = 3458
    // bytes.
    EXPECT_EQ(block.size(), 54u + 23u * 37u * 4);
    EXPECT_EQ(LoadPictureFromFile(folder / "block.bmp", false).picture, picture);
}

TEST_F(PictureFilesTest, NamesOfNoPictureKindWriteNothing)
{
    // The names are relative, so a file written by mistake would land in the scratch folder, where
    // Names() shows it.
    WorkingFolder here(folder.Path());
    // WebP is read but never written.
    for (const char* name : {"a.tif", "a", "JIG1.TMP", "a.jpe", "a.webp"})
        EXPECT_FALSE(WritePictureFile(picture, name)) << name;
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(PictureFilesTest, ContentOfAnotherFormatThanTheNameIsRefusedNamingTheFile)
{
    const std::vector<unsigned char> jpeg = EncodeJpeg(picture, JpegScan::Sequential, "x");
    const std::vector<unsigned char> bitmap = EncodeBmp(picture, 24, "x");
    WriteBytes(folder / "jpeg-inside.bmp", jpeg);
    WriteBytes(folder / "bitmap-inside.gif", bitmap);
    WriteBytes(folder / "bitmap-inside.jpg", bitmap);
    // A file of no bytes must be an error like the others, not an empty picture.
    WriteBytes(folder / "empty.jpeg", {});
    WriteBytes(folder / "jpeg-inside.png", jpeg);
    WriteBytes(folder / "bitmap-inside.webp", bitmap);
    for (const char* name : {"jpeg-inside.bmp", "bitmap-inside.gif", "bitmap-inside.jpg", "empty.jpeg",
                             "jpeg-inside.png", "bitmap-inside.webp"}) {
        // EXPECT_THROW would not give access to the error's text, hence the try block; ADD_FAILURE
        // is reached only when the load returns.
        try {
            LoadPictureFromFile(folder / name, false);
            ADD_FAILURE() << name << " was read";
        } catch (const PictureFileError& e) {
            EXPECT_NE(std::string(e.what()).find(folder / name), std::string::npos) << e.what();
        }
    }
}

TEST_F(PictureFilesTest, MissingFilesAndFoldersAreRefused)
{
    // On Linux a folder can be opened for reading and only the read itself fails, so this is a
    // different path from the missing file.
    std::filesystem::create_directory(folder / "folder.jpg");
    EXPECT_THROW(LoadPictureFromFile(folder / "missing.bmp", false), PictureFileError);
    EXPECT_THROW(LoadPictureFromFile(folder / "folder.jpg", false), PictureFileError);
}

TEST_F(PictureFilesTest, EmptyPicturesAreNotWritten)
{
    // These kinds are all written, so an empty picture is an error and not the false returned for
    // a name of no written kind.
    for (const char* name : {"e.bmp", "e.gif", "e.jpg", "e.png"})
        EXPECT_THROW(WritePictureFile(Picture(), folder / name), PictureFileError) << name;
    EXPECT_TRUE(folder.Names().empty());
}

// Failed writes: the error is raised, the file that was there is untouched, nothing is left behind.

TEST_F(PictureFilesTest, AFolderInTheWayIsAnError)
{
    std::filesystem::create_directory(folder / "in-the-way.bmp");
    EXPECT_THROW(WritePictureFile(picture, folder / "in-the-way.bmp"), PictureFileError);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "in-the-way.bmp"));
    // The complete list is compared, so a temporary file left beside the folder would fail here
    // too.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"in-the-way.bmp"});
}

TEST_F(PictureFilesTest, AFolderThatIsAFileOrMissingIsAnError)
{
    WriteBytes(folder / "plain.txt", {'x'});
    EXPECT_THROW(WritePictureFile(picture, folder / "plain.txt/pic.bmp"), PictureFileError);
    // The missing folder must not be created on the way, or the list below would show it.
    EXPECT_THROW(WritePictureFile(picture, folder / "no-such-folder/pic.jpg"), PictureFileError);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"plain.txt"});
}

TEST_F(PictureFilesTest, AFullDiscIsAnErrorAndTheDeviceStaysADevice)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "this system has no /dev/full";
    // Every write to /dev/full fails as if the disc had no space left, and the link leads there
    // under a name of the JPEG kind.
    std::filesystem::create_symlink("/dev/full", folder / "full.jpg");
    try {
        WritePictureFile(picture, folder / "full.jpg");
        ADD_FAILURE() << "writing to a full disc succeeded";
    } catch (const PictureFileError& e) {
        EXPECT_NE(std::string(e.what()).find("full.jpg"), std::string::npos) << e.what();
    }
    // A save that put a new file in the place of its target would replace the link or, with enough
    // rights, the device itself. Both must still be what they were.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "full.jpg"));
}

// A file size limit makes the write fail part way, whoever runs the test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with an error code, so this has to come before the limit is lowered.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        // Only the soft limit is lowered. A process without privileges could not raise the hard
        // limit again, and the destructor could then not restore it.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back first, while the signal is still ignored, so no write in between can
        // end the process.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(PictureFilesTest, AFailedWriteLeavesTheOldFileAsItWas)
{
    const Picture old = PhotoLikePicture(8, 8, 7);
    WritePictureFile(old, folder / "keep.bmp");
    const std::vector<unsigned char> before = ReadBytes(folder / "keep.bmp");
    {
        // The old file has 54 + 8 * 24 = 246 bytes, which makes the limit 346, while the new
        // picture needs 54 + 300 * 900 = 270054, so the write starts and breaks off. The inner
        // block ends the limit before the files are checked.
        FileSizeLimit limit(before.size() + 100);
        EXPECT_THROW(WritePictureFile(PhotoLikePicture(300, 300), folder / "keep.bmp"), PictureFileError);
    }
    EXPECT_EQ(ReadBytes(folder / "keep.bmp"), before);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"keep.bmp"});
}

TEST_F(PictureFilesTest, ASaveReplacesTheOldFileAndKeepsItsPermissions)
{
    WritePictureFile(PhotoLikePicture(8, 8, 7), folder / "again.bmp");
    ::chmod((folder / "again.bmp").c_str(), 0640);
    WritePictureFile(picture, folder / "again.bmp");
    EXPECT_EQ(LoadPictureFromFile(folder / "again.bmp", false).picture, picture);
    struct stat status {};
    ::stat((folder / "again.bmp").c_str(), &status);
    // Under the common umask of 022 a newly made file would have mode 0644, so 0640 shows that the
    // old file's mode was carried over. The mask 0777 drops the file type bits.
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"again.bmp"});
}

TEST_F(PictureFilesTest, AReadOnlyFolderIsAnError)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may write into read-only folders; the failed-write tests above "
                        "cover the error path";
    std::filesystem::create_directory(folder / "locked");
    ::chmod((folder / "locked").c_str(), 0555);
    // EXPECT_THROW lets the test go on after a failure, so the folder gets its write permission
    // back either way.
    EXPECT_THROW(WritePictureFile(picture, folder / "locked/pic.gif"), PictureFileError);
    ::chmod((folder / "locked").c_str(), 0755);
    EXPECT_TRUE(std::filesystem::is_empty(folder / "locked"));
}

}  // namespace
