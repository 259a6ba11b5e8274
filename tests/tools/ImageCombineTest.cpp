/*
 * Checks how a grid of slots, each with a colour or a picture file, is composed into one mosaic
 * picture, without any window. The tests change slots and sizes through ImageCombine, call Compose
 * and compare rectangles of the result, which start at the summed widths and heights of the
 * columns and rows before them. Slots are addressed column first, then row, both from 1. Clipboard
 * pictures become files in a folder the fixture names in TMPDIR, so that a test can see them
 * appear and go. Slot files are decoded through SlotPictureCache, which is tested through the
 * slots and also alone with a small byte budget.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>

#include "exchange/BmpCodec.h"
#include "exchange/ExchangeTestSupport.h"
#include "exchange/PictureFiles.h"
#include "picture/Primitives.h"
#include "support/TestPictures.h"
#include "tools/ImageCombine.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t Red = PixelOf({255, 0, 0});
constexpr std::uint32_t Blue = PixelOf({0, 0, 255});
constexpr std::uint32_t Black = PixelOf({0, 0, 0});

// Stops at the first pixel that differs and reports it in hexadecimal. The rectangle is not
// clipped here, so it must lie within the picture; an empty one succeeds without a look at any
// pixel.
testing::AssertionResult Filled(const Picture& picture, PictureRect rect, std::uint32_t colour)
{
    // The far edges are excluded: {233, 0, 245, 210} covers x from 233 to 477.
    for (int y = rect.top; y < rect.top + rect.height; ++y)
        for (int x = rect.left; x < rect.left + rect.width; ++x)
            if (picture.Pixel(x, y) != colour)
                return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex
                                                   << picture.Pixel(x, y) << ", not " << colour;
    return testing::AssertionSuccess();
}

// The rectangle of the mosaic holds the whole picture stretched nearest-pixel to its size.
testing::AssertionResult ShowsStretched(const Picture& mosaic, PictureRect rect, const Picture& picture)
{
    // The expected slot is made with StretchRect itself, so this proves which picture is shown,
    // where and at what size, not the stretching rule.
    Picture expected(rect.width, rect.height);
    StretchRect(picture, {0, 0, picture.Width(), picture.Height()}, expected, {0, 0, rect.width, rect.height});
    // The slot is cut out to (0, 0) so that two pictures of equal size can be compared whole.
    Picture shown(rect.width, rect.height);
    CopyRect(mosaic, rect, shown, 0, 0);
    if (shown == expected)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the slot at (" << rect.left << ", " << rect.top
                                       << ") does not show the picture";
}

// Clipboard files go to a temporary folder of the test's own. Its name holds "Tmp", so that the kind
// of a file name made in it is not the temporary kind.
class ImageCombineTest : public testing::Test {
protected:
    // The folder must exist before a clipboard picture is inserted. The old value is copied into a
    // string before setenv, as the pointer from getenv may not outlive the change.
    ImageCombineTest()
    {
        fs::create_directory(tempFolder);
        if (const char* old = std::getenv("TMPDIR"))
            oldTempFolder = old;
        ::setenv("TMPDIR", tempFolder.c_str(), 1);
    }
    // A variable that was not set is removed again instead of being left empty, so later tests
    // find the environment as it was.
    ~ImageCombineTest() override
    {
        if (oldTempFolder)
            ::setenv("TMPDIR", oldTempFolder->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

    // Declared before tempFolder, whose initialiser uses its path.
    ScratchFolder scratch;
    const fs::path tempFolder = scratch.Path() / "Tmp";
    // Empty when TMPDIR was not set at the start.
    std::optional<std::string> oldTempFolder;
};

}  // namespace

TEST_F(ImageCombineTest, TheGridAtStartComposesTwoSlotsInto478By210)
{
    ImageCombine combine;
    // The totals come first, then the width and height of each slot. The mosaic has no grid lines,
    // so the width is just 233 + 245 = 478.
    EXPECT_EQ(combine.SizeReadout(), "x=478  y=210-[233,210] [245,210] ");
    EXPECT_EQ(combine.Grid().CombineCellRect(1, 1), (PictureRect{0, 0, 233, 210}));
    EXPECT_EQ(combine.Grid().CombineCellRect(2, 1), (PictureRect{233, 0, 245, 210}));
    combine.FillBlock(1, 1, Red);
    combine.FillBlock(2, 1, Blue);
    const Picture& mosaic = combine.Compose();
    ASSERT_EQ(mosaic.Width(), 478);
    ASSERT_EQ(mosaic.Height(), 210);
    EXPECT_TRUE(Filled(mosaic, {0, 0, 233, 210}, Red));
    EXPECT_TRUE(Filled(mosaic, {233, 0, 245, 210}, Blue));
}

TEST_F(ImageCombineTest, RowsAndColumnsAddedGetTheirOwnSizes)
{
    ImageCombine combine;
    combine.SetColumns(3);
    // The added column starts where the first two end, at 233 + 245 = 478, and gets the width 64
    // of an added column.
    EXPECT_EQ(combine.Grid().CombineCellRect(3, 1), (PictureRect{478, 0, 64, 210}));
    EXPECT_EQ(combine.Compose().Width(), 478 + 64);
    combine.SetRows(2);
    // The slots are listed row by row. The totals are 478 + 64 = 542 and 210 + 24 = 234, 24 being
    // the height of an added row.
    EXPECT_EQ(combine.SizeReadout(), "x=542  y=234-[233,210] [245,210] [64,210] [233,24] [245,24] [64,24] ");
    EXPECT_EQ(combine.Compose().Height(), 234);

    // A column taken away and added again is an added column; its slot keeps what it held.
    combine.FillBlock(2, 2, Red);
    // Column 2 was 245 wide at the start. Taking it away loses that width but not the colour of
    // its slots, so it returns 64 wide and still red.
    combine.SetColumns(1);
    combine.SetColumns(2);
    EXPECT_EQ(combine.Grid().ColumnWidth(2), 64);
    EXPECT_EQ(combine.Grid().Colour(2, 2), Red);

    // Dragged grid lines move the slots after them.
    combine.SetColumnWidth(1, 100);
    combine.SetRowHeight(1, 50);
    // The slot starts at the new width 100 and height 50 of the column and row before it; its own
    // 64 x 24 is untouched.
    EXPECT_EQ(combine.Grid().CombineCellRect(2, 2), (PictureRect{100, 50, 64, 24}));
    EXPECT_TRUE(Filled(combine.Compose(), {100, 50, 64, 24}, Red));

    // Counts outside 1 to 50 are brought to the nearer limit, so 0 rows give 1 and 51 columns give
    // 50.
    combine.SetRows(0);
    combine.SetColumns(51);
    EXPECT_EQ(combine.Grid().Rows(), 1);
    EXPECT_EQ(combine.Grid().Columns(), 50);
}

TEST_F(ImageCombineTest, ABlackSlotTurnsWhiteAtTheNextChangeOfRowsOrColumns)
{
    ImageCombine combine;
    combine.FillBlock(1, 1, Black);
    combine.FillBlock(2, 1, Red);
    EXPECT_TRUE(Filled(combine.Compose(), {0, 0, 233, 210}, Black));
    // Clearing a grid that already has one row of two slots changes no count.
    combine.ClearGrid();
    // The slot stays black because the turn to white hangs on a changed count, not on the call to
    // ClearGrid.
    EXPECT_EQ(combine.Grid().Colour(1, 1), Black);

    // The change from 2 to 3 columns whitens the black slot and leaves the red one alone.
    combine.SetColumns(3);
    EXPECT_EQ(combine.Grid().Colour(1, 1), WhitePixel);
    EXPECT_EQ(combine.Grid().Colour(2, 1), Red);
    EXPECT_TRUE(Filled(combine.Compose(), {0, 0, 233, 210}, WhitePixel));
}

TEST_F(ImageCombineTest, ClipboardPicturesGoToPrivateTemporaryFilesThatClearGridDeletes)
{
    // The two differ in size and pattern, so slots that swapped their pictures would be noticed.
    const Picture first = Traceable(50, 40), second = Pattern(30, 70);
    ImageCombine combine;
    combine.InsertClipboardPicture(1, 1, first);
    combine.InsertClipboardPicture(2, 1, second);
    // A copy of the list, because ClearGrid empties the original while the paths are still needed
    // to look for the files.
    const std::vector<std::string> paths = combine.TempFiles().Paths();
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_NE(paths[0], paths[1]);
    for (const std::string& path : paths) {
        EXPECT_EQ(fs::path(path).parent_path(), tempFolder);
        EXPECT_EQ(fs::path(path).filename().string().substr(0, 3), "JIG");
        // Only the owner may read and write the file, as it holds whatever was on the clipboard.
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        // The folder's "Tmp" comes first: by its name alone the file would not be read.
        EXPECT_NE(PictureFileKind(path), PictureFileTemporary) << path;
    }
    EXPECT_EQ(combine.Grid().Text(1, 1), paths[0]);
    // Loading through the general reader gives an empty picture, while decoding the same bytes as
    // a bitmap gives the second picture. A slot must therefore read its clipboard file without
    // going by the name.
    EXPECT_TRUE(LoadPictureFromFile(paths[1], true).picture.IsEmpty());
    const std::vector<unsigned char> bytes = ReadBytes(paths[1]);
    EXPECT_TRUE(DecodeBmp(bytes.data(), bytes.size(), paths[1]) == second) << "the file holds the picture";

    EXPECT_TRUE(ShowsStretched(combine.Compose(), {0, 0, 233, 210}, first));
    EXPECT_TRUE(ShowsStretched(combine.Compose(), {233, 0, 245, 210}, second));
    // Read from the file again once it has changed, still as a bitmap.
    fs::last_write_time(paths[0], fs::last_write_time(paths[0]) + std::chrono::seconds(5));
    EXPECT_TRUE(ShowsStretched(combine.Compose(), {0, 0, 233, 210}, first));

    // Four columns give ClearGrid a count to put back to 2, besides the files and texts it has to
    // remove.
    combine.SetColumns(4);
    combine.ClearGrid();
    EXPECT_FALSE(fs::exists(paths[0]));
    EXPECT_FALSE(fs::exists(paths[1]));
    EXPECT_TRUE(combine.TempFiles().Paths().empty());
    EXPECT_EQ(combine.Grid().Text(1, 1), "");
    EXPECT_EQ(combine.Grid().Columns(), 2);
    EXPECT_TRUE(Filled(combine.Compose(), {0, 0, 478, 210}, WhitePixel));
}

TEST_F(ImageCombineTest, TheOwnersEndDeletesItsTemporaryFiles)
{
    std::vector<std::string> paths;
    {
        ImageCombine combine;
        combine.InsertClipboardPicture(1, 1, Traceable(8, 8));
        // A second picture in the same slot does not delete the first file, nor does ClearBlock:
        // both stay listed until the grid is cleared or the owner ends.
        combine.InsertClipboardPicture(1, 1, Traceable(9, 9));
        combine.ClearBlock(1, 1);
        // Taken out before the closing brace, where combine ends and its list with it.
        paths = combine.TempFiles().Paths();
        ASSERT_EQ(paths.size(), 2u);
        // A file already gone is no hindrance.
        fs::remove(paths[0]);
    }
    EXPECT_FALSE(fs::exists(paths[1]));
    EXPECT_TRUE(fs::is_empty(tempFolder));
}

// The display's loss ends the program through exit(), past the owners' ends.
TEST_F(ImageCombineTest, AProgramEndedByExitDeletesTheTemporaryFilesStillListed)
{
    // The statement runs in a child process. Exit code 3 is reached only if both files were in the
    // folder beforehand; otherwise the statement runs to its end and the test fails. The object is
    // never deleted, so its destructor cannot be what removes the files.
    EXPECT_EXIT(
        {
            static ImageCombine* combine = new ImageCombine;  // never ended
            combine->InsertClipboardPicture(1, 1, Traceable(8, 8));
            combine->InsertClipboardPicture(2, 1, Traceable(9, 9));
            if (std::distance(fs::directory_iterator(tempFolder), fs::directory_iterator()) == 2)
                std::exit(3);
        },
        testing::ExitedWithCode(3), "");
    // Looked at from the parent process, after the child has ended.
    EXPECT_TRUE(fs::is_empty(tempFolder));
}

TEST_F(ImageCombineTest, SlotsWithoutAReadablePictureShowTheirColourNeverAnotherSlotsPixels)
{
    const Picture picture = Traceable(60, 50);
    const std::string bitmap = scratch / "photo.bmp";
    const std::string otherKind = scratch / "photo.txt";
    const std::string broken = scratch / "broken.bmp";
    WriteBitmapFile(picture, bitmap, 24);
    // The bytes are a good bitmap, so only the name can be the reason for refusing this file.
    fs::copy_file(bitmap, otherKind);
    // The bytes begin with the bitmap mark "BM" but end long before a full header, so decoding
    // starts and fails.
    WriteBytes(broken, {'B', 'M', 1, 2, 3});

    ImageCombine combine;
    combine.SetColumns(4);
    // Blue differs from the white of an untouched slot, so a slot left undrawn would not pass.
    for (int column = 1; column <= 4; ++column)
        combine.FillBlock(column, 1, Blue);
    EXPECT_EQ(combine.InsertPictureFile(1, 1, bitmap), "");
    EXPECT_EQ(combine.InsertPictureFile(2, 1, otherKind), UnreadableKindSentence(otherKind))
        << "a file of no picture kind is told at its insertion";
    // A missing file gives no sentence at insertion; its slot simply shows the colour.
    EXPECT_EQ(combine.InsertPictureFile(3, 1, scratch / "missing.jpg"), "");
    const std::string error = combine.InsertPictureFile(4, 1, broken);
    EXPECT_NE(error.find(broken), std::string::npos) << "the reader's sentence names the file: " << error;

    const Picture& mosaic = combine.Compose();
    EXPECT_TRUE(ShowsStretched(mosaic, combine.Grid().CombineCellRect(1, 1), picture));
    for (int column = 2; column <= 4; ++column) {
        EXPECT_TRUE(Filled(mosaic, combine.Grid().CombineCellRect(column, 1), Blue)) << "column " << column;
        EXPECT_EQ(combine.SlotPicture(column, 1), nullptr) << "column " << column;
    }

    // A file that goes away after it was shown shows the colour, not what was decoded.
    fs::remove(bitmap);
    EXPECT_TRUE(Filled(combine.Compose(), combine.Grid().CombineCellRect(1, 1), Blue));
    // The grid view draws the same way.
    Picture cell(20, 10);
    // DrawSlot must look at the file again too, and it fills the size asked for, here 20 x 10
    // instead of the slot's 233 x 210.
    combine.DrawSlot(1, 1, cell, {0, 0, 20, 10});
    EXPECT_TRUE(Filled(cell, {0, 0, 20, 10}, Blue));
}

TEST_F(ImageCombineTest, ASlotsFileIsDecodedOnceAndAgainOnlyWhenItChanges)
{
    const std::string path = scratch / "slot.bmp";
    // The first two have equal dimensions, so their files are equally long. The third has 1800
    // pixels instead of 1200, which changes the file size.
    const Picture first = Traceable(40, 30), second = Pattern(40, 30), third = Traceable(20, 90);
    WriteBitmapFile(first, path, 24);
    const auto written = fs::last_write_time(path);
    ImageCombine combine;
    ASSERT_EQ(combine.InsertPictureFile(1, 1, path), "");
    const PictureRect slot = combine.Grid().CombineCellRect(1, 1);
    EXPECT_TRUE(ShowsStretched(combine.Compose(), slot, first));

    // Other pixels under the same size and time of change: the picture decoded before is used.
    WriteBitmapFile(second, path, 24);
    // Setting the time back leaves the pixels as the sole difference, which the check of size and
    // time cannot see.
    fs::last_write_time(path, written);
    // Showing the outdated picture is the proof that the file was not decoded again.
    EXPECT_TRUE(ShowsStretched(combine.Compose(), slot, first));
    ASSERT_NE(combine.SlotPicture(1, 1), nullptr);
    EXPECT_TRUE(*combine.SlotPicture(1, 1) == first);

    // Now only the time differs, and that is enough for the second picture to appear.
    fs::last_write_time(path, written + std::chrono::seconds(2));
    EXPECT_TRUE(ShowsStretched(combine.Compose(), slot, second));
    WriteBitmapFile(third, path, 24);
    // The time equals the one last seen, so the changed file size alone must cause the new
    // decoding.
    fs::last_write_time(path, written + std::chrono::seconds(2));
    EXPECT_TRUE(ShowsStretched(combine.Compose(), slot, third)) << "a new size is a new file";

    // The picture kept at the slot's size follows the slot's size.
    combine.SetColumnWidth(1, 31);
    combine.SetRowHeight(1, 400);
    EXPECT_TRUE(ShowsStretched(combine.Compose(), combine.Grid().CombineCellRect(1, 1), third));
    // Asked for directly at the slot's new 31 x 400, the stretched picture must have been made
    // anew from the third one.
    const Picture* shown = combine.StretchedSlotPicture(1, 1, 31, 400);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(ShowsStretched(*shown, {0, 0, 31, 400}, third));
}

TEST_F(ImageCombineTest, DecodedPicturesStayWithinTheBudgetTheOldestUseGoingFirst)
{
    const Picture a = Traceable(100, 100), b = Pattern(100, 100);
    Picture c(100, 100);
    FillRect(c, {0, 0, 100, 100}, Red);
    const std::size_t size = a.ByteCount();
    std::string names[3];
    int i = 0;
    for (const Picture* picture : std::initializer_list<const Picture*>{&a, &b, &c}) {
        names[i] = scratch / ("slot" + std::to_string(i) + ".bmp");
        WriteBitmapFile(*picture, names[i++], 24);
    }
    const std::string &first = names[0], &second = names[1], &third = names[2];

    // The budget is two and a half pictures: two fit, and a third needs one of them to go.
    SlotPictureCache cache(2 * size + size / 2);
    // The serial stands for one decoding: it stays while a picture is kept and differs once the
    // file was decoded again, which makes evictions visible.
    const std::uint64_t firstSerial = cache.Look(first, false).serial;
    const std::uint64_t secondSerial = cache.Look(second, false).serial;
    EXPECT_EQ(cache.BytesHeld(), 2 * size);
    cache.Look(first, false);  // now the second is the one used longest ago
    const SlotFile looked = cache.Look(third, false);
    ASSERT_NE(looked.picture, nullptr);
    EXPECT_TRUE(*looked.picture == c);
    EXPECT_EQ(cache.BytesHeld(), 2 * size);
    // This look also makes the first the latest used, so the third is the one to go when the
    // second comes back.
    EXPECT_EQ(cache.Look(first, false).serial, firstSerial) << "the first was used lately and stays";
    const SlotFile again = cache.Look(second, false);
    EXPECT_NE(again.serial, secondSerial) << "the second went and is decoded again";
    ASSERT_NE(again.picture, nullptr);
    EXPECT_TRUE(*again.picture == b);
    EXPECT_EQ(cache.BytesHeld(), 2 * size);

    // A picture larger than the budget is kept while it is the one looked at, and alone.
    SlotPictureCache small(size / 2);
    ASSERT_NE(small.Look(first, false).picture, nullptr);
    EXPECT_EQ(small.BytesHeld(), size);
    ASSERT_NE(small.Look(second, false).picture, nullptr);
    // The second picture replaced the first; keeping both would give twice the size.
    EXPECT_EQ(small.BytesHeld(), size);

    cache.Clear();
    EXPECT_EQ(cache.BytesHeld(), 0u);
    // Clearing does not start the serials over, so a picture decoded afterwards cannot be mistaken
    // for the earlier one.
    EXPECT_NE(cache.Look(first, false).serial, firstSerial);
}

TEST_F(ImageCombineTest, AGridLargerThanAnyPictureIsRefusedWhenComposed)
{
    ImageCombine combine;
    combine.SetColumns(50);
    combine.SetRows(50);
    // Each side adds up to 50 x 100000 = 5000000 pixels. The sizes themselves are accepted; only
    // Compose, which needs the whole picture, throws.
    for (int i = 1; i <= 50; ++i) {
        combine.SetColumnWidth(i, 100000);
        combine.SetRowHeight(i, 100000);
    }
    EXPECT_THROW(combine.Compose(), PictureSizeError);
}
