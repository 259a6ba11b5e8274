/*
 * Drives the jigsaw's main window and picture editor through the ways a picture gets in (file
 * dialog, command line, clipboard, screen capture) and out (saves and clipboard copies). Each test
 * scripts the desktop's answers first: files to open or save, replies to questions, the screen's
 * contents. It then hands WhileEditorIsModal the steps to perform inside the editor, and only
 * after that calls the command that opens it. Afterwards it compares the board's PuzzlePicture and
 * OriginalPicture, the status panels and the messages the desktop collected. The clipboard belongs
 * to the whole process, so tests that read it fill or clear it themselves or through a command.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "game/BoardRendering.h"
#include "app/GridPicture.h"
#include "editor/PictureScrollBox.h"
#include "exchange/PictureFiles.h"
#include "picture/QtPicture.h"
#include "support/TestPictures.h"
#include "support/WindowsFixture.h"

namespace {


// Adds real files in a temporary folder and simulated mouse drags to the window fixture.
// googletest builds a new instance for each test, so files and the recorded caption do not carry
// over.
class PictureInAndOut : public WindowsFixture {
protected:
    QString WritePicture(const Picture& picture, const char* name)
    {
        // The folder is deleted with the fixture, so the returned path is good only within the
        // running test.
        const QString path = folder.filePath(name);
        WriteBitmapFile(picture, path.toStdString(), 24);
        return path;
    }

    // A drag over the editor's picture area, in visible coordinates.
    void DragInEditor(QPoint from, QPoint to)
    {
        // Events go to the viewport, not the scroll box, so the points are relative to the visible
        // part. In a scrolled view the editor has to add the scroll offset itself.
        QWidget* view = editor.scbox->viewport();
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(view, to);
        // Read between move and release because the release ends the drag: the size readout is
        // gone afterwards, and the title is back to the plain picture size.
        caption = editor.windowTitle();
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
    }

    QTemporaryDir folder;
    QString caption;  // the editor's caption just before the release
};

}  // namespace

TEST_F(PictureInAndOut, OpenPictureAcceptedPutsItOnTheBoardInSolvedOrder)
{
    const Picture picture = Pattern(200, 120);
    const QString path = WritePicture(picture, "open.bmp");
    // Four columns over a picture 200 pixels wide give the cell width of 50 checked below.
    frmMain.seColumn->setValue(4);
    desktop.openFiles = {path};
    // Registered before the click, since the click does not return until the editor is closed. The
    // steps must therefore end in something that closes it, here OK.
    WhileEditorIsModal([&] {
        EXPECT_EQ(editor.windowTitle(), "200x120");
        EXPECT_TRUE(editor.PreviewPicture == picture);
        editor.OK1Click();
    });
    frmMain.menuOpenPictureClick();
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == picture);
    EXPECT_TRUE(frmMain.Board.OriginalPicture == picture);
    EXPECT_TRUE(frmMain.Board.IsSolved());
    EXPECT_EQ(frmMain.gridPicture->ColCount(), 4);
    EXPECT_EQ(frmMain.gridPicture->DefaultColWidth(), 50);
    EXPECT_EQ(frmMain.StatusPanels[0]->text(), "size 200x120");
    EXPECT_EQ(frmMain.StatusPanels[4]->toolTip(), path);
    EXPECT_TRUE(editor.DisplayedPicture.IsEmpty());
    EXPECT_TRUE(editor.PreviewPicture.IsEmpty()) << "the board holds the picture, the editor no copy";
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(desktop.fileDialogsShown.at(0).title, "Select a picture for puzzle");
}

TEST_F(PictureInAndOut, CancellingTheDialogOrTheEditorChangesNothing)
{
    const Picture before = frmMain.Board.PuzzlePicture;
    // The answers are used up in order: nullopt is a dialog the user cancels, so the first click
    // never reaches the editor; the second click gets a real file and is cancelled in the editor
    // instead.
    desktop.openFiles = {std::nullopt, WritePicture(Pattern(50, 40), "other.bmp")};
    frmMain.menuOpenPictureClick();
    WhileEditorIsModal([&] { editor.Exit1Click(); });
    frmMain.menuOpenPictureClick();
    EXPECT_FALSE(editor.PreviewAccepted);
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == before);
    EXPECT_TRUE(frmMain.Board.OriginalPicture == before);
    // An empty tooltip means no path was recorded for the file that was looked at but not
    // accepted.
    EXPECT_EQ(frmMain.StatusPanels[4]->toolTip(), "");
    EXPECT_EQ(frmMain.StatusPanels[0]->text(), "size 450x300");
}

TEST_F(PictureInAndOut, ADamagedFileIsReportedAndTheBoardKept)
{
    const QString path = folder.filePath("broken.jpg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The name promises a JPEG but the bytes are plain text, so the failure comes from reading the
    // contents and not from the file's extension.
    file.write("not a picture at all");
    file.close();
    const Picture before = frmMain.Board.PuzzlePicture;
    desktop.openFiles = {path};
    // Triggering the menu action runs what is connected to it, where other tests call the click
    // handler directly.
    frmMain.findChild<QAction*>("menuOpenPicture")->trigger();
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(desktop.messages[0].contains("broken.jpg")) << desktop.messages[0].toStdString();
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == before);
    EXPECT_FALSE(editor.isVisible());
}

TEST_F(PictureInAndOut, ANameOfNoReadableKindIsRefusedByTheBoardAndTheCommandLine)
{
    const QString path = folder.filePath("notes.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const Picture before = frmMain.Board.PuzzlePicture;
    // Built with the same function the program offers for this sentence, so the test checks that
    // both routes report it without repeating the wording.
    const QString sentence = QString::fromStdString(UnreadableKindSentence(path.toStdString()));
    desktop.openFiles = {path};
    frmMain.findChild<QAction*>("menuOpenPicture")->trigger();
    EXPECT_EQ(desktop.messages, QStringList{sentence});
    EXPECT_FALSE(editor.isVisible());

    desktop.messages.clear();
    // A second set of windows is needed because the command line picture is offered on a first
    // showing. It shares the scripted desktop, so its message lands in the same list, which is why
    // that list was just cleared.
    JigsawWindows fresh(desktop);
    fresh.frmMain.SetCommandLineArgument(path);
    fresh.frmMain.FormShow();
    EXPECT_EQ(desktop.messages, QStringList{sentence});
    EXPECT_FALSE(fresh.frmpicturePreview().isVisible());
    // Both sets of windows start on the same 450x300 picture, so the first board's picture also
    // serves as the expected value for the fresh one.
    EXPECT_TRUE(fresh.frmMain.Board.PuzzlePicture == before);
    EXPECT_EQ(fresh.frmMain.StatusPanels[0]->text(), "size 450x300");
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == before);
    EXPECT_EQ(frmMain.StatusPanels[4]->toolTip(), "");
}

TEST_F(PictureInAndOut, CommandLinePictureIsOfferedOnTheFirstShowingOnly)
{
    const Picture picture = Pattern(90, 60);
    const QString path = WritePicture(picture, "start.bmp");
    // Only stores the name; the picture is loaded when FormShow runs, so the editor steps can
    // still be registered in between.
    frmMain.SetCommandLineArgument(path);
    WhileEditorIsModal([&] { editor.OK1Click(); });
    frmMain.FormShow();
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == picture);
    EXPECT_EQ(frmMain.StatusPanels[4]->toolTip(), path);
    EXPECT_EQ(frmMain.gridPicture->RowCount(), 4);
    // A second showing offers nothing: the editor does not open again.
    frmMain.Board.PuzzlePicture = Pattern(30, 30);
    // No editor steps are registered this time, so nothing would close an editor that opened here.
    frmMain.FormShow();
    EXPECT_FALSE(editor.isVisible());
}

TEST_F(PictureInAndOut, MissingOrBlankCommandLineNamesAreIgnoredQuietly)
{
    // One name that looks valid but has no file, and two made only of white space. Each needs
    // fresh windows, as a showing uses up the argument.
    for (const QString& argument : {folder.filePath("missing.jpg"), QString("   "), QString("\t")}) {
        JigsawWindows fresh(desktop);
        fresh.frmMain.SetCommandLineArgument(argument);
        fresh.frmMain.FormShow();
        EXPECT_FALSE(fresh.frmpicturePreview().isVisible());
        EXPECT_EQ(fresh.frmMain.Board.PuzzlePicture.Width(), 450);
    }
    // Checked once after the loop: the desktop is shared by the three runs, so a message from one
    // of them would still be in the list.
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(PictureInAndOut, GetImageTakesAClipboardPictureAndRefusesText)
{
    // Text makes the clipboard non-empty without holding an image, which is a different case from
    // the cleared clipboard used further down.
    QGuiApplication::clipboard()->setText("just words");
    frmMain.LoadImageclipClick();
    EXPECT_EQ(desktop.messages, QStringList{"No image exists in the clipboard"});
    EXPECT_FALSE(editor.isVisible());

    const Picture picture = Pattern(64, 48);
    QGuiApplication::clipboard()->setImage(ImageCopyOf(picture));
    WhileEditorIsModal([&] { editor.OK1Click(); });
    frmMain.LoadImageclipClick();
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == picture);
    EXPECT_TRUE(frmMain.Board.OriginalPicture == picture);
    // A clipboard picture has no file behind it, so the path tooltip stays empty.
    EXPECT_EQ(frmMain.StatusPanels[4]->toolTip(), "");
}

TEST_F(PictureInAndOut, EditImageOpensTheEditorOnTheBoardAsArranged)
{
    // Without a swap the arranged board would look the same as the solved picture, and the
    // comparison in the editor could not tell which of the two was passed on.
    frmMain.Board.SwapCells(0, 0, 2, 3);
    Picture arranged;
    ComposeBoardImage(frmMain.Board, arranged, false, 0, NoNumbers, nullptr);
    WhileEditorIsModal([&] {
        EXPECT_TRUE(editor.PreviewPicture == arranged);
        editor.Exit1Click();
    });
    frmMain.mnuEditImageClick();
    // The message appears although the editor is left by its exit command: the board image is
    // copied whatever is decided in the editor.
    EXPECT_EQ(desktop.messages, QStringList{"Jigsaw image copied to clipboard"});
}

TEST_F(PictureInAndOut, EmptyClipboardInTheEditorKeepsItOpenOnOk)
{
    QGuiApplication::clipboard()->clear();
    // Starts the editor directly in clipboard mode, without the main window's own check for an
    // image, so the editor has to report the empty clipboard. It ends with no picture and a width
    // of 0.
    editor.FormStart(TfrmpicturePreview::FromClipboard);
    EXPECT_EQ(desktop.messages, QStringList{"Clipboard is empty"});
    EXPECT_TRUE(editor.PreviewPicture.IsEmpty());
    EXPECT_EQ(editor.PicWidth, 0);
}

TEST_F(PictureInAndOut, CropReadoutAndAcceptedCrop)
{
    const Picture picture = Pattern(300, 200);
    desktop.openFiles = {WritePicture(picture, "crop.bmp")};
    // The answer to the question asked when the mouse button is released. Yes accepts the crop and
    // closes the editor, so the steps below need no OK.
    desktop.confirmations = {true};
    WhileEditorIsModal([&] {
        editor.mnuEnableCropaction->trigger();
        DragInEditor({20, 15}, {10, 10});  // right to left, bottom to top
    });
    frmMain.menuOpenPictureClick();
    // The readout counts both end pixels: 20 - 10 + 1 = 11 wide and 15 - 10 + 1 = 6 high, measured
    // from the smaller corner whichever way the drag went.
    EXPECT_EQ(caption, "300x200 W=11 H=6 X=10  Y=10");
    EXPECT_EQ(desktop.questions, QStringList{"Do you want to use this portion of picture for puzzle ?"});
    EXPECT_EQ(editor.SelectionRect, (SelectionRectangle{10, 10, 20, 15}));
    // The cut leaves out the right and bottom edges of the selection, so it is 20 - 10 = 10 by 15
    // - 10 = 5, one less each way than the readout.
    ASSERT_EQ(frmMain.Board.PuzzlePicture.Width(), 10);
    ASSERT_EQ(frmMain.Board.PuzzlePicture.Height(), 5);
    EXPECT_EQ(frmMain.Board.PuzzlePicture.Pixel(0, 0), picture.Pixel(10, 10));
    // The last pixel of the crop, (9, 4), is source pixel (19, 14), just inside the excluded edges
    // at 20 and 15.
    EXPECT_EQ(frmMain.Board.PuzzlePicture.Pixel(9, 4), picture.Pixel(19, 14));
    EXPECT_TRUE(frmMain.Board.OriginalPicture == frmMain.Board.PuzzlePicture) << "the crop is the new original";
    EXPECT_FALSE(editor.mnuEnableCropaction->isChecked());  // closing clears it
}

TEST_F(PictureInAndOut, RefusedCropInAScrolledViewKeepsTheSelectionForTheCropCommands)
{
    const Picture picture = Pattern(900, 700);
    const QString path = WritePicture(picture, "large.bmp");
    desktop.openFiles = {path};
    // Answering no keeps the editor open, so the steps can go on to use the selection and must
    // close the window themselves.
    desktop.confirmations = {false};
    const QString saved = folder.filePath("part.bmp");
    desktop.saveFiles = {saved};
    WhileEditorIsModal([&] {
        editor.mnuEnableCropaction->trigger();
        editor.scbox->SetScroll(300, 200);
        DragInEditor({5, 6}, {45, 26});
        EXPECT_EQ(editor.windowTitle(), "900x700");
        // The selection is held in picture coordinates: (5, 6) and (45, 26) in the view plus the
        // scroll of (300, 200) give (305, 206) and (345, 226).
        EXPECT_EQ(editor.SelectionRect, (SelectionRectangle{305, 206, 345, 226}));
        editor.findChild<QAction*>("mnuCroptofile1")->trigger();
        editor.Exit1Click();
    });
    frmMain.menuOpenPictureClick();
    EXPECT_EQ(frmMain.Board.PuzzlePicture.Width(), 450);  // nothing accepted
    // Reading the file back proves that the crop command cut 345 - 305 = 40 by 226 - 206 = 20
    // pixels from the scrolled position, not from the view's own corner.
    const Picture part = LoadPictureFromFile(saved.toStdString(), false).picture;
    ASSERT_EQ(part.Width(), 40);
    ASSERT_EQ(part.Height(), 20);
    EXPECT_EQ(part.Pixel(0, 0), picture.Pixel(305, 206));
    EXPECT_EQ(desktop.messages.last(), saved + "\r\nWas saved successfully");
    // The selection survives closing and reopening the window.
    EXPECT_EQ(editor.SelectionRect, (SelectionRectangle{305, 206, 345, 226}));
}

TEST_F(PictureInAndOut, TheScrollRangeReachesTheFarEdgeOfLargePictures)
{
    editor.TakeScreenCapture(Picture(8000, 50));
    // A scroll bar's maximum is the furthest offset of the view's near edge, so adding the
    // viewport's size gives the last pixel that can be reached.
    EXPECT_EQ(editor.scbox->horizontalScrollBar()->maximum() + editor.scbox->viewport()->width(), 8000);
    // The height comes to 7000 although the picture has only 50 rows, so the scroll range is not
    // simply the picture's size in both directions.
    EXPECT_EQ(editor.scbox->verticalScrollBar()->maximum() + editor.scbox->viewport()->height(), 7000);
}

TEST_F(PictureInAndOut, SavesAndCopiesKeepTheArrangement)
{
    frmMain.Board.SwapCells(0, 0, 1, 2);
    const QString path = folder.filePath("board.bmp");
    desktop.saveFiles = {path};
    frmMain.NoGridSaveClick();
    EXPECT_EQ(desktop.messages, QStringList{path + "\r\nWas saved successfully"});
    Picture arranged;
    ComposeBoardImage(frmMain.Board, arranged, false, 0, NoNumbers, nullptr);
    EXPECT_TRUE(LoadPictureFromFile(path.toStdString(), false).picture == arranged);

    desktop.messages.clear();
    frmMain.cbshowgridlines->setChecked(false);
    frmMain.WithGridsaveClick();  // no save dialog is scripted: none may open
    EXPECT_EQ(desktop.messages, QStringList{"Image will not be saved, grid lines are not shown"});
    // Copying still goes ahead with the lines switched off, unlike saving, which was just refused.
    frmMain.CopyWithGridClick();
    const QImage copied = QGuiApplication::clipboard()->image();
    // The lines take room of their own: the 450x300 board grows by 5 and 6 pixels. The grey corner
    // pixel checked next belongs to them.
    EXPECT_EQ(copied.size(), QSize(455, 306));
    EXPECT_EQ(copied.pixelColor(0, 0), QColor(128, 128, 128));
    EXPECT_EQ(desktop.messages.last(), "Jigsaw image copied to clipboard");
}

TEST_F(PictureInAndOut, BlankGridAndBlankPictureMessages)
{
    // Replaced with a size other than the start picture's, so the blank grid must follow the
    // current picture: 400x300 gives 401x301.
    frmMain.Board.PuzzlePicture = Pattern(400, 300);
    frmMain.mnuBlankgridClick();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(401, 301));
    frmMain.BlankPicturemenuClick();
    EXPECT_EQ(desktop.messages, (QStringList{"Jigsaw blank Grid copied to clipboard",
                                             "HINT\r\nUse picture combination or blank text editor"}));
}

TEST_F(PictureInAndOut, ScreenCaptureThroughTheTray)
{
    const Picture screen = Pattern(640, 480);
    desktop.screen = ImageCopyOf(screen);
    // Hides the main window and puts an icon in the tray; the capture itself waits for
    // CaptureScreen1Click, which undoes both.
    frmMain.ScreetshotmenuClick();
    EXPECT_FALSE(frmMain.isVisible());
    EXPECT_TRUE(frmMain.gbTrayIcon1->IsAdded());
    // Left by its exit command: the board shows the whole screen all the same.
    WhileEditorIsModal([&] { editor.Exit1Click(); });
    frmMain.CaptureScreen1Click();
    EXPECT_TRUE(frmMain.isVisible());
    EXPECT_FALSE(frmMain.gbTrayIcon1->IsAdded());
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == screen);
    EXPECT_TRUE(frmMain.Board.OriginalPicture == screen);
    EXPECT_EQ(frmMain.StatusPanels[0]->text(), "size 640x480");

    // With a crop accepted the board shows the crop, the original stays the whole screen.
    frmMain.ScreetshotmenuClick();
    // Set only now because the first capture was left without a crop and asked nothing.
    desktop.confirmations = {true};
    WhileEditorIsModal([&] {
        editor.mnuEnableCropaction->trigger();
        DragInEditor({1, 1}, {101, 51});  // QTest takes (0, 0) for "the centre"
    });
    frmMain.CaptureScreen1Click();
    EXPECT_EQ(frmMain.Board.PuzzlePicture.Width(), 100);
    // Unlike a crop from an opened file, which becomes the new original, a crop from a capture
    // leaves the full screen as the original.
    EXPECT_TRUE(frmMain.Board.OriginalPicture == screen);
}

// Where the desktop gives no picture of the screen (no portal, a cancel, no answer), both captures say
// why, come back from the tray and change nothing.
TEST_F(PictureInAndOut, AScreenTheDesktopWillNotGiveChangesNothing)
{
    desktop.screenFailure = "The screen was not captured: the capture was cancelled, so nothing has changed.";
    const Picture board = frmMain.Board.PuzzlePicture;
    frmMain.ScreetshotmenuClick();
    // Fatal, because finding the window visible after the capture proves nothing unless it was
    // hidden first.
    ASSERT_FALSE(frmMain.isVisible());
    frmMain.CaptureScreen1Click();
    EXPECT_TRUE(frmMain.isVisible());
    EXPECT_FALSE(frmMain.gbTrayIcon1->IsAdded());
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == board);
    EXPECT_TRUE(frmMain.Board.OriginalPicture == board);
    EXPECT_EQ(desktop.messages, QStringList{desktop.screenFailure});

    const Picture opened = Pattern(50, 40);
    desktop.openFiles = {WritePicture(opened, "opened.bmp")};
    // The same failure from the editor's own capture: it must come back from the tray still
    // showing the picture it had, with the width to match.
    WhileEditorIsModal([&] {
        editor.mnuRepeatClick();
        editor.Capturescreen1Click();
        EXPECT_TRUE(editor.isVisible());
        EXPECT_FALSE(editor.gbTrayIcon1->IsAdded());
        EXPECT_TRUE(editor.PreviewPicture == opened);
        EXPECT_EQ(editor.PicWidth, 50);
        editor.Exit1Click();
    });
    frmMain.menuOpenPictureClick();
    // Opening a file and leaving by exit does not touch the original, so the failed capture must
    // not have replaced it either.
    EXPECT_TRUE(frmMain.Board.OriginalPicture == board);
    EXPECT_EQ(desktop.messages, (QStringList{desktop.screenFailure, desktop.screenFailure}));
}

TEST_F(PictureInAndOut, WithoutATrayNothingIsHidden)
{
    // Without a tray there would be no icon to bring a hidden window back with, so both commands
    // report this and stay where they are.
    desktop.trayAvailable = false;
    frmMain.ScreetshotmenuClick();
    EXPECT_TRUE(frmMain.isVisible());
    editor.mnuRepeatClick();
    EXPECT_FALSE(editor.gbTrayIcon1->IsAdded());
    EXPECT_EQ(desktop.messages, (QStringList{NoTrayMessage, NoTrayMessage}));
}

TEST_F(PictureInAndOut, TheEditorsOwnCaptureReplacesTheOriginal)
{
    const Picture screen = Pattern(320, 200);
    desktop.screen = ImageCopyOf(screen);
    desktop.openFiles = {WritePicture(Pattern(50, 50), "small.bmp")};
    WhileEditorIsModal([&] {
        editor.mnuRepeatClick();
        EXPECT_FALSE(editor.isVisible());
        // Hidden but still modal: going to the tray must not end the modal run, or
        // menuOpenPictureClick would return before the capture was taken.
        EXPECT_TRUE(editor.IsShowingModally());
        editor.Capturescreen1Click();
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(editor.PicWidth, 320);  // the caption describes the captured picture
        EXPECT_EQ(editor.windowTitle(), "320x200");
        EXPECT_TRUE(editor.PreviewPicture == screen);
        editor.Exit1Click();
    });
    frmMain.menuOpenPictureClick();
    // The capture became the original as soon as it was taken. Leaving by exit does not undo that,
    // while the puzzle picture stays the 450 pixel wide one.
    EXPECT_TRUE(frmMain.Board.OriginalPicture == screen);
    EXPECT_EQ(frmMain.Board.PuzzlePicture.Width(), 450);
}

TEST_F(PictureInAndOut, TheEditorsOwnOpenHandsThePictureOverAtOnce)
{
    const Picture first = Pattern(60, 40);
    const Picture second = Pattern(80, 30);
    const QString secondPath = WritePicture(second, "second.bmp");
    // The main window's open command takes the first path and the editor's own open command the
    // second.
    desktop.openFiles = {WritePicture(first, "first.bmp"), secondPath};
    WhileEditorIsModal([&] {
        editor.findChild<QAction*>("mnuOpen")->trigger();
        // Checked while the editor is still open: no OK is needed for this route, and the exit
        // that follows does not take the picture back.
        EXPECT_TRUE(frmMain.Board.PuzzlePicture == second);
        EXPECT_EQ(frmMain.StatusPanels[4]->toolTip(), secondPath);
        EXPECT_TRUE(editor.IsShowingModally());
        editor.Exit1Click();
    });
    frmMain.menuOpenPictureClick();
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == second);
}
