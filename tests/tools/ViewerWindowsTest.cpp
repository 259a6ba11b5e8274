/*
 * Checks the windows that display a picture: the buffer, the original picture's preview, and, for
 * size and scrolling, the overlay and block remover too. A display window shows a copy taken when
 * it was opened, while commands such as copying to the clipboard or reading a pixel's colour use
 * the current picture, so several tests change the picture after opening the window and compare
 * the two. Answers to dialogs are queued on the fixture's desktop before the command that asks for
 * them. Events are processed before window sizes are measured.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include "game/BoardRendering.h"
#include "exchange/PictureFiles.h"
#include "picture/Primitives.h"
#include "picture/QtPicture.h"
#include "support/TestPictures.h"
#include "support/WindowsFixture.h"
#include "tools/FormPictureOverlay.h"
#include "tools/FormRemoveBlock.h"
#include "widgets/PictureArea.h"

namespace {

// Stops at the first pixel that is not white. A picture without pixels passes as well, so a caller
// has to check the size separately.
bool AllWhite(const Picture& picture)
{
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Pixel(x, y) != WhitePixel)
                return false;
    return true;
}

class ViewerWindows : public WindowsFixture {
protected:
    QAction* Action(const char* name) const { return frmMain.findChild<QAction*>(name); }

    // Builds the expected buffer picture from the board's present state, lines in mid grey and
    // numbers in the current mode. Call it before the board changes again, since the result does
    // not follow later moves.
    Picture ComposedWithLines()
    {
        Picture composed;
        ComposeBoardImage(frmMain.Board, composed, true, PixelOf({128, 128, 128}), frmMain.NumberMode,
                          &frmMain.Numbers());
        return composed;
    }

    // A 120 x 80 picture: red on the left, blue on the right, one green pixel at (5, 70).
    void RedAndBluePicture()
    {
        Picture picture(120, 80);
        FillRect(picture, {0, 0, 60, 80}, PixelOf({255, 0, 0}));
        FillRect(picture, {60, 0, 60, 80}, PixelOf({0, 0, 255}));
        picture.SetPixel(5, 70, PixelOf({0, 255, 0}));
        frmMain.Board.PuzzlePicture = picture;
        frmMain.SetNewPicture();
    }

    // The picture area holds the whole picture, and the menu bar its whole entry (no overflow arrow).
    void ExpectWholePictureAndMenuShown()
    {
        // Lets pending layout and resize events take effect; the widths and heights read below
        // could otherwise be out of date.
        QCoreApplication::processEvents();
        const Picture& shown = buffer.Image1->ShownPicture();
        EXPECT_GE(buffer.Image1->width(), shown.Width());
        EXPECT_GE(buffer.Image1->height(), shown.Height());
        EXPECT_GE(buffer.menuBar()->width(), buffer.menuBar()->sizeHint().width());
        // A menu bar that is too narrow moves entries behind its overflow arrow, and such an entry
        // has no valid rectangle in the bar.
        EXPECT_TRUE(buffer.menuBar()->actionGeometry(buffer.mnucopy2Clip).isValid());
    }

    // The references are bound after the base class is constructed, so the fixture's windows
    // already exist when these lines run.
    TfrmBuffer& buffer = windows.frmBuffer();
    TfrmOriginalimgpreview& original = windows.frmOriginalimgpreview();
};

}  // namespace

TEST_F(ViewerWindows, BufferBeforeAnyCopyIsWhite100By100)
{
    EXPECT_FALSE(buffer.isVisible());
    Action("mnushowbuffer")->trigger();
    EXPECT_TRUE(buffer.isVisible());
    EXPECT_EQ(buffer.windowTitle(), "Buffer Bitmap");
    ExpectWholePictureAndMenuShown();
    const Picture& shown = buffer.Image1->ShownPicture();
    EXPECT_EQ(shown.Width(), 100);
    EXPECT_EQ(shown.Height(), 100);
    EXPECT_TRUE(AllWhite(shown));
    EXPECT_TRUE(buffer.StatusPanels[0]->text().isEmpty());
    EXPECT_EQ(buffer.StatusPanels[0]->width(), 200);
    EXPECT_EQ(buffer.StatusPanels[1]->width(), 100);
}

TEST_F(ViewerWindows, CopyToBufferKeepsTheBoardAsItWasWithLines)
{
    frmMain.cbshowgridlines->setChecked(false);  // lines are copied whether shown or not
    frmMain.mnushwsctualClick();
    DragCell(CellCentre(0, 0), CellCentre(2, 1));
    // Taken before the copy command, so it is an independent expectation and not read back from
    // the buffer.
    const Picture composed = ComposedWithLines();
    // The cells are 450 pixels wide together and the lines add 5. A width of 450 would mean the
    // lines were left out and the comparisons below proved nothing about them.
    ASSERT_EQ(composed.Width(), 455);

    Action("mnucopytoBuf")->trigger();
    EXPECT_EQ(desktop.messages, QStringList{"Image copied to buffer"});
    EXPECT_TRUE(buffer.BufferPicture == composed);
    EXPECT_FALSE(buffer.isVisible());

    // Both calls change the board after the copy; the buffer must keep the earlier state, which is
    // also what the window shows when it opens.
    frmMain.menuNorotationClick();
    frmMain.mnudntshowClick();
    EXPECT_TRUE(buffer.BufferPicture == composed);
    Action("mnushowbuffer")->trigger();
    EXPECT_TRUE(buffer.Image1->ShownPicture() == composed);
    ExpectWholePictureAndMenuShown();

    // The clipboard gets the buffer as it is now, not the copy on display.
    desktop.confirmations = {true};  // the reset ends the game the scramble started
    frmMain.RestgridmenuClick();
    // The second copy replaces the buffer while the open window goes on showing the first one.
    // Only because the two now differ can the clipboard check tell which of them was copied.
    Action("mnucopytoBuf")->trigger();
    buffer.mnucopy2Clip->trigger();
    EXPECT_TRUE(PictureFromImage(QGuiApplication::clipboard()->image()) == buffer.BufferPicture);
    EXPECT_FALSE(buffer.Image1->ShownPicture() == buffer.BufferPicture);
    // Only the last message is compared, as the two copies to the buffer have left their own
    // messages in the list.
    EXPECT_EQ(desktop.messages.last(), "Image copied to Clipboard");
}

TEST_F(ViewerWindows, OriginalPictureShowsAtTheLeftEdgeWithAMargin)
{
    frmMain.RotateLeft1Click();  // the turned picture becomes the original too
    frmMain.menuNorotationClick();
    Action("Picpreviewmenu")->trigger();
    EXPECT_TRUE(original.isVisible());
    EXPECT_EQ(original.windowTitle(), "Jigsaw original image preview");
    EXPECT_TRUE(original.ImageJigsaw->ShownPicture() == frmMain.Board.OriginalPicture);
    // The 450 x 300 picture is 300 x 450 after the turn, and the window adds 4 pixels each way.
    EXPECT_EQ(original.size(), QSize(300 + 4, 450 + 4));
    EXPECT_EQ(original.frameGeometry().x(), 1);
    EXPECT_TRUE(frmMain.Board.OriginalPicture == frmMain.Board.PuzzlePicture);  // scrambling left it
}

TEST_F(ViewerWindows, CaptionReadsThePixelColourUnderTheMouse)
{
    RedAndBluePicture();
    Action("Picpreviewmenu")->trigger();
    // The caption's eight hex digits hold blue, green and red after a leading 00, so pure red
    // reads 000000FF and pure blue 00FF0000. Outside the picture it reads FFFFFFFF: the picture is
    // 120 x 80, so x = 121 and y = 81 already lie in the 4 pixel margin.
    const struct {
        QPoint at;
        const char* caption;
    } cases[] = {
        {{10, 10}, "Original picture 000000FF"},
        {{100, 40}, "Original picture 00FF0000"},
        {{5, 70}, "Original picture 0000FF00"},
        {{121, 40}, "Original picture FFFFFFFF"},  // the margin on the right
        {{30, 81}, "Original picture FFFFFFFF"},   // and at the bottom
    };
    for (const auto& c : cases) {
        QTest::mouseMove(original.ImageJigsaw, c.at);
        EXPECT_EQ(original.windowTitle(), c.caption) << c.at.x() << ", " << c.at.y();
    }

    // The colour is read from the original as it is now, not from the copy on display.
    QGuiApplication::clipboard()->setImage(ImageCopyOf(Picture(8, 8)));
    OpenCellPopup(CellCentre(0, 0));  // cells of 40 x 20
    frmMain.InsertPicBlockFromClip->trigger();
    // (12, 12) is inside the 40 x 20 cell, which was red before the insert. White inside the
    // picture reads 00FFFFFF, distinct from the FFFFFFFF of the margin.
    QTest::mouseMove(original.ImageJigsaw, {12, 12});
    EXPECT_EQ(original.windowTitle(), "Original picture 00FFFFFF");
    EXPECT_EQ(original.ImageJigsaw->ShownPicture().Pixel(12, 12), PixelOf({255, 0, 0}));
}

TEST_F(ViewerWindows, SaveBitmapSavesTheOriginalPictureNotTheBoard)
{
    RedAndBluePicture();
    OpenCellPopup(CellCentre(1, 1));
    desktop.colors = {QColor(0, 0, 0)};
    frmMain.FillBlock1Click();
    // The fill must reach the puzzle picture only. If both pictures were equal here, the saved
    // file could not show which one was written.
    ASSERT_FALSE(frmMain.Board.OriginalPicture == frmMain.Board.PuzzlePicture);
    Action("Picpreviewmenu")->trigger();

    QTemporaryDir folder;
    const QString path = folder.filePath("original.bmp");
    // The save dialog is answered twice: first cancelled, then with a path. The cancelled round
    // must neither create the file nor leave a message, which is why exactly one message is
    // expected at the end.
    desktop.saveFiles = {std::nullopt, path};
    original.SaveBitmap1->trigger();
    EXPECT_FALSE(QFile::exists(path));
    original.SaveBitmap1->trigger();
    EXPECT_TRUE(LoadPictureFromFile(path.toStdString(), false).picture == frmMain.Board.OriginalPicture);
    EXPECT_EQ(desktop.messages, QStringList{path + "\r\nWas saved successfully"});
    EXPECT_EQ(original.PopupMenu1->actions().size(), 1);
    EXPECT_EQ(original.SaveBitmap1->text(), "Save Bitmap");
}

TEST_F(ViewerWindows, TheBufferAndThePictureEditorTakeTheirOuterSizesFrameIncluded)
{
    // The buffer: 18 wider and 45 higher than its picture, frame and bars included, but never so small
    // that the bars hide part of the picture.
    Action("mnucopytoBuf")->trigger();
    const Picture& picture = buffer.BufferPicture;
    Action("mnushowbuffer")->trigger();
    QCoreApplication::processEvents();
    // On a platform without window frames the outer and inner sizes are equal, and the checks
    // below could not tell which of them the program had set.
    ASSERT_NE(buffer.frameGeometry().size(), buffer.size()) << "the test platform frames its windows";
    EXPECT_EQ(buffer.frameGeometry().width(), picture.Width() + 18);
    // The width is exact, but the height may exceed the picture's by more than 45 when the bars
    // need the room.
    EXPECT_GE(buffer.frameGeometry().height(), picture.Height() + 45);
    ExpectWholePictureAndMenuShown();

    TfrmpicturePreview& pictureEditor = windows.frmpicturePreview();
    pictureEditor.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(pictureEditor.frameGeometry().size(), QSize(624, 450));
    pictureEditor.hide();
}

namespace {

// Scrolls the scroll area around a control to the control's far corner, and tells whether that corner
// is then in sight.
bool FarCornerReachable(QWidget* control)
{
    QScrollArea* scroller = nullptr;
    // Climbs from parent to parent and stops at the innermost scroll area. A control that sits in
    // none counts as not reachable.
    for (QWidget* up = control->parentWidget(); up && !scroller; up = up->parentWidget())
        scroller = qobject_cast<QScrollArea*>(up);
    if (!scroller)
        return false;
    // This position is relative to the scrolled content, as ensureVisible expects. The last pixel
    // is at width - 1 and height - 1; one further would lie outside the control.
    const QPoint far = control->mapTo(scroller->widget(), QPoint(control->width() - 1, control->height() - 1));
    scroller->ensureVisible(far.x(), far.y(), 1, 1);
    // The same corner is mapped again after scrolling, now relative to the visible part, so the
    // result depends on where the scroll bars really ended up.
    const QPoint corner = control->mapTo(scroller->viewport(), QPoint(control->width() - 1, control->height() - 1));
    return scroller->viewport()->rect().contains(corner);
}

}  // namespace

// A picture far larger than the screen: every window that takes its picture's size stays inside the
// screen's free area, and the picture's far corner, the remover's far handles included, can be
// scrolled into sight.
TEST_F(ViewerWindows, WindowsSizedAfterALargePictureStayOnTheScreenAndScroll)
{
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    // Derived from the screen, so the picture is too large on whatever screen the test runs: a
    // free area of 800 x 600 gives 2200 x 2000.
    const int width = free.width() + 1400, height = free.height() + 1400;
    frmMain.Board.PuzzlePicture = Pattern(width, height);
    frmMain.SetNewPicture();
    Action("mnucopytoBuf")->trigger();
    // At least, not exactly, because the copy in the buffer has the lines added to the picture's
    // own width.
    ASSERT_GE(buffer.BufferPicture.Width(), width);

    Tfrmremoveblock& remover = windows.frmremoveblock();
    TfrmPictureOverlay& overlay = windows.frmPictureOverlay();
    const struct {
        const char* command;
        QWidget* window;
        std::vector<QWidget*> farControls;
    } cases[] = {
        {"mnushowbuffer", &buffer, {buffer.Image1}},
        {"Picpreviewmenu", &original, {original.ImageJigsaw}},
        {"menuPictureOverlay", &overlay, {overlay.mainpicture}},
        {"Removepicblock1", &remover, {remover.Image1, remover.Handle(2), remover.Handle(4)}},
    };
    // Each window is opened by its own menu command, so the sizing done on opening is what gets
    // tested, and it is closed again before the next one opens.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Action(c.command)->trigger();
        QCoreApplication::processEvents();
        ASSERT_TRUE(c.window->isVisible());
        // The outer rectangle is tested, so a title bar or border beyond the free area fails too;
        // the size and position are printed to show by how much.
        EXPECT_TRUE(free.contains(c.window->frameGeometry()))
            << c.window->frameGeometry().width() << " x " << c.window->frameGeometry().height() << " at "
            << c.window->frameGeometry().x() << ", " << c.window->frameGeometry().y();
        for (QWidget* control : c.farControls)
            EXPECT_TRUE(FarCornerReachable(control)) << control->objectName().toStdString();
        c.window->close();
    }
}
