#pragma once
// The board window: the tool bar with the division controls, the board grid, the status bar, the
// main menu and the two popup menus. It owns the board and the shared dialogs for the whole run.

#include <QMainWindow>
#include <QSpinBox>
#include <functional>
#include <memory>

#include "BoardModel.h"
#include "BoardServices.h"
#include "QtNumberWriter.h"
#include "desktop/Desktop.h"
#include "desktop/SharedDialogs.h"
#include "picture/Random.h"
#include "widgets/SpinEdit.h"

class GridPicture;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;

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

    RandomGenerator& Random() { return *random_; }
    // What the board lends to the other windows.
    BoardServices& Services();
    // The picture editor, through which pictures from files and the clipboard come in; set once
    // after it was created.
    void SetPictureEditor(PictureEditor* editor) { editor_ = editor; }
    // Binds the menu entry of that name to a command of another window; it runs guarded and is
    // enabled from then on.
    void BindCommand(const char* entryName, std::function<void()> handler);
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
    QMenu* RandomizeMenu;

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
    void mnuUseCurrentPicClick();
    void menuSaveBlockClick();
    void SavePicBlocktoClip1Click();
    void menuInsertBlockClick();
    void InsertPicBlockFromClipClick();
    void FillBlock1Click();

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
    void TakeAcceptedPicture(Picture picture);
    void FitWindowToPicture(BoardFit fit);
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
    class BoardServicesOfMain;
    std::unique_ptr<BoardServicesOfMain> services_;
    PictureEditor* editor_ = nullptr;
    QString commandLineArgument_;
    bool shownBefore_ = false;
    QtNumberWriter numberWriter_;
    bool dragging_ = false;
    QImage puzzleView_;
    QImage scratchView_;
};
