#include "FormMain.h"
#include "desktop/WindowGeometry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "BlankGrid.h"
#include "BlockOperations.h"
#include "BoardRendering.h"
#include "FormSolution.h"
#include "GridPicture.h"
#include "desktop/Command.h"
#include "Solution.h"
#include "editor/FormPicturePreview.h"
#include "tools/FormCanvasCenter.h"
#include "tools/FormRemoveBlock.h"
#include "exchange/JpegCodec.h"
#include "exchange/PictureFileError.h"
#include "exchange/PictureFiles.h"
#include "picture/Primitives.h"
#include "picture/QtPicture.h"
#include "tools/FormBuffer.h"
#include "tools/FormPreview.h"

// ---- SpinEdit ----

int SpinEdit::TypedValue() const
{
    bool ok = false;
    const int typed = lineEdit()->text().trimmed().toInt(&ok);
    return ok ? typed : minimum();
}

QValidator::State SpinEdit::validate(QString& input, int& pos) const
{
    if (!typingAllowed_)
        return QSpinBox::validate(input, pos);
    const QString text = input.trimmed();
    if (text.isEmpty() || text == "-")
        return QValidator::Intermediate;
    bool ok = false;
    text.toInt(&ok);
    return ok ? QValidator::Acceptable : QValidator::Invalid;
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    const bool entersText = !event->text().isEmpty() && event->text().at(0).isPrint();
    if (!typingAllowed_ && (entersText || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)) {
        event->accept();  // seColumnKeyPress: typed characters are discarded
        return;
    }
    QSpinBox::keyPressEvent(event);
}

// ---- TfrmMain ----

namespace {

QLabel* YellowLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 0));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

SpinEdit* MakeSpinEdit(QWidget* parent, int minimum, int maximum, int value, int width, const QString& hint)
{
    auto* spin = new SpinEdit(parent);
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    spin->setToolTip(hint);
    spin->setMinimumWidth(width);
    spin->setKeyboardTracking(false);
    return spin;
}

}  // namespace

TfrmMain::TfrmMain(Desktop& desktop, QWidget* parent)
    : QMainWindow(parent),
      desktop_(desktop),
      random_(std::make_unique<RandomGenerator>(0)),
      colorDialog_(desktop),
      fontDialog_(desktop),
      openPictureDialog_(desktop),
      savePictureDialog_(desktop),
      services_{desktop,
                Board,
                openPictureDialog_,
                savePictureDialog_,
                colorDialog_,
                fontDialog_,
                [this] {
                    ResetBlockMap();
                    gridPicture->Invalidate();
                },
                [this] { menuOpenPictureClick(); }},
      numberWriter_(fontDialog_, colorDialog_, NumberBackgroundClear)
{
    setWindowTitle("Jigsaw puzzle game for memory exercise");
    setObjectName("frmMain");
    BuildToolBar();
    gridPicture = new GridPicture(this);
    gridPicture->setObjectName("GridPicture");
    gridPicture->setAccessibleName("Board");
    gridPicture->viewport()->setAccessibleName("Board cells");
    gridPicture->OnDrawCell = [this](QPainter& p, int c, int r, const QRect& rect) { GridPictureDrawCell(p, c, r, rect); };
    gridPicture->OnMouseDown = [this](Qt::MouseButton b, int x, int y) { GridPictureMouseDown(b, x, y); };
    gridPicture->OnMouseUp = [this](Qt::MouseButton b, int x, int y) { GridPictureMouseUp(b, x, y); };
    gridPicture->OnMouseMove = [this](int x, int y) { GridPictureMouseMove(x, y); };
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(gridPicture, 1);
    setCentralWidget(central);
    BuildStatusBar();
    BuildMenus();
    PopupAt = [](QMenu* menu, const QPoint& at) { menu->exec(at); };

    Timermemory = new QTimer(this);
    Timermemory->setInterval(5000);
    connect(Timermemory, &QTimer::timeout, this, &TfrmMain::TimermemoryTimer);
    Timermemory->start();

    resize(527, 438);
    CentreOnScreen(*this);

    FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::BuildToolBar()
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setMinimumHeight(31);
    auto* row = new QHBoxLayout(Panel1);
    row->setContentsMargins(3, 2, 3, 2);
    row->setSpacing(4);

    Label2 = YellowLabel("R", Panel1);
    seRow = MakeSpinEdit(Panel1, 1, 100, 4, 45, "Divide based on number of rows");
    seRow->setObjectName("seRow");
    seRow->SetTypingAllowed(false);
    Label3 = YellowLabel("C", Panel1);
    seColumn = MakeSpinEdit(Panel1, 1, 100, 3, 45, "Divide based on number of columns");
    seColumn->setObjectName("seColumn");
    seColumn->SetTypingAllowed(false);
    cbshowgridlines = new QCheckBox("Lines", Panel1);
    cbshowgridlines->setObjectName("cbshowgridlines");
    cbshowgridlines->setChecked(true);
    auto* Bevel1 = new QFrame(Panel1);
    Bevel1->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    Label1 = YellowLabel(" Rect \n Size ", Panel1);
    QFont small = Label1->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    Label1->setFont(small);
    speRectW = MakeSpinEdit(Panel1, 2, 1000, 20, 47, "Rectangle Width");
    speRectW->setObjectName("speRectW");
    speRectH = MakeSpinEdit(Panel1, 2, 1000, 20, 47, "Rectangle Height");
    speRectH->setObjectName("speRectH");
    spbuttonGO = new QToolButton(Panel1);
    spbuttonGO->setObjectName("spbuttonGO");
    spbuttonGO->setText("Divide");
    spbuttonGO->setAutoRaise(true);
    spbuttonGO->setMinimumWidth(41);
    spbuttonGO->setEnabled(false);
    cbsquares = new QCheckBox("Rectangle", Panel1);
    cbsquares->setObjectName("cbsquares");
    cbsquares->setToolTip("Divide based in rect size");

    for (QWidget* w : std::initializer_list<QWidget*>{Label2, seRow, Label3, seColumn, cbshowgridlines, Bevel1,
                                                      Label1, speRectW, speRectH, spbuttonGO, cbsquares})
        row->addWidget(w);
    row->addStretch(1);

    connect(seRow, &QSpinBox::valueChanged, this, &TfrmMain::seRowChange);
    connect(seColumn, &QSpinBox::valueChanged, this, &TfrmMain::seColumnChange);
    connect(cbshowgridlines, &QCheckBox::toggled, this, &TfrmMain::cbshowgridlinesClick);
    connect(cbsquares, &QCheckBox::toggled, this, &TfrmMain::cbsquaresClick);
    connect(spbuttonGO, &QToolButton::clicked, this, [this] { RunCommand(desktop_, this, [this] { spbuttonGOClick(); }); });
}

void TfrmMain::BuildStatusBar()
{
    static constexpr int widths[5] = {75, 60, 60, 120, 120};
    statusBar()->setObjectName("StatusBar");
    statusBar()->setSizeGripEnabled(true);
    for (int i = 0; i < 5; ++i) {
        StatusPanels[i] = new QLabel(statusBar());
        StatusPanels[i]->setObjectName(QString("StatusPanel%1").arg(i));
        StatusPanels[i]->setMinimumWidth(widths[i]);
        StatusPanels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusBar()->addWidget(StatusPanels[i], i == 4 ? 1 : 0);
    }
}

void TfrmMain::BuildMenus()
{
    // An entry whose handler exists is wired to it; one without is shown disabled until it is built.
    const auto item = [this](QMenu* menu, const QString& caption, const char* name, void (TfrmMain::*handler)() = nullptr) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        if (handler)
            connect(action, &QAction::triggered, this, [this, handler] { RunCommand(desktop_, this, [&] { (this->*handler)(); }); });
        else
            action->setEnabled(false);
        return action;
    };
    const auto submenu = [](QMenu* menu, const QString& caption, const char* name) {
        QMenu* sub = menu->addMenu(caption);
        sub->setObjectName(name);
        sub->menuAction()->setObjectName(name);
        return sub;
    };
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu");

    QMenu* menuFile = bar->addMenu("File");
    menuFile->setObjectName("menuFile");
    item(menuFile, "Open Picture", "menuOpenPicture", &TfrmMain::menuOpenPictureClick);
    item(menuFile, "Blank Picture", "BlankPicturemenu", &TfrmMain::BlankPicturemenuClick);
    QMenu* Savelayout1 = submenu(menuFile, "Save Jigsaw Image", "Savelayout1");
    item(Savelayout1, "No Grid", "NoGridSave", &TfrmMain::NoGridSaveClick);
    item(Savelayout1, "W Grid", "WithGridsave", &TfrmMain::WithGridsaveClick);
    item(menuFile, "Show Original Picture", "Picpreviewmenu", &TfrmMain::PicpreviewmenuClick);
    QMenu* Printimage1 = submenu(menuFile, "Print Jigsaw Image", "Printimage1");
    item(Printimage1, "W  Lines", "WLinesmenu");
    item(Printimage1, "No Lines", "WOLinesmenu");
    GridHinting = item(menuFile, "Grid Hint", "GridHinting", &TfrmMain::GridHintingClick);
    GridHinting->setCheckable(true);
    GridHinting->setChecked(true);
    QMenu* Clipboard1 = submenu(menuFile, "Clipboard", "Clipboard1");
    item(Clipboard1, "Get Image", "LoadImageclip", &TfrmMain::LoadImageclipClick);
    item(Clipboard1, "Put Image N grid", "CopyNogridLines", &TfrmMain::CopyNogridLinesClick);
    item(Clipboard1, "Put Image W Grid", "CopyWithGrid", &TfrmMain::CopyWithGridClick);
    item(Clipboard1, "Put Blank Grid Image", "mnuBlankgrid", &TfrmMain::mnuBlankgridClick);
    item(menuFile, "Screet shot-goto tray", "Screetshotmenu", &TfrmMain::ScreetshotmenuClick);
    item(menuFile, "E&xit", "Exit1", &TfrmMain::Exit1Click);

    QMenu* GirdlineMenu = bar->addMenu("Grid");
    GirdlineMenu->setObjectName("GirdlineMenu");
    QMenu* RandomizeMenu = submenu(GirdlineMenu, "Randomize", "RandomizeMenu");
    item(RandomizeMenu, "No rotation", "menuNorotation", &TfrmMain::menuNorotationClick);
    item(RandomizeMenu, "W  Rotation", "menuWRotation", &TfrmMain::menuWRotationClick);
    item(GirdlineMenu, "Grid Lines Color", "GridLineColorMenu", &TfrmMain::GridLineColorMenuClick);
    item(GirdlineMenu, "Background color", "Backgroundcolormenu", &TfrmMain::BackgroundcolormenuClick);
    item(GirdlineMenu, "Reset image", "Restgridmenu", &TfrmMain::RestgridmenuClick);
    item(GirdlineMenu, "Rotate Col Up", "RotateColUpMenu", &TfrmMain::RotateColUpMenuClick);
    item(GirdlineMenu, "Rotate Col Dn", "RotateColDnmenu", &TfrmMain::RotateColDnmenuClick);
    item(GirdlineMenu, "Rotate Row Rt", "RotateRowRtmenu", &TfrmMain::RotateRowRtmenuClick);
    item(GirdlineMenu, "Rotate Row Lt", "RotateRowLtmenu", &TfrmMain::RotateRowLtmenuClick);
    QMenu* RotateEntireGrid1 = submenu(GirdlineMenu, "Rotate Entire Grid", "RotateEntireGrid1");
    item(RotateEntireGrid1, "Clockwise 90", "RotateLeft1", &TfrmMain::RotateLeft1Click);
    item(RotateEntireGrid1, "Clockwise -90", "RotateRight1", &TfrmMain::RotateRight1Click);
    item(RotateEntireGrid1, "Rotate 180", "Rotate1801", &TfrmMain::Rotate1801Click);
    item(GirdlineMenu, "Center in Canvas", "MenuCenterinCanvas", &TfrmMain::MenuCenterinCanvasClick);

    QMenu* mnueditmail = bar->addMenu("Edit");
    mnueditmail->setObjectName("mnueditmail");
    item(mnueditmail, "Edit Image", "mnuEditImage", &TfrmMain::mnuEditImageClick);
    item(mnueditmail, "Text msg encryption", "Writesecretmsg1");
    item(mnueditmail, "Combine Pictures", "CombinePictures1");
    item(mnueditmail, "Picture Rotation", "PictureRotation1");
    item(mnueditmail, "Remove pic block", "Removepicblock1", &TfrmMain::Removepicblock1Click);
    mnueditmail->addSeparator()->setObjectName("N3");
    item(mnueditmail, "Picture Overlay", "menuPictureOverlay");
    item(mnueditmail, "Serialize(Scatter)", "Scattermenu");
    item(mnueditmail, "Random Block", "mnuRandomBlock");

    QMenu* Options1 = bar->addMenu("Image");
    Options1->setObjectName("Options1");
    item(Options1, "Show numbers", "mnuIncludeNums", &TfrmMain::mnuIncludeNumsClick);
    item(Options1, "Don't show nums", "mnudntshow", &TfrmMain::mnudntshowClick);
    item(Options1, "Show Seq num", "mnusequential", &TfrmMain::mnusequentialClick);
    item(Options1, "Show Actual num", "mnushwsctual", &TfrmMain::mnushwsctualClick);
    item(Options1, "Numbers Font", "mnuNumFont", &TfrmMain::mnuNumFontClick);
    item(Options1, "Num BkGrnd color", "mnuNumBkGrnd", &TfrmMain::mnuNumBkGrndClick);
    item(Options1, "Copy to Buffer", "mnucopytoBuf", &TfrmMain::mnucopytoBufClick);
    item(Options1, "Show Buffer", "mnushowbuffer", &TfrmMain::mnushowbufferClick);
    item(Options1, "Show Solution", "mnushowsln", &TfrmMain::mnushowslnClick);
    item(Options1, "Verify puzzle", "mnuUseCurrentPic", &TfrmMain::mnuUseCurrentPicClick);

    QMenu* Help1 = bar->addMenu("Help");
    Help1->setObjectName("Help1");
    QAction* Exit2 = bar->addAction("Exit");
    Exit2->setObjectName("Exit2");
    connect(Exit2, &QAction::triggered, this, &TfrmMain::Exit2Click);

    PopupMenuRot = new QMenu(this);
    PopupMenuRot->setObjectName("PopupMenuRot");
    menurot90 = item(PopupMenuRot, "Rot  ClockW 90", "menurot90", &TfrmMain::menurot90Click);
    menurot180 = item(PopupMenuRot, "Rot  180", "menurot180", &TfrmMain::menurot180Click);
    menurot270 = item(PopupMenuRot, "Rot ClockW -90", "menurot270", &TfrmMain::menurot270Click);
    PopupMenuRot->addSeparator()->setObjectName("N1");
    menuSaveBlock = item(PopupMenuRot, "Save Pic Block to File", "menuSaveBlock", &TfrmMain::menuSaveBlockClick);
    SavePicBlocktoClip1 =
        item(PopupMenuRot, "Save Pic Block to Clip", "SavePicBlocktoClip1", &TfrmMain::SavePicBlocktoClip1Click);
    PopupMenuRot->addSeparator()->setObjectName("N2");
    menuInsertBlock =
        item(PopupMenuRot, "Insert Pic Block from File", "menuInsertBlock", &TfrmMain::menuInsertBlockClick);
    InsertPicBlockFromClip = item(PopupMenuRot, "Insert Pic Block from Clip", "InsertPicBlockFromClip",
                                  &TfrmMain::InsertPicBlockFromClipClick);
    FillBlock1 = item(PopupMenuRot, "Fill  Block", "FillBlock1", &TfrmMain::FillBlock1Click);

    PopupMenuTray = new QMenu(this);
    PopupMenuTray->setObjectName("PopupMenuTray");
    item(PopupMenuTray, "Capture Screen", "CaptureScreen1", &TfrmMain::CaptureScreen1Click);
    gbTrayIcon1 = desktop_.CreateTrayIcon(PopupMenuTray);
}

DivisionSettings TfrmMain::Division() const
{
    return {seRow->value(), seColumn->value(), cbsquares->isChecked()};
}

// The grid mirrors the board's counts and cell size.
void TfrmMain::ApplyBoardToGrid()
{
    gridPicture->SetColCount(Board.Columns());
    gridPicture->SetRowCount(Board.Rows());
    gridPicture->SetDefaultColWidth(Board.CellWidth());
    gridPicture->SetDefaultRowHeight(Board.CellHeight());
}

// Status panel 0 and the rectangle spin edits follow the picture and the cell size.
void TfrmMain::ShowDivision()
{
    StatusPanels[0]->setText(
        QString("size %1x%2").arg(Board.PuzzlePicture.Width()).arg(Board.PuzzlePicture.Height()));
    speRectW->setValue(Board.CellWidth());
    speRectH->setValue(Board.CellHeight());
}

void TfrmMain::FormCreate()
{
    random_ = std::make_unique<RandomGenerator>(RandomGenerator::SeededFromClock());
    GridLineColor = QColor(128, 128, 128);
    gridPicture->SetLineColor(GridLineColor);

    QFile resource(":/JPEG/DOGSURF");
    if (resource.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = resource.readAll();
        try {
            Board.PuzzlePicture = DecodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                             std::size_t(bytes.size()), "DOGSURF");
        } catch (const std::exception&) {
            Board.PuzzlePicture = Picture();  // a damaged build: the board starts empty
        }
    }
    Board.OriginalPicture = Board.PuzzlePicture;

    Board.SetCounts(seRow->value(), seColumn->value());
    ResetBlockMap();
    NumberBackgroundClear = true;
    cbshowgridlinesClick();
}

void TfrmMain::ResetBlockMap()
{
    Board.ResetBlockMap(Division());
    ApplyBoardToGrid();
    ShowDivision();
}

void TfrmMain::SetNewPicture()
{
    Board.SetNewPicture(Division());
    ApplyBoardToGrid();
    ShowDivision();
    gridPicture->Invalidate();
}

void TfrmMain::TimermemoryTimer()
{
    if (const std::optional<MemoryStatus> status = desktop_.ReadMemoryStatus())
        StatusPanels[3]->setText(QString::fromStdString(MemoryReadout(*status)));
}

void TfrmMain::Exit1Click()
{
    close();
}

void TfrmMain::Exit2Click()
{
    close();
}

// ---- Division ----

void TfrmMain::seRowChange()
{
    if (SuppressDivision)
        return;
    Board.SetCounts(seRow->value(), Board.Columns());
    ResetBlockMap();
    gridPicture->Invalidate();
}

void TfrmMain::seColumnChange()
{
    if (SuppressDivision)
        return;
    Board.SetCounts(Board.Rows(), seColumn->value());
    ResetBlockMap();
    gridPicture->Invalidate();
}

void TfrmMain::cbsquaresClick()
{
    const bool rectangle = cbsquares->isChecked();
    seRow->setEnabled(!rectangle);
    seColumn->setEnabled(!rectangle);
    spbuttonGO->setEnabled(rectangle);
}

void TfrmMain::spbuttonGOClick()
{
    switch (Board.DivideByRectangle(speRectW->TypedValue(), speRectH->TypedValue(), Division())) {
    case DivideResult::NothingDone:
        return;
    case DivideResult::TooFewColumns:
        desktop_.ShowMessage(this, "The cell length is too large. Picture must have at least 2 columns");
        return;
    case DivideResult::TooFewRows:
        desktop_.ShowMessage(this, "The cell length is too large. Picture must have at least 2 rows");
        return;
    case DivideResult::Divided:
        break;
    }
    cbshowgridlines->setChecked(false);
    cbshowgridlinesClick();
    ApplyBoardToGrid();
    ShowDivision();
    statusBar()->update();
    gridPicture->Invalidate();
    SuppressDivision = true;
    seColumn->setValue(Board.Columns());
    seRow->setValue(Board.Rows());
    SuppressDivision = false;
    cbshowgridlines->setChecked(true);
}

// ---- Rendering ----

void TfrmMain::cbshowgridlinesClick()
{
    gridPicture->SetGridLineWidth(cbshowgridlines->isChecked() ? 1 : 0);
}

void TfrmMain::GridLineColorMenuClick()
{
    if (!colorDialog_.Execute(this))
        return;
    GridLineColor = colorDialog_.Color;
    gridPicture->SetLineColor(GridLineColor);
}

void TfrmMain::BackgroundcolormenuClick()
{
    if (colorDialog_.Execute(this))
        gridPicture->SetColor(colorDialog_.Color);
}

void TfrmMain::mnuIncludeNumsClick()
{
    NumberMode = CellNumbers;
    gridPicture->Invalidate();
}

void TfrmMain::mnudntshowClick()
{
    NumberMode = NoNumbers;
    gridPicture->Invalidate();
}

void TfrmMain::mnusequentialClick()
{
    NumberMode = CellNumbers;
    gridPicture->Invalidate();
}

void TfrmMain::mnushwsctualClick()
{
    NumberMode = BlockNumbers;
    gridPicture->Invalidate();
}

void TfrmMain::mnuNumFontClick()
{
    if (fontDialog_.Execute(this))
        gridPicture->Invalidate();
}

void TfrmMain::mnuNumBkGrndClick()
{
    NumberBackgroundClear = !colorDialog_.Execute(this);
    gridPicture->Invalidate();
}

void TfrmMain::GridHintingClick()
{
    // The check mark toggles by itself; panel 2 follows at the next mouse movement over a cell.
}

void TfrmMain::GridPictureDrawCell(QPainter& painter, int column, int row, const QRect& rect)
{
    if (!Board.IsCell(column, row))
        return;
    const BlockRef& block = Board.At(row, column);
    const int number = NumberShown(Board, NumberMode, row, column);
    if (block.Rotation == 0 && number == 0) {
        // The block as it stands in the picture: drawn straight from it, no copy.
        const PictureRect home = Board.HomeRect(block);
        const PictureRect inside{home.left, home.top,
                                 std::min(home.width, Board.PuzzlePicture.Width() - home.left),
                                 std::min(home.height, Board.PuzzlePicture.Height() - home.top)};
        painter.drawImage(rect.topLeft(), PictureView(Board.PuzzlePicture),
                          QRect(inside.left, inside.top, inside.width, inside.height));
        return;
    }
    Board.PrepareCell(column, row);
    if (number != 0)
        numberWriter_.WriteNumber(Board.CellScratch, number);
    painter.drawImage(rect.topLeft(), PictureView(Board.CellScratch),
                      QRect(0, 0, Board.CellBounds.width, Board.CellBounds.height));
}

const QImage& TfrmMain::PictureView(const Picture& picture)
{
    // One QImage per picture for the whole paint, rebuilt only when the picture's pixels moved.
    QImage& view = &picture == &Board.PuzzlePicture ? puzzleView_ : scratchView_;
    if (view.constBits() != reinterpret_cast<const uchar*>(picture.Pixels()) || view.width() != picture.Width() ||
        view.height() != picture.Height())
        view = ImageOf(picture, {0, 0, picture.Width(), picture.Height()});
    return view;
}

void TfrmMain::GridPictureMouseMove(int x, int y)
{
    int column, row;
    if (!gridPicture->MouseToCell(x, y, column, row) || !Board.IsCell(column, row))
        return;
    StatusPanels[1]->setText(QString("C%1  R%2").arg(column + 1).arg(row + 1));
    if (GridHinting->isChecked()) {
        const BlockRef& block = Board.At(row, column);
        StatusPanels[2]->setText(QString("c%1 r%2").arg(block.SourceCol + 1).arg(block.SourceRow + 1));
    } else {
        StatusPanels[2]->setText(QString());
    }
}

// ---- Block moves ----

void TfrmMain::GridPictureMouseDown(Qt::MouseButton button, int x, int y)
{
    if (!gridPicture->MouseToCell(x, y, PickedCol, PickedRow) || !Board.IsCell(PickedCol, PickedRow))
        PickedCol = PickedRow = -1;
    if (button == Qt::LeftButton) {
        if (!dragging_)
            QApplication::setOverrideCursor(Qt::DragMoveCursor);
        dragging_ = true;
        return;
    }
    const bool square = Board.SquareCells();
    menurot90->setEnabled(square);
    menurot270->setEnabled(square);
    PopupAt(PopupMenuRot, QCursor::pos());
}

void TfrmMain::GridPictureMouseUp(Qt::MouseButton, int x, int y)
{
    int dc, dr;
    if (!gridPicture->MouseToCell(x, y, dc, dr))
        dc = dr = -1;
    if (dragging_) {
        QApplication::restoreOverrideCursor();
        dragging_ = false;
    }
    if (dr < 0 || dc < 0 || dr >= Board.Rows() || dc >= Board.Columns() || (dc == PickedCol && dr == PickedRow) ||
        PickedCol == -1 || PickedRow == -1)
        return;
    Board.SwapCells(PickedCol, PickedRow, dc, dr);
    PickedCol = PickedRow = -1;
    gridPicture->Invalidate();
}

void TfrmMain::RotateCell(int column, int row, int angle)
{
    if (!Board.RotateCell(column, row, angle))
        return;
    gridPicture->InvalidateCell(column, row);
}

void TfrmMain::menurot90Click()
{
    RotateCell(PickedCol, PickedRow, 90);
}

void TfrmMain::menurot180Click()
{
    RotateCell(PickedCol, PickedRow, 180);
}

void TfrmMain::menurot270Click()
{
    RotateCell(PickedCol, PickedRow, 270);
}

// ---- Scrambling and whole-board operations ----

void TfrmMain::RandomizePictureGrid(int mode)
{
    Board.RandomizePictureGrid(mode, *random_);
    gridPicture->Invalidate();
}

void TfrmMain::menuNorotationClick()
{
    ResetBlockMap();
    RandomizePictureGrid(0);
}

void TfrmMain::menuWRotationClick()
{
    ResetBlockMap();
    RandomizePictureGrid(1);
}

void TfrmMain::RestgridmenuClick()
{
    ResetBlockMap();
    gridPicture->Invalidate();
}

void TfrmMain::RotateColUpMenuClick()
{
    Board.ShiftColumnUp(gridPicture->Col());
    gridPicture->Invalidate();
}

void TfrmMain::RotateColDnmenuClick()
{
    Board.ShiftColumnDn(gridPicture->Col());
    gridPicture->Invalidate();
}

void TfrmMain::RotateRowRtmenuClick()
{
    Board.ShiftRowRight(gridPicture->Row());
    gridPicture->Invalidate();
}

void TfrmMain::RotateRowLtmenuClick()
{
    Board.ShiftRowleft(gridPicture->Row());
    gridPicture->Invalidate();
}

void TfrmMain::TurnWholePicture(int angle)
{
    RotateBitmapByQuarters(angle, Board.PuzzlePicture);
    SetNewPicture();
}

void TfrmMain::RotateLeft1Click()
{
    TurnWholePicture(-90);
}

void TfrmMain::RotateRight1Click()
{
    TurnWholePicture(90);
}

void TfrmMain::Rotate1801Click()
{
    TurnWholePicture(180);
}

// ---- Pictures in and out ----

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Offered once the window is on the screen, from the event loop.
    QTimer::singleShot(0, this, &TfrmMain::FormShow);
}

void TfrmMain::FormShow()
{
    const QString name = shownBefore_ ? QString() : commandLineArgument_.left(255);
    shownBefore_ = true;
    if (name.trimmed().isEmpty() || !QFileInfo::exists(name) || !frmpicturePreview)
        return;
    openPictureDialog_.SetFileName(name);
    try {
        frmpicturePreview->FormStart(TfrmpicturePreview::FromFile);
    } catch (const std::exception& e) {
        desktop_.ShowMessage(this, e.what());
        return;
    }
    frmpicturePreview->ShowModal();
    if (!frmpicturePreview->PreviewAccepted)
        return;
    StatusPanels[4]->setText(name);
    TakeAcceptedPicture();
}

// The picture the editor accepted becomes the board's picture, in solved order.
void TfrmMain::TakeAcceptedPicture()
{
    Board.PuzzlePicture = frmpicturePreview->PreviewPicture;
    frmpicturePreview->ClearDisplayedPicture();
    SetNewPicture();
}

void TfrmMain::menuOpenPictureClick()
{
    if (!frmpicturePreview || !openPictureDialog_.Execute(frmpicturePreview->isVisible() ? static_cast<QWidget*>(frmpicturePreview) : this))
        return;
    const bool editorOnScreen = frmpicturePreview->isVisible();
    try {
        frmpicturePreview->FormStart(TfrmpicturePreview::FromFile);
    } catch (const std::exception& e) {
        desktop_.ShowMessage(this, e.what());
        return;
    }
    if (editorOnScreen) {
        // The editor's own "Open": the new picture goes to the board at once, the editor stays open.
        Board.PuzzlePicture = frmpicturePreview->PreviewPicture;
    } else {
        frmpicturePreview->ShowModal();
        if (!frmpicturePreview->PreviewAccepted)
            return;
        Board.PuzzlePicture = frmpicturePreview->PreviewPicture;
        frmpicturePreview->ClearDisplayedPicture();
    }
    StatusPanels[4]->setText(openPictureDialog_.FileName());
    SetNewPicture();
}

void TfrmMain::LoadImageclipClick()
{
    if (!frmpicturePreview)
        return;
    if (desktop_.ClipboardImage().isNull()) {
        desktop_.ShowMessage(this, "No image exists in the clipboard");
        return;
    }
    frmpicturePreview->FormStart(TfrmpicturePreview::FromClipboard);
    frmpicturePreview->ShowModal();
    if (frmpicturePreview->PreviewAccepted)
        TakeAcceptedPicture();
}

void TfrmMain::mnuEditImageClick()
{
    CopyNogridLinesClick();
    LoadImageclipClick();
}

void TfrmMain::BlankPicturemenuClick()
{
    desktop_.ShowMessage(this, "HINT\r\nUse picture combination or blank text editor");
}

Picture TfrmMain::Composed(bool withLines)
{
    Picture composed;
    ComposeBoardImage(Board, composed, withLines, PixelOfColor(GridLineColor),
                      NumberMode, &numberWriter_);
    return composed;
}

void TfrmMain::SaveComposed(bool withLines)
{
    if (!savePictureDialog_.Execute(this))
        return;
    try {
        SavePictureToFile(desktop_, this, Composed(withLines), savePictureDialog_.FileName());
    } catch (const std::exception& e) {
        desktop_.ShowMessage(this, e.what());
    }
}

void TfrmMain::NoGridSaveClick()
{
    SaveComposed(false);
}

void TfrmMain::WithGridsaveClick()
{
    if (gridPicture->GridLineWidth() == 0) {
        desktop_.ShowMessage(this, "Image will not be saved, grid lines are not shown");
        return;
    }
    SaveComposed(true);
}

void TfrmMain::CopyComposed(bool withLines)
{
    desktop_.SetClipboardImage(ImageCopyOf(Composed(withLines)));
    desktop_.ShowMessage(this, "Jigsaw image copied to clipboard");
}

void TfrmMain::CopyNogridLinesClick()
{
    CopyComposed(false);
}

void TfrmMain::CopyWithGridClick()
{
    CopyComposed(true);
}

void TfrmMain::mnuBlankgridClick()
{
    const Picture grid =
        DrawBlankGrid(Board.PuzzlePicture.Width(), Board.PuzzlePicture.Height(), seRow->value(), seColumn->value());
    desktop_.SetClipboardImage(ImageCopyOf(grid));
    desktop_.ShowMessage(this, "Jigsaw blank Grid copied to clipboard");
}

// ---- Screen capture through the tray ----

void TfrmMain::ScreetshotmenuClick()
{
    if (gbTrayIcon1->Add())
        hide();
    else
        desktop_.ShowMessage(this, NoTrayMessage);
}

void TfrmMain::CaptureScreen1Click()
{
    if (!frmpicturePreview)
        return;
    const Picture capture = PictureFromImage(desktop_.GrabPrimaryScreen());
    frmpicturePreview->TakeScreenCapture(capture);
    Board.OriginalPicture = capture;
    gbTrayIcon1->Remove();
    Board.PuzzlePicture = capture;
    frmpicturePreview->ShowModal();
    frmpicturePreview->ClearDisplayedPicture();
    ResetBlockMap();
    gridPicture->Invalidate();
    show();
}

// ---- Solution and verification ----

void TfrmMain::mnushowslnClick()
{
    if (frmsolution)
        frmsolution->ShowListing(SolutionLines(Board));
}

// The board as arranged becomes the picture, numbers included if shown, in solved order.
void TfrmMain::mnuUseCurrentPicClick()
{
    Picture arranged = Composed(false);
    mnudntshowClick();
    if (frmpicturePreview)
        frmpicturePreview->PreviewPicture = arranged;
    Board.PuzzlePicture = std::move(arranged);
    ResetBlockMap();
    gridPicture->Invalidate();
}

// ---- Single blocks (the cell popup) ----

void TfrmMain::menuSaveBlockClick()
{
    if (!HasPickedCell() || !savePictureDialog_.Execute(this))
        return;
    const QString name = savePictureDialog_.FileName();
    try {
        if (WriteBlockFile(BlockPicture(Board, PickedCol, PickedRow), QFile::encodeName(name).toStdString()))
            desktop_.ShowMessage(this, name + "  Was saved successfully");
    } catch (const std::exception& e) {
        desktop_.ShowMessage(this, e.what());
    }
}

void TfrmMain::SavePicBlocktoClip1Click()
{
    if (HasPickedCell())
        desktop_.SetClipboardImage(ImageCopyOf(BlockPicture(Board, PickedCol, PickedRow)));
}

void TfrmMain::InsertPickedBlock(const Picture& picture)
{
    InsertBlockPicture(Board, PickedCol, PickedRow, picture);
    gridPicture->Invalidate();
}

void TfrmMain::menuInsertBlockClick()
{
    if (!HasPickedCell() || !openPictureDialog_.Execute(this))
        return;
    // Upright before the file is read, so that a file that cannot be read still leaves it upright.
    Board.At(PickedRow, PickedCol).Rotation = 0;
    try {
        const std::string name = QFile::encodeName(openPictureDialog_.FileName()).toStdString();
        InsertPickedBlock(LoadPictureFromFile(name, false).picture);
    } catch (const std::exception& e) {
        gridPicture->Invalidate();
        desktop_.ShowMessage(this, e.what());
    }
}

void TfrmMain::InsertPicBlockFromClipClick()
{
    if (!HasPickedCell())
        return;
    const QImage image = desktop_.ClipboardImage();
    if (image.isNull()) {
        desktop_.ShowMessage(this, "No image in clipboard");
        return;
    }
    InsertPickedBlock(PictureFromImage(image));
}

void TfrmMain::FillBlock1Click()
{
    if (!HasPickedCell() || !colorDialog_.Execute(this))
        return;
    FillBlock(Board, PickedCol, PickedRow, PixelOfColor(colorDialog_.Color));
    ResetBlockMap();
    gridPicture->Invalidate();
}

// ---- Viewer windows ----

void TfrmMain::mnucopytoBufClick()
{
    if (!frmBuffer)
        return;
    frmBuffer->BufferPicture = Composed(true);
    desktop_.ShowMessage(this, "Image copied to buffer");
}

void TfrmMain::mnushowbufferClick()
{
    if (frmBuffer)
        frmBuffer->ShowBuffer();
}

void TfrmMain::PicpreviewmenuClick()
{
    if (!frmOriginalimgpreview)
        return;
    frmOriginalimgpreview->ShowOriginalPicture();
    raise();
    activateWindow();
}

// ---- Block and canvas tools ----

void TfrmMain::MenuCenterinCanvasClick()
{
    if (frmcanvascenter)
        frmcanvascenter->ShowWindow();
}

void TfrmMain::Removepicblock1Click()
{
    if (frmremoveblock)
        frmremoveblock->ShowWindow();
}
