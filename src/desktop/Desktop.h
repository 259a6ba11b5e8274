#pragma once
// The one seam between the program and the desktop. Windows ask the desktop for messages, questions,
// the shared dialogs, the clipboard, the screen and the memory figures only through this interface:
// the program runs on QtDesktop, the window tests on a scripted stand-in.

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>

#include "desktop/MemoryStatus.h"

class Printer;
class QMenu;
class QWidget;

// The sentences below are shown translated: QCoreApplication::translate("Desktop", sentence).
// Said when a command would go to the tray of a desktop that has none.
inline const char* const NoTrayMessage = QT_TRANSLATE_NOOP(
    "Desktop", "This desktop has no system tray, so the window cannot wait there for a screen capture.");

// Said when a command would put a picture without pixels on the clipboard (a board whose cells are
// 0 pixels wide or high composes to nothing).
inline const char* const EmptyClipboardPictureMessage = QT_TRANSLATE_NOOP(
    "Desktop", "There is no picture to copy: it has no pixels. The clipboard keeps what it held.");

// A picture of the screen, or none and one sentence saying why (the caller shows it and changes
// nothing).
struct ScreenCapture {
    QImage image;
    QString failure;
};

// An icon in the desktop's system tray; both mouse buttons on it open its menu.
class TrayIcon {
public:
    virtual ~TrayIcon() = default;
    // Puts the icon into the tray; false when the desktop has no tray. Adding it twice does nothing more.
    // Where the desktop's screenshot portal takes the picture (Wayland), no tray is needed: adding
    // succeeds and, once the caller has hidden its window, chooses the menu's one entry at once.
    virtual bool Add() = 0;
    virtual void Remove() = 0;
    virtual bool IsAdded() const = 0;
};

// One file filter of a file dialog: the text shown and its patterns ("*.jpg", or "*.jpg;*.bmp").
struct FileFilter {
    QString text;
    QString patterns;
};

// What a file dialog shows; fixed by the window that owns the dialog.
struct FileDialogSettings {
    QString title;                 // empty: the desktop's own title
    QList<FileFilter> filters;
    QString defaultSuffix;         // added when the typed name has no extension
    bool mustExist = false;        // open dialogs: only existing files
    bool confirmOverwrite = false; // save dialogs: ask before replacing a file
    bool picturePreview = false;   // a pane showing the picture file under the cursor
};

// What a file dialog keeps between uses, whichever window used it last.
struct FileDialogState {
    QString fileName;    // last chosen file, full path
    int filterIndex = 0; // last chosen filter
    QString folder;      // where the dialog opens when no file was chosen yet
};

// A font with its colour, as the font dialog chooses it.
struct FontChoice {
    QFont font;
    QColor color;
};

class Desktop {
public:
    virtual ~Desktop() = default;

    // A plain message box with an OK button.
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
    // A question answered yes (true) or no (false).
    virtual bool Confirm(QWidget* parent, const QString& question) = 0;
    // A one-line input prompt; nothing when cancelled.
    virtual std::optional<QString> InputPrompt(QWidget* parent, const QString& caption, const QString& prompt,
                                               const QString& value) = 0;

    // The shared dialogs. Each returns nothing when cancelled.
    virtual std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) = 0;
    virtual std::optional<FontChoice> ChooseFont(QWidget* parent, const FontChoice& initial) = 0;
    virtual std::optional<QString> ChooseOpenFile(QWidget* parent, const FileDialogSettings& settings,
                                                  FileDialogState& state) = 0;
    virtual std::optional<QString> ChooseSaveFile(QWidget* parent, const FileDialogSettings& settings,
                                                  FileDialogState& state) = 0;
    // A folder chosen in the folder dialog, opened on `start`; nothing when it was cancelled.
    virtual std::optional<QString> ChooseFolder(QWidget* parent, const QString& caption, const QString& start) = 0;

    // Pictures on the clipboard, in the desktop's standard picture format. A null image: none there.
    virtual QImage ClipboardImage() = 0;
    // Puts the picture on the clipboard, replacing what it held. A picture without pixels is refused
    // before the clipboard is touched: it raises std::runtime_error with EmptyClipboardPictureMessage,
    // so that the command stops (RunCommand shows the sentence) before it reports a copy.
    void SetClipboardImage(const QImage& image)
    {
        if (image.isNull() || image.width() < 1 || image.height() < 1)
            throw std::runtime_error(
                QCoreApplication::translate("Desktop", EmptyClipboardPictureMessage).toStdString());
        PutClipboardImage(image);
    }

    // The primary screen as it is now, at its size in pixels; a null image and the reason when the
    // desktop gives none.
    virtual ScreenCapture GrabPrimaryScreen() = 0;

    // A tray icon showing the application's icon, without a tip, whose menu opens on either button.
    virtual std::unique_ptr<TrayIcon> CreateTrayIcon(QMenu* menu) = 0;

    virtual std::optional<MemoryStatus> ReadMemoryStatus() = 0;

    // The printing service (Printer.h), one for the whole run, so that the choices made in its setup
    // dialog hold for the prints that follow.
    virtual Printer& ThePrinter() = 0;

protected:
    // The desktop's own clipboard write, given a picture of at least one pixel.
    virtual void PutClipboardImage(const QImage& image) = 0;
};

// The primary screen, grabbed while `window` waits in the tray. When it cannot be grabbed, the window
// comes back from the tray and says why, and the image is null.
QImage GrabScreenFromTray(Desktop& desktop, QWidget& window, TrayIcon& tray);
