#include "QtDesktop.h"

#include <QCoreApplication>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QCursor>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>

#include "PrintModule.h"
#include "ScreenshotPortal.h"
#include "exchange/ProgramModules.h"
#include "picture/Picture.h"

namespace {

// Message boxes carry the program's name (windows keep their own captions, without a suffix).
QString ApplicationTitle()
{
    return QCoreApplication::translate("QtDesktop", "Jigsaw puzzle game for memory exercise");
}

// "JPEG Image File (*.jpg)" with patterns "*.jpg;*.jpeg" becomes "JPEG Image File (*.jpg) (*.jpg *.jpeg)"
// unless the text already names exactly those patterns.
QString QtFilterOf(const FileFilter& filter)
{
    QString patterns = filter.patterns;
    patterns.replace(';', ' ');
    if (filter.text.endsWith("(" + patterns + ")", Qt::CaseInsensitive))
        return filter.text;
    return filter.text + " (" + patterns + ")";
}

// A pane beside the file list that shows the picture file under the cursor, scaled to fit.
void AddPicturePreview(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid)
        return;
    auto* preview = new QLabel(&dialog);
    preview->setObjectName("PicturePreview");
    preview->setFixedSize(180, 180);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    grid->addWidget(preview, 1, grid->columnCount(), grid->rowCount() - 1, 1);
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, [preview](const QString& path) {
        QImageReader reader(path);
        // Only the size needed for the pane is decoded.
        const QSize size = reader.size();
        if (size.isValid())
            reader.setScaledSize(size.scaled(preview->size(), Qt::KeepAspectRatio));
        const QImage image = reader.read();
        preview->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
    });
}

std::optional<QString> RunFileDialog(QWidget* parent, const FileDialogSettings& settings, FileDialogState& state,
                                     QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, settings.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QStringList filters;
    for (const FileFilter& f : settings.filters)
        filters << QtFilterOf(f);
    dialog.setNameFilters(filters);
    if (state.filterIndex >= 0 && state.filterIndex < filters.size())
        dialog.selectNameFilter(filters[state.filterIndex]);
    dialog.setDefaultSuffix(settings.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !settings.confirmOverwrite);
    if (settings.picturePreview)
        AddPicturePreview(dialog);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (!state.fileName.isEmpty()) {
        dialog.setDirectory(QFileInfo(state.fileName).absolutePath());
        dialog.selectFile(QFileInfo(state.fileName).fileName());
    } else if (!state.folder.isEmpty()) {
        dialog.setDirectory(state.folder);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    state.fileName = dialog.selectedFiles().first();
    state.filterIndex = std::max(0, int(filters.indexOf(dialog.selectedNameFilter())));
    return state.fileName;
}

// The font dialog of the desktop chooses no colour, so the colour gets a button of its own beside it.
class FontAndColorDialog : public QDialog {
public:
    FontAndColorDialog(QWidget* parent, const FontChoice& initial)
        : QDialog(parent), initial_(initial.font), color_(initial.color)
    {
        setWindowTitle(QCoreApplication::translate("FontAndColorDialog", "Font"));
        // The dialog lists installed faces only: it opens on the face that the font really uses.
        QFont shown = initial.font;
        shown.setFamily(QFontInfo(initial.font).family());
        fonts_ = new QFontDialog(shown, this);
        fonts_->setWindowFlags(Qt::Widget);
        fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        shown_ = fonts_->currentFont();
        // Enter or Escape in the font lists ends the whole dialog, never its font part alone.
        connect(fonts_, &QDialog::accepted, this, &QDialog::accept);
        connect(fonts_, &QDialog::rejected, this, &QDialog::reject);
        fonts_->installEventFilter(this);
        colorButton_ = new QPushButton(QCoreApplication::translate("FontAndColorDialog", "Colour..."), this);
        ShowColor();
        connect(colorButton_, &QPushButton::clicked, this, [this] {
            const QColor chosen = QColorDialog::getColor(color_, this);
            if (chosen.isValid()) {
                color_ = chosen;
                ShowColor();
            }
        });
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* row = new QHBoxLayout;
        row->addWidget(colorButton_);
        row->addStretch();
        row->addWidget(buttons);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(fonts_);
        layout->addLayout(row);
    }

    // Confirmed unchanged, the font stays exactly as it was, its pixel size and style included.
    FontChoice Choice() const
    {
        const QFont chosen = fonts_->currentFont();
        return {chosen == shown_ ? initial_ : chosen, color_};
    }

protected:
    // The font part would swallow Enter (its own buttons are hidden): Enter confirms the dialog.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == fonts_ && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                accept();
                return true;
            }
        }
        return QDialog::eventFilter(watched, event);
    }

private:
    void ShowColor()
    {
        QPixmap swatch(16, 16);
        swatch.fill(color_);
        colorButton_->setIcon(QIcon(swatch));
    }

    QFontDialog* fonts_;
    QPushButton* colorButton_;
    QFont initial_;
    QFont shown_;
    QColor color_;
};

class QtTrayIcon : public TrayIcon {
public:
    explicit QtTrayIcon(QMenu* menu) : menu_(menu)
    {
        icon_.setIcon(QApplication::windowIcon());
        // The right button opens the menu by itself; the left button is sent here.
        icon_.setContextMenu(menu_);
        QObject::connect(&icon_, &QSystemTrayIcon::activated, menu_, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger)
                menu_->popup(QCursor::pos());
        });
    }

    bool Add() override
    {
        if (!QSystemTrayIcon::isSystemTrayAvailable())
            return false;
        icon_.show();
        return true;
    }
    void Remove() override { icon_.hide(); }
    bool IsAdded() const override { return icon_.isVisible(); }

private:
    QMenu* menu_;
    QSystemTrayIcon icon_;
};

// Where the desktop's portal takes the picture of the screen (Wayland), the window needs no tray to
// wait in: the portal captures the screen as it is when asked. "Putting the icon into the tray" there
// stands for the user's choice of the tray menu's one entry: the window stands aside as it would for
// the tray (its caller hides it), and the entry is chosen once that is done. The capture brings the
// window back, with the picture or with the sentence saying why there is none.
class PortalCaptureIcon : public TrayIcon {
public:
    explicit PortalCaptureIcon(QMenu* menu) : menu_(menu) {}

    bool Add() override
    {
        if (added_)
            return true;
        added_ = true;
        QTimer::singleShot(0, menu_, [this] {
            const QList<QAction*> entries = menu_->actions();
            if (added_ && !entries.isEmpty())
                entries.first()->trigger();
        });
        return true;
    }
    void Remove() override { added_ = false; }
    bool IsAdded() const override { return added_; }

private:
    QMenu* menu_;
    bool added_ = false;
};

bool PortalCapturesTheScreen()
{
    return QGuiApplication::platformName().startsWith("wayland");
}

}  // namespace

std::unique_ptr<TrayIcon> QtDesktop::CreateTrayIcon(QMenu* menu)
{
    if (PortalCapturesTheScreen())
        return std::make_unique<PortalCaptureIcon>(menu);
    return std::make_unique<QtTrayIcon>(menu);
}

void QtDesktop::ShowMessage(QWidget* parent, const QString& text)
{
    QMessageBox::information(parent, ApplicationTitle(), text);
}

bool QtDesktop::Confirm(QWidget* parent, const QString& question)
{
    return QMessageBox::question(parent, ApplicationTitle(), question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

std::optional<QString> QtDesktop::InputPrompt(QWidget* parent, const QString& caption, const QString& prompt,
                                              const QString& value)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, value, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<QColor> QtDesktop::ChooseColor(QWidget* parent, const QColor& initial)
{
    const QColor chosen = QColorDialog::getColor(initial, parent);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

std::optional<FontChoice> QtDesktop::ChooseFont(QWidget* parent, const FontChoice& initial)
{
    FontAndColorDialog dialog(parent, initial);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choice();
}

std::optional<QString> QtDesktop::ChooseOpenFile(QWidget* parent, const FileDialogSettings& settings,
                                                 FileDialogState& state)
{
    return RunFileDialog(parent, settings, state, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDesktop::ChooseSaveFile(QWidget* parent, const FileDialogSettings& settings,
                                                 FileDialogState& state)
{
    return RunFileDialog(parent, settings, state, QFileDialog::AcceptSave);
}

std::optional<QString> QtDesktop::ChooseFolder(QWidget* parent, const QString& caption, const QString& start)
{
    const QString folder = QFileDialog::getExistingDirectory(parent, caption, start);
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

QImage QtDesktop::ClipboardImage()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasImage())
        return {};
    // Qt's readers refuse a picture over 128 MB of memory (an 8000 x 6000 photo): the clipboard is
    // read up to the program's own size limit, at the widest pixels Qt decodes into (16 bits a
    // channel). A larger picture is then refused with a sentence when it becomes a picture.
    const int ownLimit = int(Picture::MaxPixels * 8 / (1024 * 1024));
    const int kept = QImageReader::allocationLimit();  // in MB; 0 for none
    if (kept != 0 && kept < ownLimit)
        QImageReader::setAllocationLimit(ownLimit);
    const QImage image = qvariant_cast<QImage>(data->imageData());
    QImageReader::setAllocationLimit(kept);
    return image;
}

void QtDesktop::PutClipboardImage(const QImage& image)
{
    QGuiApplication::clipboard()->setImage(image);
}

ScreenCapture QtDesktop::GrabPrimaryScreen()
{
    // Wayland lets no program read the screen: the desktop's portal takes the picture, after asking
    // the user where the desktop wants to, hence the generous wait.
    if (PortalCapturesTheScreen())
        return TakePortalScreenshot(std::chrono::seconds(60));
    QScreen* screen = QGuiApplication::primaryScreen();
    QImage image = screen ? screen->grabWindow(0).toImage() : QImage();
    if (image.isNull())
        return {{}, ScreenNotCaptured(QCoreApplication::translate("ScreenshotPortal", "the desktop gave no picture of it"))};
    return {std::move(image), {}};
}

std::optional<MemoryStatus> QtDesktop::ReadMemoryStatus()
{
    return ::ReadMemoryStatus();
}

Printer& QtDesktop::ThePrinter()
{
    if (!printer_)
        printer_ = LoadPrinter(ProgramModuleFolders());
    return *printer_;
}

QImage GrabScreenFromTray(Desktop& desktop, QWidget& window, TrayIcon& tray)
{
    ScreenCapture screen = desktop.GrabPrimaryScreen();
    if (screen.image.isNull()) {
        tray.Remove();
        window.show();
        desktop.ShowMessage(&window, screen.failure);
    }
    return screen.image;
}
