/*
 * Drives a real board window with simulated mouse, keyboard and menu actions, then reads the
 * result back from the board model, the grid, the spin edits and the status panels. Dialogs are
 * answered by a ScriptedDesktop: a test fills its lists of colours, fonts or confirmations before
 * the action that asks, and reads its messages afterwards. Most cases share a fixture that gives
 * each test a fresh window with a grid of known size, so fixed points can be aimed at cells or at
 * the background. A few build their own windows, to check when the others are made or how the
 * window sizes itself.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include "game/BoardRendering.h"
#include "app/FormMain.h"
#include "app/Windows.h"
#include "app/GameStripView.h"
#include "app/GridPicture.h"
#include "desktop/Command.h"
#include "support/ScriptedDesktop.h"

namespace {

// Each test gets its own desktop and window, so settings and scrambles do not carry over. The
// starting board is 3 columns by 4 rows of 150 x 75 cells with one-pixel lines, about 453 x 304
// pixels in an 800 x 600 view. That leaves (790, 590) on the background, which several tests use
// as a point outside every cell.
class BoardWindow : public ::testing::Test {
protected:
    BoardWindow()
    {
        // Menus are recorded instead of being opened, so a right click returns at once and the
        // test can trigger the entries itself.
        frm.PopupAt = [this](QMenu* menu, const QPoint&) { popupsOpened << menu; };
        frm.show();
        frm.gridPicture->resize(800, 600);
        // The viewport is sized as well as the grid, because hit tests and painting work in
        // viewport coordinates and the tests aim at fixed points there.
        frm.gridPicture->viewport()->resize(800, 600);
    }

    // Takes the column first, as CellRect does, while Board.At takes the row first: CellCentre(2,
    // 3) is the middle of the cell read with At(3, 2).
    QPoint CellCentre(int column, int row) const { return frm.gridPicture->CellRect(column, row).center(); }

    // Points are in viewport coordinates. The events are delivered before each call returns, so
    // the board can be checked right after the drag.
    void Drag(QPoint from, QPoint to)
    {
        QWidget* view = frm.gridPicture->viewport();
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
    }

    // Types into a spin edit over whatever it shows, as a user would.
    static void Type(SpinEdit* spin, const char* text)
    {
        spin->setFocus();
        // With the old text selected, the first key replaces it; otherwise the digits would be
        // added to the number already shown.
        spin->selectAll();
        QTest::keyClicks(spin, text);
    }

    void MoveMouse(QPoint to) { QTest::mouseMove(frm.gridPicture->viewport(), to); }

    // Finds an action by its object name, not its caption. The result is null for an unknown name,
    // and most callers use it without a check, so renaming an action crashes the test instead of
    // failing it politely.
    QAction* Action(const char* name) const { return frm.findChild<QAction*>(name); }

    // Declared before the window, which is built with a reference to it, so the desktop also
    // outlives the window when the members are destroyed in reverse order.
    ScriptedDesktop desktop;
    TfrmMain frm{desktop};
    QList<QMenu*> popupsOpened;
};

}  // namespace

TEST_F(BoardWindow, StartsOnTheBuiltInPictureInFourRowsAndThreeColumns)
{
    EXPECT_EQ(frm.windowTitle(), "Jigsaw puzzle game for memory exercise");
    EXPECT_EQ(frm.Board.PuzzlePicture.Width(), 450);
    EXPECT_EQ(frm.Board.PuzzlePicture.Height(), 300);
    EXPECT_TRUE(frm.Board.OriginalPicture == frm.Board.PuzzlePicture);
    EXPECT_EQ(frm.gridPicture->RowCount(), 4);
    EXPECT_EQ(frm.gridPicture->ColCount(), 3);
    // 450 pixels over 3 columns give 150, and 300 over 4 rows give 75. The rectangle spin edits
    // below must show the same two numbers.
    EXPECT_EQ(frm.gridPicture->DefaultColWidth(), 150);
    EXPECT_EQ(frm.gridPicture->DefaultRowHeight(), 75);
    EXPECT_EQ(frm.gridPicture->GridLineWidth(), 1);
    EXPECT_EQ(frm.gridPicture->LineColor(), QColor(128, 128, 128));
    EXPECT_EQ(frm.gridPicture->Color(), QColor(192, 220, 192));
    EXPECT_EQ(frm.StatusPanels[0]->text(), "size 450x300");
    EXPECT_EQ(frm.speRectW->value(), 150);
    EXPECT_EQ(frm.speRectH->value(), 75);
    EXPECT_EQ(frm.NumberMode, NoNumbers);
    EXPECT_TRUE(frm.Board.IsSolved());
    EXPECT_TRUE(frm.GridHinting->isChecked());
    EXPECT_FALSE(frm.spbuttonGO->isEnabled());
    // The built-in picture is a photograph, not a flat fill: its blocks differ from each other.
    frm.Board.PrepareCell(0, 0);
    // A copy is needed: the next PrepareCell writes into the same CellScratch, and comparing by
    // reference would compare the last cell with itself.
    const Picture first = frm.Board.CellScratch;
    frm.Board.PrepareCell(2, 3);
    EXPECT_FALSE(first == frm.Board.CellScratch);
}

// The board window alone knows no other window: the entries that open one are bound, and enabled,
// where every window is made.
TEST_F(BoardWindow, EntriesThatOpenOtherWindowsAreBoundWhereEveryWindowIsKnown)
{
    const char* const launchers[] = {"mnushowsln",       "Picpreviewmenu", "Removepicblock1", "MenuCenterinCanvas",
                                     "mnucopytoBuf",     "mnushowbuffer",  "CombinePictures1", "Scattermenu",
                                     "mnuRandomBlock",   "WLinesmenu",     "WOLinesmenu",      "Writesecretmsg1",
                                     "menuPictureOverlay", "PictureRotation1"};
    // The fixture's window stands alone, so nothing has bound these entries yet.
    for (const char* name : launchers)
        EXPECT_FALSE(Action(name)->isEnabled()) << name;
    // This makes a second board window of its own; the entries are looked up in that one, not in
    // the fixture's frm.
    JigsawWindows windows(desktop);
    for (const char* name : launchers)
        EXPECT_TRUE(windows.frmMain.findChild<QAction*>(name)->isEnabled()) << name;
}

TEST_F(BoardWindow, TheStartMakesOnlyTheBoardWindowAndEachOtherWindowAtItsFirstUse)
{
    // Counts by object name over all top-level widgets of the application, hidden ones included,
    // so a window made early but not shown is still noticed.
    const auto windowsNamed = [](const QString& name) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::count_if(windows.begin(), windows.end(), [&name](QWidget* window) { return window->objectName() == name; });
    };
    JigsawWindows windows(desktop);
    for (const char* name : {"frmremoveblock", "frmOriginalimgpreview", "frmImageCombine", "frmpicturePreview",
                             "frmMsgEditor", "frmPictureOverlay", "frmscatter", "frmcanvascenter", "frmmovRandomBlock",
                             "frmBuffer", "frmsolution", "frmprintPreview", "frmResults", "frmHowToPlay", "frmAbout"})
        EXPECT_EQ(windowsNamed(name), 0) << name << " is made before its first use";

    // The overlay's first use makes the message editor it hands messages to as well; a second use
    // shows the same window again.
    for (int use = 0; use < 2; ++use) {
        // The counts are taken before frmPictureOverlay() is called, so on the first pass they
        // show what the menu entry made, not what the accessor might make. On the second pass a
        // count of 2 would mean that a closed window had been replaced instead of reused.
        windows.frmMain.findChild<QAction*>("menuPictureOverlay")->trigger();
        EXPECT_EQ(windowsNamed("frmPictureOverlay"), 1);
        EXPECT_EQ(windowsNamed("frmMsgEditor"), 1);
        EXPECT_TRUE(windows.frmPictureOverlay().isVisible());
        windows.frmPictureOverlay().close();
    }
    EXPECT_EQ(windowsNamed("frmremoveblock"), 0);
}

TEST_F(BoardWindow, MenusCarryTheirCaptionsAndUnbuiltEntriesAreDisabled)
{
    // The disabled entries are those that open other windows, which the board window alone cannot
    // do. Captions are compared exactly, double spaces and the & shortcut mark included.
    const struct {
        const char* name;
        const char* caption;
        bool enabled;
    } entries[] = {
        {"Exit1", "E&xit", true},           {"Exit2", "Exit", true},
        {"menuNorotation", "No rotation", true}, {"menuWRotation", "W  Rotation", true},
        {"RotateLeft1", "Clockwise 90", true},   {"RotateRight1", "Clockwise -90", true},
        {"mnushwsctual", "Show Actual num", true}, {"mnuNumBkGrnd", "Num BkGrnd color", true},
        {"menurot90", "Rot  ClockW 90", true},   {"menurot270", "Rot ClockW -90", true},
        {"FillBlock1", "Fill  Block", true},     {"menuOpenPicture", "Open Picture", true},
        {"Screetshotmenu", "Screet shot-goto tray", true}, {"mnushowsln", "Show Solution", false},
        {"mnuUseCurrentPic", "Verify puzzle", true}, {"Picpreviewmenu", "Show Original Picture", false},
        {"Removepicblock1", "Remove pic block", false},   {"MenuCenterinCanvas", "Center in Canvas", false},
        {"CombinePictures1", "Combine Pictures", false}, {"menuPictureOverlay", "Picture Overlay", false},
    };
    for (const auto& e : entries) {
        QAction* action = Action(e.name);
        // Stops here on a missing action, since the next lines dereference it.
        ASSERT_NE(action, nullptr) << e.name;
        EXPECT_EQ(action->text(), e.caption) << e.name;
        EXPECT_EQ(action->isEnabled(), e.enabled) << e.name;
    }
    QStringList titles;
    for (QAction* a : frm.menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, (QStringList{"File", "Grid", "Edit", "Image", "Game", "Help", "Exit"}));
}

TEST_F(BoardWindow, MemoryReadoutEveryFiveSeconds)
{
    EXPECT_EQ(frm.Timermemory->interval(), 5000);
    EXPECT_TRUE(frm.Timermemory->isActive());
    EXPECT_TRUE(frm.StatusPanels[3]->text().isEmpty());
    // Calls the timer's handler directly instead of waiting five seconds. The panel is checked
    // empty first, so the text must come from this call. The figures are exact, which works
    // because the desktop is scripted.
    frm.TimermemoryTimer();
    EXPECT_EQ(frm.StatusPanels[3]->text(), "Mem 37% (2147 MB)");
}

TEST_F(BoardWindow, RowAndColumnSpinEditsRedivideAndTakeNoTyping)
{
    frm.seColumn->setValue(4);
    EXPECT_EQ(frm.gridPicture->ColCount(), 4);
    // 450 div 4 is 112; the 2 pixels left over belong to no cell.
    EXPECT_EQ(frm.gridPicture->DefaultColWidth(), 112);
    EXPECT_EQ(frm.speRectW->value(), 112);
    frm.seColumn->setFocus();
    // The digit must be ignored although the edit has the focus, while the Up key below still
    // steps from 4 to 5 and divides the board again.
    QTest::keyClicks(frm.seColumn, "9");
    EXPECT_EQ(frm.seColumn->value(), 4);
    QTest::keyClick(frm.seColumn, Qt::Key_Up);
    EXPECT_EQ(frm.seColumn->value(), 5);
    EXPECT_EQ(frm.gridPicture->ColCount(), 5);
}

// A stray wheel notch or PageUp must not re-divide the board and throw the game away.
TEST_F(BoardWindow, DivisionEditsStepByOneAndTakeTheWheelOnlyWithTheFocus)
{
    EXPECT_EQ(frm.focusWidget(), frm.gridPicture) << "arrow keys at start move the current cell";
    frm.gridPicture->setFocus();
    // An angle delta of 120 is one wheel notch. The event is sent straight to the edit while the
    // grid holds the focus, as when the pointer merely rests over the edit.
    QWheelEvent notch(QPointF(5, 5), frm.seRow->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(frm.seRow, &notch);
    EXPECT_EQ(frm.seRow->value(), 4);
    EXPECT_EQ(frm.gridPicture->RowCount(), 4);

    frm.seRow->setFocus();
    // A spin box usually jumps ten steps on PageUp; here the value must stay at 4 even with the
    // focus.
    QTest::keyClick(frm.seRow, Qt::Key_PageUp);
    EXPECT_EQ(frm.seRow->value(), 4);
    QTest::keyClick(frm.seRow, Qt::Key_Up);
    EXPECT_EQ(frm.seRow->value(), 5);
    EXPECT_EQ(frm.gridPicture->RowCount(), 5);
}

// A drag that ends beyond the visible cells (over the status bar, say) never reaches a hidden cell,
// and the read-outs keep what they showed.
TEST_F(BoardWindow, ReleaseOutsideTheVisibleCellsChangesNothing)
{
    frm.Board.PuzzlePicture = Picture(3000, 2400);
    frm.SetNewPicture();  // 4 x 3 cells of 1000 x 600: most of the board is hidden
    QWidget* view = frm.gridPicture->viewport();
    // Keeps the release point below from passing the end of row 1. In a view 600 pixels high that
    // point is at y = 610, beyond row 0 and its line (601 pixels) and so over row 1, which ends at
    // about 1201.
    ASSERT_LT(view->height(), 1200);
    const QPoint from = CellCentre(0, 0);
    const QPoint below(from.x(), view->height() + 10);  // on cell (0, 1) of the content, but not shown
    // Fills the read-out first, so there is a text to compare after the pointer has left the
    // visible part.
    MoveMouse(from);
    const QString cellShown = frm.StatusPanels[1]->text();
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(view, below);
    EXPECT_EQ(frm.StatusPanels[1]->text(), cellShown);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, below);
    EXPECT_TRUE(frm.Board.IsSolved());
}

TEST_F(BoardWindow, DivideRefusesTooLargeCells)
{
    // Dividing by a rectangle and dividing by counts exclude each other: checking this box enables
    // the button and locks the row edit.
    frm.cbsquares->setChecked(true);
    EXPECT_TRUE(frm.spbuttonGO->isEnabled());
    EXPECT_FALSE(frm.seRow->isEnabled());
    // At least two cells must fit each way. A width of 300 fits once into 450, and a height of 151
    // fits once into 300. With 5000 x 5000 both fail, and the columns are reported alone.
    const struct {
        const char* w;
        const char* h;
        const char* message;
    } cases[] = {
        {"300", "20", "The cell length is too large. Picture must have at least 2 columns"},
        {"20", "151", "The cell length is too large. Picture must have at least 2 rows"},
        {"5000", "5000", "The cell length is too large. Picture must have at least 2 columns"},
    };
    for (const auto& c : cases) {
        // Emptied on each round, so the comparison also proves that a refusal gives exactly one
        // message.
        desktop.messages.clear();
        Type(frm.speRectW, c.w);
        Type(frm.speRectH, c.h);
        frm.spbuttonGO->click();
        EXPECT_EQ(desktop.messages, QStringList{c.message}) << c.w << " x " << c.h;
        EXPECT_EQ(frm.gridPicture->ColCount(), 3);
    }
    desktop.messages.clear();
    // A negative width is turned down without a message, and the division stays as it was.
    Type(frm.speRectW, "-3");
    frm.spbuttonGO->click();
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_EQ(frm.gridPicture->ColCount(), 3);
}

TEST_F(BoardWindow, DivideByRectangleUpdatesTheSpinEditsWithoutRedividing)
{
    // Switched off beforehand so that the check further down shows the division switching the
    // lines on again.
    frm.cbshowgridlines->setChecked(false);
    frm.cbsquares->setChecked(true);
    Type(frm.speRectW, "20");
    Type(frm.speRectH, "20");
    frm.spbuttonGO->click();
    EXPECT_TRUE(desktop.messages.isEmpty());
    // 450 div 20 is 22 with 10 pixels left over, and 300 div 20 is 15.
    EXPECT_EQ(frm.gridPicture->ColCount(), 22);
    EXPECT_EQ(frm.gridPicture->RowCount(), 15);
    EXPECT_EQ(frm.seColumn->value(), 22);
    EXPECT_EQ(frm.seRow->value(), 15);
    EXPECT_EQ(frm.gridPicture->DefaultColWidth(), 20);
    EXPECT_TRUE(frm.cbshowgridlines->isChecked());
    EXPECT_EQ(frm.gridPicture->GridLineWidth(), 1);

    // 450 div 2 gives 225 columns, more than the column edit can show, so it stops at 100. The
    // board must keep 225: if setting the edit divided the board again, it would fall to 100
    // columns.
    Type(frm.speRectW, "2");
    frm.spbuttonGO->click();
    EXPECT_EQ(frm.gridPicture->ColCount(), 225);
    EXPECT_EQ(frm.seColumn->value(), 100);
    EXPECT_EQ(frm.Board.Columns(), 225);
}

TEST_F(BoardWindow, DragSwapsTwoCellsWithTheMouse)
{
    const BlockRef first = frm.Board.At(0, 0);
    const BlockRef last = frm.Board.At(3, 2);
    // Column 2, row 3 is the cell read above as At(3, 2). A completed swap also clears the picked
    // cell to -1, -1.
    Drag(CellCentre(0, 0), CellCentre(2, 3));
    EXPECT_EQ(frm.Board.At(3, 2), first);
    EXPECT_EQ(frm.Board.At(0, 0), last);
    EXPECT_EQ(frm.PickedCol, -1);
    EXPECT_EQ(frm.PickedRow, -1);

    // A release on the starting cell changes nothing and keeps the picked cell.
    Drag(CellCentre(1, 1), CellCentre(1, 1));
    EXPECT_EQ(frm.PickedCol, 1);
    EXPECT_EQ(frm.PickedRow, 1);
    // A release over the background changes nothing.
    Drag(CellCentre(1, 1), QPoint(790, 590));
    // BlockRef lists source column, source row and rotation, so this is block (1, 1) at home and
    // upright.
    EXPECT_EQ(frm.Board.At(1, 1), (BlockRef{1, 1, 0}));
    // The override cursor belongs to the whole application, so one left behind by a drag would
    // show in every window.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(BoardWindow, CellPopupOffersQuarterTurnsOnlyOnSquareCells)
{
    // The press alone picks the cell and asks for the menu. In a 150 x 75 cell a quarter turn
    // would not fit, so just the half turn is offered.
    QTest::mousePress(frm.gridPicture->viewport(), Qt::RightButton, Qt::NoModifier, CellCentre(1, 2));
    ASSERT_EQ(popupsOpened, QList<QMenu*>{frm.PopupMenuRot});
    EXPECT_FALSE(frm.menurot90->isEnabled());
    EXPECT_FALSE(frm.menurot270->isEnabled());
    EXPECT_TRUE(frm.menurot180->isEnabled());
    frm.menurot180->trigger();
    EXPECT_EQ(frm.Board.At(2, 1).Rotation, 180);

    frm.seRow->setValue(2);  // 450 x 300 in 2 rows of 150 and 3 columns of 150: square cells
    QTest::mousePress(frm.gridPicture->viewport(), Qt::RightButton, Qt::NoModifier, CellCentre(0, 1));
    EXPECT_TRUE(frm.menurot90->isEnabled());
    EXPECT_TRUE(frm.menurot270->isEnabled());
    frm.menurot90->trigger();
    // 90, back to 0, then 90 again: the two quarter turns must cancel each other out.
    frm.menurot270->trigger();
    frm.menurot90->trigger();
    EXPECT_EQ(frm.Board.At(1, 0).Rotation, 90);

    // A press outside every cell makes the turns do nothing.
    QTest::mousePress(frm.gridPicture->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(790, 590));
    EXPECT_EQ(frm.PickedCol, -1);
    // Without a picked cell the turn has no target, so the cell turned before must keep its 90
    // degrees.
    frm.menurot180->trigger();
    EXPECT_EQ(frm.Board.At(1, 0).Rotation, 90);
}

TEST_F(BoardWindow, StatusBarFollowsTheMouse)
{
    Drag(CellCentre(0, 0), CellCentre(1, 2));  // cell (1, 2) now holds block (0, 0)
    MoveMouse(CellCentre(1, 2));
    // Capitals give the cell under the pointer and small letters the home of the block it holds,
    // both counted from 1: cell (1, 2) reads C2 R3, and block (0, 0) reads c1 r1.
    EXPECT_EQ(frm.StatusPanels[1]->text(), "C2  R3");
    EXPECT_EQ(frm.StatusPanels[2]->text(), "c1 r1");
    // Moving onto the background inside the view keeps the last read-out; leaving the view
    // altogether empties it, as the next test checks.
    MoveMouse(QPoint(790, 590));
    EXPECT_EQ(frm.StatusPanels[1]->text(), "C2  R3");
    // With hinting off, the cell's position is still shown but the block's home, which gives the
    // solution away, is not.
    frm.GridHinting->trigger();
    EXPECT_FALSE(frm.GridHinting->isChecked());
    MoveMouse(CellCentre(2, 0));
    EXPECT_EQ(frm.StatusPanels[1]->text(), "C3  R1");
    EXPECT_EQ(frm.StatusPanels[2]->text(), "");
}

TEST_F(BoardWindow, TheCellReadoutsEmptyWhenThePointerLeavesTheBoard)
{
    MoveMouse(CellCentre(1, 2));
    ASSERT_EQ(frm.StatusPanels[1]->text(), "C2  R3");
    ASSERT_EQ(frm.StatusPanels[2]->text(), "c2 r3");
    // The leave event is sent directly, so the test does not depend on where the real pointer is.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(frm.gridPicture->viewport(), &leave);
    EXPECT_EQ(frm.StatusPanels[1]->text(), "");
    EXPECT_EQ(frm.StatusPanels[2]->text(), "");
}

// R turns a quarter only in square cells; in the oblong cells of the built-in picture it says why it
// did nothing.
TEST_F(BoardWindow, RInOblongCellsSaysThatQuarterTurnsNeedSquareCells)
{
    ASSERT_FALSE(frm.Board.SquareCells());
    frm.gridPicture->setFocus();
    QTest::keyClick(frm.gridPicture, Qt::Key_R);
    EXPECT_EQ(frm.statusBar()->currentMessage(), "Quarter turns need square cells: Shift+R turns the block half way.");
    EXPECT_TRUE(frm.Board.IsSolved());
    // A refused turn must not count as a move, or it would spoil the score of a game.
    EXPECT_EQ(frm.Board.Progress().moves, 0);
}

TEST_F(BoardWindow, NumberBoxTakesTheColourTheSharedDialogHolds)
{
    // Each dialog takes the next answer: blue for the number box, then red for the grid lines. The
    // box comes out red in the end because it reads the colour the shared dialog holds when it is
    // drawn, not the one chosen for it.
    desktop.colors = {QColor(Qt::blue), QColor(Qt::red)};
    // Numbers are off at the start, and without them the composed picture would have no box to
    // examine.
    frm.mnuIncludeNumsClick();
    Action("mnuNumBkGrnd")->trigger();
    EXPECT_FALSE(frm.NumberBackgroundClear);
    Action("GridLineColorMenu")->trigger();
    EXPECT_EQ(frm.GridLineColor, QColor(Qt::red));
    Picture composed;
    ComposeBoardImage(frm.Board, composed, false, 0, frm.NumberMode, &frm.Numbers());
    const QFontMetrics metrics(frm.SharedFontDialog().Font);
    // The box's top-left pixel, above the digit's ink.
    EXPECT_EQ(RgbOf(composed.Pixel(2, 75 - metrics.height() - 1)), (Rgb{255, 0, 0}));

    // Here a cancelled dialog does change something: it makes the box clear again, unlike the line
    // and background colours, which keep their setting.
    desktop.colors = {std::nullopt};
    Action("mnuNumBkGrnd")->trigger();
    EXPECT_TRUE(frm.NumberBackgroundClear);
}

TEST_F(BoardWindow, NumbersAreDrawnInTheBottomLeftCornerOfEachCellOnScreen)
{
    // Counts the number font's yellow in the lower-left quarter of a cell as the grid paints it.
    const auto yellowIn = [this](int column, int row) {
        // Grabbing the viewport paints it afresh, so each count reflects the number mode set just
        // before.
        const QImage view = frm.gridPicture->viewport()->grab().toImage();
        const QRect cell = frm.gridPicture->CellRect(column, row);
        int count = 0;
        // QRect::bottom() is the last row inside the rectangle, hence <= here, while the column
        // loop ends before an exclusive bound.
        for (int y = cell.top() + cell.height() / 2; y <= cell.bottom(); ++y)
            for (int x = cell.left(); x < cell.left() + cell.width() / 2; ++x)
                count += view.pixelColor(x, y) == QColor(255, 255, 0);
        return count;
    };
    // The zero shows that the photograph has no pixel of this exact yellow here, so any found
    // later comes from a number.
    EXPECT_EQ(yellowIn(1, 1), 0);
    frm.mnushwsctualClick();
    // A threshold instead of an exact count, because the number of pure yellow pixels depends on
    // the font and its smoothing.
    EXPECT_GT(yellowIn(1, 1), 20);
    frm.mnudntshowClick();
    EXPECT_EQ(yellowIn(1, 1), 0);
}

TEST_F(BoardWindow, ColourCommandsKeepTheirSettingWhenCancelled)
{
    // Answers in the order they are asked: line colour cancelled, background chosen, background
    // cancelled.
    desktop.colors = {std::nullopt, QColor(10, 20, 30), std::nullopt};
    Action("GridLineColorMenu")->trigger();
    EXPECT_EQ(frm.gridPicture->LineColor(), QColor(128, 128, 128));
    Action("Backgroundcolormenu")->trigger();
    EXPECT_EQ(frm.gridPicture->Color(), QColor(10, 20, 30));
    Action("Backgroundcolormenu")->trigger();
    EXPECT_EQ(frm.gridPicture->Color(), QColor(10, 20, 30));

    QFont font("Liberation Serif");
    font.setPixelSize(30);
    desktop.fonts = {std::nullopt, FontChoice{font, Qt::green}};
    Action("mnuNumFont")->trigger();
    // The shared font starts out bold, so finding it bold shows that the cancelled dialog left it
    // alone.
    EXPECT_TRUE(frm.SharedFontDialog().Font.bold());
    Action("mnuNumFont")->trigger();
    EXPECT_EQ(frm.SharedFontDialog().Font.pixelSize(), 30);
    EXPECT_EQ(frm.SharedFontDialog().FontColor, QColor(Qt::green));
}

TEST_F(BoardWindow, ScrambleShiftResetAndTurnTheWholePicture)
{
    // A fixed seed makes the scrambles the same on every run.
    frm.Random() = RandomGenerator(11);
    // A scramble starts a game: the reset and the first turn of the whole picture end one, and ask.
    desktop.confirmations = {true, true};
    Action("menuNorotation")->trigger();
    EXPECT_FALSE(frm.Board.IsSolved());
    Action("Restgridmenu")->trigger();
    EXPECT_TRUE(frm.Board.IsSolved());

    // Column 1, row 2: the row commands below act on row 2 and the column commands on column 1.
    frm.gridPicture->SetCurrentCell(1, 2);
    Action("RotateRowLtmenu")->trigger();
    // Shifting left brings block 1 into column 0, and shifting right undoes it. Shifting column 1
    // down wraps its bottom block, from row 3, round to row 0, and shifting up undoes that too.
    EXPECT_EQ(frm.Board.At(2, 0).SourceCol, 1);
    Action("RotateRowRtmenu")->trigger();
    Action("RotateColDnmenu")->trigger();
    EXPECT_EQ(frm.Board.At(0, 1).SourceRow, 3);
    Action("RotateColUpMenu")->trigger();
    EXPECT_TRUE(frm.Board.IsSolved());

    Action("menuWRotation")->trigger();
    // Uses the second confirmation and ends the game begun by the scramble. The turned picture
    // becomes the new original, so the board is solved again at 300 x 450, in cells of 300 div 3 =
    // 100 by 450 div 4 = 112.
    Action("RotateLeft1")->trigger();
    EXPECT_EQ(frm.StatusPanels[0]->text(), "size 300x450");
    EXPECT_EQ(frm.gridPicture->DefaultColWidth(), 100);
    EXPECT_EQ(frm.gridPicture->DefaultRowHeight(), 112);
    EXPECT_TRUE(frm.Board.IsSolved());
    EXPECT_TRUE(frm.Board.OriginalPicture == frm.Board.PuzzlePicture);
    // This undoes the clockwise turn, and the two half turns cancel each other, so the size
    // returns to 450 x 300. No confirmation is left, as no game is in progress any more.
    Action("RotateRight1")->trigger();
    Action("Rotate1801")->trigger();
    Action("Rotate1801")->trigger();
    EXPECT_EQ(frm.StatusPanels[0]->text(), "size 450x300");
}

TEST_F(BoardWindow, CellsWithoutPixelsAreSafe)
{
    // 2 pixels over 3 columns make cells 0 wide, which leaves only the grid lines to paint and to
    // hit.
    frm.Board.PuzzlePicture = Picture(2, 300);
    frm.SetNewPicture();
    EXPECT_EQ(frm.gridPicture->DefaultColWidth(), 0);
    frm.gridPicture->viewport()->grab();  // paints every cell
    MoveMouse(QPoint(1, 10));
    Drag(QPoint(0, 10), QPoint(2, 200));
    // Without lines the distance from one column to the next is 0 as well, so finding the cell
    // under the pointer must not divide by it.
    frm.cbshowgridlines->setChecked(false);
    frm.gridPicture->viewport()->grab();
    MoveMouse(QPoint(0, 10));
    // With a single column the cell is 2 div 1 = 2 pixels wide, so the board recovers from having
    // no visible cells.
    frm.seColumn->setValue(1);
    EXPECT_EQ(frm.gridPicture->DefaultColWidth(), 2);
    EXPECT_TRUE(frm.Board.IsSolved());
}

TEST(RunCommand, AFailureBecomesAMessageInsteadOfEndingTheProgram)
{
    ScriptedDesktop desktop;
    // A size error is shown with its own text, while running out of memory gets a fixed sentence.
    // The command that succeeds must run and add no message.
    RunCommand(desktop, nullptr, [] { throw PictureSizeError("A picture of 1 x 1 pixels is too large."); });
    RunCommand(desktop, nullptr, [] { throw std::bad_alloc(); });
    bool ran = false;
    RunCommand(desktop, nullptr, [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(desktop.messages, (QStringList{"A picture of 1 x 1 pixels is too large.",
                                             "There is not enough memory for this command."}));
}

TEST_F(BoardWindow, ExitClosesTheWindow)
{
    ASSERT_TRUE(frm.isVisible());
    Action("Exit1")->trigger();
    EXPECT_FALSE(frm.isVisible());
    // Closing only hides this window, which is a member of the fixture, so it can be shown again
    // for the second entry. No game is in progress, so neither exit asks for confirmation.
    frm.show();
    Action("Exit2")->trigger();
    EXPECT_FALSE(frm.isVisible());
}

// The board window takes its usual starting size where that holds the board whole and every status
// panel; under a style with larger controls and text it grows until it holds them.
TEST(BoardWindowSize, HoldsTheBoardAndThePanelsUnderALargerStyle)
{
    // Font and style belong to the whole application; both are kept here and put back at the end,
    // or later tests would run with the larger ones.
    const QFont usualFont = QApplication::font();
    const QString usualStyle = QApplication::style()->name();
    // Fills all four panels with typical texts, then lets pending layout events run, so that the
    // measurements are of the settled window.
    const auto shown = [](TfrmMain& frm) {
        frm.show();
        frm.TimermemoryTimer();
        frm.StatusPanels[0]->setText("size 450x300");
        frm.StatusPanels[1]->setText("C3  R4");
        frm.StatusPanels[2]->setText("c3 r4");
        QApplication::processEvents();
    };
    const auto expectWhole = [](TfrmMain& frm, const char* style) {
        // Each cell is followed by one line pixel: 3 * 151 = 453 by 4 * 76 = 304.
        const QSize board(3 * (150 + 1), 4 * (75 + 1));
        EXPECT_FALSE(frm.gridPicture->horizontalScrollBar()->isVisible()) << style;
        EXPECT_FALSE(frm.gridPicture->verticalScrollBar()->isVisible()) << style;
        EXPECT_GE(frm.gridPicture->viewport()->width(), board.width()) << style;
        EXPECT_GE(frm.gridPicture->viewport()->height(), board.height()) << style;
        for (int i = 0; i < 4; ++i) {
            QLabel* panel = frm.StatusPanels[i];
            // The first check finds a text cut off inside its panel; the second finds a panel
            // pushed beyond the right edge of the bar that holds it.
            EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()), panel->contentsRect().width())
                << style << ": " << panel->text().toStdString();
            EXPECT_LE(panel->geometry().right(), panel->parentWidget()->contentsRect().right())
                << style << ": " << panel->text().toStdString();
        }
    };
    {
        // The scope destroys this window before the style changes, and the second block builds a
        // new one, so that its starting size is worked out under the larger font.
        ScriptedDesktop desktop;
        TfrmMain frm(desktop);
        shown(frm);
        EXPECT_EQ(frm.frameGeometry().size(), QSize(527, 438));
        expectWhole(frm, "usual");
    }
    QApplication::setStyle("Fusion");
    QFont larger = usualFont;
    // Scales in points, so the usual font must have a point size: pointSizeF() is -1 for a font
    // sized in pixels.
    larger.setPointSizeF(usualFont.pointSizeF() * 1.75);
    QApplication::setFont(larger);
    {
        ScriptedDesktop desktop;
        TfrmMain frm(desktop);
        shown(frm);
        EXPECT_GT(frm.frameGeometry().height(), 438);
        expectWhole(frm, "larger");
    }
    QApplication::setFont(usualFont);
    QApplication::setStyle(usualStyle);
}
