// The game as the board window plays it: "New game…", the look, peeks, face-down cells, the strip
// and the result banner.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QMap>

#include "app/BoardOverlays.h"
#include "app/BoardRendering.h"
#include "app/FormMain.h"
#include "app/GameStripView.h"
#include "app/GridPicture.h"
#include "app/NewGameDialog.h"
#include "support/ScriptedDesktop.h"

namespace {

class BoardGame : public ::testing::Test {
protected:
    BoardGame()
    {
        frm.PopupAt = [](QMenu*, const QPoint&) {};
        frm.show();
        frm.Random() = RandomGenerator(11);
    }

    QWidget* View() const { return frm.gridPicture->viewport(); }
    QAction* Action(const char* name) const { return frm.findChild<QAction*>(name); }
    void Key(int key) { QTest::keyClick(frm.gridPicture, Qt::Key(key)); }

    // "New game…" on a level, accepted as Enter would.
    void NewGame(GameLevelKind kind)
    {
        Action("mnuNewGame")->trigger();
        ASSERT_TRUE(frm.NewGame()->isVisible());
        frm.NewGame()->ChooseKind(kind);
        QTest::keyClick(frm.NewGame(), Qt::Key_Return);
        ASSERT_FALSE(frm.NewGame()->isVisible());
    }

    void Drag(int fromColumn, int fromRow, int toColumn, int toRow)
    {
        const QPoint from = frm.gridPicture->CellRect(fromColumn, fromRow).center();
        const QPoint to = frm.gridPicture->CellRect(toColumn, toRow).center();
        QTest::mousePress(View(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(View(), to);
        QTest::mouseRelease(View(), Qt::LeftButton, Qt::NoModifier, to);
    }

    void SolveWithDrags()
    {
        for (int r = 0; r < frm.Board.Rows(); ++r)
            for (int c = 0; c < frm.Board.Columns(); ++c)
                while (!(frm.Board.At(r, c) == BlockRef{c, r, frm.Board.At(r, c).Rotation})) {
                    const BlockRef held = frm.Board.At(r, c);
                    Drag(c, r, held.SourceCol, held.SourceRow);
                }
    }

    // The pixel the screen shows a quarter into a cell (clear of the countdown in the view's middle and
    // of the number in its corner), and the one the cell's home block has there.
    QRgb Shown(const QImage& shot, int column, int row) const
    {
        const QRect cell = frm.gridPicture->CellRect(column, row);
        return shot.pixel(cell.left() + cell.width() / 4, cell.top() + cell.height() / 4) | 0xFF000000u;
    }
    std::uint32_t HomePixel(const Picture& picture, const BlockRef& block) const
    {
        const int cw = frm.Board.CellWidth(), ch = frm.Board.CellHeight();
        return picture.Pixel(block.SourceCol * cw + cw / 4, block.SourceRow * ch + ch / 4);
    }

    ScriptedDesktop desktop;
    TfrmMain frm{desktop};
};

}  // namespace

// "New game…" opens on Easy and Enter accepts: the whole picture is shown with a countdown, Space
// scrambles it; "Look again" shows the whole picture over the scrambled board and counts a peek.
TEST_F(BoardGame, ANewGameLooksThenScramblesAndLookAgainShowsTheWholePicture)
{
    frm.gridPicture->setFocus();
    NewGame(GameLevelKind::Easy);
    EXPECT_EQ(frm.Board.Rows(), 3);
    EXPECT_EQ(frm.Board.Columns(), 3);
    EXPECT_FALSE(frm.GridHinting->isChecked()) << "a new game turns Grid Hint off";
    EXPECT_EQ(frm.Strip->Text(), "Easy: Memorise: 10");
    EXPECT_TRUE(frm.Overlays().Countdown->isVisible());
    EXPECT_EQ(frm.Overlays().Countdown->text(), "Memorise: 10");
    Drag(0, 0, 1, 1);
    ASSERT_EQ(frm.Game().Phase(), GamePhase::Playing) << "a click ends the look";
    EXPECT_EQ(frm.Board.Progress().moves, 0) << "and moves nothing";
    EXPECT_FALSE(frm.Board.IsSolved());
    EXPECT_FALSE(frm.Overlays().Countdown->isVisible());

    Action("mnuLookAgain")->trigger();
    ASSERT_EQ(frm.Game().Phase(), GamePhase::Looking);
    EXPECT_TRUE(frm.Strip->Text().startsWith("Easy: Memorise: "));
    const QImage look = View()->grab().toImage();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(Shown(look, c, r), HomePixel(frm.Board.PuzzlePicture, {c, r, 0})) << c << "," << r;
    Key(Qt::Key_Space);
    EXPECT_EQ(frm.Game().Phase(), GamePhase::Playing);
    EXPECT_TRUE(frm.Strip->Text().endsWith("1 peek")) << frm.Strip->Text().toStdString();

    // The dialog shows the last choice accepted at its next opening, whatever was chosen and cancelled.
    NewGame(GameLevelKind::Medium);
    Action("mnuNewGame")->trigger();
    EXPECT_TRUE(frm.NewGame()->findChild<QRadioButton*>("Medium")->isChecked());
    frm.NewGame()->ChooseKind(GameLevelKind::Hard);
    frm.NewGame()->reject();
    Action("mnuNewGame")->trigger();
    EXPECT_TRUE(frm.NewGame()->findChild<QRadioButton*>("Medium")->isChecked());
    frm.NewGame()->reject();
}

// Each use of an entry that shows what the player should remember is one peek.
TEST_F(BoardGame, PeeksCountOncePerUse)
{
    NewGame(GameLevelKind::Easy);
    Key(Qt::Key_Space);
    Action("mnushwsctual")->trigger();
    EXPECT_EQ(frm.Game().Peeks(), 1);
    Action("GridHinting")->trigger();  // ticked
    EXPECT_EQ(frm.Game().Peeks(), 2);
    Action("GridHinting")->trigger();  // unticked: no peek
    EXPECT_EQ(frm.Game().Peeks(), 2);
    EXPECT_TRUE(frm.Strip->Text().endsWith("2 peeks")) << frm.Strip->Text().toStdString();
}

// Recall: a cell whose block is not home shows a plain face on screen, but never in what leaves the
// board; the cell picked up shows its block, and the description tells only what the faces show.
TEST_F(BoardGame, FaceDownCellsShowFacesOnScreenOnly)
{
    NewGame(GameLevelKind::Recall);
    Key(Qt::Key_Space);
    ASSERT_EQ(frm.Game().Phase(), GamePhase::Playing);
    const QImage shot = View()->grab().toImage();
    const Picture composed = frm.Services().ComposedBoard(false);
    const int cw = frm.Board.CellWidth(), ch = frm.Board.CellHeight();
    int faces = 0;
    for (int r = 0; r < frm.Board.Rows(); ++r)
        for (int c = 0; c < frm.Board.Columns(); ++c) {
            const BlockRef& block = frm.Board.At(r, c);
            EXPECT_EQ(composed.Pixel(c * cw + cw / 4, r * ch + ch / 4), HomePixel(frm.Board.PuzzlePicture, block));
            if (frm.Board.CellShowsHome(c, r)) {
                EXPECT_EQ(Shown(shot, c, r), HomePixel(frm.Board.PuzzlePicture, block)) << "face up at home";
                continue;
            }
            ++faces;
            EXPECT_EQ(Shown(shot, c, r), BoardViewLook{}.facePixel) << c << "," << r;
        }
    ASSERT_GT(faces, 1);

    int column = 0, row = 0;
    while (frm.Board.CellShowsHome(column, row))
        ++column == frm.Board.Columns() ? (column = 0, ++row) : 0;
    frm.gridPicture->setFocus();
    frm.gridPicture->SetCurrentCell(column, row);
    EXPECT_TRUE(frm.gridPicture->accessibleDescription().endsWith(": face down"));
    Key(Qt::Key_Space);
    EXPECT_EQ(Shown(View()->grab().toImage(), column, row), HomePixel(frm.Board.PuzzlePicture, frm.Board.At(row, column)))
        << "the cell picked up shows its block";
    EXPECT_FALSE(frm.gridPicture->accessibleDescription().contains("face down"));
}

// At the starting window size every read-out is whole: the five status panels and the strip, at
// the win when it shows the most.
TEST_F(BoardGame, EveryReadoutIsWholeAtTheStartingWindowSize)
{
    frm.resize(527, 438);
    NewGame(GameLevelKind::Easy);
    Key(Qt::Key_Space);
    Action("mnushwsctual")->trigger();
    SolveWithDrags();
    ASSERT_EQ(frm.Game().Phase(), GamePhase::Won);
    frm.StatusPanels[0]->setText("size 450x300");
    frm.StatusPanels[1]->setText("C3  R4");
    frm.StatusPanels[2]->setText("c3 r4");
    frm.TimermemoryTimer();
    QApplication::processEvents();
    ASSERT_EQ(frm.size(), QSize(527, 438));
    QList<QLabel*> readouts = frm.Strip->Readouts();
    EXPECT_EQ(readouts.size(), 6) << "Solved, the level, moves, fewest, time and peeks";
    for (int i = 0; i < 4; ++i)
        readouts << frm.StatusPanels[i];
    for (QLabel* label : readouts) {
        ASSERT_TRUE(label->isVisible()) << label->text().toStdString();
        const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
        EXPECT_LE(needed, label->contentsRect().width()) << label->text().toStdString();
        EXPECT_LE(label->geometry().right(), label->parentWidget()->contentsRect().right()) << label->text().toStdString();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(frm.Strip)->text(QAccessible::Name), frm.Strip->Text());
}

// The strip tells the accessibility bus of what changed, not of an unchanged text nor of the clock's
// seconds; asked, it reads as it stands, clock included.
TEST(GameStripAnnouncements, OnlyChangesOtherThanTheClockAreTold)
{
    GameStripView strip;
    strip.show();
    int told = 0;
    strip.Announced = [&told] { ++told; };
    const GameStrip looking{GamePhase::Looking, "Easy", 0, 5, 0, 0, 3};
    const GameStrip playing{GamePhase::Playing, "Easy", 0, 5, 0, 0, 0};
    const struct {
        const char* what;
        GameStrip strip;
        bool told;
    } steps[] = {
        {"the look begins", looking, true},
        {"the look counts down", {GamePhase::Looking, "Easy", 0, 5, 0, 0, 2}, false},
        {"play begins", playing, true},
        {"the same again", playing, false},
        {"the clock ticks", {GamePhase::Playing, "Easy", 0, 5, 1000, 0, 0}, false},
        {"the clock ticks again", {GamePhase::Playing, "Easy", 0, 5, 2000, 0, 0}, false},
        {"a move", {GamePhase::Playing, "Easy", 1, 5, 2250, 0, 0}, true},
        {"a peek", {GamePhase::Playing, "Easy", 1, 5, 2500, 1, 0}, true},
        {"the win", {GamePhase::Won, "Easy", 2, 5, 3000, 1, 0}, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        QMap<QLabel*, QString> before;
        for (QLabel* label : strip.findChildren<QLabel*>())
            before[label] = label->text();
        told = 0;
        strip.Show(step.strip);
        EXPECT_EQ(told, step.told ? 1 : 0);
        // A label without a name of its own is told to the bus at each new text of its own.
        if (!step.told) {
            for (QLabel* label : strip.findChildren<QLabel*>()) {
                if (label->text() != before[label])
                    EXPECT_FALSE(label->accessibleName().isEmpty()) << label->objectName().toStdString();
            }
        }
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&strip)->text(QAccessible::Name),
              "Solved: 2 moves (fewest 5) in 0:03, 1 peek (Easy)");
    strip.Show({GamePhase::Playing, "Easy", 1, 5, 4000, 1, 0});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&strip)->text(QAccessible::Name), "Easy: 1 move (fewest 5)  0:04  1 peek");
}

// The win: the banner names the result against the best of the run; "Next level" grows the board,
// "Results" lists the games won.
TEST_F(BoardGame, TheBannerLeadsToTheNextLevelAndTheResultsListTheWins)
{
    NewGame(GameLevelKind::Easy);
    Key(Qt::Key_Space);
    const int fewest = frm.Board.Progress().fewest;
    SolveWithDrags();
    ASSERT_TRUE(frm.Overlays().Banner->isVisible());
    const QString banner = frm.Overlays().Banner->Text->text();
    EXPECT_TRUE(banner.startsWith("Solved: Easy\n")) << banner.toStdString();
    EXPECT_TRUE(banner.contains(QString("%1 moves (fewest %1)").arg(fewest)) || fewest == 1) << banner.toStdString();
    EXPECT_TRUE(banner.contains("0 peeks")) << banner.toStdString();

    Action("mnuResults")->trigger();
    ASSERT_FALSE(desktop.messages.isEmpty());
    EXPECT_TRUE(desktop.messages.last().startsWith("Games won in this run:\n1. Easy: ")) << desktop.messages.last().toStdString();
    EXPECT_TRUE(desktop.messages.last().contains("Best per level:\nEasy: "));

    frm.Overlays().Banner->NextLevel->click();
    EXPECT_FALSE(frm.Overlays().Banner->isVisible());
    EXPECT_EQ(frm.Board.Rows(), 4);
    EXPECT_EQ(frm.Board.Columns(), 4);
    EXPECT_EQ(frm.Game().Phase(), GamePhase::Looking);
}
