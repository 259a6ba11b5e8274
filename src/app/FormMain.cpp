/*
 * Joins the board, the game session, the grid and the tool controls into the main window. A move
 * from mouse, keyboard or menu goes to the board, which answers with a BoardChange; ShowChange
 * repaints what changed and ends in ShowGameState, which brings strip, menus, record and overlays
 * up to date. While a look or a game runs, a ticker feeds the session's updates into the same
 * path. The popup's commands work on the cell left in PickedCol and PickedRow. The constructor
 * builds the controls first, then runs FormCreate, takes the kept settings and places the window,
 * in that order.
 */
#include "FormMain.h"
#include "widgets/WindowSetUp.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

#include "game/BlockOperations.h"
#include "BoardKeyboard.h"
#include "game/BoardRendering.h"
#include "BoardOverlays.h"
#include "SpokenText.h"
#include "widgets/SpokenNews.h"
#include "BoardView.h"
#include "BoardZoom.h"
#include "GameStripView.h"
#include "NewGameDialog.h"
#include "BuiltInPicture.h"
#include "GameSettings.h"
#include "GridPicture.h"
#include "desktop/Command.h"
#include "picture/Primitives.h"
#include "picture/QtPicture.h"
#include "widgets/BusyPointer.h"
#include "widgets/MenuBarKeys.h"
#include "widgets/ColouredLabel.h"
#include "widgets/SpinEdit.h"
#include "widgets/StatusPanels.h"
#include "widgets/WindowPlacement.h"

// ---- TfrmMain ----

namespace {

// With keyboard tracking off, valueChanged comes when an entry is finished and not at each digit:
// typing 120 reports 120 once, not 1, 12 and 120.
SpinEdit* MakeSpinEdit(QWidget* parent, int minimum, int maximum, int value, int width, const QString& hint)
{
    auto* spin = new SpinEdit(parent, minimum, maximum, value);
    spin->setToolTip(hint);
    spin->setMinimumWidth(width);
    spin->setKeyboardTracking(false);
    return spin;
}

}  // namespace

// What the board lends to the other windows.
class TfrmMain::BoardServicesOfMain final : public BoardServices {
public:
    explicit BoardServicesOfMain(TfrmMain& main)
        : BoardServices(main.desktop_, main.Board, main.openPictureDialog_, main.savePictureDialog_,
                        main.colorDialog_, main.fontDialog_),
          main_(main)
    {
    }

    QColor GridLineColor() const override { return main_.GridLineColor; }
    int NumberMode() const override { return main_.NumberMode; }
    NumberWriter& Numbers() override { return main_.numberWriter_; }
    DivisionSettings DivisionControls() const override { return main_.Division(); }
    // Handing the composed board to another window counts as a peek, so a caller should ask for it
    // only when the player asked to see or use the board.
    Picture ComposedBoard(bool withLines) override
    {
        main_.Peek(GamePeek::BoardPicture);
        return main_.Composed(withLines);
    }

    // Replaces the working picture only and leaves the rest to SetNewPicture; PutFinishedPicture
    // below sets the original itself and fits the window as well.
    void PutNewPicture(Picture picture) override
    {
        main_.Board.PuzzlePicture = std::move(picture);
        main_.SetNewPicture();
    }
    // The repaint is asked for here because the counts and the cell size may stay the same while
    // the blocks go back to their homes.
    void ResetBlockMap() override
    {
        main_.ResetBlockMap();
        main_.gridPicture->Invalidate();
    }
    void PutFinishedPicture(Picture picture, BoardFit fit) override
    {
        main_.Board.PuzzlePicture = std::move(picture);
        // Copied from the board and not from the parameter, which the line above has moved from.
        // Both pictures have to be in place before ResetBlockMap, which takes sizes and scale from
        // them.
        main_.Board.OriginalPicture = main_.Board.PuzzlePicture;
        main_.ResetBlockMap();
        main_.RandomizeMenu->setEnabled(true);
        main_.FitWindowToPicture(fit);
        main_.gridPicture->Invalidate();
    }
    void FitWindowToPicture(BoardFit fit) override { main_.FitWindowToPicture(fit); }
    void ReplaceOriginal(Picture original) override
    {
        main_.Board.OriginalPicture = std::move(original);
        main_.ShowGameState();
    }

    void OpenPicture() override { main_.menuOpenPictureClick(); }
    void OpenPictureFile(const QString& name) override { main_.OpenPictureFile(name); }
    PictureEditor& Editor() override { return *main_.editor_(); }

protected:
    bool MayEndGame() override { return main_.MayEndGame(); }

private:
    TfrmMain& main_;
};

// The generator starts with a fixed seed; FormCreate later assigns a clock-seeded one into the
// same object, so the pointer, and the `*random_` handed to the session, go on naming one
// generator.
TfrmMain::TfrmMain(Desktop& desktop, QWidget* parent)
    : QMainWindow(parent),
      desktop_(desktop),
      random_(std::make_unique<RandomGenerator>(0)),
      colorDialog_(desktop),
      fontDialog_(desktop),
      openPictureDialog_(desktop),
      savePictureDialog_(desktop),
      services_(std::make_unique<BoardServicesOfMain>(*this)),
      numberWriter_(fontDialog_, colorDialog_, NumberBackgroundClear),
      boardView_(std::make_unique<BoardView>())
{
    // Started before the session is made, since the session reads its time, in milliseconds, from
    // this clock.
    sessionClock_.start();
    game_ = std::make_unique<GameSession>(Board, *random_, [this] { return std::int64_t(sessionClock_.elapsed()); });
    setWindowTitle(tr("Jigsaw puzzle game for memory exercise"));
    setObjectName("frmMain");
    // Comes before the layout and FormCreate: the layout takes Panel1, and FormCreate reads the
    // first row and column counts from the spin edits made here.
    BuildToolBar();
    gridPicture = new GridPicture(this);
    gridPicture->setObjectName("GridPicture");
    gridPicture->setAccessibleName(tr("Board"));
    gridPicture->viewport()->setAccessibleName(tr("Board cells"));
    gridPicture->OnDrawArea = [this](QPainter& p, const QRect& view, const QRect& content) {
        GridPictureDrawArea(p, view, content);
    };
    // The swap notes its starting cell in swappedWith_ before ShowChange, because ShowChange leads
    // to SayOnBoard, which then describes that cell too. The other callbacks use the same methods
    // as the mouse, so both ways of playing share their rules.
    keyboard_ = std::make_unique<BoardKeyboard>(
        Board, *gridPicture,
        BoardKeyboard::Moves{[this](int fc, int fr, int tc, int tr) {
                                 swappedWith_ = {fc, fr};
                                 ShowChange(Board.PlaySwap(fc, fr, tc, tr));
                             },
                             [this](int column, int row, int angle) { RotateCell(column, row, angle); },
                             [this](int column, int row) { OpenCellPopup(column, row); },
                             [this] { ShowCurrentCell(); },
                             [this] { return game_->Phase() == GamePhase::Looking; },
                             [this] { ShowGame(game_->EndLook()); },
                             [this](int column, int row) { PutBack(column, row); }});
    keyboard_->Tell = [this](const QString& sentence) {
        statusBar()->showMessage(sentence, 6000);
        news_->Say(sentence);
    };
    // The answer leaves the command through the captured variable; it stays false unless KeyDown
    // ran to its end and returned true.
    gridPicture->OnKeyDown = [this](int key, Qt::KeyboardModifiers modifiers) {
        bool handled = false;
        RunCommand(desktop_, this, [&] { handled = keyboard_->KeyDown(key, modifiers); });
        return handled;
    };
    gridPicture->OnCurrentCellChanged = [this] { ShowCurrentCell(); };
    gridPicture->OnMouseDown = [this](Qt::MouseButton b, int x, int y) { GridPictureMouseDown(b, x, y); };
    gridPicture->OnMouseUp = [this](Qt::MouseButton b, int x, int y) { GridPictureMouseUp(b, x, y); };
    gridPicture->OnMouseMove = [this](int x, int y) { GridPictureMouseMove(x, y); };
    gridPicture->OnMouseLeave = [this] { GridPictureMouseLeave(); };
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Strip = new GameStripView(central);
    layout->addWidget(Panel1);
    layout->addWidget(Strip);
    // The stretch of 1 gives the grid the height that the tool bar and the strip leave over.
    layout->addWidget(gridPicture, 1);
    // Children of the viewport, so the pause cover and the banner lie over the cells and not over
    // the bars.
    overlays_ = new BoardOverlays(gridPicture->viewport());
    news_ = new SpokenNews(this);
    overlays_->Told = [this](const QString& banner) { news_->Say(banner); };
    overlays_->Training = [this] { return recorder_.Training(); };
    overlays_->Session = [this] { return TrainingNoteOfGame(); };
    connect(overlays_->Cover, &PauseCover::GoOn, this, [this] { RunCommand(desktop_, this, [this] { GoOn(); }); });
    connect(overlays_->Banner->NextGame, &QPushButton::clicked, this,
            [this] { RunCommand(desktop_, this, [this] { mnuTrainingClick(); }); });
    // The store's sentence comes from the recorder's thread; it is shown from this one.
    recorder_.SetNews([this] { QMetaObject::invokeMethod(this, [this] { TellOfTheStore(); }, Qt::QueuedConnection); });
    // Measured anew at each call, since the bars' heights can change. The function is only handed
    // over here; the status bar's panels and the menus are built further down, before FormCreate
    // makes the first use of it.
    zoom_ = new BoardZoom(*this, *gridPicture, Board, *boardView_, [this] {
        return menuBar()->height() + Panel1->height() + Strip->height() + statusBar()->height();
    });
    connect(overlays_->Banner->NextLevel, &QPushButton::clicked, this, [this] { RunCommand(desktop_, this, [this] { mnuNextLevelClick(); }); });
    connect(overlays_->Banner->Again, &QPushButton::clicked, this, [this] { RunCommand(desktop_, this, [this] { StartGame(game_->Level()); }); });
    setCentralWidget(central);
    BuildStatusBar();
    BuildMenus();
    // A picture file dropped anywhere on the window opens as "Open Picture" would.
    setAcceptDrops(true);
    // exec returns only when the menu is closed, so the code after a call of PopupAt runs after
    // the chosen command. The opening can be exchanged, as it is a function held in a member.
    PopupAt = [](QMenu* menu, const QPoint& at) { menu->exec(at); };

    Timermemory = new QTimer(this);
    Timermemory->setInterval(5000);
    connect(Timermemory, &QTimer::timeout, this, &TfrmMain::TimermemoryTimer);
    Timermemory->start();
    // The look's countdown and the game's clock, a few times a second while they run.
    gameTicker_ = new QTimer(this);
    // Four updates a second keep a display in whole seconds close to the clock. ShowGameState
    // starts and stops this timer; it is not started here.
    gameTicker_->setInterval(250);
    connect(gameTicker_, &QTimer::timeout, this, [this] { ShowGame(game_->Update()); });

    // The order matters: FormCreate sets the usual colours and builds the first board,
    // TakeKeptSettings reads those as defaults and lays the kept values over them, and PlaceWindow
    // needs both the settings and the board's size.
    FormCreate();
    TakeKeptSettings();
    PlaceWindow();
    // Arrow keys at start move the current cell, not the row count.
    gridPicture->setFocus();
}

TfrmMain::~TfrmMain()
{
    // A game kept for the next start is not over; one that could not be kept was left.
    const bool kept = KeepsGame();
    // The answer is fetched before this call and held, so that the decision below rests on the
    // game as it stood before it was stored.
    KeepGameAtTheEnd();
    if (!kept)
        RecordGameInProgressAsLeft();
}

BoardServices& TfrmMain::Services()
{
    return *services_;
}

// Gives an entry its handler by the object name BuildMenus set, for example "mnuAbout" or
// "mnuResults", which have none there. The name has to exist in the window: the assertion checks
// it in debug builds only. The leading :: below picks the free function; without it the call would
// look for this method again.
void TfrmMain::BindCommand(const char* entryName, std::function<void()> handler)
{
    QAction* action = findChild<QAction*>(entryName);
    Q_ASSERT(action);
    ::BindCommand(action, desktop_, this, std::move(handler));
}

// The "New game" dialog, made at its first use: it shows the choice kept from an earlier run until the
// player accepts another, which is kept in turn.
NewGameDialog* TfrmMain::NewGame()
{
    // Made once and used again, so its two connections below exist once; a second dialog per call
    // would start a game more than once only if the same one were connected again.
    if (newGameDialog_)
        return newGameDialog_;
    newGameDialog_ = new NewGameDialog(this);
    newGameDialog_->Restore(settings_->values.levelKind, settings_->values.customLevel);
    // Qt calls the slots in the order they were connected: the game starts first, and then the
    // accepted choice is written to the settings.
    connect(newGameDialog_, &QDialog::accepted, this, [this] { RunCommand(desktop_, this, [this] { StartGame(newGameDialog_->Level()); }); });
    connect(newGameDialog_, &QDialog::accepted, this, [this] {
        settings_->Keep([this](SettingsValues& values) {
            values.levelKind = newGameDialog_->AcceptedKind();
            values.customLevel = newGameDialog_->AcceptedCustom();
        });
    });
    return newGameDialog_;
}

void TfrmMain::TakeKeptSettings()
{
    // What the dialogs and controls hold at this moment serves as the usual values, so this has to
    // run after FormCreate and before anything kept is put into them.
    SettingsValues usual;
    usual.numberFont = fontDialog_.Font;
    usual.numberColor = fontDialog_.FontColor;
    usual.gridLineColor = GridLineColor;
    usual.gridLines = cbshowgridlines->isChecked();
    settings_ = std::make_unique<GameSettings>(usual);
    const SettingsValues& kept = settings_->values;
    fontDialog_.Font = kept.numberFont;
    fontDialog_.FontColor = kept.numberColor;
    // An absent background colour stands for numbers without a background; the colour dialog then
    // keeps the colour it had.
    NumberBackgroundClear = !kept.numberBackground;
    if (kept.numberBackground)
        colorDialog_.Color = *kept.numberBackground;
    GridLineColor = kept.gridLineColor;
    gridPicture->SetLineColor(GridLineColor);
    // A change of the tick emits toggled, which sets the grid's line width, but not clicked, which
    // is what the settings listen to. Taking a kept value therefore does not write it back.
    cbshowgridlines->setChecked(kept.gridLines);
    openPictureDialog_.StartIn(kept.openPictureFolder);
    savePictureDialog_.StartIn(kept.savePictureFolder);

    // Only the player's ticks: a game that hides the lines for its length is not kept.
    connect(cbshowgridlines, &QCheckBox::clicked, this,
            [this](bool checked) { settings_->Keep([checked](SettingsValues& values) { values.gridLines = checked; }); });
    openPictureDialog_.FolderChosen = [this](const QString& folder) {
        settings_->Keep([&folder](SettingsValues& values) { values.openPictureFolder = folder; });
    };
    savePictureDialog_.FolderChosen = [this](const QString& folder) {
        settings_->Keep([&folder](SettingsValues& values) { values.savePictureFolder = folder; });
    };
}

// A first run opens at the usual size in the middle of the screen; a later one where the player left
// the window. Only the player's sizes and places are kept, never the window fitted around a picture.
void TfrmMain::PlaceWindow()
{
    const SettingsValues& kept = settings_->values;
    // The size and the position are kept apart, so one may be there without the other: with a
    // position only, the window gets the usual size here and is then put at its old place.
    if (!kept.windowSize)
        SetOuterSizeOnceFramed(*this, {527, 438}, LeastClientSize());
    if (kept.windowSize || kept.windowPosition)
        PlaceKeptWindow(*this, kept.windowSize, kept.windowPosition);
    else
        CentreOnScreen(*this);
    // Without a kept view, the scale NewPicture chose for the first picture stays in force.
    if (kept.view)
        zoom_->Restore(kept.view->fit, kept.view->scale);
    // Made last, after the window was sized, placed and zoomed above, so that it begins to report
    // sizes and places only once the starting ones are set.
    placement_ = std::make_unique<PlayerPlacement>(
        *this, [this](QSize size) { settings_->Keep([size](SettingsValues& values) { values.windowSize = size; }); },
        [this](QPoint at) { settings_->Keep([at](SettingsValues& values) { values.windowPosition = at; }); });
}

// Keeps whether the view is fitted together with the scale, as Restore needs both. The four zoom
// commands call this; a scale that NewPicture picks by itself does not come here.
void TfrmMain::KeepView()
{
    settings_->Keep([this](SettingsValues& values) { values.view = SettingsValues::View{zoom_->Fitting(), zoom_->Scale()}; });
}

void TfrmMain::FitWindowToPicture(BoardFit fit)
{
    zoom_->FitWindow(fit);
}

void TfrmMain::BuildToolBar()
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setMinimumHeight(31);
    auto* row = new QHBoxLayout(Panel1);
    row->setContentsMargins(3, 2, 3, 2);
    row->setSpacing(4);

    Label2 = ColouredLabel(tr("R"), LabelYellow, Panel1);
    // The starting values, 4 here and 3 for the columns, are also the first board's division:
    // FormCreate hands them to SetCounts.
    seRow = MakeSpinEdit(Panel1, 1, 100, 4, 45, tr("Divide based on number of rows"));
    seRow->setObjectName("seRow");
    seRow->SetTypingAllowed(false);
    Label3 = ColouredLabel(tr("C"), LabelYellow, Panel1);
    seColumn = MakeSpinEdit(Panel1, 1, 100, 3, 45, tr("Divide based on number of columns"));
    seColumn->setObjectName("seColumn");
    seColumn->SetTypingAllowed(false);
    seRow->setAccessibleName(tr("Rows"));
    seColumn->setAccessibleName(tr("Columns"));
    cbshowgridlines = new QCheckBox(tr("Lines"), Panel1);
    cbshowgridlines->setObjectName("cbshowgridlines");
    cbshowgridlines->setChecked(true);
    auto* Bevel1 = new QFrame(Panel1);
    Bevel1->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    Label1 = ColouredLabel(tr(" Rect \n Size "), LabelYellow, Panel1);
    QFont small = Label1->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    Label1->setFont(small);
    speRectW = MakeSpinEdit(Panel1, 2, 1000, 20, 47, tr("Rectangle Width"));
    speRectW->setObjectName("speRectW");
    speRectH = MakeSpinEdit(Panel1, 2, 1000, 20, 47, tr("Rectangle Height"));
    speRectH->setObjectName("speRectH");
    speRectW->setAccessibleName(tr("Rectangle Width"));
    speRectH->setAccessibleName(tr("Rectangle Height"));
    spbuttonGO = new QToolButton(Panel1);
    spbuttonGO->setObjectName("spbuttonGO");
    spbuttonGO->setText(tr("Divide"));
    spbuttonGO->setAutoRaise(true);
    spbuttonGO->setMinimumWidth(41);
    // Disabled to agree with the "Rectangle" box, which starts without a tick; cbsquaresClick
    // switches the two ways of dividing from then on.
    spbuttonGO->setEnabled(false);
    cbsquares = new QCheckBox(tr("Rectangle"), Panel1);
    cbsquares->setObjectName("cbsquares");
    cbsquares->setToolTip(tr("Divide based in rect size"));

    for (QWidget* w : std::initializer_list<QWidget*>{Label2, seRow, Label3, seColumn, cbshowgridlines, Bevel1,
                                                      Label1, speRectW, speRectH, spbuttonGO, cbsquares})
        row->addWidget(w);
    row->addStretch(1);

    // Turns a method of the window into a slot that runs through RunCommand. The method pointer is
    // captured by value because the slot is called long after this function has returned.
    const auto guarded = [this](void (TfrmMain::*handler)()) {
        return [this, handler] { RunCommand(desktop_, this, [&] { (this->*handler)(); }); };
    };
    // Connected after all starting values are set. The handlers use the board, the grid and the
    // session, and the grid is made only after this function, so a signal from the set-up above
    // would come too soon.
    connect(seRow, &QSpinBox::valueChanged, this, guarded(&TfrmMain::seRowChange));
    connect(seColumn, &QSpinBox::valueChanged, this, guarded(&TfrmMain::seColumnChange));
    // Connected to toggled, which also comes when code changes the tick, so a game that hides the
    // lines reaches the grid by the same way as the player.
    connect(cbshowgridlines, &QCheckBox::toggled, this, &TfrmMain::cbshowgridlinesClick);
    connect(cbsquares, &QCheckBox::toggled, this, &TfrmMain::cbsquaresClick);
    connect(spbuttonGO, &QToolButton::clicked, this, guarded(&TfrmMain::spbuttonGOClick));
}

void TfrmMain::BuildStatusBar()
{
    statusBar()->setObjectName("StatusBar");
    statusBar()->setSizeGripEnabled(true);
    const QList<QLabel*> panels = AddStatusPanels(statusBar(), {75, 60, 60, 120, 120}, PanelWidths::AtLeast);
    // StatusPanels has to have room for the five panels made above. By index, 0 shows the
    // picture's size, 1 the cell under the mouse, 2 the home of its block and 3 the memory.
    std::copy(panels.begin(), panels.end(), StatusPanels);
    HoldReadoutsWhole();
}

void TfrmMain::BuildMenus()
{
    // An entry whose handler exists is wired to it; one without is shown disabled until another
    // window binds it or it is built.
    const auto item = [this](QMenu* menu, const QString& caption, const char* name, void (TfrmMain::*handler)() = nullptr) {
        return AddCommand(menu, caption, name, desktop_, this,
                          handler ? std::function<void()>([this, handler] { (this->*handler)(); }) : std::function<void()>());
    };
    // The menu and its action get the same name, so a search by name finds either of them,
    // whichever type is asked for.
    const auto submenu = [](QMenu* menu, const QString& caption, const char* name) {
        QMenu* sub = menu->addMenu(caption);
        sub->setObjectName(name);
        sub->menuAction()->setObjectName(name);
        return sub;
    };
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu");

    QMenu* menuFile = bar->addMenu(tr("File"));
    menuFile->setObjectName("menuFile");
    item(menuFile, tr("Open Picture"), "menuOpenPicture", &TfrmMain::menuOpenPictureClick)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    item(menuFile, tr("Blank Picture"), "BlankPicturemenu", &TfrmMain::BlankPicturemenuClick);
    QMenu* Savelayout1 = submenu(menuFile, tr("Save Jigsaw Image"), "Savelayout1");
    item(Savelayout1, tr("No Grid"), "NoGridSave", &TfrmMain::NoGridSaveClick)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    item(Savelayout1, tr("W Grid"), "WithGridsave", &TfrmMain::WithGridsaveClick)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // The peek has its own connection and does not depend on the entry's handler: it is counted
    // beside whatever BindCommand attaches to this entry.
    connect(item(menuFile, tr("Show Original Picture"), "Picpreviewmenu"), &QAction::triggered, this,
            [this] { Peek(GamePeek::OriginalPicture); });
    QMenu* Printimage1 = submenu(menuFile, tr("Print Jigsaw Image"), "Printimage1");
    item(Printimage1, tr("W  Lines"), "WLinesmenu");
    item(Printimage1, tr("No Lines"), "WOLinesmenu");
    // Ticked from the start; TakeHintsOff takes the tick away when the session asks for the hints
    // to go.
    GridHinting = item(menuFile, tr("Grid Hint"), "GridHinting", &TfrmMain::GridHintingClick);
    GridHinting->setCheckable(true);
    GridHinting->setChecked(true);
    QMenu* Clipboard1 = submenu(menuFile, tr("Clipboard"), "Clipboard1");
    item(Clipboard1, tr("Get Image"), "LoadImageclip", &TfrmMain::LoadImageclipClick)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    item(Clipboard1, tr("Put Image N grid"), "CopyNogridLines", &TfrmMain::CopyNogridLinesClick)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    item(Clipboard1, tr("Put Image W Grid"), "CopyWithGrid", &TfrmMain::CopyWithGridClick)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    item(Clipboard1, tr("Put Blank Grid Image"), "mnuBlankgrid", &TfrmMain::mnuBlankgridClick);
    item(menuFile, tr("Screet shot-goto tray"), "Screetshotmenu", &TfrmMain::ScreetshotmenuClick);
    item(menuFile, tr("E&xit"), "Exit1", &TfrmMain::Exit1Click)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* GirdlineMenu = bar->addMenu(tr("Grid"));
    GirdlineMenu->setObjectName("GirdlineMenu");
    RandomizeMenu = submenu(GirdlineMenu, tr("Randomize"), "RandomizeMenu");
    item(RandomizeMenu, tr("No rotation"), "menuNorotation", &TfrmMain::menuNorotationClick);
    item(RandomizeMenu, tr("W  Rotation"), "menuWRotation", &TfrmMain::menuWRotationClick);
    item(GirdlineMenu, tr("Grid Lines Color"), "GridLineColorMenu", &TfrmMain::GridLineColorMenuClick);
    item(GirdlineMenu, tr("Background color"), "Backgroundcolormenu", &TfrmMain::BackgroundcolormenuClick);
    item(GirdlineMenu, tr("Reset image"), "Restgridmenu", &TfrmMain::RestgridmenuClick);
    item(GirdlineMenu, tr("Rotate Col Up"), "RotateColUpMenu", &TfrmMain::RotateColUpMenuClick);
    item(GirdlineMenu, tr("Rotate Col Dn"), "RotateColDnmenu", &TfrmMain::RotateColDnmenuClick);
    item(GirdlineMenu, tr("Rotate Row Rt"), "RotateRowRtmenu", &TfrmMain::RotateRowRtmenuClick);
    item(GirdlineMenu, tr("Rotate Row Lt"), "RotateRowLtmenu", &TfrmMain::RotateRowLtmenuClick);
    QMenu* RotateEntireGrid1 = submenu(GirdlineMenu, tr("Rotate Entire Grid"), "RotateEntireGrid1");
    item(RotateEntireGrid1, tr("Clockwise 90"), "RotateLeft1", &TfrmMain::RotateLeft1Click);
    item(RotateEntireGrid1, tr("Clockwise -90"), "RotateRight1", &TfrmMain::RotateRight1Click);
    item(RotateEntireGrid1, tr("Rotate 180"), "Rotate1801", &TfrmMain::Rotate1801Click);
    item(GirdlineMenu, tr("Center in Canvas"), "MenuCenterinCanvas");

    QMenu* mnueditmail = bar->addMenu(tr("Edit"));
    mnueditmail->setObjectName("mnueditmail");
    item(mnueditmail, tr("Edit Image"), "mnuEditImage", &TfrmMain::mnuEditImageClick);
    item(mnueditmail, tr("Text msg encryption"), "Writesecretmsg1");
    item(mnueditmail, tr("Combine Pictures"), "CombinePictures1");
    item(mnueditmail, tr("Picture Rotation"), "PictureRotation1");
    item(mnueditmail, tr("Remove pic block"), "Removepicblock1");
    mnueditmail->addSeparator()->setObjectName("N3");
    item(mnueditmail, tr("Picture Overlay"), "menuPictureOverlay");
    item(mnueditmail, tr("Serialize(Scatter)"), "Scattermenu");
    item(mnueditmail, tr("Random Block"), "mnuRandomBlock");
    mnuUndo = item(mnueditmail, tr("Undo"), "mnuUndo", &TfrmMain::mnuUndoClick);
    mnuUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuRedo = item(mnueditmail, tr("Redo"), "mnuRedo", &TfrmMain::mnuRedoClick);
    mnuRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    QMenu* Options1 = bar->addMenu(tr("Image"));
    Options1->setObjectName("Options1");
    item(Options1, tr("Show numbers"), "mnuIncludeNums", &TfrmMain::mnuIncludeNumsClick);
    item(Options1, tr("Don't show nums"), "mnudntshow", &TfrmMain::mnudntshowClick);
    item(Options1, tr("Show Seq num"), "mnusequential", &TfrmMain::mnusequentialClick);
    item(Options1, tr("Show Actual num"), "mnushwsctual", &TfrmMain::mnushwsctualClick);
    item(Options1, tr("Numbers Font"), "mnuNumFont", &TfrmMain::mnuNumFontClick);
    item(Options1, tr("Num BkGrnd color"), "mnuNumBkGrnd", &TfrmMain::mnuNumBkGrndClick);
    item(Options1, tr("Copy to Buffer"), "mnucopytoBuf");
    connect(item(Options1, tr("Show Buffer"), "mnushowbuffer"), &QAction::triggered, this,
            [this] { Peek(GamePeek::BoardPicture); });
    connect(item(Options1, tr("Show Solution"), "mnushowsln"), &QAction::triggered, this, [this] { Peek(GamePeek::Solution); });
    item(Options1, tr("Verify puzzle"), "mnuUseCurrentPic", &TfrmMain::mnuUseCurrentPicClick);

    QMenu* GameMenu = bar->addMenu(tr("Game"));
    GameMenu->setObjectName("GameMenu");
    item(GameMenu, tr("New game…"), "mnuNewGame", &TfrmMain::mnuNewGameClick)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    item(GameMenu, tr("Look again"), "mnuLookAgain", &TfrmMain::mnuLookAgainClick)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    item(GameMenu, tr("Pictures…"), "mnuPictures");
    item(GameMenu, tr("Training"), "mnuTraining", &TfrmMain::mnuTrainingClick)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    mnuPause = item(GameMenu, tr("Pause"), "mnuPause", &TfrmMain::mnuPauseClick);
    // A bare P works only while the entry is enabled, for Qt ignores the shortcuts of a disabled
    // action. ShowGameState enables it when the game can be paused.
    mnuPause->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
    mnuPause->setEnabled(false);
    item(GameMenu, tr("Results"), "mnuResults");
    item(GameMenu, tr("Next level"), "mnuNextLevel", &TfrmMain::mnuNextLevelClick);
    GameMenu->addSeparator();
    item(GameMenu, tr("Fit"), "mnuFit", &TfrmMain::mnuFitClick)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    item(GameMenu, tr("Actual size"), "mnuActualSize", &TfrmMain::mnuActualSizeClick)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    // Ctrl+= is accepted as well, because on many keyboards the plus sign needs Shift on that key.
    item(GameMenu, tr("Zoom in"), "mnuZoomIn", &TfrmMain::mnuZoomInClick)
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    item(GameMenu, tr("Zoom out"), "mnuZoomOut", &TfrmMain::mnuZoomOutClick)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));

    QMenu* Help1 = bar->addMenu(tr("Help"));
    Help1->setObjectName("Help1");
    item(Help1, tr("How to play"), "mnuHowToPlay")->setShortcut(QKeySequence(Qt::Key_F1));
    item(Help1, tr("About"), "mnuAbout");
    AddCommand(bar, tr("Exit"), "Exit2", desktop_, this, [this] { Exit2Click(); });
    ConnectMenuBarKeys(*this, gridPicture);

    PopupMenuRot = new QMenu(this);
    PopupMenuRot->setObjectName("PopupMenuRot");
    // The turns are kept in members so that EnableTurnsInPopup can switch the quarter turns off.
    // The handlers pass clockwise degrees, so the entry for -90 turns by 270.
    menurot90 = item(PopupMenuRot, tr("Rot  ClockW 90"), "menurot90", &TfrmMain::menurot90Click);
    menurot180 = item(PopupMenuRot, tr("Rot  180"), "menurot180", &TfrmMain::menurot180Click);
    menurot270 = item(PopupMenuRot, tr("Rot ClockW -90"), "menurot270", &TfrmMain::menurot270Click);
    PopupMenuRot->addSeparator()->setObjectName("N1");
    menuSaveBlock = item(PopupMenuRot, tr("Save Pic Block to File"), "menuSaveBlock", &TfrmMain::menuSaveBlockClick);
    SavePicBlocktoClip1 =
        item(PopupMenuRot, tr("Save Pic Block to Clip"), "SavePicBlocktoClip1", &TfrmMain::SavePicBlocktoClip1Click);
    PopupMenuRot->addSeparator()->setObjectName("N2");
    menuInsertBlock =
        item(PopupMenuRot, tr("Insert Pic Block from File"), "menuInsertBlock", &TfrmMain::menuInsertBlockClick);
    InsertPicBlockFromClip = item(PopupMenuRot, tr("Insert Pic Block from Clip"), "InsertPicBlockFromClip",
                                  &TfrmMain::InsertPicBlockFromClipClick);
    FillBlock1 = item(PopupMenuRot, tr("Fill  Block"), "FillBlock1", &TfrmMain::FillBlock1Click);

    PopupMenuTray = new QMenu(this);
    PopupMenuTray->setObjectName("PopupMenuTray");
    item(PopupMenuTray, tr("Capture Screen"), "CaptureScreen1", &TfrmMain::CaptureScreen1Click);
    gbTrayIcon1 = desktop_.CreateTrayIcon(PopupMenuTray);
}

// What the controls say, which is not always what the board has: R and C stop at 100, while a
// small rectangle can give more rows or columns. BoardDivision starts from the board instead.
DivisionSettings TfrmMain::Division() const
{
    return {seRow->value(), seColumn->value(), cbsquares->isChecked()};
}

DivisionSettings TfrmMain::BoardDivision() const
{
    return Board.ActualDivision(cbsquares->isChecked());
}

// The grid mirrors the board's counts and cell size.
void TfrmMain::ApplyBoardToGrid()
{
    // A block picked up from the keyboard is put down first, since its cell may not exist under
    // the new counts.
    keyboard_->Drop();
    gridPicture->SetColCount(Board.Columns());
    gridPicture->SetRowCount(Board.Rows());
    // Comes before the cell size is applied, so that a repaint caused by the new sizes cannot draw
    // from the copy of the former picture or division.
    boardView_->PictureChanged();
    zoom_->ApplyCellSize();
}

// Panels 0 to 3 hold their usual read-outs whole in this desktop's font, however large.
void TfrmMain::HoldReadoutsWhole()
{
    // Texts about as long as these read-outs usually get. The fifth panel is left out and keeps
    // the width it was made with.
    const QString usual[] = {tr("size %1x%2").arg(4000).arg(3000), tr("C%1  R%2").arg(10).arg(10),
                             tr("c%1 r%2").arg(10).arg(10), tr("Mem %1% (%2 MB)").arg(100).arg(99999)};
    for (int i = 0; i < 4; ++i) {
        QLabel* panel = StatusPanels[i];
        // For a text 80 pixels wide in a panel with a frame of 1 and no margin this gives 80 + 2 +
        // 0 + 4 = 86, so a panel made at least 75 wide grows to 86.
        const int whole = panel->fontMetrics().horizontalAdvance(usual[i]) +
                          2 * panel->frameWidth() + 2 * panel->margin() + 4;
        // Only ever widens: a panel already wide enough for its text keeps its minimum.
        panel->setMinimumWidth(std::max(panel->minimumWidth(), whole));
    }
}

// The client area that shows the board whole at 1:1 with the bars around it and every status panel
// whole: under a style with larger controls the starting size grows to it.
QSize TfrmMain::LeastClientSize()
{
    // Each cell carries one line after it. With 3 columns of 200, a line of 1 and a frame of 1 on
    // both sides, the board needs 3 * 201 + 2 = 605 pixels.
    const int line = gridPicture->GridLineWidth(), frame = 2 * gridPicture->frameWidth();
    const QSize board(Board.Columns() * (Board.CellWidth() + line) + frame,
                      Board.Rows() * (Board.CellHeight() + line) + frame);
    // The status bar's layout, brought up to date with the panels' widths.
    for (QLayout* bar : statusBar()->findChildren<QLayout*>())
        bar->invalidate();
    // Layouts remember their computed sizes, so without this the minimum asked for below could
    // still be the one from before HoldReadoutsWhole.
    statusBar()->layout()->invalidate();
    // The parts lie one above the other, so the width is the largest of theirs and the height the
    // sum.
    const int width = std::max(
        {board.width(), Panel1->minimumSizeHint().width(), statusBar()->layout()->minimumSize().width()});
    // A minimum set on a widget does not raise its size hint. The tool bar, for example, has a
    // minimum of 31 and would be counted too low by the hint alone.
    const auto height = [](const QWidget* bar) { return std::max(bar->sizeHint().height(), bar->minimumHeight()); };
    return {width, height(menuBar()) + height(Panel1) + height(Strip) + board.height() + height(statusBar())};
}

double TfrmMain::ViewScale() const
{
    return zoom_->Scale();
}

void TfrmMain::mnuFitClick()
{
    zoom_->Fit();
    KeepView();
}

void TfrmMain::mnuActualSizeClick()
{
    zoom_->ActualSize();
    KeepView();
}

void TfrmMain::mnuZoomInClick()
{
    zoom_->Zoom(true);
    KeepView();
}

void TfrmMain::mnuZoomOutClick()
{
    zoom_->Zoom(false);
    KeepView();
}

// Status panel 0 and the rectangle spin edits follow the picture and the cell size.
void TfrmMain::ShowDivision()
{
    StatusPanels[0]->setText(
        tr("size %1x%2").arg(Board.PuzzlePicture.Width()).arg(Board.PuzzlePicture.Height()));
    // The spin edits run from 2 to 1000, so a cell size outside that range is shown at the nearest
    // limit. Their changes are not connected to a division; only the "Divide" button uses them.
    speRectW->setValue(Board.CellWidth());
    speRectH->setValue(Board.CellHeight());
}

// Builds the first board: the usual colours, the picture with its copy as the original, the
// counts, and then the block map, which also sets the grid, the scale and the read-outs. The
// picture and the counts have to come before ResetBlockMap, because the cell size follows from
// both.
void TfrmMain::FormCreate()
{
    *random_ = RandomGenerator(RandomGenerator::SeededFromClock());
    GridLineColor = QColor(128, 128, 128);
    gridPicture->SetLineColor(GridLineColor);

    Board.PuzzlePicture = LoadBuiltInPicture();
    Board.OriginalPicture = Board.PuzzlePicture;
    recorder_.NamePicture("built-in");

    // ResetBlockMap takes its division from the board, so the counts in the controls have to reach
    // the board first.
    Board.SetCounts(seRow->value(), seColumn->value());
    ResetBlockMap();
    NumberBackgroundClear = true;
    // Called directly because the box got its first tick before its signal was connected, so
    // nothing has told the grid its line width yet.
    cbshowgridlinesClick();
}

// The board changes first, and the rest reads from it: the grid takes its counts, NewPicture picks
// a scale if the picture's size changed and may resize the window, and the read-outs come last. A
// full repaint is left to the caller.
void TfrmMain::ResetBlockMap()
{
    Board.ResetBlockMap(BoardDivision());
    ApplyBoardToGrid();
    zoom_->NewPicture();
    ShowDivision();
    ShowGameState();
}

void TfrmMain::SetNewPicture()
{
    // A photograph of many megapixels takes a moment: the original kept beside it and the view's
    // reduced copy, made here rather than in the first repaint, so that the busy pointer covers both.
    const BusyPointer busy;
    Board.SetNewPicture(BoardDivision());
    ApplyBoardToGrid();
    zoom_->NewPicture();
    // Asked for after NewPicture, as the copy is made for the scale chosen there; made earlier, it
    // could be for a scale no longer in use. The result itself is not needed here.
    boardView_->Shown(Board);
    ShowDivision();
    ShowGameState();
    gridPicture->Invalidate();
}

void TfrmMain::TimermemoryTimer()
{
    // Without a reading the panel keeps its last text. The load is turned into the free share: a
    // load of 62 with 8,200,000,000 bytes available shows "Mem 38% (8200 MB)", a megabyte being a
    // million bytes.
    if (const std::optional<MemoryStatus> status = desktop_.ReadMemoryStatus())
        StatusPanels[3]->setText(tr("Mem %1% (%2 MB)").arg(100 - status->memoryLoad).arg(status->availableBytes / 1000000));
}

// Goes through close() and not straight out of the program, so that closeEvent can keep the game
// or ask about it.
void TfrmMain::Exit1Click()
{
    close();
}

void TfrmMain::Exit2Click()
{
    close();
}

// Either Exit and the window's close box. A game in progress is kept and offered at the next start,
// so nothing is lost and nothing asks; only where it cannot be kept does the player confirm.
void TfrmMain::closeEvent(QCloseEvent* event)
{
    // The question comes only for a game that cannot be kept, since && stops at the first false.
    // Ignoring the event leaves the window open and the game as it was.
    if (!KeepsGame() && !MayEndGame()) {
        event->ignore();
        return;
    }
    if (!KeepsGame())
        RecordGameInProgressAsLeft();
    QMainWindow::closeEvent(event);
}

// Quitting ends a game in progress without a win. Also at the window's end, when the program ends
// without closing it (a termination signal).
void TfrmMain::RecordGameInProgressAsLeft()
{
    // The game has to be ended before the recorder looks at it, or it would still count as being
    // played. Unlike in RecordGames, the ended games returned here are not passed on to a training
    // session.
    game_->Leave();
    recorder_.Follow(*game_, Board);
}

bool TfrmMain::MayEndGame()
{
    // True means the caller may go on. Where the session sees nothing to lose, || stops before the
    // dialog and the player is not disturbed.
    return !game_->AsksBeforeEnding() || desktop_.Confirm(this, tr("End the game in progress?"));
}

// R or C changed to a count that would end the game; on "No" the control goes back to the board's.
bool TfrmMain::DivisionDeclined(SpinEdit* spin, int count)
{
    if (MayEndGame())
        return false;
    // Without the block, putting the count back would emit valueChanged, run the same handler
    // again and ask the player a second time.
    const QSignalBlocker block(spin);
    spin->setValue(count);
    return true;
}

// ---- Division ----

// A change of R or C takes that count and keeps the board's other count as it is, even where the
// other control cannot show it (more than 100 after a division by a small rectangle); the cell size
// follows both counts, so that every cell's home stays in the picture. The re-division can be undone.
void TfrmMain::seRowChange()
{
    // The board still has its old count here, which is the value the control goes back to if the
    // player says no.
    if (DivisionDeclined(seRow, Board.Rows()))
        return;
    // From a board of 4 rows and 3 columns, R raised to 5 asks for 5 rows and the board's own 3
    // columns, whatever C shows.
    ShowChange(Board.Redivide(seRow->value(), Board.Columns(), cbsquares->isChecked()));
}

void TfrmMain::seColumnChange()
{
    if (DivisionDeclined(seColumn, Board.Columns()))
        return;
    ShowChange(Board.Redivide(Board.Rows(), seColumn->value(), cbsquares->isChecked()));
}

// Only switches the controls, so that one way of dividing is open at a time; the board keeps its
// division until a count changes or "Divide" is pressed.
void TfrmMain::cbsquaresClick()
{
    const bool rectangle = cbsquares->isChecked();
    seRow->setEnabled(!rectangle);
    seColumn->setEnabled(!rectangle);
    spbuttonGO->setEnabled(rectangle);
}

void TfrmMain::spbuttonGOClick()
{
    if (!MayEndGame())
        return;
    // Only Divided goes on to the steps below. The other results leave the grid and the controls
    // as they were, with a message where the rectangle is too large.
    switch (Board.DivideByRectangle(speRectW->TypedValue(), speRectH->TypedValue(), Division())) {
    case DivideResult::NothingDone:
        return;
    case DivideResult::TooFewColumns:
        desktop_.ShowMessage(this, tr("The cell length is too large. Picture must have at least 2 columns"));
        return;
    case DivideResult::TooFewRows:
        desktop_.ShowMessage(this, tr("The cell length is too large. Picture must have at least 2 rows"));
        return;
    case DivideResult::Divided:
        break;
    }
    // The lines are off while the grid takes its new counts and ticked again at the end, so a
    // division by rectangle leaves them shown even if they were off before. Neither change is
    // written to the settings, since those listen to clicked.
    cbshowgridlines->setChecked(false);
    cbshowgridlinesClick();
    ApplyBoardToGrid();
    ShowDivision();
    statusBar()->update();
    gridPicture->Invalidate();
    {
        // The edits show the new counts without dividing again.
        const QSignalBlocker blockColumns(seColumn);
        const QSignalBlocker blockRows(seRow);
        seColumn->setValue(Board.Columns());
        seRow->setValue(Board.Rows());
    }
    cbshowgridlines->setChecked(true);
    ShowGameState();
}

// ---- Rendering ----

void TfrmMain::cbshowgridlinesClick()
{
    // Without lines the cells touch, and sizes reckoned from GridLineWidth shrink with them: 10
    // columns of 40 pixels take 410 with lines and 400 without.
    gridPicture->SetGridLineWidth(cbshowgridlines->isChecked() ? 1 : 0);
}

void TfrmMain::GridLineColorMenuClick()
{
    // A cancelled dialog changes neither the grid nor the settings.
    if (!colorDialog_.Execute(this))
        return;
    GridLineColor = colorDialog_.Color;
    gridPicture->SetLineColor(GridLineColor);
    settings_->Keep([this](SettingsValues& values) { values.gridLineColor = GridLineColor; });
}

void TfrmMain::BackgroundcolormenuClick()
{
    // The new background goes to the grid alone; this handler does not write it to the settings,
    // as the one for the lines does.
    if (colorDialog_.Execute(this))
        gridPicture->SetColor(colorDialog_.Color);
}

void TfrmMain::mnuIncludeNumsClick()
{
    // The same mode as "Show Seq num": both entries number the cells by their place, which gives
    // nothing away and counts no peek.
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
    // Counted before the mode is set, because the peek runs ShowGameState, which may take the
    // hints off and would then set the block numbers back at once.
    Peek(GamePeek::BlockNumbers);
    NumberMode = BlockNumbers;
    gridPicture->Invalidate();
}

void TfrmMain::mnuNumFontClick()
{
    if (!fontDialog_.Execute(this))
        return;
    gridPicture->Invalidate();
    settings_->Keep([this](SettingsValues& values) {
        values.numberFont = fontDialog_.Font;
        values.numberColor = fontDialog_.FontColor;
    });
}

void TfrmMain::mnuNumBkGrndClick()
{
    // Cancelling the colour dialog is itself a choice here: it makes the number background
    // transparent, and that is repainted and kept just as a colour would be.
    NumberBackgroundClear = !colorDialog_.Execute(this);
    gridPicture->Invalidate();
    settings_->Keep([this](SettingsValues& values) {
        values.numberBackground = NumberBackgroundClear ? std::nullopt : std::optional(colorDialog_.Color);
    });
}

void TfrmMain::GridHintingClick()
{
    // The check mark toggles by itself; panel 2 follows at the next mouse movement over a cell. Ticked
    // during a game, it gives every block's home away: a peek.
    if (GridHinting->isChecked())
        Peek(GamePeek::GridHint);
}

// Describes the look anew for each repaint from the present state of grid, numbers and game, so
// whoever changes one of these only has to ask for a repaint.
void TfrmMain::GridPictureDrawArea(QPainter& painter, const QRect& view, const QRect& content)
{
    BoardViewLook look;
    look.lineWidth = gridPicture->GridLineWidth();
    look.linePixel = PixelOfColor(gridPicture->LineColor());
    look.backgroundPixel = PixelOfColor(gridPicture->Color());
    look.numberMode = NumberMode;
    look.numbers = &numberWriter_;
    look.wholePicture = game_->ShowsWholePicture();
    // The function is set only while the game shows faces. Otherwise it stays empty, which tells
    // the view that no cell is covered; a look with faces cannot use the board composed whole.
    if (game_->ShowsFaces())
        look.faceDown = [this](int column, int row) { return ShowsFace(column, row); };
    boardView_->Draw(Board, painter, view, content, look);
}

void TfrmMain::GridPictureMouseMove(int x, int y)
{
    int column, row;
    // A position off the board changes nothing, so the panels go on showing the last cell until
    // the mouse leaves the grid.
    if (!gridPicture->MouseToCell(x, y, column, row) || !Board.IsCell(column, row))
        return;
    StatusPanels[1]->setText(tr("C%1  R%2").arg(column + 1).arg(row + 1));
    if (GridHinting->isChecked()) {
        // At takes the row first, while IsCell and most calls here take the column first. The
        // panels count from 1: a block whose home is column 1, row 3 counted from 0 shows as "c2
        // r4".
        const BlockRef& block = Board.At(row, column);
        StatusPanels[2]->setText(tr("c%1 r%2").arg(block.SourceCol + 1).arg(block.SourceRow + 1));
    } else {
        StatusPanels[2]->setText(QString());
    }
}

void TfrmMain::GridPictureMouseLeave()
{
    StatusPanels[1]->clear();
    StatusPanels[2]->clear();
}

// ---- Block moves ----

void TfrmMain::GridPictureMouseDown(Qt::MouseButton button, int x, int y)
{
    gridPicture->setFocus(Qt::MouseFocusReason);
    // A press puts down a block picked up from the keyboard; the grid marks the press's own cell.
    keyboard_->Drop();
    if (game_->Phase() == GamePhase::Looking) {
        // A click ends the look early and moves nothing.
        PickedCol = PickedRow = -1;
        // With no picked cell left, the release that follows this press falls into the first
        // branch of GridPictureMouseUp and swaps nothing.
        gridPicture->SetMarks({-1, -1}, {-1, -1});
        ShowGame(game_->EndLook());
        return;
    }
    // A press beside the cells leaves -1 in both members, which the release and PutBack take as no
    // cell.
    if (!gridPicture->MouseToCell(x, y, PickedCol, PickedRow) || !Board.IsCell(PickedCol, PickedRow))
        PickedCol = PickedRow = -1;
    if (button == Qt::LeftButton) {
        // Override cursors pile up in Qt. A second push before the release would leave the drag
        // cursor behind after the single restore in GridPictureMouseUp.
        if (!dragging_)
            QApplication::setOverrideCursor(Qt::DragMoveCursor);
        dragging_ = true;
        return;
    }
    // Reached by any button other than the left. The popup's commands later read the picked cell
    // set above.
    EnableTurnsInPopup();
    PopupAt(PopupMenuRot, QCursor::pos());
}

void TfrmMain::GridPictureMouseUp(Qt::MouseButton, int x, int y)
{
    int dc, dr;
    // A release outside the grid becomes -1, which the test below treats as no target.
    if (!gridPicture->MouseToCell(x, y, dc, dr))
        dc = dr = -1;
    const bool dragged = dragging_;
    if (dragging_) {
        // Restored before anything else, so that the drag cursor is gone on every way out of this
        // method, and only if a press had set it.
        QApplication::restoreOverrideCursor();
        dragging_ = false;
    }
    // No swap without a target on the board, onto the same cell, without a picked cell, or while
    // the game takes no moves. After a drag the block is put back even then; PutBack itself leaves
    // out a position that is no cell.
    if (dr < 0 || dc < 0 || dr >= Board.Rows() || dc >= Board.Columns() || (dc == PickedCol && dr == PickedRow) ||
        PickedCol == -1 || PickedRow == -1 || !game_->TakesMoves()) {
        // The block under the press was shown and goes back where it was.
        if (dragged)
            PutBack(PickedCol, PickedRow);
        return;
    }
    const BoardChange change = Board.PlaySwap(PickedCol, PickedRow, dc, dr);
    // Forgotten before the change is shown, so that another release without a new press finds
    // nothing to swap.
    PickedCol = PickedRow = -1;
    ShowChange(change);
}

void TfrmMain::RotateCell(int column, int row, int angle)
{
    // Shared by the popup and the keyboard, so the test whether the game takes moves stands here
    // once for both. Angles are clockwise degrees.
    if (game_->TakesMoves())
        ShowChange(Board.PlayTurn(column, row, angle));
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

// Solved order, then RandomizePictureGrid: a new game of the board's own counts, without a look.
void TfrmMain::Scramble(int mode)
{
    // Takes the board's division and not the controls', so a board with more rows than R can show
    // is scrambled in its own counts. Mode 0 leaves the blocks upright, mode 1 also turns some.
    ShowChange(Board.Scramble(mode, BoardDivision(), *random_));
}

void TfrmMain::menuNorotationClick()
{
    Scramble(0);
}

void TfrmMain::menuWRotationClick()
{
    Scramble(1);
}

void TfrmMain::RestgridmenuClick()
{
    // Asked first because the reset puts every block home and so would end the game under way.
    if (MayEndGame())
        ShowChange(Board.ResetImage(BoardDivision()));
}

// Shifts the current cell's row or column by one cell.
void TfrmMain::ShiftLine(LineShift shift)
{
    // A column shift needs the current column and a row shift the current row. With the current
    // cell in column 2, row 5, "Rotate Col Up" moves column 2 and "Rotate Row Rt" moves row 5.
    const bool column = shift == LineShift::ColumnUp || shift == LineShift::ColumnDown;
    if (game_->TakesMoves())
        ShowChange(Board.PlayShift(shift, column ? gridPicture->Col() : gridPicture->Row()));
}

void TfrmMain::RotateColUpMenuClick()
{
    ShiftLine(LineShift::ColumnUp);
}

void TfrmMain::RotateColDnmenuClick()
{
    ShiftLine(LineShift::ColumnDown);
}

void TfrmMain::RotateRowRtmenuClick()
{
    ShiftLine(LineShift::RowRight);
}

void TfrmMain::RotateRowLtmenuClick()
{
    ShiftLine(LineShift::RowLeft);
}

void TfrmMain::TurnWholePicture(int angle)
{
    // The turn is applied to the picture itself and not to single blocks, so it asks before ending
    // a game, where RotateCell counts as a move in it.
    if (MayEndGame())
        ShowChange(Board.TurnWholePicture(angle, BoardDivision()));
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

// ---- Solution and verification ----

// The board as arranged becomes the picture, numbers included if shown, in solved order.
void TfrmMain::mnuUseCurrentPicClick()
{
    if (!MayEndGame())
        return;
    // Composed before the numbers are switched off, so that numbers shown now become part of the
    // picture. Were they left on afterwards, they would be drawn a second time over those in the
    // picture.
    Picture arranged = Composed(false);
    mnudntshowClick();
    // editor_ is a function that another part sets, so it is tested for being there before it is
    // called.
    if (editor_)
        editor_()->WorkingPicture() = arranged;
    // The editor gets its copy first, as this line moves the picture away. The board's original is
    // left alone here.
    Board.PuzzlePicture = std::move(arranged);
    ResetBlockMap();
    gridPicture->Invalidate();
}

// ---- Single blocks (the cell popup) ----

void TfrmMain::FillBlock1Click()
{
    // Ordered so that the player is asked about the game only for a real cell, and for a colour
    // only once the game may end; a no at any step leaves the picture as it is.
    if (!HasPickedCell() || !MayEndGame() || !colorDialog_.Execute(this))
        return;
    // The fill changes the picture's pixels. ResetBlockMap below also leads to PictureChanged,
    // without which a scaled view would go on showing the old block.
    FillBlock(Board, PickedCol, PickedRow, PixelOfColor(colorDialog_.Color));
    ResetBlockMap();
    gridPicture->Invalidate();
}

// ---- The game: taking steps back, its progress, keyboard play ----

void TfrmMain::mnuUndoClick()
{
    // The entry's enabled state follows CanUndo alone, so whether the game takes moves just now
    // has to be asked here.
    if (game_->TakesMoves())
        ShowChange(Board.Undo());
}

void TfrmMain::mnuRedoClick()
{
    if (game_->TakesMoves())
        ShowChange(Board.Redo());
}

// The single way from a change of the board to the screen: repaints no more than the change needs
// and then brings the game's display up to date. Each command that gets a BoardChange passes it
// here.
void TfrmMain::ShowChange(const BoardChange& change)
{
    switch (change.repaint) {
    case BoardRepaint::Nothing:
        break;
    case BoardRepaint::Cell:
        // A change within one cell, so a large board need not be drawn again whole.
        gridPicture->InvalidateCell(change.column, change.row);
        break;
    case BoardRepaint::Grid:
        gridPicture->Invalidate();
        break;
    // The counts may have changed, by an undo as well as by R and C, so the grid, the read-outs
    // and both spin edits all have to follow the board.
    case BoardRepaint::Division: {
        ApplyBoardToGrid();
        ShowDivision();
        // R and C show the counts the board has now, without dividing again.
        const QSignalBlocker blockColumns(seColumn);
        const QSignalBlocker blockRows(seRow);
        seColumn->setValue(Board.Columns());
        seRow->setValue(Board.Rows());
        gridPicture->Invalidate();
        break;
    }
    }
    // Runs for Nothing as well: the ticker's updates come this way, and the strip's time has to
    // move although no cell changed.
    ShowGameState();
}

// The game strip, the look, the win and the banner, the enabled state of "Undo" and "Redo", and the
// board's description, as the game now stands.
void TfrmMain::ShowGameState()
{
    // Both are asked of the board at each refresh, so no move, undo or reset has to switch the
    // entries itself.
    mnuUndo->setEnabled(Board.CanUndo());
    mnuRedo->setEnabled(Board.CanRedo());
    ShowCurrentCell();
    // A copy, so the training wording below can replace the level's name for display without
    // touching the session.
    GameStrip strip = game_->Strip();
    if (PlaysTrainingGame())
        strip.level = Said(TrainingStripSpeech(game_->TrainingStep(), trainingGameOfSession_)).toStdString();
    Strip->Show(strip);
    mnuPause->setEnabled(game_->CanPause());
    // A new game, the game's end or a command that went on takes the cover away.
    if (!game_->Paused() && overlays_->PauseShown())
        overlays_->HidePause();
    // The session hands out this request, and the one for the grid lines, when they are due;
    // acting on them here covers each way a game can start.
    if (game_->TakeHintsOff())
        TakeHintsOff();
    // No value means the lines stay as they are; true or false sets them. The tick set here
    // changes the grid but not the kept setting.
    if (const std::optional<bool> lines = game_->TakeGridLines())
        cbshowgridlines->setChecked(*lines);
    // The look shows the whole picture, and the faces of a face-down game come and go with play.
    const int look = int(game_->Phase()) * 2 + (game_->Level().faceDown ? 1 : 0);
    // Phase and face-down flag in one number: a phase of value 1 gives 2 without and 3 with
    // face-down cells, so no two combinations meet. The grid is drawn again only when this number
    // differs from the last, and not at each tick.
    if (look != lookShown_) {
        lookShown_ = look;
        gridPicture->Invalidate();
    }
    // Has to come before the overlays: it feeds a finished training game to its session, and the
    // banner's note on the step asks for that session's last turn.
    RecordGames();
    overlays_->ShowGame(*game_);
    const bool running = strip.phase == GamePhase::Looking || strip.phase == GamePhase::Playing;
    // Started or stopped only on a change. Starting a running QTimer begins its interval again, so
    // refreshes in quick succession would hold the next tick off.
    if (running != gameTicker_->isActive())
        running ? gameTicker_->start() : gameTicker_->stop();
    KeepGame();
}

void TfrmMain::ShowGame(const GameUpdate& update)
{
    // Once the look is over, the keys have to reach the board again, wherever the focus was.
    if (update.lookEnded)
        gridPicture->setFocus();
    // The board is brought up to date first, so that the message below appears over the state it
    // speaks of.
    ShowChange(update.change);
    if (!update.message.empty())
        desktop_.ShowMessage(this, QString::fromStdString(update.message));
}

void TfrmMain::SetGameStore(std::unique_ptr<GameStore> store)
{
    recorder_.SetStore(std::move(store));
}

void TfrmMain::OpenGameStore(const std::string& path)
{
    // The path and today's date are copied into the function, since the recorder may run it on its
    // own thread after this call has returned.
    recorder_.OpenStore([path, today = recorder_.Today()] { return GameStore::Open(path, today); });
}

void TfrmMain::RecordGames()
{
    // Runs at each refresh. Follow answers with the games that ended since, and these go to the
    // training session before anything about it is shown.
    FollowTraining(recorder_.Follow(*game_, Board));
    TellOfTheStore();
}

// Shown from the event loop (the sentence may come while a dialog is open).
void TfrmMain::TellOfTheStore()
{
    // Taking the sentence means it is told once, although both the recorder's notice and each
    // refresh come through here.
    const std::string sentence = recorder_.TakeMessage();
    if (!sentence.empty())
        QTimer::singleShot(0, this, [this, text = QString::fromStdString(sentence)] { desktop_.ShowMessage(this, text); });
}

void TfrmMain::StartGame(const GameLevel& level, int trainingStep)
{
    // Step 0 marks a game outside training, which leaves the session; a training game passes its
    // step and keeps it.
    if (trainingStep == 0)
        training_.reset();
    TakeAlbumPhoto();
    BeginGame(level, trainingStep);
}

void TfrmMain::BeginGame(const GameLevel& level, int trainingStep)
{
    // The board takes the keys, wherever they were: Space ends the look, the arrows move the cell.
    gridPicture->setFocus();
    // A block picked up in the last game must not be carried into the new one, where its cell
    // holds something else.
    keyboard_->Drop();
    ShowGame(game_->NewGame(level, trainingStep));
}

void TfrmMain::Peek(GamePeek peek)
{
    // The session decides what the peek counts for; the refresh after it shows the new number on
    // the strip at once.
    game_->Peek(peek);
    ShowGameState();
}

void TfrmMain::PutBack(int column, int row)
{
    // Lets callers pass the picked cell as it is, even -1, -1 after a press beside the board.
    if (!Board.IsCell(column, row))
        return;
    game_->CellPutBack(column, row);
    ShowGameState();
}

// A new game starts without the last one's hints.
void TfrmMain::TakeHintsOff()
{
    // Taking the tick away cannot count as a peek, because GridHintingClick acts only when the
    // entry is ticked.
    GridHinting->setChecked(false);
    // Only the blocks' own numbers are a hint. Cell numbers say nothing about where a block
    // belongs and stay on.
    if (NumberMode == BlockNumbers) {
        NumberMode = NoNumbers;
        gridPicture->Invalidate();
    }
    // An entry may be null, so each one is tested before it is told to close.
    for (QWidget* window : closedOnNewGame_)
        if (window)
            window->close();
}

// A face-down cell shows its face unless its block is being moved: dragged or picked up.
bool TfrmMain::ShowsFace(int column, int row) const
{
    return game_->FaceDown(column, row) && gridPicture->PickedMark() != QPoint(column, row);
}

void TfrmMain::mnuNewGameClick()
{
    // open() returns at once. The game starts later, from the dialog's accepted signal connected
    // in NewGame, and not after this line.
    NewGame()->open();
}

void TfrmMain::mnuLookAgainClick()
{
    game_->LookAgain();
    ShowGameState();
}

void TfrmMain::mnuNextLevelClick()
{
    // The next level is outside the training ladder, so a session ends here as it does in
    // StartGame for step 0.
    training_.reset();
    TakeAlbumPhoto();
    gridPicture->setFocus();
    keyboard_->Drop();
    ShowGame(game_->NextLevel());
}

void TfrmMain::mnuTrainingClick()
{
    // Between the games of a session, its next game.
    if (training_ && !training_->Over() && !game_->AsksBeforeEnding()) {
        // The session is kept and only its next game begins; nothing has to be asked, as no game
        // would be lost.
        StartTrainingGame();
        return;
    }
    if (!MayEndGame())
        return;
    // A game in progress ends as left and is recorded before the session looks at the record.
    game_->Leave();
    RecordGames();
    // Until this line a former session is still in place and receives the game just left through
    // RecordGames. The new one is made from the record that now includes it.
    training_ = std::make_unique<TrainingSession>(recorder_.TrainingGames());
    StartTrainingGame();
}

void TfrmMain::StartTrainingGame()
{
    // Both are read before the start, because the refresh inside StartGame can pass an ended game
    // to the session and so move it on.
    const int step = training_->Step();
    const int ofSession = training_->GameOfSession();
    StartGame(training_->Level(), step);
    // The session's game took another step or none, so the number of the training game must not be
    // set to it.
    if (game_->TrainingStep() != step)
        return;  // the board could not be scrambled: no game started
    trainingGameNumber_ = game_->GameNumber();
    trainingGameOfSession_ = ofSession;
    // A second refresh is needed: during the one inside StartGame the game's number was not yet
    // known as the session's, so the strip still showed the plain level name.
    ShowGameState();
}

bool TfrmMain::PlaysTrainingGame() const
{
    // A step alone is not enough, since a game from an earlier session has one too; the number
    // ties the present game to the present session.
    return training_ && game_->TrainingStep() > 0 && game_->GameNumber() == trainingGameNumber_;
}

void TfrmMain::FollowTraining(const std::vector<EndedGame>& ended)
{
    // Only the session's own game moves it on. If games 6 and 7 ended and the session's game is
    // number 7, game 6 is passed over. Over is asked again for each game, as the one before may
    // have ended the session.
    for (const EndedGame& game : ended)
        if (training_ && !training_->Over() && game.trainingStep > 0 && game.number == trainingGameNumber_)
            training_->GameEnded(game);
}

std::optional<TrainingNote> TfrmMain::TrainingNoteOfGame() const
{
    // PlaysTrainingGame comes first because it also makes sure that there is a session to ask for
    // its last turn. Until the won game has been followed there may be no turn, and then no note.
    if (!PlaysTrainingGame() || game_->Phase() != GamePhase::Won || !training_->LastTurn())
        return std::nullopt;
    const TrainingTurn& turn = *training_->LastTurn();
    // The second value says whether the session has another game. At its end the note gets a
    // further line with the step the next session starts on.
    TrainingNote note{Said(TrainingTurnSpeech(turn)), !turn.sessionOver};
    if (turn.sessionOver)
        note.text += "\n" + Said(TrainingOverSpeech(turn.nextStep));
    return note;
}

void TfrmMain::mnuPauseClick()
{
    PauseGame();
}

void TfrmMain::PauseGame()
{
    // Minimising and hiding the window call this at any time, also with no game running, so it has
    // to do nothing then.
    if (!game_->CanPause())
        return;
    keyboard_->Drop();
    // Paused before the cover is shown: ShowGameState takes away a cover it finds while the game
    // is not paused.
    game_->Pause();
    overlays_->ShowPause();
    ShowGameState();
}

void TfrmMain::GoOn()
{
    // The cover is not hidden here; the refresh below does so once the game is no longer paused.
    game_->GoOn();
    gridPicture->setFocus();
    ShowGameState();
}

void TfrmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The same event comes when the window is maximised or restored, so the state is asked too.
    // The pause stays after the window is back, until the player goes on.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        PauseGame();
}

void TfrmMain::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    // Covers the ways of leaving the screen that are no minimising, so the clock does not run
    // while the board cannot be seen.
    PauseGame();
}

// The current cell's position and its block, and the game's news.
void TfrmMain::ShowCurrentCell()
{
    QStringList news;
    // The session hands its news over here, so each item is told once however often the display is
    // refreshed.
    for (const Speech& speech : game_->TakeNews())
        news << Said(speech);
    SayOnBoard(news);
}

// What the board says: the current cell as the board's accessible description, read with the board;
// and, told through the spoken news, the news given, then the current cell when it changed while the
// window is the active one (the keys, its menus and the cell popup; after a swap from the keyboard, the
// other cell too). Nothing at the ticks of the game's clock.
void TfrmMain::SayOnBoard(QStringList said)
{
    // Read and cleared in one step, so that the other cell of a swap is told after that swap and
    // not again at the next refresh.
    const QPoint other = std::exchange(swappedWith_, QPoint(-1, -1));
    const int column = gridPicture->Col(), row = gridPicture->Row();
    if (Board.IsCell(column, row)) {
        const QString cell = CellDescription(Board, column, row, keyboard_->Picked(), ShowsFace(column, row));
        // The grid's description doubles as the memory of what was last told. An equal text means
        // nothing new about the cell, which keeps the clock's refreshes silent.
        const bool changed = cell != gridPicture->accessibleDescription();
        if (changed)
            gridPicture->setAccessibleDescription(cell);
        // The other cell counts only if it is on the board and is not the current one, which is
        // described anyway; the cleared value -1, -1 fails the first test.
        const bool swapped = Board.IsCell(other.x(), other.y()) && other != QPoint(column, row);
        // The cell follows any news and any swap. A mere change of the cell is spoken only in the
        // active window, so a board behind another window stays quiet.
        if (!said.isEmpty() || swapped || (changed && isActiveWindow()))
            said << cell;
        if (swapped)
            said << CellDescription(Board, other.x(), other.y(), keyboard_->Picked(), ShowsFace(other.x(), other.y()));
    }
    // The grid's callback for the current cell is connected before news_ is made, so a call in
    // between has nothing to speak through.
    if (!said.isEmpty() && news_)
        news_->Say(said.join(". "));
}

// The cell popup on a cell, as a press of the right button on it would open it, but beside the cell.
void TfrmMain::OpenCellPopup(int column, int row)
{
    // Sets the same members as a press of the mouse does, since the popup's commands know their
    // cell only from these.
    PickedCol = column;
    PickedRow = row;
    EnableTurnsInPopup();
    // The menu has no real size before it is shown, so its size hint is used to find the place
    // beside the cell.
    PopupAt(PopupMenuRot, PopupPointBesideCell(*gridPicture, column, row, PopupMenuRot->sizeHint()));
}

void TfrmMain::EnableTurnsInPopup()
{
    // A quarter turn exchanges width and height: a block of 60 x 40 would become 40 x 60 and no
    // longer fit its cell. A half turn keeps the shape, so its entry is left enabled. Called
    // before each opening, because the division may have changed since the last.
    const bool square = Board.SquareCells();
    menurot90->setEnabled(square);
    menurot270->setEnabled(square);
}
