// The editor's refusals and failed reads, its frame, undo and redo, its keys, dropped files, the busy
// pointer and the shared font dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <QTimer>
#include <stdexcept>

#include "desktop/QtDesktop.h"
#include "exchange/PictureFiles.h"
#include "picture/QtPicture.h"
#include "support/TestPictures.h"
#include "support/WindowsFixture.h"
#include "widgets/BusyPointer.h"

namespace {

// Runs the picture editor as a modal session opened from the board, acts on it through menu
// entries, keys, mouse calls and drops, and checks the editor and the board both during the
// session and after it. Most tests queue file names in the desktop's openFiles, enter through
// InEditorOn, and leave with OK1Click, which takes the preview, or Exit1Click. The desktop's
// openFiles, messages and screen feed the commands and record what was said. The later tests need
// no editor: they check that RunWhileBusy keeps the event loop turning, and that QtDesktop's font
// dialog confirms or cancels as a whole.
class EditorCommands : public WindowsFixture {
protected:
    // The tests compare what the editor shows with the very picture passed in, so the 24-bit file
    // must give back every pixel unchanged.
    QString WritePicture(const Picture& picture, const char* name)
    {
        const QString path = folder.filePath(name);
        WriteBitmapFile(picture, path.toStdString(), 24);
        return path;
    }
    // A string literal becomes a QByteArray only up to its first zero byte, so "II*\0" writes
    // three bytes. The file is closed on return, before anything reads it. The check is an EXPECT
    // because ASSERT cannot stand in a function that returns a value.
    QString WriteBytes(const char* name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Opens the editor on a picture file through the board's "Open Picture"; `inside` runs while it
    // is on the screen and must leave it.
    void InEditorOn(const QString& path, std::function<void()> inside)
    {
        // Both the answer for the open dialog and the actions for the session must be in place
        // before the click: the click comes back only when the editor is left, so what follows a
        // call of InEditorOn sees the state after the session.
        desktop.openFiles = {path};
        WhileEditorIsModal(std::move(inside));
        frmMain.menuOpenPictureClick();
    }
    // Gives null when the editor has no action of that name. Most callers use the result at once,
    // so a renamed entry must be renamed here too.
    QAction* Entry(const char* name) { return editor.findChild<QAction*>(name); }
    void Drop(const QString& path)
    {
        // The events hold only a pointer to the data. It may live on the stack because sendEvent
        // delivers at once and both events are over when Drop returns.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&editor, &enter);
        // A target must accept the drag before it can get the drop. This holds for a file of an
        // unreadable kind as well: the editor accepts the drag and refuses the name only at the
        // drop, with a message.
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&editor, &drop);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key goes to the editor window itself, not to the widget in focus. Shortcuts fire
        // only in an active window, so tests wait for the editor to become active before using
        // this.
        QTest::keyClick(&editor, Qt::Key(key), modifiers);
    }

    // Each test gets a fresh fixture, so its files cannot meet those of another test; the folder
    // and its contents go when the test ends.
    QTemporaryDir folder;
};

TEST_F(EditorCommands, TheEditorsOpenRefusesANameOfNoReadableKindAndKeepsEverything)
{
    const Picture picture = Pattern(120, 80);
    const QString good = WritePicture(picture, "good.bmp");
    const QString text = WriteBytes("notes.tif", "II*\0");
    InEditorOn(good, [&] {
        // A copy, not a reference: compared with itself, the board's picture would seem unchanged
        // whatever the refused open did.
        const Picture board = frmMain.Board.PuzzlePicture;
        desktop.openFiles = {text};
        Entry("mnuOpen")->trigger();
        EXPECT_EQ(desktop.messages, QStringList{QString::fromStdString(UnreadableKindSentence(text.toStdString()))});
        EXPECT_TRUE(editor.PreviewPicture == picture);
        EXPECT_EQ(editor.windowTitle(), "120x80");
        EXPECT_TRUE(frmMain.Board.PuzzlePicture == board);
        // An open that succeeds inside the editor puts its path on this panel at once, as the test
        // of dropped files shows, so an empty tool tip here means that the refused name got
        // nowhere.
        EXPECT_EQ(frmMain.StatusPanels[4]->toolTip(), "");
        EXPECT_TRUE(editor.IsShowingModally());
        editor.OK1Click();
    });
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == picture);
    EXPECT_EQ(frmMain.StatusPanels[4]->toolTip(), good);
}

TEST_F(EditorCommands, AFailedReadChangesNothingAndOkStillTakesWhatWasShown)
{
    const QString good = WritePicture(Pattern(120, 80), "good.bmp");
    const QString broken = WriteBytes("broken.jpg", "not a picture at all");
    Picture zoomed;
    InEditorOn(good, [&] {
        // At 50 % the preview is 60 pixels wide while PicWidth stays 120. With the two apart, a
        // failed read that reset either the zoom or the original size would show.
        editor.ZoomMenuClick(50);
        zoomed = editor.PreviewPicture;
        desktop.openFiles = {broken};
        Entry("mnuOpen")->trigger();
        // Stops here when there is no message, since the next line takes the first one.
        ASSERT_EQ(desktop.messages.size(), 1);
        EXPECT_TRUE(desktop.messages[0].contains("broken.jpg")) << desktop.messages[0].toStdString();
        EXPECT_EQ(editor.PicWidth, 120);
        EXPECT_TRUE(editor.PreviewAccepted);
        EXPECT_TRUE(editor.PreviewPicture == zoomed);
        EXPECT_TRUE(editor.DisplayedPicture == zoomed);
        editor.OK1Click();
        EXPECT_FALSE(editor.isVisible());
    });
    EXPECT_EQ(zoomed.Width(), 60);
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == zoomed);
}

TEST_F(EditorCommands, TheFrameHasNoBorderIconsAndACaptureRetitlesTheEditor)
{
    const Qt::WindowFlags flags = editor.windowFlags();
    // The window type is a value in the low bits, not a single flag, and other types share bits
    // with Qt::Dialog. It must be masked out and compared whole.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    // Without this hint Qt adds the default title bar buttons; with it, only the hints that are
    // named count.
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    for (Qt::WindowType icon : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                Qt::WindowCloseButtonHint, Qt::WindowContextHelpButtonHint})
        EXPECT_FALSE(flags & icon) << icon;

    desktop.screen = ImageCopyOf(Pattern(300, 200));
    InEditorOn(WritePicture(Pattern(120, 80), "good.bmp"), [&] {
        // Sends the editor into the tray, where it waits; the next entry takes the capture from
        // desktop.screen and brings the new size, 300 x 200, into the title.
        Entry("mnuRepeat")->trigger();
        Entry("Capturescreen1")->trigger();
        EXPECT_EQ(editor.windowTitle(), "300x200");
        editor.Image1MouseMove(7, 9);
        EXPECT_EQ(editor.windowTitle(), "300x200  X=7   Y=9");
        editor.OK1Click();
    });
    EXPECT_EQ(frmMain.Board.PuzzlePicture.Width(), 300);
}

TEST_F(EditorCommands, TheModalEditorIsItsOwnersDialogAndAMinimisedEditorComesBackWithItsOwner)
{
    frmMain.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frmMain));
    InEditorOn(WritePicture(Pattern(60, 40), "good.bmp"), [&] {
        ASSERT_NE(editor.windowHandle(), nullptr);
        // The transient parent is what tells the window manager that the editor belongs to the
        // board and stays above it.
        EXPECT_EQ(editor.windowHandle()->transientParent(), frmMain.windowHandle());
        // Minimised by the window manager, it takes the board that it blocks along.
        editor.setWindowState(Qt::WindowMinimized);
        EXPECT_TRUE(frmMain.isMinimized());
        // The board brought back brings the editor back.
        frmMain.setWindowState(Qt::WindowNoState);
        EXPECT_FALSE(editor.isMinimized());
        EXPECT_TRUE(editor.isVisible());
        // Hidden into the tray on purpose, it stays there.
        Entry("mnuRepeat")->trigger();
        // The same minimise and restore of the board as above, but now the editor was hidden, not
        // minimised, so it must not come back.
        frmMain.setWindowState(Qt::WindowMinimized);
        frmMain.setWindowState(Qt::WindowNoState);
        EXPECT_FALSE(editor.isVisible());
        editor.Exit1Click();
    });
    EXPECT_FALSE(editor.isModal());
}

// While the editor waits in the tray for a capture, the board's commands that would open the editor
// again are not taken: the picture of the running session stays, and no dialog is asked.
TEST_F(EditorCommands, WhileTheEditorWaitsInTheTrayTheBoardOpensNoSecondSession)
{
    // The pictures differ in size, 60 x 40, 30 x 20 and 20 x 10, so a second session on the file
    // or on the clipboard could not pass for the first.
    const Picture first = Pattern(60, 40);
    const QString second = WritePicture(Pattern(30, 20), "second.bmp");
    InEditorOn(WritePicture(first, "first.bmp"), [&] {
        Entry("mnuRepeat")->trigger();
        ASSERT_FALSE(editor.isVisible());
        // Hidden and still in its modal session: this is the state in which the board's commands
        // must do nothing.
        ASSERT_TRUE(editor.IsShowingModally());
        // The commands get a file and a clipboard image to work on, so that doing nothing is a
        // refusal and not a lack of input.
        desktop.openFiles = {second};
        desktop.SetClipboardImage(ImageCopyOf(Pattern(20, 10)));
        for (const char* command : {"menuOpenPicture", "LoadImageclip", "mnuEditImage", "Screetshotmenu"}) {
            SCOPED_TRACE(command);
            frmMain.findChild<QAction*>(command)->trigger();
            EXPECT_TRUE(editor.PreviewPicture == first);
            // The queued answer is still there, so no dialog has taken it.
            EXPECT_EQ(desktop.openFiles.size(), 1u) << "no open dialog";
            EXPECT_TRUE(frmMain.isVisible()) << "the board does not go to the tray";
        }
        editor.Exit1Click();
    });
    EXPECT_FALSE(editor.IsShowingModally());
}

// A turn of the whole picture, then a capture in the editor left by "Exit": the capture is the
// original, the turn cannot be taken back, and the board's "Undo" is not offered.
TEST_F(EditorCommands, ACaptureAfterAWholePictureTurnLeavesTheBoardNothingToUndo)
{
    frmMain.findChild<QAction*>("RotateLeft1")->trigger();
    // Makes sure that "Undo" is offered before the session; otherwise finding it disabled at the
    // end would prove nothing.
    ASSERT_TRUE(frmMain.mnuUndo->isEnabled());
    desktop.screen = ImageCopyOf(Pattern(300, 200));
    InEditorOn(WritePicture(Pattern(60, 40), "small.bmp"), [&] {
        Entry("mnuRepeat")->trigger();
        Entry("Capturescreen1")->trigger();
        editor.Exit1Click();
    });
    EXPECT_EQ(frmMain.Board.OriginalPicture.Width(), 300);
    EXPECT_FALSE(frmMain.mnuUndo->isEnabled());
}

TEST_F(EditorCommands, ZoomsResizesAndStampsAreUndoneAndRedoneByTheirKeys)
{
    const Picture picture = Pattern(40, 30);
    Picture doubled, stamped;
    InEditorOn(WritePicture(picture, "small.bmp"), [&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
        // The steps from here are 40 x 30, then 80 x 60, then 80 x 60 with the stamp. Two undos
        // lead back to the first, a third finds nothing, and two redos return to the stamp.
        Key(Qt::Key_Plus);  // 200 %
        doubled = editor.PreviewPicture;
        EXPECT_EQ(doubled.Width(), 80);
        // A stamp at the top left corner.
        Entry("mnuEnableWrite")->trigger();
        editor.Image1MouseMove(0, 0);
        editor.Image1MouseDown(Qt::LeftButton, 0, 0);
        stamped = editor.PreviewPicture;
        // The stamp must change pixels, or undoing it could not be told from doing nothing.
        EXPECT_FALSE(stamped == doubled);

        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(editor.PreviewPicture == doubled);
        EXPECT_TRUE(editor.DisplayedPicture == doubled);
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(editor.PreviewPicture == picture);
        EXPECT_EQ(editor.windowTitle(), "40x30");
        Key(Qt::Key_Z, Qt::ControlModifier);  // nothing older: nothing changes
        EXPECT_TRUE(editor.PreviewPicture == picture);
        Key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_TRUE(editor.PreviewPicture == doubled);
        EXPECT_EQ(editor.windowTitle(), "80x60");
        Key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_TRUE(editor.DisplayedPicture == stamped);
        // A resize is a step too; it forgets what could be redone.
        Key(Qt::Key_Z, Qt::ControlModifier);
        editor.CustomSizemenuClick();
        editor.EditW->setText("10");
        editor.EditH->setText("10");
        QTest::keyClick(editor.EditH, Qt::Key_Return);  // Enter applies
        EXPECT_EQ(editor.PreviewPicture.Width(), 10);
        EXPECT_FALSE(editor.History.CanRedo());
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(editor.PreviewPicture == doubled);
        editor.OK1Click();
    });
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == doubled);
    // Leaving the editor forgets its steps.
    EXPECT_FALSE(editor.History.CanUndo());
    EXPECT_FALSE(editor.History.CanRedo());
}

TEST_F(EditorCommands, EntriesShowTheirKeysAndTheKeysRunThem)
{
    struct Case {
        const char* entry;
        QList<QKeySequence> keys;
    };
    const Case cases[] = {
        {"mnuOpen", {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {"mnusaveentiretofile", {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {"mnuAlltoClipboard1", {QKeySequence(Qt::CTRL | Qt::Key_C)}},
        {"Exit1", {QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W)}},
        {"Zoom200", {QKeySequence(Qt::Key_Plus)}},
        {"Zoom50", {QKeySequence(Qt::Key_Minus)}},
    };
    for (const Case& c : cases) {
        QAction* action = Entry(c.entry);
        ASSERT_NE(action, nullptr) << c.entry;
        // The lists are compared in order, and the tool tip need name only the first key: for
        // "Exit1" that is Ctrl+Q, not Ctrl+W.
        EXPECT_EQ(action->shortcuts(), c.keys) << c.entry;
        EXPECT_TRUE(action->toolTip().contains(c.keys[0].toString(QKeySequence::NativeText))) << c.entry;
    }
    // Each of the two keys ends the session, so each needs a session of its own. The zoom before
    // it, 40 to 20 pixels, gives the editor a change that leaving must not accept.
    for (const QKeySequence& leave : {QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        InEditorOn(WritePicture(Pattern(40, 30), "small.bmp"), [&] {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
            Key(Qt::Key_Minus);
            EXPECT_EQ(editor.PreviewPicture.Width(), 20);
            QTest::keySequence(&editor, leave);
            EXPECT_FALSE(editor.isVisible()) << leave.toString().toStdString();
        });
        EXPECT_FALSE(editor.PreviewAccepted);
    }
}

TEST_F(EditorCommands, ADroppedFileOpensAsOpenWouldAndANameOfNoKindIsRefused)
{
    const Picture first = Pattern(60, 40);
    const Picture dropped = Pattern(90, 70);
    const QString droppedPath = WritePicture(dropped, "dropped.bmp");
    const QString text = WriteBytes("notes.txt", "words");
    InEditorOn(WritePicture(first, "first.bmp"), [&] {
        Drop(text);
        EXPECT_EQ(desktop.messages, QStringList{QString::fromStdString(UnreadableKindSentence(text.toStdString()))});
        EXPECT_TRUE(editor.PreviewPicture == first);
        Drop(droppedPath);
        // As the editor's "Open": the board takes it at once and the editor stays on it.
        EXPECT_TRUE(editor.PreviewPicture == dropped);
        EXPECT_EQ(editor.windowTitle(), "90x70");
        EXPECT_TRUE(frmMain.Board.PuzzlePicture == dropped);
        EXPECT_EQ(frmMain.StatusPanels[4]->toolTip(), droppedPath);
        EXPECT_TRUE(editor.IsShowingModally());
        editor.Exit1Click();
    });
    // The session ended with "Exit", yet the dropped picture stays: the board took it at the drop,
    // not on leaving.
    EXPECT_TRUE(frmMain.Board.OriginalPicture == dropped);
}

TEST(BusyPointer, WorkRunsUnderTheBusyPointerWhileTheEventLoopTurns)
{
    // Atomic because the timer sets it on the event loop's thread while the work, which blocks its
    // own thread, reads it.
    std::atomic<bool> loopTurned = false;
    Qt::CursorShape shapeSeen = Qt::ArrowCursor;
    QTimer::singleShot(0, [&] {
        shapeSeen = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        loopTurned = true;
    });
    // The work waits for the timer: it returns only if the event loop turned meanwhile.
    const int result = RunWhileBusy([&] {
        while (!loopTurned)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return 42;
    });
    EXPECT_EQ(result, 42);
    EXPECT_EQ(shapeSeen, Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // An exception in the work must reach the caller with its type kept, and the busy pointer must
    // be gone then too.
    EXPECT_THROW(RunWhileBusy([]() -> int { throw std::runtime_error("fails"); }), std::runtime_error);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(BusyPointer, WorkOfMoreThanASecondShowsARunningBarInTheStatusBar)
{
    QMainWindow window;
    window.statusBar()->showMessage("ready");
    window.show();
    // RunWhileBusy is handed no window, so this one is made the active window before the work
    // starts.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // A bar with the range 0 to 0 is Qt's running bar, which shows activity without a percentage.
    // Only visible ones count.
    const auto runningBars = [&window] {
        int count = 0;
        for (QProgressBar* bar : window.statusBar()->findChildren<QProgressBar*>())
            count += bar->isVisible() && bar->minimum() == 0 && bar->maximum() == 0;
        return count;
    };
    // Starting at -1 tells a sample that never ran from one that found no bar.
    int barsEarly = -1, barsLate = -1;
    // The samples fall on both sides of the one-second limit, at 300 and 1400 ms, and both before
    // the work ends at 1700 ms. They run at all only because the event loop turns during the work.
    QTimer::singleShot(300, [&] { barsEarly = runningBars(); });
    QTimer::singleShot(1400, [&] { barsLate = runningBars(); });
    RunWhileBusy([] { std::this_thread::sleep_for(std::chrono::milliseconds(1700)); });
    EXPECT_EQ(barsEarly, 0);  // a short wait shows only the pointer
    EXPECT_EQ(barsLate, 1);
    EXPECT_EQ(runningBars(), 0);  // and the bar goes with the work
}

// The shared font dialog of the real desktop, as the text tool's "Font" runs it.
class FontDialogOnTheDesktop : public ::testing::Test {
protected:
    // Runs the dialog on the text tool's starting font; `inside` acts on the open dialog.
    std::optional<FontChoice> Run(std::function<void(QDialog&, QFontDialog&)> inside)
    {
        // Queued before the dialog opens, because ChooseFont returns only when the dialog closes;
        // the timer fires in the dialog's own event loop. The captured references stay valid, as
        // Run is still waiting then.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* fonts = dialog->findChild<QFontDialog*>();
            ASSERT_NE(fonts, nullptr);
            inside(*dialog, *fonts);
            // Closes a dialog that the actions left open, so that the test fails with a message
            // instead of waiting forever.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                dialog->reject();
            }
        });
        return desktop.ChooseFont(nullptr, {start, QColor(255, 255, 0)});
    }

    QtDesktop desktop;
    QFont start = [] {
        QFont font("Arial");
        font.setBold(true);
        font.setPixelSize(20);
        return font;
    }();
};

TEST_F(FontDialogOnTheDesktop, OpensOnTheFaceInUseAndEnterConfirmsItUnchanged)
{
    // The family actually installed and used, which need not be called Arial: the system may put
    // another face in its place.
    const QString inUse = QFontInfo(start).family();
    const std::optional<FontChoice> chosen = Run([&](QDialog&, QFontDialog& fonts) {
        EXPECT_EQ(fonts.currentFont().family(), inUse);
        EXPECT_TRUE(fonts.currentFont().bold());
        QWidget* focus = QApplication::focusWidget();
        // Enter goes where a user's key would go, to the widget in focus, and to the font part
        // only if nothing has the focus.
        QTest::keyClick(focus ? focus : &fonts, Qt::Key_Return);
    });
    ASSERT_TRUE(chosen.has_value());
    // Fonts compare by what was asked for, so the result must still ask for Arial, even where the
    // dialog showed the face that stands in for it.
    EXPECT_EQ(chosen->font, start);
    EXPECT_EQ(chosen->color, QColor(255, 255, 0));
    // The program's faces resolve to one installed face of Arial's metrics.
    EXPECT_EQ(QFontInfo(QFont("MS Sans Serif")).family(), inUse);
}

TEST_F(FontDialogOnTheDesktop, EscapeInsideTheFontPartEndsTheWholeDialog)
{
    const std::optional<FontChoice> chosen = Run([](QDialog&, QFontDialog& fonts) {
        // QFontDialog is a dialog itself and by default Escape would close only that part. The
        // surrounding dialog must end with it, or Run reports that it stayed open.
        QTest::keyClick(&fonts, Qt::Key_Escape);
    });
    EXPECT_FALSE(chosen.has_value());
}

}  // namespace
