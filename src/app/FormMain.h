#pragma once
// The board window: the tool bar with the division controls, the board grid, the status bar, the
// main menu and the two popup menus. It owns the board and the shared dialogs for the whole run.

#include <QMainWindow>
#include <QSpinBox>
#include <memory>

#include "BoardModel.h"
#include "BoardServices.h"
#include "QtNumberWriter.h"
#include "desktop/Desktop.h"
#include "desktop/SharedDialogs.h"
#include "picture/Random.h"

class GridPicture;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;
class TfrmBuffer;
class Tfrmcanvascenter;
class Tfrmremoveblock;
class TfrmOriginalimgpreview;
class TfrmpicturePreview;
class Tfrmsolution;

// A spin edit. Its value is kept within its bounds; TypedValue reads the text as it stands, as a
// whole number (outside the bounds too), or the minimum when the text is not a whole number.
class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;
    int TypedValue() const;
    // When false, no key may enter text: the value changes only by the buttons and the arrow keys.
    void SetTypingAllowed(bool allowed) { typingAllowed_ = allowed; }

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool typingAllowed_ = true;
};

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(Desktop& desktop, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The board and its rendering settings.
    BoardModel Board;
    QColor GridLineColor{128, 128, 128};
    int NumberMode = NoNumbers;
    bool NumberBackgroundClear = true;
    int PickedCol = 0;
    int PickedRow = 0;
    bool SuppressDivision = false;

    RandomGenerator& Random() { return *random_; }
    // What the board lends to the other windows.
    BoardServices& Services() { return services_; }
    // The windows this one starts; set once after they were created.
    void SetPicturePreview(TfrmpicturePreview* window) { frmpicturePreview = window; }
    void SetOriginalPicturePreview(TfrmOriginalimgpreview* window) { frmOriginalimgpreview = window; }
    void SetBuffer(TfrmBuffer* window) { frmBuffer = window; }
    void SetSolution(Tfrmsolution* window) { frmsolution = window; }
    void SetCanvasCenter(Tfrmcanvascenter* window) { frmcanvascenter = window; }
    void SetRemoveBlock(Tfrmremoveblock* window) { frmremoveblock = window; }
    // The program's first command-line argument, offered on the first showing.
    void SetCommandLineArgument(const QString& argument) { commandLineArgument_ = argument; }
    ColorDialog& SharedColorDialog() { return colorDialog_; }
    FontDialog& SharedFontDialog() { return fontDialog_; }
    NumberWriter& Numbers() { return numberWriter_; }

    // The board's two entry operations for a new picture in Board.PuzzlePicture.
    void SetNewPicture();
    void ResetBlockMap();
    // Turns one block further and repaints its cell.
    void RotateCell(int column, int row, int angle);
    void RandomizePictureGrid(int mode);

    // Controls (named as the rest of the program refers to them).
    QFrame* Panel1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    SpinEdit* seRow;
    SpinEdit* seColumn;
    QCheckBox* cbshowgridlines;
    SpinEdit* speRectW;
    SpinEdit* speRectH;
    QToolButton* spbuttonGO;
    QCheckBox* cbsquares;
    GridPicture* gridPicture;
    QLabel* StatusPanels[5];
    QTimer* Timermemory;
    QMenu* PopupMenuRot;
    QMenu* PopupMenuTray;
    std::unique_ptr<TrayIcon> gbTrayIcon1;
    TfrmpicturePreview* frmpicturePreview = nullptr;
    TfrmOriginalimgpreview* frmOriginalimgpreview = nullptr;
    TfrmBuffer* frmBuffer = nullptr;
    Tfrmsolution* frmsolution = nullptr;
    Tfrmcanvascenter* frmcanvascenter = nullptr;
    Tfrmremoveblock* frmremoveblock = nullptr;

    // Menu entries that handlers and tests reach.
    QAction* GridHinting;
    QAction* menurot90;
    QAction* menurot180;
    QAction* menurot270;
    QAction* menuSaveBlock;
    QAction* SavePicBlocktoClip1;
    QAction* menuInsertBlock;
    QAction* InsertPicBlockFromClip;
    QAction* FillBlock1;

    // Handlers.
    void FormCreate();
    void TimermemoryTimer();
    void Exit1Click();
    void Exit2Click();
    void seRowChange();
    void seColumnChange();
    void cbsquaresClick();
    void spbuttonGOClick();
    void cbshowgridlinesClick();
    void GridLineColorMenuClick();
    void BackgroundcolormenuClick();
    void mnuIncludeNumsClick();
    void mnudntshowClick();
    void mnusequentialClick();
    void mnushwsctualClick();
    void mnuNumFontClick();
    void mnuNumBkGrndClick();
    void GridHintingClick();
    void GridPictureDrawCell(QPainter& painter, int column, int row, const QRect& rect);
    void GridPictureMouseDown(Qt::MouseButton button, int x, int y);
    void GridPictureMouseUp(Qt::MouseButton button, int x, int y);
    void GridPictureMouseMove(int x, int y);
    void menurot90Click();
    void menurot180Click();
    void menurot270Click();
    void menuNorotationClick();
    void menuWRotationClick();
    void RestgridmenuClick();
    void RotateColUpMenuClick();
    void RotateColDnmenuClick();
    void RotateRowRtmenuClick();
    void RotateRowLtmenuClick();
    void RotateLeft1Click();
    void RotateRight1Click();
    void Rotate1801Click();
    void FormShow();
    void menuOpenPictureClick();
    void BlankPicturemenuClick();
    void NoGridSaveClick();
    void WithGridsaveClick();
    void LoadImageclipClick();
    void CopyNogridLinesClick();
    void CopyWithGridClick();
    void mnuBlankgridClick();
    void mnuEditImageClick();
    void ScreetshotmenuClick();
    void CaptureScreen1Click();
    void MenuCenterinCanvasClick();
    void Removepicblock1Click();
    void mnushowslnClick();
    void mnuUseCurrentPicClick();
    void menuSaveBlockClick();
    void SavePicBlocktoClip1Click();
    void menuInsertBlockClick();
    void InsertPicBlockFromClipClick();
    void FillBlock1Click();
    void mnucopytoBufClick();
    void mnushowbufferClick();
    void PicpreviewmenuClick();

    // Where the cell popup opens; the window tests replace it so that no menu runs modally.
    std::function<void(QMenu*, const QPoint&)> PopupAt;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildToolBar();
    void BuildStatusBar();
    void BuildMenus();
    DivisionSettings Division() const;
    void ApplyBoardToGrid();
    void ShowDivision();
    void TurnWholePicture(int angle);
    void TakeAcceptedPicture();
    void SaveComposed(bool withLines);
    void CopyComposed(bool withLines);
    Picture Composed(bool withLines);
    // The popup's target: the cell under the last press, when that press was on a cell.
    bool HasPickedCell() const { return Board.IsCell(PickedCol, PickedRow); }
    void InsertPickedBlock(const Picture& picture);
    const QImage& PictureView(const Picture& picture);

    Desktop& desktop_;
    std::unique_ptr<RandomGenerator> random_;
    ColorDialog colorDialog_;
    FontDialog fontDialog_;
    OpenPictureDialog openPictureDialog_;
    SavePictureDialog savePictureDialog_;
    BoardServices services_;
    QString commandLineArgument_;
    bool shownBefore_ = false;
    QtNumberWriter numberWriter_;
    bool dragging_ = false;
    QImage puzzleView_;
    QImage scratchView_;
};
