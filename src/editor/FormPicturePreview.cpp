/*
 * Runs a modal picture editor: a picture comes in from a file, the clipboard or a screen capture,
 * can be zoomed, stamped with text or cropped, and goes out to the board, a file or the clipboard.
 * PreviewPicture is the working picture that edits replace, and DisplayedPicture is the copy
 * handed to the scroll box; ShowPicture sets both. A session first fills the window through
 * FormStart or TakeScreenCapture and then calls ShowModal, whose nested event loop runs until
 * closeEvent quits it. PreviewAccepted carries the outcome from the menu handlers back to the code
 * that waited for the loop. Zooms and stamps record the old working picture in History before they
 * replace it.
 */
#include "FormPicturePreview.h"
#include "widgets/BusyPointer.h"
#include "widgets/DroppedFile.h"
#include "widgets/SpinEdit.h"
#include "widgets/WindowSetUp.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "PictureScrollBox.h"
#include "desktop/Command.h"
#include "Resampling.h"
#include "TextBlending.h"
#include "exchange/PictureFileError.h"
#include "exchange/PictureFiles.h"
#include "picture/Primitives.h"
#include "picture/QtPicture.h"
#include "widgets/ModalShowing.h"

TfrmpicturePreview::TfrmpicturePreview(BoardServices& services, QWidget* parent)
    // A title bar without border icons: no system menu, no minimise, maximise or close button. As a
    // dialog it also gets no minimise button from window managers that ignore the button hints.
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), services_(services)
{
    setObjectName("frmpicturePreview");
    setAccessibleName(tr("Picture editor"));
    // Only the board window keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Set before the panels are built, because they derive the fonts of their labels and fields
    // from font().
    QFont font = this->font();
    font.setPixelSize(11);
    setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QMenuBar(this);
    bar->setObjectName("MainMenu1");
    layout->setMenuBar(bar);
    Panel1 = BuildCustomSizePanel();
    layout->addWidget(Panel1);
    scbox = new PictureScrollBox(this);
    scbox->setObjectName("scbox");
    scbox->setAccessibleName(tr("Picture"));
    layout->addWidget(scbox, 1);
    Panel2 = BuildBlendPanel();
    layout->addWidget(Panel2);
    scbox->OnMouseDown = [this](Qt::MouseButton b, int x, int y) { Image1MouseDown(b, x, y); };
    scbox->OnMouseMove = [this](Qt::MouseButtons, int x, int y) { Image1MouseMove(x, y); };
    scbox->OnMouseUp = [this](Qt::MouseButton b, int x, int y) { Image1MouseUp(b, x, y); };
    scbox->OnPaintOver = [this](QPainter& painter) {
        image2Paint(painter);
        if (!selectionShown_)
            return;
        // Dotted and drawn by inversion, so that it shows on any picture.
        const QPoint topLeft = scbox->Visible({SelectionRect.left, SelectionRect.top});
        // XOR with the white pen flips every colour bit: a pixel of (200, 30, 0) turns into (55,
        // 225, 255).
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        // A one-pixel outline covers one pixel more than the rectangle's size in each direction,
        // so a Width() of 10 spans 11 pixels, the figure the caption gives during the drag.
        painter.drawRect(QRect(topLeft, QSize(SelectionRect.Width(), SelectionRect.Height())));
    };
    scbox->SetPicture(&DisplayedPicture);
    BuildMenus(bar);
    // Has to follow BuildMenus, which creates PopupMenu1; until then the pointer has no value.
    gbTrayIcon1 = services_.desktop.CreateTrayIcon(PopupMenu1);
    setAcceptDrops(true);

    SetOuterSizeOnceFramed(*this, {624, 450});
    CentreOnScreen(*this);
}

TfrmpicturePreview::~TfrmpicturePreview() = default;

void TfrmpicturePreview::BuildMenus(QMenuBar* bar)
{
    // The owner is generic because commands are hung on a menu, on the menu bar or, for undo and
    // redo, on the window itself. The handler is a member function pointer, called on this window.
    const auto item = [this](auto* owner, const QString& caption, const char* name, void (TfrmpicturePreview::*handler)()) {
        return AddCommand(owner, caption, name, services_.desktop, this, [this, handler] { (this->*handler)(); });
    };
    QMenu* crop = bar->addMenu(tr("Crop"));
    mnuEnableCropaction = item(crop, tr("Enable Crop"), "mnuEnableCropaction", &TfrmpicturePreview::mnuEnableCropactionClick);
    mnuEnableCropaction->setCheckable(true);
    item(bar, tr("OK"), "OK1", &TfrmpicturePreview::OK1Click);
    // A menu bar shows no keys beside its own entries: they are told in the tool tips.
    const auto keys = [](QAction* action, QList<QKeySequence> sequences) {
        // text() returns a copy, so stripping the ampersand changes the tool tip and not the
        // entry's mnemonic: "E&xit" with its two sequences reads "Exit (Ctrl+Q; Ctrl+W)" where the
        // platform writes keys that way.
        action->setShortcuts(sequences);
        action->setShortcutVisibleInContextMenu(true);
        //: A menu entry's tool tip: its caption and its keys.
        action->setToolTip(tr("%1 (%2)").arg(action->text().remove('&'),
                                             QKeySequence::listToString(sequences, QKeySequence::NativeText)));
        return action;
    };
    QMenu* zoom = bar->addMenu(tr("Zoom"));
    zoom->setObjectName("Zoom1");
    for (int percentage : {25, 50, 100, 150, 200, 300}) {
        // Kept in a local because constData() points into it, and the pointer must stay valid
        // during the AddCommand call.
        const QByteArray name = QString("Zoom%1").arg(percentage).toLatin1();
        QAction* entry = AddCommand(zoom, tr("%1%").arg(percentage), name.constData(), services_.desktop, this,
                                    [this, percentage] { ZoomMenuClick(percentage); });
        // Plus and minus are the keys of the 200 and 50 entries. Each press works on the result of
        // the one before, so they step up and down.
        if (percentage == 200)
            keys(entry, {QKeySequence(Qt::Key_Plus)});
        if (percentage == 50)
            keys(entry, {QKeySequence(Qt::Key_Minus)});
    }
    item(zoom, tr("Custom Zoom"), "Custom1", &TfrmpicturePreview::Custom1Click);
    item(zoom, tr("Custom pixel size"), "CustomSizemenu", &TfrmpicturePreview::CustomSizemenuClick);
    keys(item(bar, tr("E&xit"), "Exit1", &TfrmpicturePreview::Exit1Click),
         {QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W)});
    QMenu* write = bar->addMenu(tr("WriteMSG"));
    mnuEnableWrite = item(write, tr("Enable"), "mnuEnableWrite", &TfrmpicturePreview::mnuEnableWriteClick);
    mnuEnableWrite->setCheckable(true);
    item(write, tr("Font"), "mnuFont", &TfrmpicturePreview::mnuFontClick);
    item(write, tr("Background color"), "mnuBackground", &TfrmpicturePreview::mnuBackgroundClick);
    mnuTransbackground = item(write, tr("TransBackground"), "mnuTransbackground", &TfrmpicturePreview::mnuTransbackgroundClick);
    mnuTransbackground->setCheckable(true);
    item(bar, tr("BlendText"), "mnuBlendtext", &TfrmpicturePreview::mnuBlendtextClick);
    QMenu* save = bar->addMenu(tr("Save"));
    keys(item(save, tr("Entire pic to file"), "mnusaveentiretofile", &TfrmpicturePreview::mnusaveentiretofileClick),
         {QKeySequence(Qt::CTRL | Qt::Key_S)});
    item(save, tr("Crop area to file"), "mnuCroptofile1", &TfrmpicturePreview::mnuCroptofile1Click);
    keys(item(save, tr("All to Clipboard"), "mnuAlltoClipboard1", &TfrmpicturePreview::mnuAlltoClipboard1Click),
         {QKeySequence(Qt::CTRL | Qt::Key_C)});
    item(save, tr("Crop area to clipboard"), "mnuCropcopy2clipbrd", &TfrmpicturePreview::mnuCropcopy2clipbrdClick);
    keys(item(bar, tr("Open"), "mnuOpen", &TfrmpicturePreview::mnuOpenClick), {QKeySequence(Qt::CTRL | Qt::Key_O)});
    item(bar, tr("ScrCapture"), "mnuRepeat", &TfrmpicturePreview::mnuRepeatClick);

    // Undo and redo have no entry in the menu bar; their keys work anywhere in the window.
    mnuUndo = item(this, tr("Undo"), "mnuUndo", &TfrmpicturePreview::UndoClick);
    mnuUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuRedo = item(this, tr("Redo"), "mnuRedo", &TfrmpicturePreview::RedoClick);
    mnuRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    item(PopupMenu1, tr("Capture screen"), "Capturescreen1", &TfrmpicturePreview::Capturescreen1Click);
}

// ---- Putting pictures in ----

void TfrmpicturePreview::FormStart(int mode)
{
    // Everything is read before anything changes: a refused name or a failed read leaves the window
    // with the picture, the sizes and the acceptance it had.
    Picture loaded;
    // Both failures on this path leave by exception, before the first member is changed.
    if (mode == FromFile) {
        const QString name = services_.openPictureDialog.FileName();
        const std::string file = QFile::encodeName(name).toStdString();
        if (!IsReadablePictureKind(PictureFileKind(file), false))
            throw PictureFileError(UnreadableKindSentence(name.toStdString()));
        // Read before the window shows, so the event loop is not turned meanwhile.
        BusyPointer busy;
        loaded = LoadPictureFromFile(file, false).picture;
    } else {
        // With an empty clipboard the message is shown and the method still goes on: loaded stays
        // a default-constructed picture and replaces the one in the window.
        const QImage clip = services_.desktop.ClipboardImage();
        if (clip.isNull())
            services_.desktop.ShowMessage(this, tr("Clipboard is empty"));
        else
            loaded = PictureFromImage(clip);
    }
    // A session counts as accepted until Exit1Click, or OK1Click without a picture, sets this to
    // false.
    PreviewAccepted = true;
    // Undo must not reach back to pictures of an earlier session.
    History.Clear();
    // The size is taken before ShowPicture, because loaded is moved into that call.
    PicWidth = loaded.Width();
    PicHeight = loaded.Height();
    ShowPicture(std::move(loaded));
    scbox->SetScroll(0, 0);
    FormResize();
}

std::optional<Picture> TfrmpicturePreview::EditPicture(Source source)
{
    // One session at a time: the picture of the running one stays.
    if (InSession())
        return std::nullopt;
    // May throw for a file that cannot be read; the window is then not shown and the exception
    // reaches the caller.
    FormStart(source);
    ShowModal();
    if (!PreviewAccepted)
        return std::nullopt;
    // The caller gets a copy. PreviewPicture keeps its content, so WorkingPicture() still returns
    // the accepted picture after the session.
    Picture accepted = PreviewPicture;
    ClearDisplayedPicture();
    return accepted;
}

bool TfrmpicturePreview::EditBoardPicture(Source source)
{
    if (InSession())
        return false;
    FormStart(source);
    // Set only after FormStart, which can throw: a flag left behind would send the result of a
    // later EditPicture session down the board path in Accept.
    forBoard_ = true;
    ShowModal();
    forBoard_ = false;
    // Accepted, the picture is the board's now; left by "Exit", nobody asks for it again.
    PreviewPicture.Clear();
    ClearDisplayedPicture();
    // The outcome lives in its own flag, so it can still be returned after both pictures have been
    // cleared.
    return PreviewAccepted;
}

Picture TfrmpicturePreview::ReloadFromFile()
{
    // Fills the window without showing it. The window's previous picture, undo history and caption
    // are replaced all the same, and the caller receives a copy of the working picture.
    FormStart(FromFile);
    return PreviewPicture;
}

void TfrmpicturePreview::EditScreenCapture(const Picture& capture)
{
    // No outcome is returned here. An accepted capture reaches the program through Accept, which
    // calls ReplacePicture because forBoard_ is false.
    TakeScreenCapture(capture);
    ShowModal();
    ClearDisplayedPicture();
}

void TfrmpicturePreview::TakeScreenCapture(const Picture& capture)
{
    History.Clear();
    PicWidth = capture.Width();
    PicHeight = capture.Height();
    ShowPicture(capture);
    FormResize();
}

void TfrmpicturePreview::ShowPicture(Picture picture)
{
    // Copied first and moved second, so that one copy serves both members. The caption, PicWidth,
    // PicHeight and History are left to the callers.
    PreviewPicture = picture;
    DisplayedPicture = std::move(picture);
    scbox->SetPicture(&DisplayedPicture);
}

void TfrmpicturePreview::ClearDisplayedPicture()
{
    DisplayedPicture.Clear();
    scbox->SetPicture(&DisplayedPicture);
}

// Blocks the caller in a nested event loop while the window stays usable. The loop ends when
// closeEvent accepts a close and calls quit(); hiding the window does not end it.
void TfrmpicturePreview::ShowModal()
{
    // Lives until the end of the method, so it covers the whole loop and the final hide().
    const ModalShowing showing(*this);
    show();
    raise();
    activateWindow();
    QEventLoop loop;
    // Points to a local and doubles as the sign that a session is running (InSession). It is reset
    // as soon as exec() returns, before the loop object goes away.
    modalLoop_ = &loop;
    loop.exec();
    modalLoop_ = nullptr;
    hide();
}

// ---- Caption ----

void TfrmpicturePreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

// Writes the size of the picture that was brought in, for example "640x480". It is called on
// window resizes and also directly after a new picture is put in, when no resize may happen.
void TfrmpicturePreview::FormResize()
{
    if (PicWidth == -1)
        return;
    SizeText = tr("%1x%2").arg(PicWidth).arg(PicHeight);
    setWindowTitle(SizeText);
}

// The caption and the read-out show the size of this picture.
void TfrmpicturePreview::ShowSizeCaption(const Picture& picture)
{
    SizeText = tr("%1x%2").arg(picture.Width()).arg(picture.Height());
    setWindowTitle(SizeText);
}

// ---- Crop ----

void TfrmpicturePreview::mnuEnableCropactionClick()
{
    // The check mark toggles by itself.
}

// Receives picture coordinates, with scrolling already counted in. With "Enable Crop" checked a
// left press starts a selection; otherwise it stamps the text box, if there is one.
void TfrmpicturePreview::Image1MouseDown(Qt::MouseButton button, int x, int y)
{
    if (button != Qt::LeftButton)
        return;
    if (!mnuEnableCropaction->isChecked()) {
        // Stamping: what the text box shows goes into the picture exactly where it is seen.
        if (mnuEnableWrite->isChecked() && MakeTextBitmap()) {
            // Converts visible coordinates to picture coordinates: a box at (12, 7) in a view
            // scrolled by (100, 50) lands at (112, 57). TextBitmap has just been rebuilt by
            // MakeTextBitmap in the condition above.
            const QPoint at = BoxPosition + QPoint(scbox->ScrollX(), scbox->ScrollY());
            // Recorded before CopyRect writes into PreviewPicture, so that undo gets the picture
            // without the text.
            History.Record(PreviewPicture);
            CopyRect(TextBitmap, {0, 0, TextBitmap.Width(), TextBitmap.Height()}, PreviewPicture, at.x(), at.y());
            DisplayedPicture = PreviewPicture;
            scbox->SetPicture(&DisplayedPicture);
            // One stamp ends the writing mode; the user has to check "Enable" again for the next
            // one.
            mnuEnableWrite->setChecked(false);
            Panel2->hide();
        }
        return;
    }
    // The old outline goes at once, and a new one appears only with the first move.
    selectionShown_ = false;
    scbox->viewport()->update();
    SelectionAnchor = {x, y};
    Dragging = true;
    FirstMove = true;
}

void TfrmpicturePreview::Image1MouseMove(int x, int y)
{
    if (!Dragging && mnuEnableWrite->isChecked()) {
        // The box follows the pointer 2 pixels to the right and below. It is kept in visible
        // coordinates: picture x 150 with a scroll of 100 gives 52.
        BoxPosition = {x - scbox->ScrollX() + 2, y - scbox->ScrollY() + 2};
        scbox->viewport()->update();
    }
    if (!Dragging) {
        setWindowTitle(tr("%1  X=%2   Y=%3").arg(SizeText).arg(x).arg(y));
        return;
    }
    CurrentPoint = {x, y};
    // Computed afresh from the fixed anchor on each move, so nothing accumulates during the drag.
    SelectionRect = SelectionFromDrag(SelectionAnchor.x(), SelectionAnchor.y(), x, y);
    selectionShown_ = true;
    FirstMove = false;
    scbox->viewport()->update();
    // The sizes shown count the pixels at both edges, hence the added 1: a Width() of 9 is shown
    // as W=10.
    setWindowTitle(tr("%1 W=%2 H=%3 X=%4  Y=%5")
                       .arg(SizeText)
                       .arg(SelectionRect.Width() + 1)
                       .arg(SelectionRect.Height() + 1)
                       .arg(x)
                       .arg(y));
}

void TfrmpicturePreview::Image1MouseUp(Qt::MouseButton, int, int)
{
    // A press that stamped text or did nothing leaves Dragging false, so its release must not ask
    // about a crop.
    if (!Dragging)
        return;
    // Ended before the question is asked, so that mouse moves arriving while it is open cannot
    // change SelectionRect.
    Dragging = false;
    const bool yes = services_.desktop.Confirm(this, tr("Do you want to use this portion of picture for puzzle ?"));
    selectionShown_ = false;
    scbox->viewport()->update();
    // After "No" SelectionRect keeps its value, and the entries that save or copy the crop area
    // work with that rectangle.
    if (!yes || SelectionRect.IsEmpty()) {
        // An empty selection (a click without a drag) crops nothing: the picture stays as it is.
        SelectionAnchor.setX(-1);
        setWindowTitle(SizeText);
        return;
    }
    // The crop is a picture of its own, so DisplayedPicture is still whole if the crop is refused
    // or the hand-over is declined.
    Picture crop;
    try {
        crop = CropToSelection(DisplayedPicture, SelectionRect);
    } catch (const PictureSizeError& e) {
        services_.desktop.ShowMessage(this, e.what());
        return;
    }
    // A game in progress asks before it ends; on "No" the editor stays as it is.
    RunCommand(services_.desktop, this, [&] { Accept(crop); });
}

// ---- Leaving ----

void TfrmpicturePreview::OK1Click()
{
    // There is no picture to hand over. The window stays open and the session goes on.
    if (PicWidth < 1) {
        PreviewAccepted = false;
        return;
    }
    Accept(DisplayedPicture);
}

// The picture is either DisplayedPicture itself, from "OK", or the cut-out made in Image1MouseUp.
// Its content is given away, so callers must not use it after a successful return.
void TfrmpicturePreview::Accept(Picture& picture)
{
    if (forBoard_) {
        // The working picture is the one shown: it goes first, so that the board makes its original
        // while the program holds one copy of the picture less; a hand-over declined brings it back.
        PreviewPicture.Clear();
        try {
            services_.TakeNewPicture(picture);
        } catch (...) {
            // Restored from DisplayedPicture and not from the argument, which after a crop is only
            // the cut-out. The rethrow skips the closing steps below, so the session continues.
            PreviewPicture = DisplayedPicture;
            throw;
        }
    } else {
        // The program gets the picture first; the move afterwards empties the argument.
        services_.ReplacePicture(picture);
        PreviewPicture = std::move(picture);
    }
    // What the window showed has gone with the picture; it closes now.
    ClearDisplayedPicture();
    // Must be set before closing, because the code waiting in ShowModal's caller reads it once the
    // loop has ended.
    PreviewAccepted = true;
    CloseFromMenu();
}

void TfrmpicturePreview::Exit1Click()
{
    PreviewAccepted = false;
    CloseFromMenu();
}

void TfrmpicturePreview::CloseFromMenu()
{
    // close() delivers closeEvent before it returns, so the flag is up just for that one event.
    // Requests arriving at other times find it false and are ignored.
    closingFromMenu_ = true;
    close();
    closingFromMenu_ = false;
}

void TfrmpicturePreview::closeEvent(QCloseEvent* event)
{
    // The window has no close button: the window manager's close request is not a way out.
    if (!closingFromMenu_) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
    // The pointer is null when no ShowModal call is waiting; the window then simply closes.
    if (modalLoop_)
        modalLoop_->quit();
}

// Resets the crop mode, the drag and the undo history for the next session. The pictures are left
// alone, because EditPicture still copies PreviewPicture after this has run.
void TfrmpicturePreview::FormClose()
{
    setWindowTitle(QString());
    SelectionAnchor = {-1, -1};
    Dragging = false;
    FirstMove = false;
    selectionShown_ = false;
    mnuEnableCropaction->setChecked(false);
    History.Clear();
}

// ---- Save and clipboard ----

Picture TfrmpicturePreview::SelectedArea() const
{
    return CropToSelection(PreviewPicture, SelectionRect);
}

// Guards the crop entries: it explains to the user why nothing happens and returns false, and the
// callers then skip SelectedArea.
bool TfrmpicturePreview::RequireSelection()
{
    if (!SelectionRect.IsEmpty())
        return true;
    services_.desktop.ShowMessage(this, tr("No area is selected: drag a rectangle with \"Enable Crop\" first"));
    return false;
}

void TfrmpicturePreview::SaveToFile(const Picture& picture)
{
    SavePictureThroughDialog(services_.desktop, services_.savePictureDialog, this, picture);
}

void TfrmpicturePreview::mnusaveentiretofileClick()
{
    // The text box is only painted over the view. Until a click stamps it into PreviewPicture, it
    // is not part of what is saved or copied.
    SaveToFile(PreviewPicture);
}

void TfrmpicturePreview::mnuCroptofile1Click()
{
    if (RequireSelection())
        SaveToFile(SelectedArea());
}

void TfrmpicturePreview::mnuAlltoClipboard1Click()
{
    services_.desktop.SetClipboardImage(ImageCopyOf(PreviewPicture));
    services_.desktop.ShowMessage(this, tr("Copied to clipboard"));
}

void TfrmpicturePreview::mnuCropcopy2clipbrdClick()
{
    if (RequireSelection())
        services_.desktop.SetClipboardImage(ImageCopyOf(SelectedArea()));
}

// ---- Open and screen capture ----

void TfrmpicturePreview::mnuOpenClick()
{
    services_.OpenPicture();
}

void TfrmpicturePreview::mnuRepeatClick()
{
    // Hiding does not end a running session: its event loop keeps turning, so InSession() stays
    // true while IsOnScreen() is false. Capturescreen1Click brings the window back.
    if (gbTrayIcon1->Add())
        hide();
    else
        services_.desktop.ShowMessage(this, NoTrayMessage);
}

void TfrmpicturePreview::Capturescreen1Click()
{
    // Without an image the method returns before it touches the picture, the history or the tray
    // icon.
    const QImage screen = GrabScreenFromTray(services_.desktop, *this, *gbTrayIcon1);
    if (screen.isNull())
        return;
    const Picture capture = PictureFromImage(screen);
    // The caption and the read-out describe the captured picture from now on.
    History.Clear();
    PicWidth = capture.Width();
    PicHeight = capture.Height();
    ShowPicture(capture);
    FormResize();
    services_.ReplaceOriginal(capture);
    // Undoes what mnuRepeatClick did: the icon goes and the window returns, now with the capture
    // in it.
    gbTrayIcon1->Remove();
    show();
}

// ---- Zoom and resampling ----

QWidget* TfrmpicturePreview::BuildCustomSizePanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName("Panel1");
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    panel->setPalette(palette);
    // The fixed height matters beyond looks: the window grows and shrinks by exactly this amount
    // when the panel is shown and hidden.
    panel->setFixedHeight(30);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 2, 4, 2);
    QFont labelFont = font();
    labelFont.setPixelSize(13);
    const auto label = [&](const QString& text) {
        auto* l = new QLabel(text, panel);
        l->setFont(labelFont);
        row->addWidget(l);
        return l;
    };
    const auto field = [&](const char* name) {
        auto* edit = new QLineEdit(panel);
        edit->setObjectName(name);
        // Four digits limit a typed size to 9999.
        edit->setMaxLength(4);
        edit->setFixedWidth(48);
        edit->installEventFilter(this);  // EditWKeyPress: digits and backspace only
        row->addWidget(edit);
        return edit;
    };
    label(tr("W", "width"));
    EditW = field("EditW");
    label(tr("H", "height"));
    EditH = field("EditH");
    Buttonk = new QPushButton(tr("Ok"), panel);
    ButtonCancel = new QPushButton(tr("Cancel [X]"), panel);
    row->addWidget(Buttonk);
    row->addWidget(ButtonCancel);
    QLabel* Label1 = label(tr("  Custom zoom\n     size"));
    Label1->setAutoFillBackground(true);
    QPalette yellow = Label1->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 0));
    Label1->setPalette(yellow);
    QFont small = Label1->font();
    small.setPixelSize(10);
    Label1->setFont(small);
    row->addStretch(1);
    connect(Buttonk, &QPushButton::clicked, this, [this] { RunCommand(services_.desktop, this, [this] { ButtonkClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, &TfrmpicturePreview::ButtonCancelClick);
    // Enter in either field applies the size.
    for (QLineEdit* edit : {EditW, EditH})
        connect(edit, &QLineEdit::returnPressed, Buttonk, &QPushButton::click);
    panel->hide();
    return panel;
}

bool TfrmpicturePreview::eventFilter(QObject* watched, QEvent* event)
{
    // Only printable characters that are not digits are swallowed: "7" passes, "a" and "-" do not.
    // Arrow keys carry no text and Backspace carries a control character, so both pass. Pasted
    // text does not come this way, which is why ButtonkClick checks the numbers again.
    if ((watched == EditW || watched == EditH) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool entersText = !text.isEmpty() && text.at(0).isPrint();
        if (entersText && !text.at(0).isDigit())
            return true;  // dropped
    }
    return QWidget::eventFilter(watched, event);
}

// Every zoom ends alike: the result is the working picture, shown, and its size is the caption.
void TfrmpicturePreview::ShowZoomResult(Picture result)
{
    // Record needs the old working picture, so it comes before ShowPicture; the caption is written
    // before the result is moved away.
    History.Record(PreviewPicture);
    ShowSizeCaption(result);
    ShowPicture(std::move(result));
}

void TfrmpicturePreview::ZoomMenuClick(int percentage)
{
    // The source is the current working picture and not the one first loaded, so zooms build on
    // each other, and 100 does not bring back the original size after a 50.
    const Picture& source = PreviewPicture;
    ShowZoomResult(RunWhileBusy([&source, percentage] { return ZoomPicture(source, percentage); }));
}

void TfrmpicturePreview::Custom1Click()
{
    // No answer counts as "50", the value already offered in the prompt. Text that is not a whole
    // number, such as "abc" or "12.5", becomes 0 and is passed on to CustomZoomPicture.
    const QString answer =
        services_.desktop.InputPrompt(this, tr("Custom image zoom"), tr("Input zoom percentage"), "50").value_or("50");
    bool ok = false;
    int percentage = answer.trimmed().toInt(&ok);
    if (!ok)
        percentage = 0;
    // The client area: everything below the menu bar, the panels included.
    const int clientHeight = height() - (layout()->menuBar() ? layout()->menuBar()->height() : 0);
    const Picture& source = PreviewPicture;
    const int clientWidth = width();
    // An empty result leaves the picture, the caption and the undo history as they were.
    if (std::optional<Picture> result = RunWhileBusy(
            [&] { return CustomZoomPicture(source, percentage, clientWidth, clientHeight); }))
        ShowZoomResult(std::move(*result));
}

void TfrmpicturePreview::CustomSizemenuClick()
{
    // Without this check a second click would enlarge the window again and overwrite the sizes
    // already typed.
    if (Panel1->isVisible())
        return;
    Panel1->show();
    // The window grows by the panel's height, so the picture area keeps its size;
    // HideCustomSizePanel takes the same amount off again.
    resize(width(), height() + Panel1->height());
    EditW->setText("100");
    EditH->setText("100");
    EditW->setFocus();
}

void TfrmpicturePreview::HideCustomSizePanel()
{
    Panel1->hide();
    resize(width(), height() - Panel1->height());
}

void TfrmpicturePreview::ButtonkClick()
{
    bool widthOk = false, heightOk = false;
    const int wantedWidth = EditW->text().toInt(&widthOk);
    const int wantedHeight = EditH->text().toInt(&heightOk);
    // An empty field fails the conversion too. The panel stays open, so the entry can be
    // corrected.
    if (!widthOk || !heightOk) {
        services_.desktop.ShowMessage(this, tr("Type the width and the height in pixels"));
        return;
    }
    HideCustomSizePanel();
    const Picture& source = PreviewPicture;
    ShowZoomResult(
        RunWhileBusy([&source, wantedWidth, wantedHeight] { return ShrinkBitmapToSize(source, wantedWidth, wantedHeight); }));
}

void TfrmpicturePreview::ButtonCancelClick()
{
    HideCustomSizePanel();
}

// ---- Text on the picture ----

QWidget* TfrmpicturePreview::BuildBlendPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName("Panel2");
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Disabled, QPalette::WindowText));
    panel->setPalette(palette);
    panel->setFixedHeight(31);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 2, 4, 2);
    QFont small = font();
    small.setPixelSize(13);
    auto* Label8 = new QLabel(tr("Blend\n   %"), panel);
    QFont labelFont = font();
    labelFont.setPixelSize(10);
    Label8->setFont(labelFont);
    // The share runs from 0 to 100 and starts at 60. MakeTextBitmap reads it straight from this
    // control, so there is no separate field to keep in step.
    spinedit1 = new SpinEdit(panel, 0, 100, 60, SpinEdit::Typing::Digits);
    spinedit1->setObjectName("spinedit1");
    spinedit1->setAccessibleName(tr("Blend %"));
    spinedit1->setFont(small);
    btnok2 = new QPushButton(tr("Ok"), panel);
    Edit1 = new QLineEdit(tr("Hello world"), panel);
    Edit1->setObjectName("Edit1");
    Edit1->setAccessibleName(tr("Text"));
    Edit1->setFont(small);
    Edit1->setFixedWidth(389);
    row->addWidget(Label8);
    row->addWidget(spinedit1);
    row->addWidget(btnok2);
    row->addWidget(Edit1);
    row->addStretch(1);
    connect(btnok2, &QPushButton::clicked, this, &TfrmpicturePreview::btnok2Click);
    panel->hide();
    return panel;
}

void TfrmpicturePreview::mnuEnableWriteClick()
{
    // The check mark toggles by itself; the box follows it.
    if (!mnuEnableWrite->isChecked())
        Panel2->hide();
    // The repaint makes the box appear or vanish, because image2Paint checks the mark through
    // MakeTextBitmap.
    scbox->viewport()->update();
}

void TfrmpicturePreview::mnuFontClick()
{
    if (services_.fontDialog.Execute(this) && mnuEnableWrite->isChecked()) {
        Panel2->show();
        scbox->viewport()->update();
    }
}

void TfrmpicturePreview::mnuBackgroundClick()
{
    if (!services_.colorDialog.Execute(this))
        return;
    // The mask drops the top byte, for example 0xFF336699 to 0x336699. The result is therefore
    // never negative and cannot be mistaken for -1, the mark for a transparent background.
    TextBackColor = int(PixelOfColor(services_.colorDialog.Color) & 0xFFFFFF);
    mnuTransbackground->setChecked(!mnuTransbackground->isChecked());
    scbox->viewport()->update();
}

void TfrmpicturePreview::mnuTransbackgroundClick()
{
    // The check mark flips by itself and only shows.
    TextBackColor = -1;
    scbox->viewport()->update();
}

void TfrmpicturePreview::mnuBlendtextClick()
{
    Panel2->show();
}

void TfrmpicturePreview::btnok2Click()
{
    // Only the panel goes. The blend value and the text stay in effect, since they are read from
    // the hidden controls.
    Panel2->hide();
}

// The size comes from the metrics of the chosen font, so it follows both the font and the typed
// text. Empty text gives a width of 0, which MakeTextBitmap takes as no box.
QRect TfrmpicturePreview::TextBox() const
{
    const QFontMetrics metrics(services_.fontDialog.Font);
    return QRect(BoxPosition, QSize(metrics.horizontalAdvance(Edit1->text()), metrics.height()));
}

// TextBitmap := the text drawn on its background under the box, blended with the bare picture.
// False when there is no box to show (writing off, or no text).
bool TfrmpicturePreview::MakeTextBitmap()
{
    const QRect box = TextBox();
    if (!mnuEnableWrite->isChecked() || box.width() <= 0 || box.height() <= 0)
        return false;
    const std::uint32_t colourPixel = PixelOfColor(services_.colorDialog.Color);
    // The same spot in picture coordinates: the box is kept relative to the view, so the scroll
    // offsets are added.
    const PictureRect under{box.left() + scbox->ScrollX(), box.top() + scbox->ScrollY(), box.width(), box.height()};
    Picture text = TextBoxBackground(DisplayedPicture, under, colourPixel, TextBackColor == -1);
    {
        // The drawing must land in the pixels of text, which BlendTextBox reads next. The inner
        // block ends the painter and releases the image before that.
        QImage image = ImageOf(text);
        QPainter painter(&image);
        painter.setFont(services_.fontDialog.Font);
        painter.setPen(services_.fontDialog.FontColor);
        // drawText places the baseline at the given y. Using the ascent, say 12, puts the top of
        // the line at 0; a y of 0 would put most of the text above the image.
        painter.drawText(0, QFontMetrics(services_.fontDialog.Font).ascent(), Edit1->text());
    }
    TextBitmap = BlendTextBox(text, DisplayedPicture, under.left, under.top, spinedit1->value());
    return true;
}

void TfrmpicturePreview::image2Paint(QPainter& painter)
{
    // The bitmap is rebuilt on every paint, so a changed text, font, blend value or scroll
    // position needs nothing more than a repaint.
    if (!MakeTextBitmap())
        return;
    painter.drawImage(BoxPosition, ImageOf(TextBitmap, {0, 0, TextBitmap.Width(), TextBitmap.Height()}));
}

// ---- Undo and redo ----

// An undone or redone step shows its picture as a zoom shows its result.
void TfrmpicturePreview::ShowHistoryStep(Picture picture)
{
    // Records nothing itself: UndoClick and RedoClick have already passed the current picture to
    // History, and another Record would add the step as a new edit.
    ShowSizeCaption(picture);
    ShowPicture(std::move(picture));
    scbox->viewport()->update();
}

void TfrmpicturePreview::UndoClick()
{
    // Undo is called only when there is a step to return to; otherwise the key does nothing.
    if (History.CanUndo())
        ShowHistoryStep(History.Undo(PreviewPicture));
}

void TfrmpicturePreview::RedoClick()
{
    if (History.CanRedo())
        ShowHistoryStep(History.Redo(PreviewPicture));
}

// ---- Dropped files ----

void TfrmpicturePreview::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag without a usable file name is not accepted here, and Qt then delivers no drop for it.
    if (!DroppedFileName(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfrmpicturePreview::dropEvent(QDropEvent* event)
{
    const QString name = DroppedFileName(event->mimeData());
    if (name.isEmpty())
        return;
    event->acceptProposedAction();
    // The name is captured by value, so the command does not depend on this event or its data.
    RunCommand(services_.desktop, this, [this, name] { OpenDroppedFile(name); });
}

void TfrmpicturePreview::OpenDroppedFile(const QString& name)
{
    services_.OpenPictureFile(name);
}
