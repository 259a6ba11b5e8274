#pragma once
// The message editor "Write a secret message to your friend": a formatted message with fonts,
// colours, alignment and pictures that becomes a picture. "Show msg" makes it the board's picture
// (on white); the message can also be saved or copied as a picture on the editor's own colour.
// Closing only hides the window; the message stays for the next opening.

#include <QHash>
#include <QImage>
#include <QTextEdit>
#include <QUrl>
#include <QWidget>

#include "app/BoardServices.h"

class QEventLoop;
class QLabel;
class QMenu;
class QMenuBar;

// The rich-text control of the message. It holds the pictures that the message or the clipboard
// still names, so that what was copied from the message brings its pictures back also after
// "Clear", and lets go of the others; a picture pasted from elsewhere is embedded in the message
// instead of being dropped.
class MessageEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit MessageEdit(QWidget* parent = nullptr);

    // Embeds the picture in the message at the caret.
    void InsertPicture(const QImage& picture);
    // Empties the message and lets go of the pictures that only it used.
    void ClearMessage();
    // The pictures the control holds, by their names in the document.
    int HeldPictureCount() const { return int(pictures_.size()); }

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    // Keeps the pictures that the message or the program's own copy on the clipboard names.
    void ForgetUnusedPictures();

    QHash<QUrl, QImage> pictures_;
    int nextPicture_ = 1;
};

class TfrmMsgEditor : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMsgEditor(BoardServices& services, QWidget* parent = nullptr);
    ~TfrmMsgEditor() override;

    // The board's "Text msg encryption": shows the window without modality.
    void ShowWindow();
    // The overlay window's "Editor": shows the window modally until it is closed.
    void ShowModal();
    bool IsShowingModally() const { return modalLoop_ != nullptr; }

    // The colour behind the message (white at start); the overlay window keys on it.
    QColor EditorColor() const { return editorColor_; }
    // The message as a picture of the control's size on the given colour, at the window's pixels
    // per inch: what "Show msg" (on white) and the two saves (on the editor's colour) make.
    Picture MessagePictureOn(const QColor& background) const;

    // Controls.
    QMenuBar* MainMenu;
    MessageEdit* RichEditMsg;
    QLabel* StaticText1;

    // Handlers.
    void Bold1Click();
    void Centerallign1Click();
    void LeftAllign1Click();
    void RightAllign1Click();
    void Font1Click();
    void SetBackColor1Click();
    void SetEditorColor1Click();
    void InsertPicture1Click();
    void Copy1Click();
    void Paste1Click();
    void Clear1Click();
    void Showmsg1Click();
    void Capturescreen1Click();
    void SaveImageMenuClick();
    void SaveImagetoClipboard1Click();
    void Exit1Click();
    void FormResize();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildMenus();

    BoardServices& services_;
    QColor editorColor_{255, 255, 255};
    QEventLoop* modalLoop_ = nullptr;
};

// The face "Set Font" opens on: "Arial Unicode MS" where it is installed, else the nearest face the
// system offers for it.
QString MessageFontFamily();
