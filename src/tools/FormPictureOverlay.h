#pragma once
// The "Picture overlay and rotation" window: a second picture, the overlay, laid over a base
// picture, moved with X and Y, turned counter-clockwise by Angle about its centre, mixed with the
// base by Blend and keyed on one colour. "Next" bakes the overlay into the base, "UNDO last" drops
// the placement in progress, "Ok Done" hands the base to the board. The board opens it on its
// picture ("Picture Overlay") and on a square canvas holding its original picture ("Picture
// Rotation"), so that the whole picture can be turned by any angle.
//
// Every change of X, Y, Blend or Angle while an overlay is being placed redraws the whole result.
// Changes are coalesced: at most one redraw waits, and it draws with the latest values.

#include <QHash>
#include <QPoint>
#include <optional>
#include <QWidget>

#include "PictureOverlay.h"
#include "app/BoardServices.h"

class MenuButton;
class PictureArea;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class SpinEdit;
class TfrmMsgEditor;

class TfrmPictureOverlay : public QWidget {
    Q_OBJECT
public:
    TfrmPictureOverlay(BoardServices& services, TfrmMsgEditor& messageEditor, QWidget* parent = nullptr);
    ~TfrmPictureOverlay() override;

    // The board's "Picture Overlay": shows the window on the board's picture.
    void menuPictureOverlayClick();
    // The board's "Picture Rotation": asks for a colour and opens the window with the board's
    // original picture at the centre of a square canvas of that colour.
    void PictureRotation1Click();

    // The base becomes this picture and the window takes its size; the state is kept.
    void SetMainPicture(const Picture& picture);
    // Starts placing OverlayPicture at the centre of the base.
    void StartOverlay();

    bool IsPlacing() const { return placing_; }
    // Draws a waiting redraw now; false when none was waiting.
    bool FlushRedraw();
    // How many redraws were drawn since the window was made.
    int RedrawsDone() const { return redrawsDone_; }

    Picture OverlayBasePicture;
    Picture OverlayPicture;
    // The result of the last redraw is the picture mainpicture shows.
    QPoint OverlayOffset;
    bool TransparentColorSet = false;

    // Controls.
    QFrame* Panel1;
    MenuButton* Staticbtn;
    QPushButton* btnaccept;
    SpinEdit* spXposition;
    SpinEdit* spYposition;
    SpinEdit* spBlend;
    SpinEdit* spAngle;
    QLabel* Label1;
    QFrame* Panel2;
    PictureArea* mainpicture;
    QMenu* PopupMenu1;
    QAction* Allowtransparentmenu;

    // Handlers.
    void spAngleChange();
    void spBlendChange();
    void spXpositionChange();
    void spYpositionChange();
    void btnacceptClick();
    void UNDOlast1Click();
    void OkDone2Click();
    void menuOpenmainpictureClick();
    void Getpicfromclip1Click();
    void FromFile1Click();
    void FromClipboard1Click();
    void menuSaveoverlayClick();
    void CopytoClipbrd1Click();
    void SettransparentcolormenuClick();
    void showEditormenuClick();
    void FormResize();
    // "(Orig WxH) View(WxH )": the picture's size and the picture area's, as they are now.
    void ShowSizes();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    // The typed whole number of a control; nothing when its text is not one.
    static std::optional<int> TypedNumber(const SpinEdit* edit);
    void PositionChange(SpinEdit* edit, bool horizontal);
    void RequestRedraw(int angle, int blend, std::uint32_t keyColor);
    void ShowPicture(const Picture& picture);

    BoardServices& services_;
    TfrmMsgEditor& messageEditor_;
    bool placing_ = false;
    OverlaySettings pending_;
    bool redrawWaiting_ = false;
    int redrawsDone_ = 0;
    QHash<const SpinEdit*, QString> lastText_;  // the text each setting control was last handled with
    QTimer* redrawTimer_;
    Picture redrawBuffer_;  // the memory the next redraw draws into (the picture shown before)
};
