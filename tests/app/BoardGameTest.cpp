// The game as the board window plays it: "New game…", the look, peeks, face-down cells, the strip
// and the result banner.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QMap>
#include <QToolButton>
#include <QTranslator>
#include <functional>
#include <map>

#include "app/BoardKeyboard.h"
#include "app/BoardOverlays.h"
#include "app/SpokenText.h"
#include "game/BoardRendering.h"
#include "app/FormMain.h"
#include "app/GameStripView.h"
#include "app/GridPicture.h"
#include "app/NewGameDialog.h"
#include "desktop/Command.h"
#include "picture/QtPicture.h"
#include "support/ScriptedDesktop.h"
#include "BoardFixture.h"
#include "support/TestPictures.h"
#include "support/SpokenRecorder.h"
#include "support/WindowsFixture.h"

namespace {

// "New game…" on a level, accepted as Enter would.
void StartNewGame(TfrmMain& frm, GameLevelKind kind)
{
    frm.findChild<QAction*>("mnuNewGame")->trigger();
    ASSERT_TRUE(frm.NewGame()->isVisible());
    frm.NewGame()->ChooseKind(kind);
    QTest::keyClick(frm.NewGame(), Qt::Key_Return);
    ASSERT_FALSE(frm.NewGame()->isVisible());
}

// A key as the player presses it: to whatever has the window's focus.
void PressKey(TfrmMain& frm, int key)
{
    QWidget* focused = frm.focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, Qt::Key(key));
}

constexpr const char* EndGameQuestion = "End the game in progress?";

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

    // "New game…" on a level, accepted as Enter would; `custom` sets the Custom level's controls.
    void NewGame(GameLevelKind kind, const std::function<void(NewGameDialog&)>& custom = {})
    {
        Action("mnuNewGame")->trigger();
        ASSERT_TRUE(frm.NewGame()->isVisible());
        frm.NewGame()->ChooseKind(kind);
        if (custom)
            custom(*frm.NewGame());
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
    Drag(0, 0, 1, 1);
    ASSERT_EQ(frm.Game().Phase(), GamePhase::Playing) << "a click ends the look";
    EXPECT_EQ(frm.Board.Progress().moves, 0) << "and moves nothing";
    EXPECT_FALSE(frm.Board.IsSolved());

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
                if (label->text() != before[label]) {
                    EXPECT_FALSE(label->accessibleName().isEmpty()) << label->objectName().toStdString();
                }
            }
        }
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&strip)->text(QAccessible::Name),
              "Solved: 2 moves (fewest 5) in 0:03, 1 peek (Easy)");
    strip.Show({GamePhase::Playing, "Easy", 1, 5, 4000, 1, 0});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&strip)->text(QAccessible::Name), "Easy: 1 move (fewest 5)  0:04  1 peek");
}

// The win: the banner names the result against the best of the run; "Next level" grows the board.
TEST_F(BoardGame, TheBannerLeadsToTheNextLevel)
{
    NewGame(GameLevelKind::Easy);
    Key(Qt::Key_Space);
    const int fewest = frm.Board.Progress().fewest;
    SolveWithDrags();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm.Overlays().Banner->isVisible(); }, 5000));
    const QString banner = frm.Overlays().Banner->Text->text();
    EXPECT_TRUE(banner.startsWith("Solved: Easy\n")) << banner.toStdString();
    EXPECT_TRUE(banner.contains(QString("%1 moves (fewest %1)").arg(fewest)) || fewest == 1) << banner.toStdString();
    EXPECT_TRUE(banner.contains("0 peeks")) << banner.toStdString();

    frm.Overlays().Banner->NextLevel->click();
    EXPECT_FALSE(frm.Overlays().Banner->isVisible());
    EXPECT_EQ(frm.Board.Rows(), 4);
    EXPECT_EQ(frm.Board.Columns(), 4);
    EXPECT_EQ(frm.Game().Phase(), GamePhase::Looking);
}

// After the player touched R or C, the game's keys still reach the board: a new game and the end of the
// look give the board the focus, so that Space ends the look and an arrow moves the current cell
// instead of dividing the board anew.
TEST_F(BoardGame, TheBoardTakesTheKeysBackFromRAndC)
{
    const struct {
        const char* what;
        SpinEdit* touched;
        bool duringTheLook;  // touched during a look that ends by its clock
    } cases[] = {
        {"R touched before a new game", frm.seRow, false},
        {"C touched before a new game", frm.seColumn, false},
        {"R touched during a look that runs out", frm.seRow, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.touched->setFocus();
        Action("mnuNewGame")->trigger();
        frm.NewGame()->ChooseKind(GameLevelKind::Custom);
        frm.NewGame()->Rows->setValue(3);
        frm.NewGame()->Columns->setValue(3);
        frm.NewGame()->LookSeconds->setValue(c.duringTheLook ? 1 : 30);
        QTest::keyClick(frm.NewGame(), Qt::Key_Return);
        ASSERT_EQ(frm.Game().Phase(), GamePhase::Looking);
        if (c.duringTheLook) {
            c.touched->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return frm.Game().Phase() == GamePhase::Playing; }, 5000));
        } else {
            PressKey(frm, Qt::Key_Space);
            ASSERT_EQ(frm.Game().Phase(), GamePhase::Playing) << "Space ends the look";
        }
        frm.gridPicture->SetCurrentCell(0, 0);
        PressKey(frm, Qt::Key_Down);
        EXPECT_EQ(frm.gridPicture->Row(), 1) << "the arrow moves the current cell";
        EXPECT_EQ(frm.Board.Rows(), 3);
        EXPECT_EQ(frm.Board.Columns(), 3);
        EXPECT_EQ(frm.Game().Phase(), GamePhase::Playing);
    }
}

// Every command that would end a game in progress asks once; "No" leaves the game, the board and R and
// C as they were. (Exit and the close box do not ask: the game is kept for the next start, see
// GameKeptTest.cpp.)
TEST_F(BoardGame, CommandsThatEndAGameInProgressAskFirst)
{
    desktop.SetClipboardImage(ImageCopyOf(Pattern(30, 20)));
    const auto trigger = [this](const char* name) { return [this, name] { Action(name)->trigger(); }; };
    const auto onCell = [this](const char* name) {
        return [this, name] {
            frm.PickedCol = frm.PickedRow = 1;
            Action(name)->trigger();
        };
    };
    const struct {
        const char* what;
        std::function<void()> command;
    } commands[] = {
        {"Reset image", trigger("Restgridmenu")},
        {"Verify puzzle", trigger("mnuUseCurrentPic")},
        {"Clockwise 90", trigger("RotateLeft1")},
        {"Clockwise -90", trigger("RotateRight1")},
        {"Rotate 180", trigger("Rotate1801")},
        {"Fill  Block", onCell("FillBlock1")},
        {"Insert Pic Block from File", onCell("menuInsertBlock")},
        {"Insert Pic Block from Clip", onCell("InsertPicBlockFromClip")},
        {"R up", [this] { frm.seRow->stepUp(); }},
        {"C down", [this] { frm.seColumn->stepDown(); }},
        {"Divide",
         [this] {
             frm.cbsquares->setChecked(true);
             frm.spbuttonGO->click();
             frm.cbsquares->setChecked(false);
         }},
        {"a tool's new picture",
         [this] { RunCommand(desktop, &frm, [this] { frm.Services().SetNewPicture(Pattern(60, 40)); }); }},
        {"a tool's finished picture",
         [this] {
             RunCommand(desktop, &frm, [this] { frm.Services().TakeFinishedPicture(Pattern(60, 40), BoardFit::PictureSize); });
         }},
        {"Screet shot-goto tray", trigger("Screetshotmenu")},
    };
    NewGame(GameLevelKind::Easy);
    Key(Qt::Key_Space);
    ASSERT_EQ(frm.Game().Phase(), GamePhase::Playing);
    const Picture picture = frm.Board.PuzzlePicture;
    std::vector<BlockRef> arrangement;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            arrangement.push_back(frm.Board.At(r, c));
    for (const auto& c : commands) {
        desktop.questions.clear();
        desktop.confirmations = {false};
        c.command();
        EXPECT_EQ(desktop.questions, QStringList{EndGameQuestion}) << c.what;
        EXPECT_EQ(frm.Game().Phase(), GamePhase::Playing) << c.what;
        EXPECT_TRUE(frm.Board.PuzzlePicture == picture) << c.what;
        ASSERT_EQ(frm.Board.Rows() * frm.Board.Columns(), 9) << c.what;
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(frm.Board.At(i / 3, i % 3), arrangement[std::size_t(i)]) << c.what << ", cell " << i;
        EXPECT_EQ(frm.seRow->value(), 3) << c.what;
        EXPECT_EQ(frm.seColumn->value(), 3) << c.what;
        EXPECT_TRUE(frm.isVisible()) << c.what;
        EXPECT_FALSE(frm.gbTrayIcon1->IsAdded()) << c.what;
        EXPECT_TRUE(desktop.messages.isEmpty()) << c.what << ": " << desktop.messages.join("|").toStdString();
    }
}

// "Yes" lets the command end the game; without a game in progress nothing asks.
TEST_F(BoardGame, AYesEndsTheGameAndFreePlayAsksNothing)
{
    NewGame(GameLevelKind::Easy);
    Key(Qt::Key_Space);
    desktop.confirmations = {true};
    frm.seColumn->stepUp();
    EXPECT_EQ(desktop.questions, QStringList{EndGameQuestion});
    EXPECT_EQ(frm.Game().Phase(), GamePhase::None);
    EXPECT_EQ(frm.Board.Columns(), 4);

    // A question here would find no answer scripted, which fails the test.
    frm.seRow->stepUp();
    Action("RotateLeft1")->trigger();
    Action("Restgridmenu")->trigger();
    EXPECT_EQ(frm.Board.Rows(), 4);
    EXPECT_EQ(desktop.questions.size(), 1);
}

// The board window with every other window: the editor, the tool windows, the viewers.
class GameWindows : public WindowsFixture {
protected:
    QAction* Action(QWidget& window, const char* name) { return window.findChild<QAction*>(name); }
    void Key(int key) { QTest::keyClick(frmMain.gridPicture, Qt::Key(key)); }
};

// A new picture through the editor asks at the editor's "OK": "No" keeps the editor open and the game
// as it was; "Yes" hands the picture over and asks nothing more.
TEST_F(GameWindows, ANewPictureFromTheEditorAsksOnceAtItsOk)
{
    StartNewGame(frmMain, GameLevelKind::Easy);
    Key(Qt::Key_Space);
    ASSERT_EQ(frmMain.Game().Phase(), GamePhase::Playing);
    const Picture before = frmMain.Board.PuzzlePicture;
    const Picture picture = Pattern(60, 40);
    desktop.SetClipboardImage(ImageCopyOf(picture));
    desktop.confirmations = {false, true};
    WhileEditorIsModal([&] {
        Action(editor, "OK1")->trigger();
        EXPECT_TRUE(editor.IsShowingModally()) << "after No the editor stays";
        EXPECT_EQ(frmMain.Game().Phase(), GamePhase::Playing);
        EXPECT_TRUE(frmMain.Board.PuzzlePicture == before);
        EXPECT_TRUE(editor.DisplayedPicture == picture) << "after No the editor keeps its picture";
        EXPECT_TRUE(editor.PreviewPicture == picture);
        Action(editor, "OK1")->trigger();
    });
    Action(frmMain, "LoadImageclip")->trigger();
    EXPECT_EQ(desktop.questions, QStringList({EndGameQuestion, EndGameQuestion})) << "once for each OK";
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == picture);
    EXPECT_EQ(frmMain.Game().Phase(), GamePhase::None);
}

// A new game takes the last one's hints away: block numbers go off, the original picture and the
// solution close. Opened during the look, they count as peeks like any other time.
TEST_F(GameWindows, ANewGameStartsWithoutTheLastGamesHints)
{
    StartNewGame(frmMain, GameLevelKind::Easy);
    Key(Qt::Key_Space);
    for (const char* peek : {"mnushwsctual", "Picpreviewmenu", "mnushowsln"})
        Action(frmMain, peek)->trigger();
    ASSERT_EQ(frmMain.NumberMode, BlockNumbers);
    ASSERT_TRUE(windows.frmOriginalimgpreview().isVisible());
    ASSERT_TRUE(windows.frmsolution().isVisible());
    ASSERT_EQ(frmMain.Game().Peeks(), 3);

    StartNewGame(frmMain, GameLevelKind::Easy);
    EXPECT_EQ(frmMain.NumberMode, NoNumbers);
    EXPECT_FALSE(windows.frmOriginalimgpreview().isVisible());
    EXPECT_FALSE(windows.frmsolution().isVisible());
    EXPECT_EQ(frmMain.Game().Peeks(), 0);

    Action(frmMain, "Picpreviewmenu")->trigger();
    Action(frmMain, "mnushowsln")->trigger();
    EXPECT_EQ(frmMain.Game().Peeks(), 2) << "during the look";
    Key(Qt::Key_Space);
    EXPECT_TRUE(windows.frmOriginalimgpreview().isVisible()) << "it stays open into play";
    EXPECT_TRUE(frmMain.Strip->Text().endsWith("2 peeks")) << frmMain.Strip->Text().toStdString();
}

// Recall hides the arrangement: a face-down block seen and put back without a move, and every command
// that hands the arrangement out whole, is a peek there, and nothing elsewhere.
TEST_F(GameWindows, InRecallWhatShowsTheHiddenArrangementIsAPeek)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QPoint cell;
    const auto trigger = [&](const char* name) { return [&, name] { Action(frmMain, name)->trigger(); }; };
    const struct {
        const char* what;
        std::function<void()> use;
    } uses[] = {
        {"Space, then Escape", [&] { Key(Qt::Key_Space); Key(Qt::Key_Escape); }},
        {"Space twice on the same cell", [&] { Key(Qt::Key_Space); Key(Qt::Key_Space); }},
        {"a click on the cell",
         [&] {
             const QPoint at = frmMain.gridPicture->CellRect(cell.x(), cell.y()).center();
             QTest::mousePress(frmMain.gridPicture->viewport(), Qt::LeftButton, Qt::NoModifier, at);
             QTest::mouseRelease(frmMain.gridPicture->viewport(), Qt::LeftButton, Qt::NoModifier, at);
         }},
        {"Put Image N grid", trigger("CopyNogridLines")},
        {"Put Image W Grid", trigger("CopyWithGrid")},
        {"No Grid",
         [&] {
             desktop.saveFiles = {folder.filePath("board.bmp")};
             Action(frmMain, "NoGridSave")->trigger();
         }},
        {"Copy to Buffer", trigger("mnucopytoBuf")},
        {"Show Buffer", trigger("mnushowbuffer")},
        {"W  Lines (the print preview)", trigger("WLinesmenu")},
    };
    const struct {
        GameLevelKind level;
        int peeksEach;
    } levels[] = {{GameLevelKind::Recall, 1}, {GameLevelKind::Easy, 0}};
    for (const auto& l : levels) {
        StartNewGame(frmMain, l.level);
        Key(Qt::Key_Space);
        ASSERT_EQ(frmMain.Game().Phase(), GamePhase::Playing);
        cell = {0, 0};
        while (frmMain.Board.CellShowsHome(cell.x(), cell.y()))
            cell = cell.x() + 1 == frmMain.Board.Columns() ? QPoint(0, cell.y() + 1) : cell + QPoint(1, 0);
        for (const auto& u : uses) {
            frmMain.activateWindow();
            frmMain.gridPicture->setFocus();
            frmMain.gridPicture->SetCurrentCell(cell.x(), cell.y());
            const int before = frmMain.Game().Peeks();
            u.use();
            EXPECT_EQ(frmMain.Game().Peeks(), before + l.peeksEach) << GameLevelKindName(l.level) << ": " << u.what;
        }
        // Picked up and put on another cell is a move, not a peek.
        const int before = frmMain.Game().Peeks();
        Key(Qt::Key_Space);
        Key(cell.x() > 0 ? Qt::Key_Left : Qt::Key_Right);
        Key(Qt::Key_Space);
        EXPECT_EQ(frmMain.Game().Peeks(), before) << GameLevelKindName(l.level);
        EXPECT_EQ(frmMain.Board.Progress().moves, 1) << GameLevelKindName(l.level);
    }
}

// The countdown of the look stands in the strip: nothing lies over the picture's middle, the part most
// worth looking at, while the picture is to be remembered.
TEST_F(BoardGame, TheLookLeavesThePicturesMiddleUncovered)
{
    NewGame(GameLevelKind::Easy);
    ASSERT_EQ(frm.Game().Phase(), GamePhase::Looking);
    const QList<QLabel*> readouts = frm.Strip->Readouts();
    EXPECT_TRUE(std::any_of(readouts.begin(), readouts.end(), [](QLabel* l) { return l->text() == "Memorise: 10"; }));
    const QRect board = frm.gridPicture->CellRect(0, 0).united(frm.gridPicture->CellRect(2, 2));
    const QRect middleCell = frm.gridPicture->CellRect(1, 1);
    const QImage shot = View()->grab().toImage();
    for (const QPoint at : {board.center(), middleCell.center() + QPoint(-30, -10), middleCell.center() + QPoint(30, 10)}) {
        ASSERT_TRUE(middleCell.contains(at));
        EXPECT_EQ(View()->childAt(at), nullptr) << "something lies over the middle at " << at.x() << "," << at.y();
        const QPoint inPicture = at - middleCell.topLeft() + QPoint(frm.Board.CellWidth(), frm.Board.CellHeight());
        EXPECT_EQ(shot.pixel(at) | 0xFF000000u, frm.Board.PuzzlePicture.Pixel(inPicture.x(), inPicture.y()))
            << at.x() << "," << at.y();
    }
}

// The win lights the board up; the banner follows once the highlight is over. Escape puts it away, and
// so does a click on it beside its buttons; the board stays solved and the banner stays away.
TEST_F(BoardGame, TheBannerFollowsTheHighlightAndGoesOnEscapeOrAClickBesideItsButtons)
{
    NewGame(GameLevelKind::Easy);
    Key(Qt::Key_Space);
    SolveWithDrags();
    ASSERT_EQ(frm.Game().Phase(), GamePhase::Won);
    ResultBanner* banner = frm.Overlays().Banner;
    EXPECT_TRUE(frm.Overlays().Highlight->isVisible());
    EXPECT_FALSE(banner->isVisible()) << "the highlight shows the whole picture first";
    ASSERT_TRUE(QTest::qWaitFor([&] { return banner->isVisible(); }, 5000));
    EXPECT_FALSE(frm.Overlays().Highlight->isVisible());

    frm.gridPicture->setFocus();
    Key(Qt::Key_Escape);
    EXPECT_FALSE(banner->isVisible());
    frm.Overlays().ShowGame(frm.Game());  // as at the next change of the window
    EXPECT_FALSE(banner->isVisible()) << "put away until the next win";
    EXPECT_EQ(frm.Game().Phase(), GamePhase::Won);
    EXPECT_TRUE(frm.Board.IsSolved());

    // Undo and redo win again: the banner comes back after the highlight.
    Action("mnuUndo")->trigger();
    Action("mnuRedo")->trigger();
    ASSERT_EQ(frm.Game().Phase(), GamePhase::Won);
    ASSERT_TRUE(QTest::qWaitFor([&] { return banner->isVisible(); }, 5000));
    const QRect next = banner->NextLevel->geometry();
    QTest::mouseClick(banner, Qt::LeftButton, Qt::NoModifier, QPoint(next.left() - 10, next.center().y()));
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(frm.Game().Phase(), GamePhase::Won);
    EXPECT_TRUE(frm.Board.IsSolved());
    EXPECT_EQ(frm.Board.Rows(), 3) << "no new game";
}

// Hard hides the grid lines and "Lines" says so; ticking it shows them for the rest of the game, and a
// level with lines ticks it again.
TEST_F(BoardGame, LinesTellsAndChangesTheGridLinesOfTheGame)
{
    NewGame(GameLevelKind::Hard);
    EXPECT_FALSE(frm.cbshowgridlines->isChecked());
    EXPECT_EQ(frm.gridPicture->GridLineWidth(), 0);
    Key(Qt::Key_Space);
    ASSERT_EQ(frm.Game().Phase(), GamePhase::Playing);
    frm.cbshowgridlines->click();
    EXPECT_TRUE(frm.cbshowgridlines->isChecked());
    EXPECT_EQ(frm.gridPicture->GridLineWidth(), 1);
    Drag(0, 0, 1, 0);
    EXPECT_EQ(frm.Board.Progress().moves, 1);
    EXPECT_EQ(frm.gridPicture->GridLineWidth(), 1) << "the game goes on with the lines ticked";

    frm.cbshowgridlines->click();
    EXPECT_EQ(frm.gridPicture->GridLineWidth(), 0);
    NewGame(GameLevelKind::Easy);
    EXPECT_TRUE(frm.cbshowgridlines->isChecked());
    EXPECT_EQ(frm.gridPicture->GridLineWidth(), 1);
}

// The number of a face-down cell reads: its ink contrasts at least 4.5 : 1 with the face (as the
// accessibility guidelines measure it), and "100" lies whole inside a cell of 24 x 24 pixels.
TEST_F(BoardGame, FaceNumbersContrastAndLieWholeInSmallCells)
{
    frm.Board.PuzzlePicture = PositionPicture(240, 240);
    frm.SetNewPicture();
    NewGame(GameLevelKind::Custom, [](NewGameDialog& dialog) {
        dialog.Rows->setValue(10);
        dialog.Columns->setValue(10);
        dialog.Turns->setChecked(false);
        dialog.LookSeconds->setValue(0);
        dialog.FaceDown->setChecked(true);
    });
    ASSERT_EQ(frm.Game().Phase(), GamePhase::Playing);
    ASSERT_EQ(frm.gridPicture->DefaultColWidth(), 24);
    ASSERT_EQ(frm.gridPicture->DefaultRowHeight(), 24);
    if (frm.Board.CellShowsHome(9, 9))
        Drag(0, 0, 9, 9);
    ASSERT_FALSE(frm.Board.CellShowsHome(9, 9));
    frm.gridPicture->SetCurrentCell(0, 0);
    frm.resize(800, 700);
    QApplication::processEvents();

    const QRect cell = frm.gridPicture->CellRect(9, 9);
    ASSERT_TRUE(View()->rect().contains(cell));
    const QImage shot = View()->grab().toImage().copy(cell);
    std::map<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y) | 0xFF000000u];
    const QRgb face =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    QRgb ink = face;
    QRect inked;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb pixel = shot.pixel(x, y) | 0xFF000000u;
            if (pixel == face)
                continue;
            inked |= QRect(x, y, 1, 1);
            if (ContrastRatio(pixel, face) > ContrastRatio(ink, face))
                ink = pixel;
        }
    EXPECT_GE(ContrastRatio(ink, face), 4.5);
    ASSERT_FALSE(inked.isEmpty());
    EXPECT_TRUE(QRect(1, 1, cell.width() - 2, cell.height() - 2).contains(inked))
        << "the number reaches the cell's edge: " << inked.left() << "," << inked.top() << " to " << inked.right()
        << "," << inked.bottom();
}

// A game by ear: the board keeps its name and describes the current cell; each step is told through the
// spoken news, once: the look, the scramble, each arrow with its cell, a pick-up, a swap with both
// cells, a turn, the win and the banner with its buttons.
TEST_F(BoardGame, EachStepOfAGameIsToldOnceToAScreenReader)
{
    SpokenRecorder spoken;
    frm.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
    frm.gridPicture->setFocus();
    NewGame(GameLevelKind::Easy);
    ASSERT_EQ(spoken.said.size(), 1) << spoken.said.join(" | ").toStdString();
    EXPECT_EQ(spoken.said.last(), "Easy: memorise the picture: 10 seconds. C1 R1: block of C1 R1, home");
    const auto cell = [this](int column, int row) { return CellDescription(frm.Board, column, row, {-1, -1}); };
    // The step says one thing, as the board stands after it.
    const auto saysOnce = [&](const std::function<void()>& step, const std::function<QString()>& expected) {
        const qsizetype before = spoken.said.size();
        step();
        ASSERT_EQ(spoken.said.size(), before + 1) << spoken.said.join(" | ").toStdString();
        EXPECT_EQ(spoken.said.last(), expected());
    };
    const auto shiftR = [this] { QTest::keyClick(frm.gridPicture, Qt::Key_R, Qt::ShiftModifier); };
    saysOnce([&] { Key(Qt::Key_Space); }, [&] { return "9 blocks scrambled. " + cell(0, 0); });
    saysOnce([&] { Key(Qt::Key_Right); }, [&] { return cell(1, 0); });
    EXPECT_EQ(frm.gridPicture->accessibleName(), "Board");
    EXPECT_EQ(frm.gridPicture->accessibleDescription(), cell(1, 0));
    saysOnce([&] { Key(Qt::Key_Space); }, [&] { return cell(1, 0) + ", picked up C2 R1"; });
    saysOnce([&] { Key(Qt::Key_Down); }, [&] { return cell(1, 1) + ", picked up C2 R1"; });
    const BlockRef picked = frm.Board.At(0, 1);
    saysOnce([&] { Key(Qt::Key_Space); }, [&] { return cell(1, 1) + ". " + cell(1, 0); });
    EXPECT_EQ(frm.Board.At(1, 1), picked) << "swapped";
    saysOnce(shiftR, [&] { return cell(1, 1); });
    EXPECT_TRUE(spoken.said.last().endsWith(", turned half way")) << spoken.said.last().toStdString();
    saysOnce(shiftR, [&] { return cell(1, 1); });

    SolveWithDrags();
    const int moves = frm.Board.Progress().moves, fewest = frm.Board.Progress().fewest;
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm.Overlays().Banner->isVisible(); }, 5000));
    ASSERT_GE(spoken.said.size(), 2);
    const QString win = spoken.said[spoken.said.size() - 2];
    EXPECT_TRUE(win.startsWith(QString("Solved in %1 moves; the fewest was %2; 0 peeks; a new best for Easy")
                                   .arg(moves)
                                   .arg(fewest)))
        << win.toStdString();
    EXPECT_TRUE(spoken.said.last().startsWith("Solved: Easy. Score ")) << spoken.said.last().toStdString();
    EXPECT_TRUE(spoken.said.last().endsWith(". The best of this run for this level. Buttons: Next level, Again"))
        << spoken.said.last().toStdString();
    // Asked, the window's status bar reads as the strip: the game as it stands.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(frm.statusBar())->text(QAccessible::Name), frm.Strip->Text());
    EXPECT_TRUE(frm.Strip->Text().startsWith("Solved: ")) << frm.Strip->Text().toStdString();
}

// A sentence is translated with its count before the count and the words are filled in: a translation
// chooses its own plural form; an untranslated text takes the English one.
TEST(SpokenTextTranslation, TheTranslationWithItsPluralFormIsFilledIn)
{
    class German : public QTranslator {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int n) const override
        {
            if (QLatin1String(context) != QLatin1String("GameSpeech"))
                return {};
            if (QLatin1String(source) == QLatin1String("%n block(s) scrambled"))
                return n == 1 ? QString("ein Block gemischt") : QString("%n Bl\u00f6cke gemischt");
            if (QLatin1String(source) == QLatin1String("%1: block of %2"))
                return QString("%1: Block von %2");
            return {};
        }
    } german;
    const Speech scrambled = ScrambledSpeech(9, false);
    const Speech one = ScrambledSpeech(1, false);
    const Speech peeks = PeekSpeech(1);
    EXPECT_EQ(Said(scrambled), "9 blocks scrambled");
    QCoreApplication::installTranslator(&german);
    EXPECT_EQ(Said(scrambled), QString("9 Bl\u00f6cke gemischt"));
    EXPECT_EQ(Said(one), "ein Block gemischt");
    EXPECT_EQ(Said(peeks), "1 peek so far") << "not translated: English";
    EXPECT_EQ(Said(std::vector<Speech>{scrambled, Speech{{"%1: block of %2", -1, {"C1 R1", "C2 R3"}}}}),
              QString("9 Bl\u00f6cke gemischt. C1 R1: Block von C2 R3"));
    QCoreApplication::removeTranslator(&german);
}
