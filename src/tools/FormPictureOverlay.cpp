/*
 * Lets the user lay one picture over another and hands the result on. A changed setting runs its
 * handler, which checks the typed number and calls RequestRedraw; that stores the newest settings
 * in pending_ and starts a timer, and FlushRedraw then draws base and overlay into a spare buffer
 * and swaps it onto the screen. The flag placing_ gates the handlers: StartOverlay sets it, while
 * accepting or undoing clears it, so the edits can be reset without drawing. Drawing starts from
 * OverlayBasePicture and not from the picture on screen, so successive placements of one overlay
 * never pile up.
 */
#include "FormPictureOverlay.h"

#include <algorithm>

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "desktop/Command.h"
#include "editor/FormMsgEditor.h"
#include "picture/QtPicture.h"
#include "widgets/MenuButton.h"
#include "widgets/PictureArea.h"
#include "widgets/SpinEdit.h"
#include "widgets/WindowSetUp.h"

namespace {

constexpr int TopBarHeight = 38;

// The length limit counts the sign: 4 characters hold "-344" but also "9999", so the handlers
// still have to check the range. The caption becomes the accessible name, which the bar reads back
// for most of its labels.
SpinEdit* SettingEdit(QWidget* parent, const char* name, const QString& caption, int minimum, int maximum,
                      int maxLength, SpinEdit::Typing typing)
{
    auto* edit = new SpinEdit(parent, minimum, maximum, 0, typing);
    edit->setObjectName(name);
    edit->setAccessibleName(caption);
    edit->findChild<QLineEdit*>()->setMaxLength(maxLength);
    edit->setMinimumWidth(58);
    return edit;
}

QLabel* Caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

TfrmPictureOverlay::TfrmPictureOverlay(BoardServices& services, TfrmMsgEditor& messageEditor, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), services_(services), messageEditor_(messageEditor)
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setFixedHeight(TopBarHeight);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Staticbtn = new MenuButton(tr("Menu "), PopupMenu1, Panel1);
    Staticbtn->setObjectName("Staticbtn");
    Staticbtn->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Without this a child widget lets its parent's background through, and the aqua Window colour
    // set below would not show.
    Staticbtn->setAutoFillBackground(true);
    QPalette aqua = Staticbtn->palette();
    aqua.setColor(QPalette::Window, QColor(0, 255, 255));
    aqua.setColor(QPalette::WindowText, Qt::black);
    Staticbtn->setPalette(aqua);
    QFont buttonFont = Staticbtn->font();
    buttonFont.setPixelSize(16);
    Staticbtn->setFont(buttonFont);

    btnaccept = new QPushButton(tr("Next"), Panel1);
    btnaccept->setObjectName("btnaccept");
    btnaccept->setToolTip(tr("Next image"));
    // There is nothing to accept until StartOverlay has placed an overlay and enables the button.
    btnaccept->setEnabled(false);

    // The starting bounds are halves of the starting window: 688 / 2 = 344 across, and (510 - 38)
    // / 2 = 236 down once the bar's height is taken off. Later sizes replace them in FormResize,
    // StartOverlay and showEvent.
    spXposition = SettingEdit(Panel1, "spXposition", tr("X"), -344, 344, 4, SpinEdit::Typing::Any);
    spYposition = SettingEdit(Panel1, "spYposition", tr("Y"), -236, 236, 4, SpinEdit::Typing::Any);
    // A position beyond a bound is refused by its handler with a message; it never becomes the bound.
    spXposition->SetBeyondBounds(SpinEdit::BeyondBounds::KeepValue);
    spYposition->SetBeyondBounds(SpinEdit::BeyondBounds::KeepValue);
    spBlend = SettingEdit(Panel1, "spBlend", tr("Blend"), 0, 100, 3, SpinEdit::Typing::Digits);
    spAngle = SettingEdit(Panel1, "spAngle", tr("Angle"), -180, 180, 4, SpinEdit::Typing::SignedDigits);
    spAngle->setToolTip(tr("Counter clockwise"));
    Label1 = new QLabel(Panel1);
    Label1->setObjectName("Label1");

    auto* bar = new QHBoxLayout(Panel1);
    bar->setContentsMargins(4, 2, 4, 2);
    bar->setSpacing(4);
    bar->addWidget(Staticbtn);
    bar->addWidget(btnaccept);
    bar->addWidget(Caption(spXposition->accessibleName(), Panel1));
    bar->addWidget(spXposition);
    bar->addWidget(Caption(spYposition->accessibleName(), Panel1));
    bar->addWidget(spYposition);
    auto* blendCaption = Caption(tr("Blend\n   %"), Panel1);
    QFont small = blendCaption->font();
    // The caption has two lines, so it needs a smaller font to fit the fixed height of the bar.
    small.setPixelSize(10);
    blendCaption->setFont(small);
    bar->addWidget(blendCaption);
    bar->addWidget(spBlend);
    bar->addWidget(Caption(spAngle->accessibleName(), Panel1));
    bar->addWidget(spAngle);
    bar->addWidget(Label1, 1);

    Panel2 = new QFrame(this);
    Panel2->setObjectName("Panel2");
    Panel2->setFrameStyle(QFrame::NoFrame);
    mainpicture = new PictureArea(Panel2);
    mainpicture->setObjectName("mainpicture");
    mainpicture->setAccessibleName(tr("Overlay picture"));
    auto* pictureLayout = new QVBoxLayout(Panel2);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    pictureLayout->addWidget(ScrollingPictureArea(mainpicture, Panel2));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(Panel2, 1);
    // The window takes the width of its picture, however narrow: the bar's controls are cut off.
    layout->setSizeConstraint(QLayout::SetNoConstraint);

    // Needs PopupMenu1, which the menu button already holds; the entries are added to that same
    // menu.
    BuildMenu();

    redrawTimer_ = new QTimer(this);
    redrawTimer_->setSingleShot(true);
    // A zero interval fires once control is back in the event loop, so several changes made within
    // one event lead to a single drawing.
    redrawTimer_->setInterval(0);
    connect(redrawTimer_, &QTimer::timeout, this, [this] { RunCommand(services_.desktop, this, [this] { FlushRedraw(); }); });

    // A handler runs on every change of its control's text: typed, where the spin box reports a
    // typed number beyond its bounds as no change of value, and set, where the text changes without
    // a signal of the edit line. Each change is handled once, whichever reports it.
    const auto onText = [this](SpinEdit* edit, void (TfrmPictureOverlay::*handler)()) {
        // Start from the text shown now, so that only a real difference from it counts as a
        // change.
        lastText_[edit] = edit->text();
        const auto changed = [this, edit, handler] {
            const QString text = edit->text();
            // One edit can be reported by both signals connected below; whichever comes second
            // finds its text already recorded and stops here.
            if (lastText_[edit] == text)
                return;
            // Recorded before the handler runs, because a handler may itself set the edit to 0.
            // That nested change records "0", and storing the older text afterwards would
            // overwrite it.
            lastText_[edit] = text;
            RunCommand(services_.desktop, this, [this, handler] { (this->*handler)(); });
        };
        connect(edit->findChild<QLineEdit*>(), &QLineEdit::textChanged, this, changed);
        connect(edit, &QSpinBox::textChanged, this, changed);
        // The end of the typing may put the held value's text back without a change of value: the
        // same number typed again is then a change again.
        connect(edit, &QAbstractSpinBox::editingFinished, this, [this, edit] { lastText_[edit] = edit->text(); });
    };
    onText(spXposition, &TfrmPictureOverlay::spXpositionChange);
    onText(spYposition, &TfrmPictureOverlay::spYpositionChange);
    onText(spBlend, &TfrmPictureOverlay::spBlendChange);
    onText(spAngle, &TfrmPictureOverlay::spAngleChange);
    connect(btnaccept, &QPushButton::clicked, this,
            [this] { RunCommand(services_.desktop, this, [this] { btnacceptClick(); }); });

    // Comes last because a resize of the window leads to FormResize, which uses the label, the
    // edits and the picture area.
    SetUpWindow(*this, "frmPictureOverlay", tr("Picture overlay and rotation"), {688, 510});
}

TfrmPictureOverlay::~TfrmPictureOverlay()
{
    // The edits end their typing as the window goes; nothing of this window may handle that.
    for (SpinEdit* edit : {spXposition, spYposition, spBlend, spAngle}) {
        // The edits are children, deleted by the QWidget destructor after lastText_ and the other
        // members are gone, and the connected lambdas use those members. Both the spin box and its
        // inner line edit are senders, so both are disconnected.
        disconnect(edit, nullptr, this, nullptr);
        disconnect(edit->findChild<QLineEdit*>(), nullptr, this, nullptr);
    }
}

void TfrmPictureOverlay::BuildMenu()
{
    Desktop& desktop = services_.desktop;
    // The outer lambda borrows locals and is used only while the menu is built; the command it
    // stores copies this and the handler, so it stays valid after BuildMenu returns.
    const auto item = [&](QMenu* menu, const QString& caption, const char* name,
                          void (TfrmPictureOverlay::*handler)()) {
        return AddCommand(menu, caption, name, desktop, this, [this, handler] { (this->*handler)(); });
    };
    item(PopupMenu1, tr("Open main picture"), "menuOpenmainpicture", &TfrmPictureOverlay::menuOpenmainpictureClick);
    item(PopupMenu1, tr("Get pic from clip"), "Getpicfromclip1", &TfrmPictureOverlay::Getpicfromclip1Click);
    QMenu* OpenOVL1 = PopupMenu1->addMenu(tr("Open overlay pic"));
    OpenOVL1->setObjectName("OpenOVL1");
    item(OpenOVL1, tr("From File"), "FromFile1", &TfrmPictureOverlay::FromFile1Click);
    item(OpenOVL1, tr("From Clipboard"), "FromClipboard1", &TfrmPictureOverlay::FromClipboard1Click);
    item(PopupMenu1, tr("Ok Done"), "OkDone2", &TfrmPictureOverlay::OkDone2Click);
    PopupMenu1->addSeparator();
    item(PopupMenu1, tr("UNDO last"), "UNDOlast1", &TfrmPictureOverlay::UNDOlast1Click);
    item(PopupMenu1, tr("Save Overlay"), "menuSaveoverlay", &TfrmPictureOverlay::menuSaveoverlayClick);
    item(PopupMenu1, tr("Copy to Clipbrd"), "CopytoClipbrd1", &TfrmPictureOverlay::CopytoClipbrd1Click);
    PopupMenu1->addSeparator();
    AddCommand(PopupMenu1, tr("Screen shot"), "Screenshot1", desktop, this);  // no behaviour: shown disabled
    // The check mark only gates "Set transparent color".
    Allowtransparentmenu = AddCommand(PopupMenu1, tr("Allow transparency"), "Allowtransparentmenu", desktop, this, [] {});
    Allowtransparentmenu->setCheckable(true);
    item(PopupMenu1, tr("Set transparent color"), "Settransparentcolormenu", &TfrmPictureOverlay::SettransparentcolormenuClick);
    PopupMenu1->addSeparator();
    item(PopupMenu1, tr("Editor"), "showEditormenu", &TfrmPictureOverlay::showEditormenuClick);
}

// ---- Entry operations ----

void TfrmPictureOverlay::menuPictureOverlayClick()
{
    // Shown first, so that SetMainPicture can measure the real frame when it works out the
    // window's width.
    show();
    raise();
    activateWindow();
    SetMainPicture(services_.board.PuzzlePicture);
}

void TfrmPictureOverlay::PictureRotation1Click()
{
    // Cancelling the colour choice leaves base, overlay and window as they were.
    if (!services_.colorDialog.Execute(this))
        return;
    const Picture& original = services_.board.OriginalPicture;
    Picture canvas = PictureRotationCanvas(original.Width(), original.Height(), PixelOfColor(services_.colorDialog.Color));
    OverlayPicture = original;
    // The base must be in place before StartOverlay, which takes the position limits from the
    // window's size and draws onto this base at once.
    SetMainPicture(canvas);
    StartOverlay();
    show();
    raise();
    activateWindow();
}

void TfrmPictureOverlay::SetMainPicture(const Picture& picture)
{
    OverlayBasePicture = picture;
    // This also cancels a waiting redraw, which would otherwise replace the new picture with a
    // result requested for the old one.
    ShowPicture(OverlayBasePicture);
    // The window takes the picture's size: 8 pixels wider, the bar above it. A size still waiting
    // for the window's first frame would undo this one.
    const QObjectList children = this->children();
    // The loop runs over a copy of the child list, because deleting a child removes it from the
    // window's own list.
    for (QObject* child : children)
        if (auto* pending = dynamic_cast<OuterSizeOnceFramed*>(child))
            delete pending;
    // The 8 extra pixels count for the outer width, while the size asked for is that of the
    // inside. A 640x480 picture in a frame 16 pixels wide in all gives 640 + 8 - 16 = 632 by 480 +
    // 38 = 518.
    const int frameWidth = frameGeometry().width() - geometry().width();
    ResizeWithinScreen(*this, {std::max(1, picture.Width() + 8 - frameWidth), picture.Height() + Panel1->height()});
    // Called directly because Qt sends no resize event when the size stays the same, and holds it
    // back while the window is hidden.
    FormResize();
}

void TfrmPictureOverlay::StartOverlay()
{
    // With placing_ off, the handlers return at once, so the resets below neither move the overlay
    // nor request drawings with half-set values.
    placing_ = false;
    // Drops a redraw left from the previous overlay. Its timer may still be running, but
    // FlushRedraw does nothing when no redraw waits.
    redrawWaiting_ = false;
    btnaccept->setEnabled(true);
    for (SpinEdit* edit : {spXposition, spYposition, spBlend, spAngle})
        edit->setValue(0);
    OverlayOffset = {0, 0};
    // The limits let the overlay's centre reach about the window's edges: a frame 688 wide and 510
    // high gives X from -344 to 344 and Y from -236 to 236.
    const int halfWidth = frameGeometry().width() / 2;
    const int halfHeight = (frameGeometry().height() - Panel1->height()) / 2;
    spXposition->setRange(-halfWidth, halfWidth);
    spYposition->setRange(-halfHeight, halfHeight);
    for (SpinEdit* edit : {spXposition, spYposition, spBlend, spAngle})
        edit->setValue(0);
    placing_ = true;
    // With the edits at 0 this requests a centred, unturned placement; the flush draws it now
    // instead of leaving it to the timer.
    spAngleChange();
    FlushRedraw();
}

bool TfrmPictureOverlay::FlushRedraw()
{
    if (!redrawWaiting_)
        return false;
    // Cleared before drawing, and the timer stopped, so that a flush made directly by another
    // method is not followed by a second, identical drawing.
    redrawWaiting_ = false;
    redrawTimer_->stop();
    RedrawOverlay(OverlayBasePicture, OverlayPicture, pending_, redrawBuffer_);
    ++redrawsDone_;
    // Swapping avoids copying the whole picture. The picture area is not told of it, so the two
    // calls below make it take up a changed size and repaint.
    std::swap(redrawBuffer_, mainpicture->PictureToChange());
    mainpicture->updateGeometry();
    mainpicture->update();
    return true;
}

void TfrmPictureOverlay::RequestRedraw(int angle, int blend, std::uint32_t keyColor)
{
    // Overwrites settings still waiting, so intermediate values are never drawn.
    // TransparentColorSet is captured here, which means a later change to it shows only with the
    // next request.
    pending_ = {OverlayOffset.x(), OverlayOffset.y(), blend, angle, TransparentColorSet, keyColor};
    redrawWaiting_ = true;
    // A running timer is left alone: it will pick up the new settings when it fires.
    if (!redrawTimer_->isActive())
        redrawTimer_->start();
}

void TfrmPictureOverlay::ShowPicture(const Picture& picture)
{
    redrawWaiting_ = false;
    redrawTimer_->stop();
    mainpicture->SetPicture(picture);
}

// ---- Setting controls ----

std::optional<int> TfrmPictureOverlay::TypedNumber(const SpinEdit* edit)
{
    // The text is read instead of value(), because the spin box can hold an older or bounded value
    // while a number beyond its range is being typed. An empty text or a lone "-" on the way to
    // "-45" gives nothing, and the handlers then wait for more typing.
    bool ok = false;
    const int number = edit->text().trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

// Position changes and StartOverlay also come through here to request their redraw, since it
// gathers the current angle, blend and offset.
void TfrmPictureOverlay::spAngleChange()
{
    if (!placing_)
        return;
    const std::optional<int> angle = TypedNumber(spAngle);
    if (!angle)
        return;
    if (*angle > 180 || *angle < -180) {
        // When this alters the held value, the change comes back through this same handler with 0
        // and requests the redraw, so the outer call just returns.
        spAngle->setValue(0);
        return;
    }
    RequestRedraw(*angle, spBlend->value(), PixelOfColor(messageEditor_.EditorColor()));
}

void TfrmPictureOverlay::spBlendChange()
{
    if (!placing_)
        return;
    const std::optional<int> blend = TypedNumber(spBlend);
    if (!blend)
        return;
    // Three digits allow numbers up to 999, so 101 is caught here and put back to 0.
    if (*blend > 100 || *blend < 0) {  // below 0 only by pasting
        spBlend->setValue(0);
        return;
    }
    RequestRedraw(spAngle->value(), *blend, PixelOfColor(services_.colorDialog.Color));
}

void TfrmPictureOverlay::PositionChange(SpinEdit* edit, bool horizontal)
{
    if (!placing_)
        return;
    const std::optional<int> position = TypedNumber(edit);
    if (!position)
        return;
    // Both limits are checked before OverlayOffset is touched, so a refused number never moves the
    // overlay by itself.
    if (*position > edit->maximum()) {
        // The message, and nothing else changes: the edit keeps the position it holds (its
        // BeyondBounds), and the typed number stands until the typing ends.
        services_.desktop.ShowMessage(this, tr("Can not be >%1").arg(edit->maximum()));
        return;
    }
    if (*position < edit->minimum()) {
        services_.desktop.ShowMessage(this, tr("Can not be <%1").arg(edit->minimum()));
        // If the edit held -40 when "-400" was refused, this change to 0 runs the handler again,
        // which moves the offset to 0 and requests a redraw.
        edit->setValue(0);
        lastText_[edit] = edit->text();  // also when the edit held 0 already and so reported nothing
        return;
    }
    (horizontal ? OverlayOffset.rx() : OverlayOffset.ry()) = *position;
    spAngleChange();
}

void TfrmPictureOverlay::spXpositionChange()
{
    PositionChange(spXposition, true);
}

void TfrmPictureOverlay::spYpositionChange()
{
    PositionChange(spYposition, false);
}

// ---- Commands ----

void TfrmPictureOverlay::btnacceptClick()
{
    FlushRedraw();  // the picture shown follows the latest values
    // Without a placement in progress the picture shown is already the base, so accepting again
    // changes nothing. "Ok Done" and "Copy to Clipbrd" rely on this and call it unconditionally.
    OverlayBasePicture = mainpicture->ShownPicture();
    // Must come before the edits are reset; otherwise each 0 would count as a new setting and draw
    // the overlay again over the base that already contains it.
    placing_ = false;
    for (SpinEdit* edit : {spXposition, spYposition, spBlend, spAngle})
        edit->setValue(0);
}

void TfrmPictureOverlay::UNDOlast1Click()
{
    // The edits keep their numbers, but once placing_ is off changing them draws nothing until
    // another overlay is started.
    ShowPicture(OverlayBasePicture);
    placing_ = false;
}

void TfrmPictureOverlay::OkDone2Click()
{
    // A placement in progress has to become part of the base first, as the base is what is handed
    // over.
    btnacceptClick();
    services_.TakeFinishedPicture(OverlayBasePicture, BoardFit::AtLeastMinimum);
    close();
}

void TfrmPictureOverlay::menuOpenmainpictureClick()
{
    if (!services_.openPictureDialog.Execute(this))
        return;
    const std::optional<Picture> accepted = services_.Editor().EditPicture(PictureEditor::FromFile);
    if (accepted)
        SetMainPicture(*accepted);
}

void TfrmPictureOverlay::Getpicfromclip1Click()
{
    if (services_.desktop.ClipboardImage().isNull())
        return;
    // Kept as a reference because the working picture is read from the same editor after it has
    // closed.
    PictureEditor& editor = services_.Editor();
    editor.EditPicture(PictureEditor::FromClipboard);
    // Accepted or not, the base becomes what the editor holds when it closes.
    SetMainPicture(editor.WorkingPicture());
}

void TfrmPictureOverlay::FromFile1Click()
{
    if (!services_.openPictureDialog.Execute(this))
        return;
    std::optional<Picture> accepted = services_.Editor().EditPicture(PictureEditor::FromFile);
    // A cancelled edit leaves the former overlay and its placement untouched.
    if (!accepted)
        return;
    OverlayPicture = std::move(*accepted);
    StartOverlay();
}

void TfrmPictureOverlay::FromClipboard1Click()
{
    const QImage image = services_.desktop.ClipboardImage();
    if (image.isNull()) {
        services_.desktop.ShowMessage(this, tr("No image in the clipboard"));
        return;
    }
    // The clipboard picture is used directly, without passing through the picture editor as a file
    // does.
    OverlayPicture = PictureFromImage(image);
    StartOverlay();
}

void TfrmPictureOverlay::menuSaveoverlayClick()
{
    // The base: the picture as of the last "Next", without the placement in progress.
    SavePictureThroughDialog(services_.desktop, services_.savePictureDialog, this, OverlayBasePicture);
}

void TfrmPictureOverlay::CopytoClipbrd1Click()
{
    // Bakes in the placement, so the clipboard receives the overlay too, unlike "Save Overlay".
    btnacceptClick();
    services_.desktop.SetClipboardImage(ImageCopyOf(OverlayBasePicture));
    close();
}

void TfrmPictureOverlay::SettransparentcolormenuClick()
{
    if (!Allowtransparentmenu->isChecked())
        return;
    // Accepting turns keying on, cancelling turns it off and removes the check mark. Neither
    // redraws: the picture follows at the next change of a setting.
    if (services_.colorDialog.Execute(this)) {
        TransparentColorSet = true;
    } else {
        Allowtransparentmenu->setChecked(false);
        TransparentColorSet = false;
    }
}

void TfrmPictureOverlay::showEditormenuClick()
{
    messageEditor_.ShowModal();
}

void TfrmPictureOverlay::ShowSizes()
{
    const Picture& shown = mainpicture->ShownPicture();
    Label1->setText(tr("(Orig %1x%2) View(%3x%4 )")
                        .arg(shown.Width())
                        .arg(shown.Height())
                        .arg(mainpicture->width())
                        .arg(mainpicture->height()));
}

void TfrmPictureOverlay::FormResize()
{
    ShowSizes();
    // A resize puts the overlay back at the centre. While placing, suppose X holds 300 and the
    // area shrinks to 400 wide: the new range first pulls X to 200, then the reset takes it to 0.
    // Both run the handler, but only the last offset is drawn, because the redraws are coalesced.
    OverlayOffset = {0, 0};
    spXposition->setRange(-(mainpicture->width() / 2), mainpicture->width() / 2);
    spYposition->setRange(-(mainpicture->height() / 2), mainpicture->height() / 2);
    spXposition->setValue(0);
    spYposition->setValue(0);
}

// ---- Window events ----

void TfrmPictureOverlay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (layout())
        layout()->activate();  // the image control takes its new size before it is read
    FormResize();
}

void TfrmPictureOverlay::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored; the check mark and the limits then stay as they are.
    if (event->spontaneous())
        return;
    Allowtransparentmenu->setChecked(false);
    // The picture area has its size only now: a hidden window's controls are laid out as it shows.
    ShowSizes();
    // Every showing takes its position limits from the picture it shows, in the image control the
    // picture gives the window (the window 8 pixels wider than the picture, the control as high as
    // the picture), whatever size the window had while it was hidden.
    const Picture& shown = mainpicture->ShownPicture();
    // The same sum as in SetMainPicture: a picture 640 wide in a frame of 16 gives 632, so X runs
    // from -316 to 316.
    const int viewWidth = shown.Width() + 8 - (frameGeometry().width() - geometry().width());
    spXposition->setRange(-(viewWidth / 2), viewWidth / 2);
    spYposition->setRange(-(shown.Height() / 2), shown.Height() / 2);
}

void TfrmPictureOverlay::closeEvent(QCloseEvent* event)
{
    // Keying ends with the window, and showEvent clears the matching check mark at the next
    // showing. The pictures and placing_ are kept.
    TransparentColorSet = false;
    QWidget::closeEvent(event);
}
