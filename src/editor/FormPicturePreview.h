#pragma once
// The picture editor: the gate through which pictures from files, the clipboard and the screen reach
// the board. It shows the picture at full size, crops it by a dragged rectangle, saves or copies it,
// and hands it to the board on "OK" or a confirmed crop. It is left only through its menu.

#include <QDialog>
#include <memory>

#include "PictureCrop.h"
#include "PictureHistory.h"
#include "app/BoardServices.h"

class PictureScrollBox;
class QAction;
class QEventLoop;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QSpinBox;

class TfrmpicturePreview : public QWidget, public PictureEditor {
    Q_OBJECT
public:
    explicit TfrmpicturePreview(BoardServices& services, QWidget* parent = nullptr);
    ~TfrmpicturePreview() override;

    // PictureEditor: how the board and the tools bring pictures in through this window.
    std::optional<Picture> EditPicture(Source source) override;
    bool EditBoardPicture(Source source) override;
    bool IsOnScreen() const override { return isVisible(); }
    bool InSession() const override { return modalLoop_ != nullptr; }
    Picture ReloadFromFile() override;
    void EditScreenCapture(const Picture& capture) override;
    Picture& WorkingPicture() override { return PreviewPicture; }

    // Puts a picture into the window without showing it: mode 0 reads the file named in the shared
    // open dialog, any other mode takes the clipboard. Throws PictureFileError for a file that cannot
    // be read.
    void FormStart(int mode);
    // The board's screen capture fills the window without FormStart.
    void TakeScreenCapture(const Picture& capture);
    // Shows the window modally until it is left through its menu.
    void ShowModal();
    bool IsShowingModally() const { return modalLoop_ != nullptr; }
    // Frees the displayed picture once the caller has taken the result.
    void ClearDisplayedPicture();

    Picture PreviewPicture;
    Picture DisplayedPicture;  // what Image1 shows
    int PicWidth = 0;
    int PicHeight = 0;
    QString SizeText;
    bool PreviewAccepted = false;
    QPoint SelectionAnchor{-1, -1};
    QPoint CurrentPoint;
    SelectionRectangle SelectionRect;
    bool Dragging = false;
    bool FirstMove = false;
    // Zooms, resizes and text stamps, to be undone and redone while the window is open.
    PictureHistory History;

    // The text tool: TextBackColor -1 draws the text on a transparent background.
    int TextBackColor = -1;
    Picture TextBitmap;  // what the text box shows: the text blended with the picture beneath it
    QPoint BoxPosition;  // the text box's top-left corner, in visible coordinates

    PictureScrollBox* scbox;
    QWidget* Panel1;  // custom pixel size
    QLineEdit* EditW;
    QLineEdit* EditH;
    QPushButton* Buttonk;
    QPushButton* ButtonCancel;
    QWidget* Panel2;  // blend
    QSpinBox* spinedit1;
    QPushButton* btnok2;
    QLineEdit* Edit1;
    QMenu* PopupMenu1;
    QAction* mnuEnableCropaction;
    QAction* mnuEnableWrite;
    QAction* mnuTransbackground;
    QAction* mnuUndo;
    QAction* mnuRedo;
    std::unique_ptr<TrayIcon> gbTrayIcon1;

    // Handlers.
    void Image1MouseDown(Qt::MouseButton button, int x, int y);
    void Image1MouseMove(int x, int y);
    void Image1MouseUp(Qt::MouseButton button, int x, int y);
    void OK1Click();
    void Exit1Click();
    void mnuEnableCropactionClick();
    void mnusaveentiretofileClick();
    void mnuCroptofile1Click();
    void mnuAlltoClipboard1Click();
    void mnuCropcopy2clipbrdClick();
    void mnuOpenClick();
    void mnuRepeatClick();
    void Capturescreen1Click();
    void ZoomMenuClick(int percentage);
    void Custom1Click();
    void CustomSizemenuClick();
    void ButtonkClick();
    void ButtonCancelClick();
    void mnuEnableWriteClick();
    void mnuFontClick();
    void mnuBackgroundClick();
    void mnuTransbackgroundClick();
    void mnuBlendtextClick();
    void btnok2Click();
    void UndoClick();
    void RedoClick();
    // A picture file dropped on the window opens as "Open" would open it.
    void OpenDroppedFile(const QString& name);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildMenus(QMenuBar* bar);
    void FormClose();
    void FormResize();
    void ShowPicture(Picture picture);
    void CloseFromMenu();
    // "OK" and a confirmed crop: the picture goes to the board (see forBoard_) and the window closes.
    // A declined or refused hand-over leaves the picture and the window as they were.
    void Accept(Picture& picture);
    void SaveToFile(const Picture& picture);
    Picture SelectedArea() const;
    bool RequireSelection();
    QWidget* BuildCustomSizePanel();
    QWidget* BuildBlendPanel();
    void ShowZoomResult(Picture result);
    void ShowSizeCaption(const Picture& picture);
    void ShowHistoryStep(Picture picture);
    void HideCustomSizePanel();
    void image2Paint(QPainter& painter);
    QRect TextBox() const;  // visible coordinates; empty when there is no box
    bool MakeTextBitmap();
    bool eventFilter(QObject* watched, QEvent* event) override;

    BoardServices& services_;
    QEventLoop* modalLoop_ = nullptr;
    bool closingFromMenu_ = false;
    // In a session of EditBoardPicture: the accepted picture moves to the board as its new picture.
    bool forBoard_ = false;
    bool selectionShown_ = false;
};
