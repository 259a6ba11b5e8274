/*
 * Drives the five block commands of the cell popup (save to file or clipboard, insert from either,
 * fill) through the real main window, with dialogs answered by the scripted desktop. A test drags
 * blocks about, opens the popup on a cell to pick it and then triggers the menu entry. The checks
 * rest on one distinction: a cell shows a block that may come from elsewhere and be turned, while
 * inserting and filling change the pixels at the block's home in the picture.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "exchange/PictureFiles.h"
#include "picture/Primitives.h"
#include "picture/QtPicture.h"
#include "support/TestPictures.h"
#include "support/WindowsFixture.h"

namespace {


// The block of `picture` whose top-left pixel is (left, top), turned by a half turn.
Picture UpsideDown(const Picture& picture, int left, int top, int width, int height)
{
    Picture block(width, height);
    // Both axes are mirrored. For the block at (0, 84) of 60 x 28, pixel (0, 0) comes from (59,
    // 111).
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            block.SetPixel(x, y, picture.Pixel(left + width - 1 - x, top + height - 1 - y));
    return block;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether every quantisation table of a JPEG holds only ones, as quality 100 gives.
bool QuantisationOfQuality100(const QByteArray& jpeg)
{
    int tables = 0;
    // FF DB starts a segment of quantisation tables. Its length is stored high byte first and
    // counts its own two bytes, so the segment ends at at + 2 + length. Each table takes 65 bytes,
    // one for precision and number and 64 for entries: a length of 67 holds one table, 132 holds
    // two.
    for (qsizetype at = jpeg.indexOf("\xFF\xDB"); at >= 0; at = jpeg.indexOf("\xFF\xDB", at + 2)) {
        const int length = (uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]);
        for (qsizetype table = at + 4; table < at + 2 + length; table += 65, ++tables) {
            if (uchar(jpeg[table]) >> 4 != 0)
                return false;  // 16-bit entries are never written at quality 100
            for (int i = 1; i <= 64; ++i)
                if (uchar(jpeg[table + i]) != 1)
                    return false;
        }
    }
    // Without this count, data that holds no table at all would pass.
    return tables > 0;
}

class BlockCommands : public WindowsFixture {
protected:
    BlockCommands()
    {
        frmMain.resize(900, 700);
        // Lets the window deal with its new size before a test asks where the cells are.
        QCoreApplication::processEvents();
        // The clipboard belongs to the one application that all tests share, so a picture left by
        // an earlier test would still be there.
        QGuiApplication::clipboard()->clear();
    }

    // A 180 x 112 picture on the board: cells of 60 x 28.
    void SmallCells()
    {
        // The board has three columns and four rows: 180 / 3 = 60 and 112 / 4 = 28. A failing
        // ASSERT in a helper like this one ends only the helper, not the test that called it.
        frmMain.Board.PuzzlePicture = Pattern(180, 112);
        frmMain.SetNewPicture();
        ASSERT_EQ(frmMain.Board.CellWidth(), 60);
        ASSERT_EQ(frmMain.Board.CellHeight(), 28);
    }

    // Cell (2, 1) shows block (0, 3) turned upside down.
    void TurnedStrangerInCell21()
    {
        // Works only from solved order, where the cell in column 0, row 3 still holds its own
        // block. CellCentre takes the column first, but Board.At takes the row first, so cell (2,
        // 1) is At(1, 2).
        DragCell(CellCentre(2, 1), CellCentre(0, 3));
        OpenCellPopup(CellCentre(2, 1));
        frmMain.menurot180->trigger();
        ASSERT_EQ(frmMain.Board.At(1, 2), (BlockRef{0, 3, 180}));
    }

    // Lists the board in reading order: the cell in column c and row r is entry r * 3 + c.
    std::vector<BlockRef> Arrangement() const
    {
        std::vector<BlockRef> entries;
        for (int r = 0; r < frmMain.Board.Rows(); ++r)
            for (int c = 0; c < frmMain.Board.Columns(); ++c)
                entries.push_back(frmMain.Board.At(r, c));
        return entries;
    }

    QString WritePicture(const Picture& picture, const char* name)
    {
        const QString path = folder.filePath(name);
        WriteBitmapFile(picture, path.toStdString(), 24);
        return path;
    }

    QTemporaryDir folder;
};

}  // namespace

TEST_F(BlockCommands, AllFiveAreOfferedWhateverTheCellShape)
{
    OpenCellPopup(CellCentre(1, 1));
    ASSERT_EQ(popupsOpened.size(), 1);
    for (QAction* action : {frmMain.menuSaveBlock, frmMain.SavePicBlocktoClip1, frmMain.menuInsertBlock,
                            frmMain.InsertPicBlockFromClip, frmMain.FillBlock1})
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    // An entry disabled in the same popup shows that the five are not enabled merely because
    // everything is.
    EXPECT_FALSE(frmMain.menurot90->isEnabled());  // the cells are 150 x 75
}

TEST_F(BlockCommands, SaveToFileWritesTheBlockAsTheCellShowsItByTheKindOfTheName)
{
    SmallCells();
    TurnedStrangerInCell21();
    // Block (0, 3) has its home at left 0 and top 3 * 28 = 84.
    const Picture shown = UpsideDown(frmMain.Board.PuzzlePicture, 0, 84, 60, 28);
    const struct {
        const char* name;
        bool written;
    } cases[] = {{"block.bmp", true}, {"block.gif", true}, {"block.jpg", true}, {"block.JPEG", true}, {"block.png", false}};
    for (const auto& c : cases) {
        const QString path = folder.filePath(c.name);
        desktop.messages.clear();
        desktop.saveFiles = {path};
        frmMain.menuSaveBlock->trigger();
        EXPECT_EQ(QFile::exists(path), c.written) << c.name;
        // The .png name is accepted by the dialog, yet no file and no message follow, so there is
        // nothing to read back.
        if (!c.written) {
            EXPECT_TRUE(desktop.messages.isEmpty()) << c.name;
            continue;
        }
        EXPECT_EQ(desktop.messages, QStringList{path + "  Was saved successfully"}) << c.name;
        const Picture read = LoadPictureFromFile(path.toStdString(), false).picture;
        EXPECT_EQ(read.Width(), 60) << c.name;
        EXPECT_EQ(read.Height(), 28) << c.name;
        const QByteArray bytes = FileBytes(path);
        const int kind = PictureFileKind(c.name);
        // Only the bitmap is compared pixel by pixel. JPEG and GIF may alter colours, so for them
        // the size and the marks of the format are checked.
        if (kind == PictureFileBitmap) {
            EXPECT_EQ(uchar(bytes[28]) | (uchar(bytes[29]) << 8), 32) << "bits per pixel";
            EXPECT_TRUE(read == shown);
        } else if (kind == PictureFileJpg || kind == PictureFileJpeg) {
            // FF C2 is the marker that begins the frame of a progressive JPEG.
            EXPECT_TRUE(bytes.contains("\xFF\xC2")) << c.name << " is not progressive";
            EXPECT_TRUE(QuantisationOfQuality100(bytes)) << c.name;
        } else {
            EXPECT_TRUE(bytes.startsWith("GIF8")) << c.name;
        }
    }
    EXPECT_EQ(frmMain.Board.At(1, 2), (BlockRef{0, 3, 180}));  // saving changes nothing on the board
}

TEST_F(BlockCommands, SaveToFileCancelledOrFailingShowsNoSuccess)
{
    // The first answer cancels. The second names a folder that does not exist, so the writing
    // itself fails and the message has to name the file.
    desktop.saveFiles = {std::nullopt, folder.filePath("no such folder/block.bmp")};
    OpenCellPopup(CellCentre(0, 0));
    frmMain.menuSaveBlock->trigger();
    EXPECT_TRUE(desktop.messages.isEmpty());
    frmMain.menuSaveBlock->trigger();
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(desktop.messages[0].contains("block.bmp")) << desktop.messages[0].toStdString();
    EXPECT_FALSE(desktop.messages[0].contains("Was saved successfully"));
}

TEST_F(BlockCommands, SaveToClipboardPutsAHalfTurnedBlockUpsideDown)
{
    DragCell(CellCentre(0, 0), CellCentre(2, 3));
    OpenCellPopup(CellCentre(0, 0));
    frmMain.menurot180->trigger();
    frmMain.SavePicBlocktoClip1->trigger();
    const Picture copied = PictureFromImage(QGuiApplication::clipboard()->image());
    // After the drag, cell (0, 0) shows block (2, 3), whose home starts at 2 * 150 = 300 and 3 *
    // 75 = 225.
    EXPECT_TRUE(copied == UpsideDown(frmMain.Board.PuzzlePicture, 300, 225, 150, 75));
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(BlockCommands, InsertFromFileStretchesIntoTheHomeRectangleUpright)
{
    SmallCells();
    TurnedStrangerInCell21();
    // A second swap puts more blocks out of place, so the comparison below also shows that the
    // insert leaves the other cells alone.
    DragCell(CellCentre(0, 0), CellCentre(1, 0));
    OpenCellPopup(CellCentre(2, 1));
    const Picture before = frmMain.Board.PuzzlePicture;
    std::vector<BlockRef> expected = Arrangement();
    // Row 1, column 2 is entry 5. Its block stays where it is and only loses its turn.
    expected[1 * 3 + 2].Rotation = 0;
    const Picture inserted = Pattern(100, 50);
    desktop.openFiles = {WritePicture(inserted, "wide.bmp")};

    frmMain.menuInsertBlock->trigger();

    EXPECT_EQ(Arrangement(), expected);
    const Picture& after = frmMain.Board.PuzzlePicture;
    for (int y = 0; y < 112; ++y)
        for (int x = 0; x < 180; ++x) {
            const bool home = x < 60 && y >= 84;
            // Each pixel takes the source pixel at its scaled position, rounded down: the home's
            // last one, (59, 111), takes 59 * 100 / 60 = 98 and 27 * 50 / 28 = 48.
            ASSERT_EQ(after.Pixel(x, y), home ? inserted.Pixel(x * 100 / 60, (y - 84) * 50 / 28) : before.Pixel(x, y))
                << x << ", " << y;
        }
    // An insert changes both pictures, whereas a fill leaves OriginalPicture as it was.
    EXPECT_TRUE(frmMain.Board.OriginalPicture == after);
    EXPECT_FALSE(frmMain.mnuUndo->isEnabled()) << "the moves before the insert are not undone";
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_EQ(desktop.fileDialogsShown.at(0).title, "Select a picture for puzzle");
}

TEST_F(BlockCommands, InsertFromAFileThatGivesNoPictureLeavesThePixels)
{
    SmallCells();
    QFile broken(folder.filePath("broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no picture in here");
    broken.close();
    QFile notes(folder.filePath("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    const struct {
        QString path;
        bool message;
    } cases[] = {{broken.fileName(), true}, {notes.fileName(), false}};
    for (const auto& c : cases) {
        TurnedStrangerInCell21();
        const Picture picture = frmMain.Board.PuzzlePicture;
        const Picture original = frmMain.Board.OriginalPicture;
        desktop.messages.clear();
        desktop.openFiles = {c.path};
        frmMain.menuInsertBlock->trigger();
        // The block is turned upright even though no picture was read.
        EXPECT_EQ(frmMain.Board.At(1, 2), (BlockRef{0, 3, 0})) << c.path.toStdString();
        EXPECT_TRUE(frmMain.Board.PuzzlePicture == picture) << c.path.toStdString();
        EXPECT_TRUE(frmMain.Board.OriginalPicture == original) << c.path.toStdString();
        EXPECT_FALSE(frmMain.mnuUndo->isEnabled()) << "the block turned upright ends the history";
        if (c.message) {
            ASSERT_EQ(desktop.messages.size(), 1);
            EXPECT_TRUE(desktop.messages[0].contains("broken.jpg")) << desktop.messages[0].toStdString();
        } else {
            EXPECT_TRUE(desktop.messages.isEmpty());
        }
        // Back to solved order, which TurnedStrangerInCell21 needs in the next round.
        frmMain.RestgridmenuClick();
    }
}

TEST_F(BlockCommands, InsertFromClipboardOrSayThatThereIsNone)
{
    SmallCells();
    TurnedStrangerInCell21();
    QGuiApplication::clipboard()->setText("words, not a picture");
    frmMain.InsertPicBlockFromClip->trigger();
    EXPECT_EQ(desktop.messages, QStringList{"No image in clipboard"});
    // Unlike an insert from a file that gives no picture, this one leaves the block turned.
    EXPECT_EQ(frmMain.Board.At(1, 2).Rotation, 180);

    const Picture inserted = Pattern(30, 56);
    QGuiApplication::clipboard()->setImage(ImageCopyOf(inserted));
    frmMain.InsertPicBlockFromClip->trigger();
    EXPECT_EQ(frmMain.Board.At(1, 2), (BlockRef{0, 3, 0}));
    // 30 x 56 stretched to 60 x 28 shows every column twice and every second row: (59, 27) takes
    // (29, 54).
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(frmMain.Board.PuzzlePicture.Pixel(x, 84 + y), inserted.Pixel(x / 2, y * 2)) << x << ", " << y;
    EXPECT_TRUE(frmMain.Board.OriginalPicture == frmMain.Board.PuzzlePicture);
    EXPECT_FALSE(frmMain.mnuUndo->isEnabled());
    // Still the one message of the first try; a successful insert says nothing.
    EXPECT_EQ(desktop.messages.size(), 1);
}

TEST_F(BlockCommands, FillColoursTheBlockAndRestartsInSolvedOrder)
{
    frmMain.menuNorotationClick();
    const BlockRef shown = frmMain.Board.At(3, 1);
    const Picture original = frmMain.Board.OriginalPicture;
    OpenCellPopup(CellCentre(1, 3));
    // The first fill is cancelled in the colour dialog, after its question was confirmed, and must
    // leave picture and arrangement alone.
    desktop.colors = {std::nullopt, QColor(255, 0, 0)};
    desktop.confirmations = {true, true};  // the scramble started a game: each fill asks before its dialog
    frmMain.FillBlock1->trigger();  // cancelled
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == original);
    EXPECT_EQ(frmMain.Board.At(3, 1), shown);

    frmMain.FillBlock1->trigger();
    EXPECT_TRUE(frmMain.Board.IsSolved());
    // The colour goes to the home of the block that the cell showed before, not to the place of
    // the cell.
    const PictureRect home = frmMain.Board.HomeRect(shown);
    const std::uint32_t red = PixelOf({255, 0, 0});
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 450; ++x) {
            const bool inside = x >= home.left && x < home.left + 150 && y >= home.top && y < home.top + 75;
            ASSERT_EQ(frmMain.Board.PuzzlePicture.Pixel(x, y), inside ? red : original.Pixel(x, y)) << x << ", " << y;
        }
    EXPECT_TRUE(frmMain.Board.OriginalPicture == original);
    EXPECT_EQ(frmMain.SharedColorDialog().Color, QColor(255, 0, 0));
}

TEST_F(BlockCommands, APressOutsideEveryCellMakesThemDoNothing)
{
    frmMain.menuNorotationClick();
    const std::vector<BlockRef> arrangement = Arrangement();
    const Picture picture = frmMain.Board.PuzzlePicture;
    // With a picture on the clipboard, an insert that does nothing can only be due to the missing
    // cell.
    QGuiApplication::clipboard()->setImage(ImageCopyOf(Pattern(20, 20)));
    const QRect last = frmMain.gridPicture->CellRect(2, 3);
    const QPoint outside = last.bottomRight() + QPoint(20, 20);
    ASSERT_TRUE(frmMain.gridPicture->viewport()->rect().contains(outside));
    OpenCellPopup(outside);
    ASSERT_EQ(popupsOpened.size(), 1);
    EXPECT_EQ(frmMain.PickedCol, -1);
    // No dialog is scripted: one that opened would fail the test.
    for (QAction* action : {frmMain.menuSaveBlock, frmMain.menuInsertBlock, frmMain.InsertPicBlockFromClip,
                            frmMain.FillBlock1})
        action->trigger();
    // Set only now, since the insert above needed the picture. Copying a block would replace this
    // text.
    QGuiApplication::clipboard()->setText("kept");
    frmMain.SavePicBlocktoClip1->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    EXPECT_EQ(Arrangement(), arrangement);
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == picture);
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_TRUE(desktop.fileDialogsShown.isEmpty());
}
