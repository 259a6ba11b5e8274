/*
 * These tests drive the picture overlay window through its menu actions, setting controls and
 * "Next" button, then compare the picture it shows with one drawn independently from its base,
 * overlay and settings. Answers for colour and file dialogs are queued in `desktop` before the
 * action that asks for them, and messages are collected there. A changed setting is redrawn later,
 * so a test lets events run before it looks at the picture. The base stays as it was during a
 * placement and takes in the overlay on commit, which is why several tests keep copies of both.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "editor/FormMsgEditor.h"
#include "picture/Primitives.h"
#include "picture/QtPicture.h"
#include "support/TestPictures.h"
#include "support/WindowsFixture.h"
#include "tools/FormPictureOverlay.h"
#include "widgets/MenuButton.h"
#include "widgets/PictureArea.h"
#include "widgets/SpinEdit.h"

namespace {

// The pixel form of the QColor(255, 0, 0) queued for the colour dialog, so fills and expected key
// colours compare exactly.
const std::uint32_t Red = PixelOf({255, 0, 0});

class OverlayWindow : public WindowsFixture {
protected:
    QAction* Entry(const char* name) { return overlay.findChild<QAction*>(name); }
    // Triggering a disabled action does nothing, so the enabled check stops such a test from
    // passing on a silent no-op. A failed ASSERT here leaves only this helper; the calling test
    // goes on.
    void Run(const char* name)
    {
        QAction* action = Entry(name);
        ASSERT_NE(action, nullptr) << name;
        ASSERT_TRUE(action->isEnabled()) << name;
        action->trigger();
    }

    // Replaces the text of a setting control as typing over it would, key by key.
    static void Type(SpinEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        // Backspace empties the selected text first, then each key is a change of its own: "90"
        // passes through "9".
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // This is a reference to the window's picture, so a test that needs it after a later redraw
    // must copy it, as `placed` does.
    const Picture& Shown() const { return overlay.mainpicture->ShownPicture(); }

    // The result the window must show for these settings.
    Picture Expected(const OverlaySettings& settings) const
    {
        // Drawn from the window's present base and overlay, so it has to be called before a commit
        // replaces the base. The settings read X, Y, blend, angle, keying on or off, key colour:
        // {0, 0, 10, 0, true, Red} is blend 10 keyed on red.
        Picture result;
        RedrawOverlay(overlay.OverlayBasePicture, overlay.OverlayPicture, settings, result);
        return result;
    }

    // The board on a 60 x 40 picture, the overlay window opened on it, placing a 20 x 16 overlay
    // from the clipboard.
    void PlaceOverlayFromClipboard(const Picture& picture)
    {
        // The board gets its picture before the window opens, because the window takes its base
        // from the board at that moment.
        frmMain.Board.PuzzlePicture = Pattern(60, 40);
        frmMain.SetNewPicture();
        frmMain.findChild<QAction*>("menuPictureOverlay")->trigger();
        desktop.SetClipboardImage(ImageCopyOf(picture));
        Run("FromClipboard1");
        ASSERT_TRUE(overlay.IsPlacing());
    }

    TfrmPictureOverlay& overlay = windows.frmPictureOverlay();
    // The folder and the files saved in it are removed when the fixture is destroyed.
    QTemporaryDir folder;
};

}  // namespace

TEST_F(OverlayWindow, MenuButtonOpensTheMenuInItsOrderAndTheControlsStartAtZero)
{
    EXPECT_FALSE(overlay.isVisible());
    EXPECT_EQ(overlay.windowTitle(), "Picture overlay and rotation");
    EXPECT_EQ(overlay.size(), QSize(688, 510));
    EXPECT_TRUE(overlay.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(overlay.Staticbtn->text(), "Menu ");
    // "Next" has nothing to commit until an overlay is being placed.
    EXPECT_FALSE(overlay.btnaccept->isEnabled());
    EXPECT_EQ(overlay.btnaccept->text(), "Next");
    EXPECT_EQ(overlay.spAngle->toolTip(), "Counter clockwise");
    const struct {
        SpinEdit* edit;
        // The length limits just fit the longest valid entry: "100" needs 3 characters and "-180"
        // needs 4.
        int minimum, maximum, maxLength;
    } controls[] = {{overlay.spBlend, 0, 100, 3}, {overlay.spAngle, -180, 180, 4}};
    for (const auto& c : controls) {
        EXPECT_EQ(c.edit->value(), 0);
        EXPECT_EQ(c.edit->minimum(), c.minimum);
        EXPECT_EQ(c.edit->maximum(), c.maximum);
        EXPECT_EQ(c.edit->findChild<QLineEdit*>()->maxLength(), c.maxLength);
    }

    QMenu* opened = nullptr;
    // The hook takes the place of showing the menu, so the test learns which menu would open
    // without having to close one.
    overlay.Staticbtn->PopupAt = [&](QMenu* menu, const QPoint&) { opened = menu; };
    overlay.Staticbtn->OpenMenu();
    ASSERT_EQ(opened, overlay.PopupMenu1);
    QStringList captions;
    for (QAction* a : opened->actions())
        captions << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(captions, (QStringList{"Open main picture", "Get pic from clip", "Open overlay pic", "Ok Done", "-",
                                     "UNDO last", "Save Overlay", "Copy to Clipbrd", "-", "Screen shot",
                                     "Allow transparency", "Set transparent color", "-", "Editor"}));
    EXPECT_FALSE(Entry("Screenshot1")->isEnabled());
}

TEST_F(OverlayWindow, PictureOverlayOpensOnTheBoardsPictureAndTakesItsSize)
{
    frmMain.Board.PuzzlePicture = Pattern(300, 200);
    frmMain.SetNewPicture();
    frmMain.findChild<QAction*>("menuPictureOverlay")->trigger();
    EXPECT_TRUE(overlay.isVisible());
    EXPECT_FALSE(overlay.isModal());
    EXPECT_TRUE(overlay.OverlayBasePicture == frmMain.Board.PuzzlePicture);
    EXPECT_TRUE(Shown() == frmMain.Board.PuzzlePicture);
    EXPECT_FALSE(overlay.IsPlacing());
    // Outer width 8 more than the picture's, the picture's height below the bar.
    EXPECT_EQ(overlay.frameGeometry().width(), 308);
    EXPECT_EQ(overlay.height(), 200 + overlay.Panel1->height());
    // The inner width depends on the platform's window frame, so it is read from the window; only
    // the outer width, 300 + 8, is fixed.
    const int view = overlay.mainpicture->width();
    EXPECT_EQ(view, overlay.width());
    EXPECT_EQ(overlay.mainpicture->height(), 200);
    EXPECT_EQ(overlay.Label1->text().toStdString(), QString("(Orig 300x200) View(%1x200 )").arg(view).toStdString());
    // The limits are half the view in whole pixels, the same both ways; for Y that is 200 / 2 =
    // 100.
    EXPECT_EQ(overlay.spXposition->maximum(), view / 2);
    EXPECT_EQ(overlay.spXposition->minimum(), -(view / 2));
    EXPECT_EQ(overlay.spYposition->maximum(), 100);
}

TEST_F(OverlayWindow, PictureRotationTurnsTheOriginalOnASquareCanvasAndOkDoneHandsItToTheBoard)
{
    // The board's original is the built-in 450 x 300 picture.
    const Picture original = frmMain.Board.OriginalPicture;
    ASSERT_EQ(original.Width(), 450);
    ASSERT_EQ(original.Height(), 300);
    // One answer is used per dialog: the first trigger gets the cancel, the second gets blue.
    desktop.colors = {std::nullopt, QColor(0, 0, 255)};
    frmMain.findChild<QAction*>("PictureRotation1")->trigger();
    EXPECT_FALSE(overlay.isVisible()) << "a cancelled colour dialog does nothing";
    frmMain.findChild<QAction*>("PictureRotation1")->trigger();
    ASSERT_TRUE(overlay.isVisible());
    // The canvas side is the picture's diagonal taken up to a whole pixel, so no corner is cut off
    // at any angle: 450 x 300 has a diagonal of about 540.8, giving 541.
    EXPECT_TRUE(overlay.OverlayBasePicture == PictureRotationCanvas(450, 300, PixelOf({0, 0, 255})));
    EXPECT_TRUE(overlay.OverlayPicture == original);
    EXPECT_TRUE(overlay.IsPlacing());
    EXPECT_TRUE(overlay.btnaccept->isEnabled());
    EXPECT_TRUE(Shown() == Expected({0, 0, 0, 0, false, WhitePixel}));

    // Typed key by key, the angle redraws once, at the value typed last.
    const int before = overlay.RedrawsDone();
    // Several edits arrive before events run, and they must share a single redraw.
    Type(overlay.spAngle, "90");
    QCoreApplication::processEvents();
    EXPECT_EQ(overlay.RedrawsDone(), before + 1);
    // Computed before "Ok Done", while the base is still the plain blue canvas.
    const Picture turned = Expected({0, 0, 0, 90, false, WhitePixel});
    EXPECT_TRUE(Shown() == turned);

    // No "Next" came first, so "Ok Done" itself has to include the rotation still being placed.
    Run("OkDone2");
    EXPECT_FALSE(overlay.isVisible());
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == turned);
    EXPECT_TRUE(frmMain.Board.OriginalPicture == turned);
    EXPECT_EQ(frmMain.StatusPanels[0]->text(), "size 541x541");
    EXPECT_EQ(frmMain.speRectW->value(), frmMain.Board.CellWidth());
    EXPECT_EQ(frmMain.speRectH->value(), frmMain.Board.CellHeight());
    EXPECT_TRUE(frmMain.RandomizeMenu->isEnabled());
}

// The first "Picture Rotation" of the run captions the view it shows, not the picture area's size
// from before the window was laid out.
TEST_F(OverlayWindow, AFreshPictureRotationCaptionsTheViewItShows)
{
    desktop.colors = {QColor(0, 0, 255)};
    frmMain.findChild<QAction*>("PictureRotation1")->trigger();
    ASSERT_TRUE(overlay.isVisible());
    ASSERT_EQ(overlay.OverlayBasePicture.Width(), 541);
    EXPECT_EQ(overlay.mainpicture->height(), 541);
    EXPECT_EQ(overlay.Label1->text().toStdString(), QString("(Orig 541x541) View(%1x541 )").arg(overlay.mainpicture->width()).toStdString());
}

TEST_F(OverlayWindow, PositionsBeyondTheBoundsAreRefusedWithTheBound)
{
    PlaceOverlayFromClipboard(Traceable(20, 16));
    // Read from the control because it follows the view's width, which varies with the window
    // frame.
    const int bound = overlay.spXposition->maximum();
    Type(overlay.spXposition, "5");
    QCoreApplication::processEvents();
    EXPECT_EQ(overlay.OverlayOffset, QPoint(5, 0));
    EXPECT_TRUE(Shown() == Expected({5, 0, 0, 0, false, WhitePixel}));

    // setText puts the whole number in as one change, so exactly one message is expected.
    overlay.spXposition->findChild<QLineEdit*>()->setText("999");
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0], QString("Can not be >%1").arg(bound));
    EXPECT_EQ(overlay.OverlayOffset, QPoint(5, 0)) << "the old offset stays";

    overlay.spXposition->findChild<QLineEdit*>()->setText("-999");
    ASSERT_EQ(desktop.messages.size(), 2);
    EXPECT_EQ(desktop.messages[1], QString("Can not be <%1").arg(-bound));
    // Unlike a value above the bound, one below it sends both the control and the offset back to
    // 0.
    EXPECT_EQ(overlay.spXposition->value(), 0);
    EXPECT_EQ(overlay.OverlayOffset, QPoint(0, 0));

    // Positive Y moves up; an angle or blend out of range goes back to 0.
    Type(overlay.spYposition, "3");
    // 200 and 101 lie just outside the ranges -180 to 180 and 0 to 100. The Y of 3 must survive
    // both resets.
    overlay.spAngle->findChild<QLineEdit*>()->setText("200");
    overlay.spBlend->findChild<QLineEdit*>()->setText("101");
    QCoreApplication::processEvents();
    EXPECT_EQ(overlay.spAngle->value(), 0);
    EXPECT_EQ(overlay.spBlend->value(), 0);
    EXPECT_TRUE(Shown() == Expected({0, 3, 0, 0, false, WhitePixel}));
}

TEST_F(OverlayWindow, KeyColourComesFromTheControlThatCausedTheRedraw)
{
    // Left half red, right half white.
    Picture picture = Picture::Uninitialized(20, 16);
    FillRect(picture, {0, 0, 10, 16}, Red);
    FillRect(picture, {10, 0, 10, 16}, WhitePixel);
    PlaceOverlayFromClipboard(picture);
    overlay.Allowtransparentmenu->setChecked(true);
    desktop.colors = {QColor(255, 0, 0)};
    Run("Settransparentcolormenu");
    ASSERT_TRUE(overlay.TransparentColorSet);

    // Blend keys on the shared dialog's colour (red): the red half leaves the base.
    Type(overlay.spBlend, "0");
    overlay.spBlend->findChild<QLineEdit*>()->setText("10");
    QCoreApplication::processEvents();
    EXPECT_TRUE(Shown() == Expected({0, 0, 10, 0, true, Red}));
    // X keys on the message editor's colour (white): the white half leaves the base.
    Type(overlay.spXposition, "2");
    QCoreApplication::processEvents();
    EXPECT_TRUE(Shown() == Expected({2, 0, 10, 0, true, WhitePixel}));
    // Shows that the two key colours give different pictures here; otherwise the check above would
    // pass with either.
    EXPECT_FALSE(Shown() == Expected({2, 0, 10, 0, true, Red}));

    // A cancelled "Set transparent color" turns keying off and clears the check mark.
    desktop.colors = {std::nullopt};
    Run("Settransparentcolormenu");
    EXPECT_FALSE(overlay.TransparentColorSet);
    EXPECT_FALSE(overlay.Allowtransparentmenu->isChecked());
}

TEST_F(OverlayWindow, NextCommitsUndoDropsThePlacementAndTheBaseIsWhatLeaves)
{
    PlaceOverlayFromClipboard(Traceable(20, 16));
    const Picture base = overlay.OverlayBasePicture;
    Type(overlay.spXposition, "7");
    QCoreApplication::processEvents();
    const Picture placed = Shown();
    // If the overlay changed nothing, the later comparisons with `base` and `placed` could not
    // tell a commit from an undo.
    ASSERT_FALSE(placed == base);

    // "Save Overlay" during the placement saves the base without it.
    const QString file = folder.filePath("base.bmp");
    desktop.saveFiles = {file};
    Run("menuSaveoverlay");
    EXPECT_TRUE(PictureFromImage(QImage(file)) == base);

    // "UNDO last" drops the placement; "Copy to Clipbrd" then hands the base unchanged.
    Run("UNDOlast1");
    EXPECT_TRUE(Shown() == base);
    EXPECT_FALSE(overlay.IsPlacing());
    overlay.show();
    Run("CopytoClipbrd1");
    EXPECT_FALSE(overlay.isVisible());
    EXPECT_TRUE(PictureFromImage(desktop.ClipboardImage()) == base);

    // "Next" commits: "UNDO last" afterwards keeps the committed overlay.
    desktop.SetClipboardImage(ImageCopyOf(Traceable(20, 16)));
    overlay.show();
    Run("FromClipboard1");
    Type(overlay.spXposition, "7");
    overlay.btnaccept->click();  // the waiting redraw is drawn first
    // The same overlay at the same X of 7 must commit to exactly what the first placement showed.
    EXPECT_TRUE(overlay.OverlayBasePicture == placed);
    EXPECT_FALSE(overlay.IsPlacing());
    Run("UNDOlast1");
    EXPECT_TRUE(Shown() == placed);

    // "Ok Done" right after "UNDO last" hands the base as committed.
    Run("OkDone2");
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == placed);
    // The picture is only 60 x 40, yet the main window keeps at least 450 pixels below its menu
    // bar.
    EXPECT_GE(frmMain.height() - frmMain.menuBar()->height(), 450);
}

TEST_F(OverlayWindow, ClipboardWithoutAPictureIsSaidOrIgnored)
{
    frmMain.findChild<QAction*>("menuPictureOverlay")->trigger();
    const Picture base = overlay.OverlayBasePicture;
    QApplication::clipboard()->clear();
    Run("FromClipboard1");
    EXPECT_EQ(desktop.messages, QStringList{"No image in the clipboard"});
    EXPECT_FALSE(overlay.IsPlacing());
    Run("Getpicfromclip1");
    // The count stays at 1: "Get pic from clip" ignores an empty clipboard without a message.
    EXPECT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(overlay.OverlayBasePicture == base);
}

TEST_F(OverlayWindow, OverlayFromAFileComesThroughThePictureEditor)
{
    frmMain.Board.PuzzlePicture = Pattern(80, 60);
    frmMain.SetNewPicture();
    frmMain.findChild<QAction*>("menuPictureOverlay")->trigger();
    const QString file = folder.filePath("overlay.bmp");
    ASSERT_TRUE(ImageCopyOf(Traceable(24, 18)).save(file));
    desktop.openFiles = {file};
    // Set up before Run, because the action does not return until the modal editor has been
    // closed.
    WhileEditorIsModal([&] { editor.OK1Click(); });
    Run("FromFile1");
    EXPECT_TRUE(overlay.OverlayPicture == Traceable(24, 18));
    EXPECT_TRUE(overlay.IsPlacing());
    EXPECT_TRUE(Shown() == Expected({0, 0, 0, 0, false, WhitePixel}));
}

// The overlay stays on top of other windows; the editors it opens are its dialogs, which the window
// manager keeps above it.
TEST_F(OverlayWindow, ThePictureAndMessageEditorsItOpensAreItsDialogs)
{
    frmMain.findChild<QAction*>("menuPictureOverlay")->trigger();
    const auto activate = [this] {
        overlay.activateWindow();
        return QTest::qWaitForWindowActive(&overlay);
    };
    ASSERT_TRUE(activate());
    const QString file = folder.filePath("overlay.bmp");
    ASSERT_TRUE(ImageCopyOf(Traceable(24, 18)).save(file));
    desktop.openFiles = {file};
    // Starts null, so the check below fails if the editor never opened.
    QWindow* editorOwner = nullptr;
    WhileEditorIsModal([&] {
        // The owner is read while the editor is still open, before OK closes it.
        editorOwner = editor.windowHandle()->transientParent();
        editor.OK1Click();
    });
    Run("FromFile1");
    EXPECT_EQ(editorOwner, overlay.windowHandle());

    // The picture editor has taken the activation in between, so the overlay is made active again.
    ASSERT_TRUE(activate());
    TfrmMsgEditor& message = windows.frmMsgEditor();
    QWindow* messageOwner = nullptr;
    Qt::WindowType kind = Qt::Widget;
    // The timer is started first and fires in the message editor's own event loop; closing the
    // editor there lets Run return while the captured locals still exist.
    QTimer::singleShot(0, &message, [&] {
        messageOwner = message.windowHandle()->transientParent();
        kind = message.windowType();
        message.Exit1Click();
    });
    Run("showEditormenu");
    EXPECT_EQ(messageOwner, overlay.windowHandle());
    EXPECT_EQ(kind, Qt::Dialog);
    // Opened from the board afterwards, it is a window of its own beside the board again.
    EXPECT_EQ(message.windowType(), Qt::Window);
}

TEST_F(OverlayWindow, PictureRotationAfterAnOverlayTakesItsLimitsFromItsOwnCanvas)
{
    frmMain.Board.PuzzlePicture = Pattern(451, 301);
    frmMain.SetNewPicture();
    frmMain.findChild<QAction*>("menuPictureOverlay")->trigger();
    const int frameWidth = overlay.frameGeometry().width() - overlay.width();
    // Outer width is the picture's plus 8, so the view is 459 less the frame, and half of that is
    // the limit.
    ASSERT_EQ(overlay.spXposition->maximum(), (451 + 8 - frameWidth) / 2);
    ASSERT_EQ(overlay.spYposition->maximum(), 301 / 2);
    overlay.close();

    desktop.colors = {QColor(0, 0, 255)};
    frmMain.findChild<QAction*>("PictureRotation1")->trigger();
    QCoreApplication::processEvents();
    // 451 x 301 has a diagonal of about 542.2, so the canvas side is 543. Limits left over from
    // the earlier overlay would be visibly smaller.
    ASSERT_EQ(overlay.OverlayBasePicture.Width(), 543);
    EXPECT_EQ(overlay.mainpicture->width(), 543 + 8 - frameWidth);
    EXPECT_EQ(overlay.spXposition->maximum(), (543 + 8 - frameWidth) / 2);
    EXPECT_EQ(overlay.spXposition->minimum(), -((543 + 8 - frameWidth) / 2));
    EXPECT_EQ(overlay.spYposition->maximum(), 543 / 2);
    EXPECT_EQ(overlay.spYposition->minimum(), -(543 / 2));
}
