#pragma once
// The "Combining pictures" window: a grid of slots, each filled with a picture file, a clipboard
// picture or a colour, composed into one mosaic in which every slot's picture is stretched to the
// slot's size. "Ok Done" makes the mosaic the board's picture; it can also go to the clipboard or a
// file. The grid keeps its contents between showings for the whole run, and the files made for
// clipboard pictures are deleted by "Clear Grid" and when the window goes at the program's end.

#include <QWidget>
#include <functional>

#include "ImageCombine.h"
#include "app/BoardServices.h"

class CombineGridView;
class MenuButton;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class SpinEdit;

class TfrmImageCombine : public QWidget {
    Q_OBJECT
public:
    explicit TfrmImageCombine(BoardServices& services, QWidget* parent = nullptr);

    // What the board's "Combine Pictures" entry does: shows the window without modality.
    void ShowWindow();

    // The slots, the temporary files and the mosaic as last composed.
    ImageCombine Combine;

    // Controls.
    QFrame* Panel1;
    QLabel* Label1;  // "R"
    SpinEdit* seRow;
    QLabel* Label2;  // "C"
    SpinEdit* seColumn;
    MenuButton* Staticbtn;
    QLineEdit* Edit1;
    CombineGridView* GridCombinations;
    QTimer* Timer1;

    // The file menu under " Menu ".
    QMenu* PopupMenuFile;
    QAction* menuOk;
    QAction* menuOpenFile;
    QAction* menuRestGrid;
    QAction* GridColor1;
    QAction* CropTool1;
    QAction* CopyGridtoClipboard;
    QAction* SaveEntireImage1;
    // The slot menu of a right click.
    QMenu* PopupMenugrid;
    QAction* ClearBlock1;
    QAction* InsertPicture1;
    QAction* InsertfromClipboard1;
    QAction* FillBlock1;

    // Where the slot menu opens; window tests replace it so that no menu runs modally.
    std::function<void(QMenu*, const QPoint&)> PopupAt;

    // Handlers.
    void GridHasChanged();
    void MenuDimensionsClick();
    void seRowChange();
    void seColumnChange();
    void GridCombinationsMouseDown(Qt::MouseButton button, int x, int y);
    void InsertPicture1Click();
    void InsertfromClipboard1Click();
    void ClearBlock1Click();
    void FillBlock1Click();
    void GridColor1Click();
    void menuRestGridClick();
    void Timer1Timer();
    void menuOkClick();
    void CopyGridtoClipboardClick();
    void SaveEntireImage1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildMenus();
    // The grid on screen follows a change of the slots.
    void ShowGrid();

    BoardServices& services_;
    QColor shownLineColor_;  // the board's grid-line colour as the grid last drew it
};
