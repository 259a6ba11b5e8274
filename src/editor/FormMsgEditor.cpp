/*
 * Lets a message be written as rich text and drawn as a picture for the board, a file or the
 * clipboard. In the text a picture is only a name; MessageEdit keeps the pixels under that name,
 * supplies them when the document asks, and drops them once neither the document nor its own copy
 * on the clipboard names them. The window's menu handlers act on that control and reach dialogs
 * and clipboard through the shared services. Shown modally, the window runs an event loop of its
 * own, which ends when the window is hidden.
 */
#include "FormMsgEditor.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include "MessageRendering.h"
#include "desktop/Command.h"
#include "picture/QtPicture.h"
#include "widgets/ModalShowing.h"
#include "widgets/WindowSetUp.h"

namespace {

// Marks what the message editor itself copied: its pictures are named in the text and held by the
// control, so the text is pasted as it is. The data lists the names of the pictures, one a line.
const char* const OwnCopyFormat = "application/x-jigsaw-message";

// The names of the pictures in the document, in its order.
QStringList PictureNamesIn(const QTextDocument& document)
{
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (QTextBlock::iterator part = block.begin(); !part.atEnd(); ++part) {
            const QTextCharFormat format = part.fragment().charFormat();
            // A picture used in several places may be listed more than once. The callers only look
            // names up or register them again, so duplicates do no harm.
            if (format.isImageFormat())
                names << format.toImageFormat().name();
        }
    return names;
}

QStringList PictureNamesOf(const QMimeData& ownCopy)
{
    // A copy without pictures carries empty data; skipping empty parts makes that an empty list
    // instead of one empty name.
    return QString::fromUtf8(ownCopy.data(OwnCopyFormat)).split('\n', Qt::SkipEmptyParts);
}

}  // namespace

QString MessageFontFamily()
{
    return QFontInfo(QFont("Arial Unicode MS")).family();
}

// ---- MessageEdit ----

MessageEdit::MessageEdit(QWidget* parent) : QTextEdit(parent)
{
    // When something else takes the clipboard's place, pictures that only the copy there still
    // named can go at once.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &MessageEdit::ForgetUnusedPictures);
}

void MessageEdit::InsertPicture(const QImage& picture)
{
    // The number never starts again, not even after ClearMessage, so a name still on the clipboard
    // cannot come to mean a newer picture. The first is "message-picture:1", the next
    // "message-picture:2".
    const QUrl name(QString("message-picture:%1").arg(nextPicture_++));
    pictures_.insert(name, picture);
    // Registered before the text names it, so that the layout finds the picture and its size as
    // soon as it is inserted.
    document()->addResource(QTextDocument::ImageResource, name, picture);
    QTextImageFormat format;
    format.setName(name.toString());
    textCursor().insertImage(format);
    ensureCursorVisible();
}

void MessageEdit::ClearMessage()
{
    // This empties the undo history as well, so afterwards only a copy on the clipboard can still
    // need the pictures.
    clear();
    ForgetUnusedPictures();
}

// With pictures 1, 2 and 3 held, 1 in the text and 3 in the copy on the clipboard, only 2 is
// dropped. A picture deleted from the text but still reachable by undo is not counted as used: the
// document's own resource serves it.
void MessageEdit::ForgetUnusedPictures()
{
    QStringList used = PictureNamesIn(*document());
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    if (clipboard && clipboard->hasFormat(OwnCopyFormat))
        used += PictureNamesOf(*clipboard);
    // erase() returns the entry after the removed one, so the loop steps on by itself only past
    // entries it keeps.
    for (auto held = pictures_.begin(); held != pictures_.end();)
        held = used.contains(held.key().toString()) ? std::next(held) : pictures_.erase(held);
}

// Asked when the document has no resource of its own under the name. Names not held here go on to
// Qt's own lookup.
QVariant MessageEdit::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::ImageResource) {
        const auto held = pictures_.constFind(name);
        if (held != pictures_.constEnd())
            return *held;
    }
    return QTextEdit::loadResource(type, name);
}

// QTextEdit alone refuses data that holds nothing but an image, and "Paste" would then do nothing.
bool MessageEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasImage() || QTextEdit::canInsertFromMimeData(source);
}

void MessageEdit::insertFromMimeData(const QMimeData* source)
{
    // Tested before hasImage(): a lone picture copied here carries image data too, and the other
    // branch would embed it again under a new name.
    if (source->hasFormat(OwnCopyFormat)) {
        // The document holds its pictures itself again, for its undo too.
        for (const QString& name : PictureNamesOf(*source))
            if (const auto held = pictures_.constFind(QUrl(name)); held != pictures_.constEnd())
                document()->addResource(QTextDocument::ImageResource, held.key(), *held);
    } else if (source->hasImage()) {
        const QImage picture = qvariant_cast<QImage>(source->imageData());
        // An image that cannot be converted falls through to the text paste below, so text offered
        // along with it still arrives.
        if (!picture.isNull()) {
            InsertPicture(picture);
            return;
        }
    }
    QTextEdit::insertFromMimeData(source);
}

// The private format carries names, not pixels: pasting relies on ForgetUnusedPictures keeping
// those pictures for as long as the copy is on the clipboard. Whoever calls this owns the returned
// object.
QMimeData* MessageEdit::createMimeDataFromSelection() const
{
    // Qt's own copy names its formats only once one of its texts has been read, so that a picture
    // added to it would not be offered to other programs before: every format is filled in here.
    const QTextDocumentFragment selection = textCursor().selection();
    auto* data = new QMimeData;
    data->setHtml(selection.toHtml());
    data->setText(selection.toPlainText());
    data->setData("text/markdown", selection.toMarkdown().toUtf8());
    QTextDocument copied;
    // The selection goes into a scratch document so that PictureNamesIn lists the names in it and
    // not those of the whole message.
    QTextCursor(&copied).insertFragment(selection);
    data->setData(OwnCopyFormat, PictureNamesIn(copied).join('\n').toUtf8());
    // A lone picture also goes as a picture, for other programs.
    const QTextCursor cursor = textCursor();
    // A picture takes up one character in the text, so only a selection of length 1 can be a lone
    // picture. For a selection from 4 to 5 the cursor is put at 5, where charFormat() describes
    // character 4.
    if (cursor.selectionEnd() - cursor.selectionStart() == 1) {
        QTextCursor after(document());
        after.setPosition(cursor.selectionEnd());
        const QTextCharFormat format = after.charFormat();  // that of the character before it
        if (format.isImageFormat()) {
            const QVariant picture = document()->resource(QTextDocument::ImageResource,
                                                          QUrl(format.toImageFormat().name()));
            if (picture.canConvert<QImage>())
                data->setImageData(picture);
        }
    }
    return data;
}

// ---- TfrmMsgEditor ----

TfrmMsgEditor::TfrmMsgEditor(BoardServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(services)
{
    QFont windowFont = font();
    windowFont.setPixelSize(11);
    setFont(windowFont);

    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName("MainMenu");

    RichEditMsg = new MessageEdit(this);
    RichEditMsg->setObjectName("RichEditMsg");
    RichEditMsg->setAccessibleName(tr("Message"));
    RichEditMsg->setFrameStyle(QFrame::NoFrame);
    RichEditMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEditMsg->setAutoFillBackground(true);
    QFont messageFont(MessageFontFamily());
    messageFont.setPixelSize(16);
    RichEditMsg->setFont(messageFont);
    QPalette palette = RichEditMsg->palette();
    palette.setColor(QPalette::Base, editorColor_);
    palette.setColor(QPalette::Text, Qt::black);
    RichEditMsg->setPalette(palette);

    StaticText1 = new QLabel(" ", this);
    StaticText1->setObjectName("StaticText1");
    StaticText1->setFixedHeight(17);
    StaticText1->setAutoFillBackground(true);
    StaticText1->setFocusPolicy(Qt::ClickFocus);
    QPalette strip = StaticText1->palette();
    strip.setColor(QPalette::Window, QColor(0, 255, 255));
    strip.setColor(QPalette::WindowText, Qt::black);
    StaticText1->setPalette(strip);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu);
    layout->addWidget(RichEditMsg, 1);
    layout->addWidget(StaticText1);

    BuildMenus();
    // Sizing comes last, because a resize reads MainMenu and StaticText1 through FormResize.
    SetUpWindow(*this, "frmMsgEditor", tr("Write a secret message to your friend"), {420, 206});
}

TfrmMsgEditor::~TfrmMsgEditor()
{
    if (modalLoop_)
        modalLoop_->quit();
}

void TfrmMsgEditor::BuildMenus()
{
    Desktop& desktop = services_.desktop;
    // Ties a menu entry to a member function of this window. The menu's type is left open because
    // entries go both into menus and straight into the menu bar, and the command is returned so
    // that a caller can adjust it.
    const auto item = [&](auto* menu, const QString& caption, const char* name, void (TfrmMsgEditor::*handler)()) {
        return AddCommand(menu, caption, name, desktop, this, [this, handler] { (this->*handler)(); });
    };
    QMenu* Edit1 = MainMenu->addMenu(tr("Edit"));
    Edit1->setObjectName("Edit1");
    item(Edit1, tr("Bold"), "Bold1", &TfrmMsgEditor::Bold1Click);
    item(Edit1, tr("Center Allign"), "Centerallign1", &TfrmMsgEditor::Centerallign1Click);
    item(Edit1, tr("Left Allign"), "LeftAllign1", &TfrmMsgEditor::LeftAllign1Click);
    item(Edit1, tr("Right Allign"), "RightAllign1", &TfrmMsgEditor::RightAllign1Click);
    item(Edit1, tr("Set Font"), "Font1", &TfrmMsgEditor::Font1Click);
    item(Edit1, tr("Set Back Color"), "SetBackColor1", &TfrmMsgEditor::SetBackColor1Click);
    item(Edit1, tr("Set Editor Color"), "SetEditorColor1", &TfrmMsgEditor::SetEditorColor1Click);
    item(Edit1, tr("Insert file Picture"), "InsertPicture1", &TfrmMsgEditor::InsertPicture1Click);
    item(Edit1, tr("Copy"), "Copy1", &TfrmMsgEditor::Copy1Click);
    item(Edit1, tr("Paste"), "Paste1", &TfrmMsgEditor::Paste1Click);
    item(MainMenu, tr("Clear"), "Clear1", &TfrmMsgEditor::Clear1Click);
    QMenu* File1 = MainMenu->addMenu(tr("File"));
    File1->setObjectName("File1");
    item(File1, tr("Show msg"), "Showmsg1", &TfrmMsgEditor::Showmsg1Click);
    item(File1, tr("Capture screen"), "Capturescreen1", &TfrmMsgEditor::Capturescreen1Click)->setEnabled(false);
    item(File1, tr("Save Image to File"), "SaveImageMenu", &TfrmMsgEditor::SaveImageMenuClick);
    item(File1, tr("Save Image to Clipboard"), "SaveImagetoClipboard1", &TfrmMsgEditor::SaveImagetoClipboard1Click);
    item(MainMenu, tr("E&xit"), "Exit1", &TfrmMsgEditor::Exit1Click);
}

void TfrmMsgEditor::ShowWindow()
{
    show();
    raise();
    activateWindow();
}

void TfrmMsgEditor::ShowModal()
{
    // A second call while the window is modal leaves the running loop in charge; replacing
    // modalLoop_ would cut the first caller off from its quit().
    if (modalLoop_)
        return;
    hide();  // kind and modality change only while the window is hidden
    const ModalShowing showing(*this);
    QEventLoop loop;
    modalLoop_ = &loop;
    ShowWindow();
    // If the window was hidden again while being shown, the quit() from hideEvent came before the
    // loop ran and had no effect; exec() would then wait with no window left to close.
    if (isVisible())
        loop.exec();
    // Cleared before hide(), so that hideEvent finds no loop to quit. The hide() is needed where
    // the loop ended without the window closing, as when the application exits, and it comes
    // before `showing` goes out of scope.
    modalLoop_ = nullptr;
    hide();
}

Picture TfrmMsgEditor::MessagePictureOn(const QColor& background) const
{
    return MessagePicture(*RichEditMsg->document(), RichEditMsg->width(), RichEditMsg->height(), background,
                          logicalDpiY());
}

void TfrmMsgEditor::Bold1Click()
{
    QTextCharFormat format;
    // Any weight above normal counts as bold, so a half-bold text turns normal at the first click.
    // The merged format sets the weight alone; face, size and colours stay.
    format.setFontWeight(RichEditMsg->currentCharFormat().fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
    RichEditMsg->mergeCurrentCharFormat(format);
}

void TfrmMsgEditor::Centerallign1Click()
{
    RichEditMsg->setAlignment(Qt::AlignHCenter);
}

void TfrmMsgEditor::LeftAllign1Click()
{
    RichEditMsg->setAlignment(Qt::AlignLeft);
}

void TfrmMsgEditor::RightAllign1Click()
{
    RichEditMsg->setAlignment(Qt::AlignRight);
}

void TfrmMsgEditor::Font1Click()
{
    // Every time on the same face and size, whatever the selection's font.
    const FontChoice preset{QFont(MessageFontFamily(), 12), QColor(Qt::black)};
    const std::optional<FontChoice> choice = services_.desktop.ChooseFont(this, preset);
    if (!choice)
        return;
    QTextCharFormat format;
    // Sets every property of the font, so an earlier bold or size in the selection gives way to
    // the dialog's choice, while a background colour stays.
    format.setFont(choice->font);
    format.setForeground(choice->color);
    RichEditMsg->mergeCurrentCharFormat(format);
}

void TfrmMsgEditor::SetBackColor1Click()
{
    if (!services_.colorDialog.Execute(this))
        return;
    QTextCharFormat format;
    format.setBackground(services_.colorDialog.Color);
    RichEditMsg->mergeCurrentCharFormat(format);
}

void TfrmMsgEditor::SetEditorColor1Click()
{
    if (!services_.colorDialog.Execute(this))
        return;
    // Kept as a member because the saved pictures are drawn on it, not only the control.
    // Characters with a background of their own from "Set Back Color" keep that.
    editorColor_ = services_.colorDialog.Color;
    QPalette palette = RichEditMsg->palette();
    palette.setColor(QPalette::Base, editorColor_);
    RichEditMsg->setPalette(palette);
}

void TfrmMsgEditor::InsertPicture1Click()
{
    if (!services_.openPictureDialog.Execute(this))
        return;
    const QString fileName = services_.openPictureDialog.FileName();
    QImageReader reader(fileName);
    // Must be set before read(): photographs that store their orientation beside the pixels are
    // then turned upright.
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        services_.desktop.ShowMessage(
            this, tr("The picture %1 cannot be read: %2.").arg(fileName, reader.errorString()));
        return;
    }
    const QImage asPicture = ImageCopyOf(PictureFromImage(picture));  // 32 bits per pixel
    services_.desktop.SetClipboardImage(asPicture);
    RichEditMsg->InsertPicture(asPicture);
}

void TfrmMsgEditor::Copy1Click()
{
    RichEditMsg->copy();
}

void TfrmMsgEditor::Paste1Click()
{
    RichEditMsg->paste();
}

void TfrmMsgEditor::Clear1Click()
{
    RichEditMsg->ClearMessage();
}

void TfrmMsgEditor::Showmsg1Click()
{
    StaticText1->setFocus();
    // Handed over before close(): in a modal showing, closing ends the loop, and the caller of
    // ShowModal goes on with the picture already delivered.
    services_.TakeFinishedPicture(MessagePictureOn(Qt::white), BoardFit::PictureSize);
    close();
}

void TfrmMsgEditor::Capturescreen1Click()
{
    StaticText1->setFocus();
}

void TfrmMsgEditor::SaveImageMenuClick()
{
    if (!services_.savePictureDialog.Execute(this))
        return;
    StaticText1->setFocus();
    // Drawn only after the dialog was accepted, so a cancel costs no drawing.
    const Picture picture = MessagePictureOn(editorColor_);
    SavePictureToFile(services_.desktop, this, picture, services_.savePictureDialog.FileName());
}

void TfrmMsgEditor::SaveImagetoClipboard1Click()
{
    StaticText1->setFocus();
    services_.desktop.SetClipboardImage(ImageCopyOf(MessagePictureOn(editorColor_)));
}

void TfrmMsgEditor::Exit1Click()
{
    close();
}

void TfrmMsgEditor::FormResize()
{
    // The menu bar is taken off but the strip itself is not: a window of 420 x 206 with a menu bar
    // 22 high shows "420x184", while the message control above the 17-pixel strip is 167 high.
    StaticText1->setText(tr("%1x%2").arg(width()).arg(height() - MainMenu->height()));
}

void TfrmMsgEditor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TfrmMsgEditor::closeEvent(QCloseEvent* event)
{
    StaticText1->setFocus();
    QWidget::closeEvent(event);
}

// Ends the wait in ShowModal, since closing hides the window. The hide() at the start of ShowModal
// does not reach the loop, as modalLoop_ is set only after it.
void TfrmMsgEditor::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (modalLoop_)
        modalLoop_->quit();
}
