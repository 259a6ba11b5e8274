// The board as a player meets it: moves through the mouse and the keyboard, the game panel, taking
// steps back, the marks of a drag and what the accessibility bus is told.
#include <gtest/gtest.h>

#include <functional>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include "app/BoardOverlays.h"
#include "game/BoardRendering.h"
#include "app/GameStripView.h"
#include "app/FormMain.h"
#include "app/GridPicture.h"
#include "picture/QtPicture.h"
#include "support/ScriptedDesktop.h"

namespace {

class BoardPlay : public ::testing::Test {
protected:
    BoardPlay()
    {
        frm.PopupAt = [this](QMenu* menu, const QPoint&) { popupsOpened << menu; };
        frm.show();
        frm.gridPicture->resize(800, 600);
        frm.gridPicture->viewport()->resize(800, 600);
        frm.Random() = RandomGenerator(7);
    }

    QWidget* View() const { return frm.gridPicture->viewport(); }
    QPoint CellCentre(int column, int row) const { return frm.gridPicture->CellRect(column, row).center(); }
    QAction* Action(const char* name) const { return frm.findChild<QAction*>(name); }
    QString GamePanel() const { return frm.Strip->Text(); }

    void Drag(int fromColumn, int fromRow, int toColumn, int toRow)
    {
        QTest::mousePress(View(), Qt::LeftButton, Qt::NoModifier, CellCentre(fromColumn, fromRow));
        QTest::mouseMove(View(), CellCentre(toColumn, toRow));
        QTest::mouseRelease(View(), Qt::LeftButton, Qt::NoModifier, CellCentre(toColumn, toRow));
    }

    // Every block back home with drags, the fewest there can be; returns the panel before the last.
    QString SolveWithDrags()
    {
        QString beforeLast;
        for (int r = 0; r < frm.Board.Rows(); ++r)
            for (int c = 0; c < frm.Board.Columns(); ++c)
                while (frm.Board.At(r, c).SourceCol != c || frm.Board.At(r, c).SourceRow != r) {
                    beforeLast = GamePanel();
                    const BlockRef held = frm.Board.At(r, c);
                    Drag(c, r, held.SourceCol, held.SourceRow);
                }
        return beforeLast;
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(frm.gridPicture, Qt::Key(key), modifiers);
    }

    std::vector<BlockRef> Map() const
    {
        std::vector<BlockRef> map;
        for (int r = 0; r < frm.Board.Rows(); ++r)
            for (int c = 0; c < frm.Board.Columns(); ++c)
                map.push_back(frm.Board.At(r, c));
        return map;
    }

    ScriptedDesktop desktop;
    TfrmMain frm{desktop};
    QList<QMenu*> popupsOpened;
};

}  // namespace

TEST_F(BoardPlay, TheGameStripCountsMovesAndTheBoardShowsTheWin)
{
    EXPECT_EQ(GamePanel(), "") << "no game before a scramble";
    Action("menuNorotation")->trigger();
    ASSERT_FALSE(frm.Board.IsSolved());
    const int fewest = frm.Board.Progress().fewest;
    const QString level = QString::fromStdString(frm.Game().Level().Name());
    EXPECT_EQ(GamePanel(), QString("%1: 0 moves (fewest %2)  0:00  0 peeks").arg(level).arg(fewest));

    const auto moves = [](int n) { return n == 1 ? QString("1 move") : QString("%1 moves").arg(n); };
    const QString beforeLast = SolveWithDrags();
    EXPECT_TRUE(beforeLast.startsWith(QString("%1: %2 (fewest %3)  0:0").arg(level, moves(fewest - 1)).arg(fewest)))
        << beforeLast.toStdString();
    EXPECT_TRUE(GamePanel().startsWith(QString("Solved: %1 (fewest %2) in 0:0").arg(moves(fewest)).arg(fewest)))
        << GamePanel().toStdString();
    // The board itself shows the win: a highlight over all of it, then the banner, "Solved" first.
    EXPECT_TRUE(frm.Overlays().Highlight->isVisible());
    EXPECT_EQ(frm.Overlays().Highlight->geometry(), View()->rect());
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm.Overlays().Banner->isVisible(); }, 3000));
    EXPECT_FALSE(frm.Overlays().Highlight->isVisible());
    const QString banner = frm.Overlays().Banner->Text->text();
    EXPECT_TRUE(banner.startsWith("Solved")) << banner.toStdString();
    EXPECT_TRUE(banner.contains(QString("%1 (fewest %2)").arg(moves(fewest)).arg(fewest))) << banner.toStdString();

    // A new scramble starts the count again and takes the banner away.
    Action("menuNorotation")->trigger();
    EXPECT_EQ(GamePanel(), QString("%1: 0 moves (fewest %2)  0:00  0 peeks").arg(level).arg(frm.Board.Progress().fewest));
    EXPECT_FALSE(frm.Overlays().Banner->isVisible());
    // "Reset image" ends the game without a win, once the player says so.
    desktop.confirmations = {true};
    Action("Restgridmenu")->trigger();
    EXPECT_EQ(GamePanel(), "");
}

TEST_F(BoardPlay, UndoAndRedoAtTheEndOfTheEditMenuFollowTheHistory)
{
    QMenu* edit = frm.findChild<QMenu*>("mnueditmail");
    ASSERT_NE(edit, nullptr);
    const QList<QAction*> entries = edit->actions();
    ASSERT_GE(entries.size(), 2);
    EXPECT_EQ(entries[entries.size() - 2], Action("mnuUndo"));
    EXPECT_EQ(entries.back(), Action("mnuRedo"));
    EXPECT_EQ(Action("mnuUndo")->text(), "Undo");
    EXPECT_EQ(Action("mnuRedo")->text(), "Redo");
    EXPECT_EQ(Action("mnuUndo")->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+Z")});
    EXPECT_EQ(Action("mnuRedo")->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    EXPECT_FALSE(Action("mnuUndo")->isEnabled());
    EXPECT_FALSE(Action("mnuRedo")->isEnabled());

    Drag(0, 0, 2, 3);
    EXPECT_TRUE(Action("mnuUndo")->isEnabled());
    // The keys reach the entries from the board.
    frm.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
    QTest::keyClick(frm.gridPicture, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(frm.Board.IsSolved());
    EXPECT_FALSE(Action("mnuUndo")->isEnabled());
    EXPECT_TRUE(Action("mnuRedo")->isEnabled());
    QTest::keyClick(frm.gridPicture, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(frm.Board.At(0, 0), (BlockRef{2, 3, 0}));
    QTest::keyClick(frm.gridPicture, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(frm.gridPicture, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(frm.Board.At(0, 0), (BlockRef{2, 3, 0}));

    // A new picture forgets every step.
    frm.SetNewPicture();
    EXPECT_FALSE(Action("mnuUndo")->isEnabled());
    EXPECT_FALSE(Action("mnuRedo")->isEnabled());
}

TEST_F(BoardPlay, UndoTakesBackEverySortOfStepTheWindowTakes)
{
    // Square cells of 150, so that every turn is offered.
    frm.seRow->setValue(2);
    const std::vector<BlockRef> start = Map();
    const struct {
        const char* what;
        std::function<void()> step;
    } steps[] = {
        {"scramble with turns", [&] { Action("menuWRotation")->trigger(); }},
        {"drag", [&] { Drag(0, 0, 2, 1); }},
        {"popup quarter turn", [&] {
             QTest::mousePress(View(), Qt::RightButton, Qt::NoModifier, CellCentre(1, 1));
             frm.menurot90->trigger();
         }},
        {"row shift", [&] {
             frm.gridPicture->SetCurrentCell(1, 0);
             Action("RotateRowLtmenu")->trigger();
         }},
        {"column shift", [&] { Action("RotateColDnmenu")->trigger(); }},
        {"key turn", [&] { Key(Qt::Key_R); }},
        {"key swap", [&] {
             Key(Qt::Key_Space);
             Key(Qt::Key_Right);
             Key(Qt::Key_Enter);
         }},
        {"whole picture", [&] {
             desktop.confirmations = {true};  // it ends the game the scramble started
             Action("RotateLeft1")->trigger();
         }},
        {"re-division", [&] { frm.seColumn->setValue(5); }},
        {"scramble", [&] { Action("menuNorotation")->trigger(); }},
    };
    std::vector<std::vector<BlockRef>> maps{start};
    for (const auto& s : steps) {
        s.step();
        maps.push_back(Map());
        ASSERT_NE(maps.back(), maps[maps.size() - 2]) << s.what << " changed nothing";
    }
    for (std::size_t i = std::size(steps); i-- > 0;) {
        Action("mnuUndo")->trigger();
        ASSERT_EQ(Map(), maps[i]) << "undo " << steps[i].what;
    }
    EXPECT_EQ(Map(), start);
    // The division into square cells before it all is a step as well.
    Action("mnuUndo")->trigger();
    EXPECT_EQ(frm.Board.Rows(), 4);
    EXPECT_FALSE(Action("mnuUndo")->isEnabled());
    Action("mnuRedo")->trigger();
    for (std::size_t i = 0; i < std::size(steps); ++i)
        Action("mnuRedo")->trigger();
    EXPECT_EQ(Map(), maps.back());
}

TEST_F(BoardPlay, ARedivisionUndoneBringsBackTheArrangementTheGridAndTheControls)
{
    Action("menuNorotation")->trigger();
    Drag(0, 0, 1, 1);
    const std::vector<BlockRef> arranged = Map();
    const GameProgress progress = frm.Board.Progress();
    desktop.confirmations = {true};  // the re-division ends the game
    frm.seRow->setValue(6);
    EXPECT_TRUE(frm.Board.IsSolved());
    EXPECT_EQ(frm.gridPicture->RowCount(), 6);
    EXPECT_EQ(GamePanel(), "");

    Action("mnuUndo")->trigger();
    EXPECT_EQ(Map(), arranged);
    EXPECT_EQ(frm.Board.Progress(), progress);
    EXPECT_EQ(frm.gridPicture->RowCount(), 4);
    EXPECT_EQ(frm.gridPicture->DefaultRowHeight(), 75);
    EXPECT_EQ(frm.seRow->value(), 4);
    EXPECT_EQ(frm.speRectH->value(), 75);
    EXPECT_EQ(frm.Board.Rows(), 4) << "showing the count in R divides nothing again";
}

// After a division into 225 columns the column control shows 100; a change of R keeps the board's
// own column count and sizes the cells by it, so no cell reaches beyond the picture.
TEST_F(BoardPlay, AChangeOfRAfterAFineDivisionKeepsTheBoardsColumnCount)
{
    frm.cbsquares->setChecked(true);
    frm.speRectW->setValue(2);
    frm.speRectH->setValue(2);
    frm.spbuttonGO->click();
    ASSERT_EQ(frm.Board.Columns(), 225);
    ASSERT_EQ(frm.seColumn->value(), 100);
    frm.cbsquares->setChecked(false);
    frm.seRow->setValue(99);
    EXPECT_EQ(frm.Board.Rows(), 99);
    EXPECT_EQ(frm.Board.Columns(), 225);
    EXPECT_EQ(frm.gridPicture->ColCount(), 225);
    EXPECT_EQ(frm.Board.CellWidth(), 2);
    EXPECT_EQ(frm.Board.CellHeight(), 3);
    // A scramble, too, divides by the board's own counts.
    Action("menuNorotation")->trigger();
    EXPECT_EQ(frm.Board.CellWidth(), 2);
    EXPECT_EQ(frm.Board.Columns(), 225);
}

TEST_F(BoardPlay, KeyboardPicksSwapsDropsAndTurns)
{
    ASSERT_EQ(frm.focusWidget(), frm.gridPicture);
    Key(Qt::Key_Space);  // picks (0, 0)
    EXPECT_EQ(frm.gridPicture->PickedMark(), QPoint(0, 0));
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);  // swaps with (1, 1)
    EXPECT_EQ(frm.Board.At(1, 1), (BlockRef{0, 0, 0}));
    EXPECT_EQ(frm.Board.At(0, 0), (BlockRef{1, 1, 0}));
    EXPECT_EQ(frm.gridPicture->PickedMark(), QPoint(-1, -1));

    // Escape puts the picked block down: the next Space picks anew.
    Key(Qt::Key_Space);
    Key(Qt::Key_Escape);
    EXPECT_EQ(frm.gridPicture->PickedMark(), QPoint(-1, -1));
    Key(Qt::Key_Left);
    Key(Qt::Key_Space);
    EXPECT_EQ(frm.Board.At(1, 0), (BlockRef{0, 1, 0})) << "a dropped pick swaps nothing";
    Key(Qt::Key_Escape);

    // Cells of 150 x 75: R offers no quarter turn, Shift+R turns half round.
    Key(Qt::Key_R);
    EXPECT_EQ(frm.Board.At(1, 0).Rotation, 0);
    Key(Qt::Key_R, Qt::ShiftModifier);
    EXPECT_EQ(frm.Board.At(1, 0).Rotation, 180);
    frm.seRow->setValue(2);  // square cells of 150
    frm.gridPicture->SetCurrentCell(2, 1);
    Key(Qt::Key_R);
    EXPECT_EQ(frm.Board.At(1, 2).Rotation, 270) << "a quarter turn clockwise as seen";

    // The Menu key opens the cell popup for the current cell.
    Key(Qt::Key_Menu);
    ASSERT_EQ(popupsOpened, QList<QMenu*>{frm.PopupMenuRot});
    EXPECT_EQ(frm.PickedCol, 2);
    EXPECT_EQ(frm.PickedRow, 1);
    EXPECT_TRUE(frm.menurot90->isEnabled());
    frm.menurot180->trigger();
    EXPECT_EQ(frm.Board.At(1, 2).Rotation, 90);
}

// Space on a cell, a right-click on another, Escape: the pick is dropped, and its mark with it.
TEST_F(BoardPlay, AMousePressThatDropsAKeyboardPickDropsItsMark)
{
    Key(Qt::Key_Space);
    ASSERT_EQ(frm.gridPicture->PickedMark(), QPoint(0, 0));
    QTest::mousePress(View(), Qt::RightButton, Qt::NoModifier, CellCentre(2, 3));
    QTest::mouseRelease(View(), Qt::RightButton, Qt::NoModifier, CellCentre(2, 3));
    Key(Qt::Key_Escape);
    EXPECT_EQ(frm.gridPicture->PickedMark(), QPoint(-1, -1)) << "the first cell keeps its outline";
    Key(Qt::Key_Space);
    EXPECT_EQ(frm.gridPicture->PickedMark(), QPoint(0, 0)) << "the next Space picks anew";
    EXPECT_TRUE(frm.Board.IsSolved());
}

TEST_F(BoardPlay, ADragMarksItsCellsVisiblyAndScrollsNearTheEdge)
{
    QTest::mousePress(View(), Qt::LeftButton, Qt::NoModifier, CellCentre(0, 0));
    QTest::mouseMove(View(), CellCentre(1, 2));
    EXPECT_EQ(frm.gridPicture->PickedMark(), QPoint(0, 0));
    EXPECT_EQ(frm.gridPicture->TargetMark(), QPoint(1, 2));
    // The outline shows black and white along the cell's edge, whatever the picture.
    const QImage shown = View()->grab().toImage();
    for (const QPoint cell : {QPoint(0, 0), QPoint(1, 2)}) {
        const QRect rect = frm.gridPicture->CellRect(cell.x(), cell.y());
        int black = 0, white = 0;
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = shown.pixelColor(x, rect.top());
            black += c == QColor(Qt::black);
            white += c == QColor(Qt::white);
        }
        EXPECT_GT(black, rect.width() / 4) << cell.x() << "," << cell.y();
        EXPECT_GT(white, rect.width() / 4) << cell.x() << "," << cell.y();
    }
    QTest::mouseRelease(View(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, 2));
    EXPECT_EQ(frm.gridPicture->PickedMark(), QPoint(-1, -1));
    EXPECT_EQ(frm.gridPicture->TargetMark(), QPoint(-1, -1));

    // A board larger than its view scrolls while the pointer is held near the bottom edge.
    frm.Board.PuzzlePicture = Picture(3000, 2400);
    frm.SetNewPicture();
    Action("mnuActualSize")->trigger();  // larger than the screen, it opened fitted
    QScrollBar* vertical = frm.gridPicture->verticalScrollBar();
    ASSERT_GT(vertical->maximum(), 0);
    QTest::mousePress(View(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseMove(View(), QPoint(50, View()->height() - 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return vertical->value() > 0; }, 2000));
    QTest::mouseMove(View(), QPoint(50, View()->height() / 2));
    const int stopped = vertical->value();
    QTest::qWait(150);
    EXPECT_EQ(vertical->value(), stopped) << "away from the edge the board stays";
    QTest::mouseRelease(View(), Qt::LeftButton, Qt::NoModifier, QPoint(50, View()->height() / 2));
}

// A photograph larger than the screen opens fitted to it; a drag on the fitted view swaps the cells it
// shows, and what leaves the board is the full-size picture.
TEST_F(BoardPlay, AFittedViewMapsADragToTheRightCells)
{
    // Blocks of one colour each, which show as that colour at any scale.
    const auto colour = [](int c, int r) { return 0xFF000000u | std::uint32_t(c * 80 + 40) << 16 | std::uint32_t(r * 60 + 30) << 8 | 99u; };
    Picture photo(3000, 2000);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            FillRect(photo, {c * 1000, r * 500, 1000, 500}, colour(c, r));
    frm.Board.PuzzlePicture = photo;
    frm.SetNewPicture();
    QApplication::processEvents();
    ASSERT_LT(frm.ViewScale(), 1.0);
    const QRect screen = frm.screen()->availableGeometry();
    EXPECT_LE(frm.frameGeometry().width(), screen.width());
    EXPECT_LE(frm.frameGeometry().height(), screen.height());
    EXPECT_TRUE(View()->rect().contains(frm.gridPicture->CellRect(2, 3))) << "the whole board in view";

    Drag(0, 0, 2, 3);
    EXPECT_EQ(frm.Board.At(3, 2), (BlockRef{0, 0, 0}));
    EXPECT_EQ(frm.Board.At(0, 0), (BlockRef{2, 3, 0}));
    const QImage shown = View()->grab().toImage();
    EXPECT_EQ(shown.pixel(CellCentre(2, 3)) | 0xFF000000u, colour(0, 0));
    EXPECT_EQ(shown.pixel(CellCentre(0, 0)) | 0xFF000000u, colour(2, 3));
    EXPECT_EQ(shown.pixel(CellCentre(1, 1)) | 0xFF000000u, colour(1, 1));
    EXPECT_EQ(frm.Services().ComposedBoard(false).Width(), 3000);
    // Drawn straight into an image, as into a window's back buffer: the background around the board.
    frm.resize(frm.width() + 300, frm.height());
    QApplication::processEvents();
    QImage rendered(View()->size(), QImage::Format_RGB32);
    rendered.fill(Qt::magenta);
    View()->render(&rendered, QPoint(), QRegion(), QWidget::RenderFlags());
    const QRect last = frm.gridPicture->CellRect(2, 3);
    ASSERT_LT(last.right() + 3, rendered.width()) << "room beside the board";
    EXPECT_EQ(rendered.pixelColor(last.right() + 3, 5), frm.gridPicture->Color());
    EXPECT_EQ(rendered.pixelColor(rendered.width() - 1, rendered.height() - 1), frm.gridPicture->Color());
    EXPECT_EQ(rendered.pixel(CellCentre(2, 3)) | 0xFF000000u, colour(0, 0));
    EXPECT_EQ(rendered.pixel(last.bottomRight()) | 0xFF000000u, colour(0, 0));

    // "Actual size" shows the picture pixel for pixel, "Fit" fits it again, the zooms step between.
    Action("mnuActualSize")->trigger();
    EXPECT_EQ(frm.gridPicture->DefaultColWidth(), 1000);
    Action("mnuZoomOut")->trigger();
    EXPECT_EQ(frm.gridPicture->DefaultColWidth(), 666);
    Action("mnuFit")->trigger();
    EXPECT_TRUE(View()->rect().contains(frm.gridPicture->CellRect(2, 3)));
    const int fitted = frm.gridPicture->DefaultColWidth();
    Action("mnuZoomIn")->trigger();
    EXPECT_GT(frm.gridPicture->DefaultColWidth(), fitted);
}

// The grid draws the exposed part of the board in one piece: what it shows must be the board as
// composed, turned blocks, lines and all.
TEST_F(BoardPlay, TheGridShowsTheBoardAsComposed)
{
    frm.seRow->setValue(2);  // square cells of 150, so that blocks turn every way
    Action("menuWRotation")->trigger();
    frm.gridPicture->clearFocus();  // no focus frame over the current cell
    Picture composed;
    ComposeBoardImage(frm.Board, composed, true, PixelOfColor(frm.GridLineColor), NoNumbers, nullptr);
    const int width = composed.Width() - 2, height = composed.Height() - 2;  // the grid has no first lines
    // Through a pixmap, and straight into an image as into a window's back buffer.
    QImage rendered(View()->size(), QImage::Format_RGB32);
    rendered.fill(Qt::magenta);
    View()->render(&rendered, QPoint(), QRegion(), QWidget::RenderFlags());
    for (const QImage& shown : {View()->grab().toImage().convertToFormat(QImage::Format_RGB32), rendered}) {
        ASSERT_GE(shown.width(), width);
        ASSERT_GE(shown.height(), height);
        int wrong = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                wrong += (shown.pixel(x, y) | 0xFF000000u) != composed.Pixel(x + 1, y + 1);
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(shown.pixelColor(width + 3, 5), frm.gridPicture->Color()) << "the background beyond the cells";
        EXPECT_EQ(shown.pixelColor(5, height + 3), frm.gridPicture->Color());
    }
}

TEST_F(BoardPlay, TheBoardTellsTheCurrentCellItsBlockAndHowItIsTurned)
{
    frm.gridPicture->SetCurrentCell(1, 2);
    EXPECT_EQ(frm.gridPicture->accessibleDescription(), "C2 R3: block of C2 R3, home");
    Drag(1, 2, 0, 0);
    frm.gridPicture->SetCurrentCell(1, 2);
    EXPECT_EQ(frm.gridPicture->accessibleDescription(), "C2 R3: block of C1 R1");
    Key(Qt::Key_Space);
    EXPECT_EQ(frm.gridPicture->accessibleDescription(), "C2 R3: block of C1 R1, picked up C2 R3");
    Key(Qt::Key_Escape);
    Key(Qt::Key_R, Qt::ShiftModifier);
    EXPECT_EQ(frm.gridPicture->accessibleDescription(), "C2 R3: block of C1 R1, turned half way");
}

// Shift+F10 opens the cell popup as the Menu key does, on the current cell, and beside it.
TEST_F(BoardPlay, ShiftF10AndTheMenuKeyOpenTheCellPopupBesideTheCurrentCell)
{
    QPoint openedAt;
    frm.PopupAt = [&](QMenu* menu, const QPoint& at) {
        popupsOpened << menu;
        openedAt = at;
    };
    frm.gridPicture->SetCurrentCell(1, 2);
    const QRect cell(View()->mapToGlobal(frm.gridPicture->CellRect(1, 2).topLeft()),
                     frm.gridPicture->CellRect(1, 2).size());
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_F10, Qt::ShiftModifier}, {Qt::Key_Menu, Qt::NoModifier}}) {
        popupsOpened.clear();
        frm.PickedCol = frm.PickedRow = -1;
        Key(key, modifiers);
        ASSERT_EQ(popupsOpened, QList<QMenu*>{frm.PopupMenuRot}) << key;
        EXPECT_EQ(QPoint(frm.PickedCol, frm.PickedRow), QPoint(1, 2)) << key;
        EXPECT_FALSE(QRect(openedAt, frm.PopupMenuRot->sizeHint()).intersects(cell)) << key;
    }
}

// The current cell's frame is 2 pixels wide, black outside and white inside, all the way round.
TEST_F(BoardPlay, TheCurrentCellIsFramedTwoPixelsWideInTwoColours)
{
    frm.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
    frm.gridPicture->setFocus();
    frm.gridPicture->SetCurrentCell(1, 1);
    const QImage shown = View()->grab().toImage();
    const QRect r = frm.gridPicture->CellRect(1, 1);
    int wrong = 0;
    for (int x = r.left(); x <= r.right(); ++x)
        wrong += (shown.pixelColor(x, r.top()) != Qt::black) + (shown.pixelColor(x, r.bottom()) != Qt::black);
    for (int y = r.top(); y <= r.bottom(); ++y)
        wrong += (shown.pixelColor(r.left(), y) != Qt::black) + (shown.pixelColor(r.right(), y) != Qt::black);
    for (int x = r.left() + 1; x < r.right(); ++x)
        wrong += (shown.pixelColor(x, r.top() + 1) != Qt::white) + (shown.pixelColor(x, r.bottom() - 1) != Qt::white);
    for (int y = r.top() + 1; y < r.bottom(); ++y)
        wrong += (shown.pixelColor(r.left() + 1, y) != Qt::white) + (shown.pixelColor(r.right() - 1, y) != Qt::white);
    EXPECT_EQ(wrong, 0);
}

TEST_F(BoardPlay, ControlsAndEntriesAreNamedOnTheAccessibilityBus)
{
    for (QWidget* control : frm.Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(&frm))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << control->objectName().toStdString();
    }
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(frm.gridPicture)->text(QAccessible::Name).isEmpty());
    // Every entry of every menu, down the submenus, has a caption to be read out.
    std::function<void(const QList<QAction*>&)> check = [&](const QList<QAction*>& actions) {
        for (QAction* action : actions) {
            if (action->isSeparator())
                continue;
            EXPECT_FALSE(action->text().isEmpty()) << action->objectName().toStdString();
            if (action->menu())
                check(action->menu()->actions());
        }
    };
    check(frm.menuBar()->actions());
    check(frm.PopupMenuRot->actions());

    // F10 opens the first menu from the keyboard.
    frm.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
    QTest::keyClick(frm.gridPicture, Qt::Key_F10);
    ASSERT_NE(frm.menuBar()->activeAction(), nullptr);
    EXPECT_EQ(frm.menuBar()->activeAction()->text(), "File");
    frm.menuBar()->activeAction()->menu()->close();
}
