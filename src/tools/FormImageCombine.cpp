/*
 * Fills the slots of an ImageCombine grid and hands on the mosaic composed from them. The slot
 * commands act on the current slot of GridCombinations: they change Combine and call ShowGrid so
 * that the view follows. The commands that give the mosaic away call GridHasChanged first, because
 * CombinedPicture returns what was last composed. A timer that runs only while the window is shown
 * keeps the size readout and the colour of the grid lines up to date.
 */
#include "FormImageCombine.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "CombineGridView.h"
#include "desktop/Command.h"
#include "picture/QtPicture.h"
#include "widgets/ColouredLabel.h"
#include "widgets/MenuButton.h"
#include "widgets/SpinEdit.h"
#include "widgets/WindowSetUp.h"

namespace {

const QColor Aqua{0, 255, 255};

// The edit limits the count to 1 up to CombineGrid::MaxCount, so the change handlers can pass its
// value on without a check.
SpinEdit* CountEdit(QWidget* parent, const char* name, int value, const QString& hint)
{
    auto* edit = new SpinEdit(parent, 1, CombineGrid::MaxCount, value, SpinEdit::Typing::Digits);
    edit->setObjectName(name);
    edit->setToolTip(hint);
    edit->setAccessibleName(hint);
    edit->setFixedWidth(52);
    return edit;
}

}  // namespace

TfrmImageCombine::TfrmImageCombine(BoardServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(services)
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setFixedHeight(34);

    // The second argument of tr is a note that tells translators what the letter stands for; it is
    // not displayed.
    Label1 = ColouredLabel(tr("R", "rows"), LabelYellow, Panel1);
    Label1->setObjectName("Label1");
    seRow = CountEdit(Panel1, "seRow", 1, tr("Number of rows"));
    Label2 = ColouredLabel(tr("C", "columns"), LabelYellow, Panel1);
    Label2->setObjectName("Label2");
    seColumn = CountEdit(Panel1, "seColumn", 2, tr("Number of columns"));

    // Must run before the menu button is made: PopupMenuFile has no value until BuildMenus sets
    // it.
    BuildMenus();

    Staticbtn = new MenuButton(tr(" Menu "), PopupMenuFile, Panel1);
    Staticbtn->setObjectName("Staticbtn");
    Staticbtn->setFrameStyle(QFrame::Box | QFrame::Plain);
    // A child widget does not fill its own background by default, so the aqua Window colour set
    // below needs this to show.
    Staticbtn->setAutoFillBackground(true);
    QPalette aqua = Staticbtn->palette();
    aqua.setColor(QPalette::Window, Aqua);
    aqua.setColor(QPalette::WindowText, Qt::black);
    Staticbtn->setPalette(aqua);
    QFont big = Staticbtn->font();
    big.setPixelSize(16);
    Staticbtn->setFont(big);

    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName("Edit1");
    Edit1->setAccessibleName(tr("Sizes"));
    Edit1->setReadOnly(true);
    Edit1->setFrame(false);
    QPalette yellow = Edit1->palette();
    yellow.setColor(QPalette::Base, LabelYellow);
    yellow.setColor(QPalette::Text, Qt::black);
    Edit1->setPalette(yellow);

    auto* bar = new QHBoxLayout(Panel1);
    bar->setContentsMargins(3, 2, 3, 2);
    bar->setSpacing(4);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, seRow, Label2, seColumn, Staticbtn})
        bar->addWidget(w);
    bar->addWidget(Edit1, 1);

    GridCombinations = new CombineGridView(Combine, this);
    GridCombinations->setObjectName("GridCombinations");
    GridCombinations->setAccessibleName(tr("Picture slots"));
    GridCombinations->viewport()->setAccessibleName(tr("Slots"));
    GridCombinations->setToolTip(tr("Right click for menu"));
    // Besides answering the view, this records the colour being drawn, which Timer1Timer compares
    // with the board's present one.
    GridCombinations->LineColor = [this] {
        shownLineColor_ = services_.GridLineColor();
        return shownLineColor_;
    };
    GridCombinations->OnMouseDown = [this](Qt::MouseButton button, int x, int y) { GridCombinationsMouseDown(button, x, y); };
    GridCombinations->OnContextKey = [this](QPoint at) {
        PopupAt(PopupMenugrid, GridCombinations->viewport()->mapToGlobal(at));
    };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(GridCombinations, 1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &TfrmImageCombine::Timer1Timer);

    // popup returns at once, whereas exec would wait here for the choice.
    PopupAt = [](QMenu* menu, const QPoint& at) { menu->popup(at); };

    // Turns a handler into a slot that runs through RunCommand. The handler pointer is captured by
    // value because the slot outlives this call; the new count that valueChanged sends is dropped,
    // and the handlers read it from the edits.
    const auto guarded = [this](void (TfrmImageCombine::*handler)()) {
        return [this, handler] { RunCommand(services_.desktop, this, [&] { (this->*handler)(); }); };
    };
    // Connected only now, so giving the edits their first values, 1 row and 2 columns, called no
    // handler. Combine is not told of them here, so its own starting grid has to have the same
    // counts.
    connect(seRow, &QSpinBox::valueChanged, this, guarded(&TfrmImageCombine::seRowChange));
    connect(seColumn, &QSpinBox::valueChanged, this, guarded(&TfrmImageCombine::seColumnChange));

    MenuDimensionsClick();
    SetUpWindow(*this, "frmImageCombine", tr("Combining pictures"), {582, 464});
}

void TfrmImageCombine::BuildMenus()
{
    const auto entry = [this](QMenu* menu, const QString& caption, const char* name, void (TfrmImageCombine::*handler)()) {
        return AddCommand(menu, caption, name, services_.desktop, this, [this, handler] { (this->*handler)(); });
    };
    PopupMenuFile = new QMenu(this);
    PopupMenuFile->setObjectName("PopupMenuFile");
    menuOk = entry(PopupMenuFile, tr("Ok Done"), "menuOk", &TfrmImageCombine::menuOkClick);
    // Shares its handler with InsertPicture1 of the slot menu, so both put the file into the
    // current slot.
    menuOpenFile = entry(PopupMenuFile, tr("Insert Picture File"), "menuOpenFile", &TfrmImageCombine::InsertPicture1Click);
    menuRestGrid = entry(PopupMenuFile, tr("Clear Grid"), "menuRestGrid", &TfrmImageCombine::menuRestGridClick);
    GridColor1 = entry(PopupMenuFile, tr("Grid Color"), "GridColor1", &TfrmImageCombine::GridColor1Click);
    // An entry of the menu that was never offered: kept hidden and without behaviour.
    CropTool1 = AddCommand(PopupMenuFile, tr("Crop Tool"), "CropTool1", services_.desktop, this);
    CropTool1->setVisible(false);
    CopyGridtoClipboard =
        entry(PopupMenuFile, tr("Copy to Clipboard"), "CopyGridtoClipboard", &TfrmImageCombine::CopyGridtoClipboardClick);
    SaveEntireImage1 = entry(PopupMenuFile, tr("Save Entire Image"), "SaveEntireImage1", &TfrmImageCombine::SaveEntireImage1Click);

    PopupMenugrid = new QMenu(this);
    PopupMenugrid->setObjectName("PopupMenugrid");
    ClearBlock1 = entry(PopupMenugrid, tr("Clear Block"), "ClearBlock1", &TfrmImageCombine::ClearBlock1Click);
    InsertPicture1 = entry(PopupMenugrid, tr("Insert Picture File"), "InsertPicture1", &TfrmImageCombine::InsertPicture1Click);
    InsertfromClipboard1 =
        entry(PopupMenugrid, tr("Insert from Clipboard"), "InsertfromClipboard1", &TfrmImageCombine::InsertfromClipboard1Click);
    FillBlock1 = entry(PopupMenugrid, tr("Fill Block W Color"), "FillBlock1", &TfrmImageCombine::FillBlock1Click);
}

void TfrmImageCombine::ShowWindow()
{
    show();
    raise();
    activateWindow();
}

void TfrmImageCombine::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, for example when a minimized window is
    // restored. The user is then still at work, and the current slot must not jump back to the
    // first.
    if (event->spontaneous())
        return;
    // FormShow: the grid takes the focus with the first slot current.
    GridCombinations->setFocus();
    GridCombinations->SetCurrentCell(1, 1);
    MenuDimensionsClick();
    Timer1->start();
}

void TfrmImageCombine::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Minimizing also arrives as a spontaneous event; the timer and the decoded pictures are kept
    // then.
    if (event->spontaneous())
        return;
    Timer1->stop();
    // The decoded slot pictures are kept only while the window is shown.
    Combine.ReleasePictures();
}

void TfrmImageCombine::ShowGrid()
{
    GridCombinations->GridChanged();
}

// Composes the mosaic afresh from the slots. Despite the name, the slot commands do not call it
// after a change; they call ShowGrid. Any new command that reads CombinedPicture has to call this
// first.
void TfrmImageCombine::GridHasChanged()
{
    Combine.Compose();
}

void TfrmImageCombine::MenuDimensionsClick()
{
    const QString readout = QString::fromStdString(Combine.SizeReadout());
    // The timer comes here every 200 ms. Setting an unchanged text again would throw away the
    // user's selection and scroll position in the edit each time.
    if (Edit1->text() == readout)
        return;
    // The total leads and stays in sight however long the line: the line is read from its start,
    // and the whole of it is its tip.
    Edit1->setText(readout);
    Edit1->setCursorPosition(0);
    Edit1->setToolTip(readout);
}

// After a change of the line colour, the update leads to a repaint, and that stores the new colour
// in shownLineColor_ through LineColor. A later tick then finds no difference and asks for no
// further repaint.
void TfrmImageCombine::Timer1Timer()
{
    MenuDimensionsClick();
    // The lines are drawn in the board's grid-line colour: a change made there shows here too.
    if (services_.GridLineColor() != shownLineColor_)
        GridCombinations->viewport()->update();
}

void TfrmImageCombine::seRowChange()
{
    // Combine changes first, since the view takes its counts and sizes from it when ShowGrid runs.
    Combine.SetRows(seRow->value());
    ShowGrid();
}

void TfrmImageCombine::seColumnChange()
{
    Combine.SetColumns(seColumn->value());
    ShowGrid();
}

void TfrmImageCombine::GridCombinationsMouseDown(Qt::MouseButton button, int x, int y)
{
    // Headers count as cells with column or row 0. A press at (5, 5) lies inside both 15-pixel
    // headers, gives column 0 and row 0, and is ignored.
    int col = 0, row = 0;
    if (!GridCombinations->MouseToCell(x, y, col, row) || col < 1 || row < 1)
        return;
    // The slot becomes current before the menu opens, because the menu's commands act on the
    // current slot and not on the point clicked. A left press only selects.
    GridCombinations->SetCurrentCell(col, row);
    if (button == Qt::RightButton)
        PopupAt(PopupMenugrid, GridCombinations->viewport()->mapToGlobal(QPoint(x, y)));
}

void TfrmImageCombine::InsertPicture1Click()
{
    if (!services_.openPictureDialog.Execute(this))
        return;
    const std::string path = services_.openPictureDialog.FileName().toStdString();
    // The repaint comes after the command, so the slot shows its new file also when the mosaic
    // then turns out too large to compose.
    ShowGrid();
    // The result is the text of an error, empty when the insertion succeeded.
    const std::string error = Combine.InsertPictureFile(GridCombinations->Col(), GridCombinations->Row(), path);
    if (!error.empty())
        services_.desktop.ShowMessage(this, QString::fromStdString(error));
}

void TfrmImageCombine::InsertfromClipboard1Click()
{
    const QImage image = services_.desktop.ClipboardImage();
    if (image.isNull()) {
        services_.desktop.ShowMessage(this, tr("No image in clipboard"));
        return;
    }
    // Asked for ahead of the insertion for the same reason as in InsertPicture1Click.
    ShowGrid();
    Combine.InsertClipboardPicture(GridCombinations->Col(), GridCombinations->Row(), PictureFromImage(image));
}

void TfrmImageCombine::ClearBlock1Click()
{
    Combine.ClearBlock(GridCombinations->Col(), GridCombinations->Row());
    ShowGrid();
}

void TfrmImageCombine::FillBlock1Click()
{
    // The dialog object is shared with GridColor1Click, so its Color is taken only after the user
    // has accepted it here.
    if (!services_.colorDialog.Execute(this))
        return;
    Combine.FillBlock(GridCombinations->Col(), GridCombinations->Row(), PixelOfColor(services_.colorDialog.Color));
    ShowGrid();
}

void TfrmImageCombine::GridColor1Click()
{
    if (services_.colorDialog.Execute(this))
        GridCombinations->SetColor(services_.colorDialog.Color);
}

void TfrmImageCombine::menuRestGridClick()
{
    Combine.ClearGrid();
    // The edits follow the grid; their change handlers would only set the same counts again.
    const QSignalBlocker rows(seRow), columns(seColumn);
    // Both blockers last to the end of the function, so seRowChange and seColumnChange do not run
    // and the ShowGrid below has to refresh the view.
    seRow->setValue(Combine.Grid().Rows());
    seColumn->setValue(Combine.Grid().Columns());
    ShowGrid();
}

void TfrmImageCombine::menuOkClick()
{
    // If composing throws, the lines below are not reached: the board keeps its picture and the
    // window stays open with its slots.
    GridHasChanged();
    services_.TakeFinishedPicture(Combine.CombinedPicture(), BoardFit::AtLeastMinimum);
    hide();
}

void TfrmImageCombine::CopyGridtoClipboardClick()
{
    GridHasChanged();
    services_.desktop.SetClipboardImage(ImageCopyOf(Combine.CombinedPicture()));
}

void TfrmImageCombine::SaveEntireImage1Click()
{
    // The file is chosen before composing, so a cancelled dialog costs no work on the mosaic.
    if (!services_.savePictureDialog.Execute(this))
        return;
    GridHasChanged();
    SavePictureToFile(services_.desktop, this, Combine.CombinedPicture(), services_.savePictureDialog.FileName());
}
