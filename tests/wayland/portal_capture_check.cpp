// Captures the screen through the program's own desktop on a Wayland display, where the capture goes
// through the desktop portal on the session bus (there a stand-in, screenshot_portal.py), and checks
// what arrives on the board.
//
//   portal_capture_check answered PICTURE  the board takes the portal's picture, pixel for pixel
//   portal_capture_check cancelled         the board says the capture was cancelled, keeps its picture
//   portal_capture_check absent            no portal on the bus: the board says so, keeps its picture
//   portal_capture_check silent            a portal that never answers: the wait ends on its bound
//   portal_capture_check withouttray PICTURE  on a desktop without a tray, the board's "Screet
//                                          shot-goto tray" and then the editor's "ScrCapture" each
//                                          hide their window, ask the portal and come back with its
//                                          picture
//
// Exits 0 when all holds; otherwise says what did not, on the error output.

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QSystemTrayIcon>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>

#include "app/Windows.h"
#include "desktop/QtDesktop.h"
#include "desktop/ScreenshotPortal.h"
#include "picture/QtPicture.h"

namespace {

struct CheckFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Require(bool holds, const QString& what)
{
    if (!holds)
        throw CheckFailed(what.toStdString());
}

// The program's desktop, with its messages written down instead of shown in a box that waits.
class RecordingDesktop : public QtDesktop {
public:
    void ShowMessage(QWidget*, const QString& text) override { messages << text; }
    QStringList messages;
};

// The tray menu's "Capture Screen", chosen directly (Weston has no tray to open it from); the picture
// editor that opens on the capture is left by its exit command, so that the board keeps all of it.
void CaptureFromTheTray(JigsawWindows& windows)
{
    TfrmpicturePreview& editor = windows.frmpicturePreview();
    QTimer leave;
    QObject::connect(&leave, &QTimer::timeout, &editor, [&editor] {
        if (editor.IsShowingModally())
            editor.Exit1Click();
    });
    leave.start(50);
    windows.frmMain.CaptureScreen1Click();
}

void CheckRefused(JigsawWindows& windows, RecordingDesktop& desktop, const QString& sentence)
{
    const Picture before = windows.frmMain.Board.PuzzlePicture;
    CaptureFromTheTray(windows);
    Require(desktop.messages == QStringList{sentence}, "the board said \"" + desktop.messages.join("\", \"") +
                                                           "\", not \"" + sentence + "\"");
    Require(windows.frmMain.Board.PuzzlePicture == before && windows.frmMain.Board.OriginalPicture == before,
            "the board's picture changed");
    Require(windows.frmMain.isVisible(), "the board window did not come back");
}

// Chooses a window's menu entry by its name, as a click on it would.
void Choose(QWidget& window, const char* entry)
{
    QAction* action = window.findChild<QAction*>(entry);
    Require(action != nullptr, QString("the window has no entry %1").arg(entry));
    action->trigger();
}

// Runs the event loop until `done` holds, at most 30 seconds.
void RunUntil(const std::function<bool()>& done, const QString& what)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(20);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    Require(done(), "timed out waiting for " + what);
}

// Weston has no system tray: the board's capture and the editor's own go to the portal all the same,
// each window out of the picture while the portal is asked.
void CaptureWithoutTray(JigsawWindows& windows, RecordingDesktop& desktop, const Picture& sent)
{
    Require(!QSystemTrayIcon::isSystemTrayAvailable(), "this desktop has a system tray");
    TfrmMain& board = windows.frmMain;
    TfrmpicturePreview& editor = windows.frmpicturePreview();
    const auto nothingSaid = [&] {
        Require(desktop.messages.isEmpty(), "the program said \"" + desktop.messages.join("\", \"") + "\"");
    };

    Choose(board, "Screetshotmenu");
    nothingSaid();
    Require(!board.isVisible(), "the board window did not stand aside for the capture");

    enum class Step { BoardCapture, EditorCapture, Done } step = Step::BoardCapture;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, &editor, [&] {
        try {
            if (step == Step::BoardCapture && editor.IsShowingModally() && editor.isVisible()) {
                // The editor opens on the board's capture while the board stays aside.
                Require(!board.isVisible(), "the board window came back before the editor closed");
                Require(editor.PreviewPicture == sent, "the editor does not show the portal's picture");
                editor.PreviewPicture = Picture(8, 8);
                Choose(editor, "mnuRepeat");
                nothingSaid();
                Require(!editor.isVisible(), "the editor did not stand aside for its capture");
                step = Step::EditorCapture;
            } else if (step == Step::EditorCapture && editor.isVisible()) {
                Require(editor.PreviewPicture == sent, "the editor's capture is not the portal's picture");
                Require(editor.PicWidth == sent.Width() && editor.PicHeight == sent.Height(),
                        "the editor does not hold the capture's size");
                step = Step::Done;
                editor.Exit1Click();
            }
        } catch (const CheckFailed& failure) {
            desktop.messages << QString("(check) ") + failure.what();
            step = Step::Done;
            if (editor.IsShowingModally())
                editor.Exit1Click();
        }
    });
    driver.start(20);
    RunUntil([&] { return step == Step::Done && !editor.IsShowingModally() && board.isVisible(); },
             "the board window to come back with the capture");
    nothingSaid();
    Require(board.Board.PuzzlePicture == sent, "the board's picture is not the portal's picture");
}

void Check(int argc, char** argv)
{
    Require(QGuiApplication::platformName().startsWith("wayland"),
            "the program runs on " + QGuiApplication::platformName() + ", not on Wayland");
    const QString mode = argc > 1 ? argv[1] : "";
    RecordingDesktop desktop;
    JigsawWindows windows(desktop);
    windows.frmMain.show();
    QCoreApplication::processEvents();

    if (mode == "answered" && argc > 2) {
        const QImage sent(QString::fromLocal8Bit(argv[2]));
        Require(!sent.isNull(), QString("the picture %1 cannot be read").arg(argv[2]));
        CaptureFromTheTray(windows);
        Require(desktop.messages.isEmpty(), "the board said \"" + desktop.messages.join("\", \"") + "\"");
        const Picture& board = windows.frmMain.Board.PuzzlePicture;
        Require(board.Width() == sent.width() && board.Height() == sent.height(),
                QString("the board holds %1 x %2 pixels, the portal gave %3 x %4")
                    .arg(board.Width()).arg(board.Height()).arg(sent.width()).arg(sent.height()));
        Require(board == PictureFromImage(sent), "the board's pixels are not the portal's picture");
        Require(windows.frmMain.Board.OriginalPicture == board, "the original is not the capture");
        std::printf("The portal's %d x %d picture arrived on the board.\n", board.Width(), board.Height());
    } else if (mode == "withouttray" && argc > 2) {
        const QImage sent(QString::fromLocal8Bit(argv[2]));
        Require(!sent.isNull(), QString("the picture %1 cannot be read").arg(argv[2]));
        CaptureWithoutTray(windows, desktop, PictureFromImage(sent));
        std::printf("Without a tray, the board and the editor each captured the screen through the portal.\n");
    } else if (mode == "cancelled") {
        CheckRefused(windows, desktop, ScreenNotCaptured("the capture was cancelled"));
    } else if (mode == "absent") {
        CheckRefused(windows, desktop, ScreenNotCaptured("the desktop has no screenshot service"));
    } else if (mode == "silent") {
        QElapsedTimer clock;
        clock.start();
        const ScreenCapture capture = TakePortalScreenshot(std::chrono::seconds(2));
        const qint64 waited = clock.elapsed();
        Require(capture.image.isNull(), "a picture came from a portal that never answers");
        Require(capture.failure == ScreenNotCaptured("the desktop's screenshot service gave no answer within 2 seconds"),
                "the capture said \"" + capture.failure + "\"");
        Require(waited >= 1900 && waited < 6000, QString("the wait took %1 ms, not 2 s").arg(waited));
    } else {
        throw CheckFailed(
            "usage: portal_capture_check answered PICTURE | withouttray PICTURE | cancelled | absent | silent");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    try {
        Check(argc, argv);
    } catch (const CheckFailed& failure) {
        std::fprintf(stderr, "portal_capture_check %s: %s\n", argc > 1 ? argv[1] : "", failure.what());
        return 1;
    }
    return 0;
}
