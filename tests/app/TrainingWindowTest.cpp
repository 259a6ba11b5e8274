// Training and pause as the board window plays them: "Training" starts a session at the player's
// stored step, the strip counts the session's games, the banner says the step and what changed, and
// "Pause" covers the board and stops the clock until a key or a click.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "app/BoardOverlays.h"
#include "app/FormMain.h"
#include "app/GameStripView.h"
#include "app/GridPicture.h"
#include "app/NewGameDialog.h"
#include "records/GameStore.h"
#include "support/BoardDrags.h"
#include "support/ScriptedDesktop.h"
#include "support/SpokenRecorder.h"

namespace {

std::string Today()
{
    return LocalDay(GameRecorder::SystemClock());
}

// A training game as the record keeps it.
GameRecord TrainingRecord(int step, bool won, int moves, int fewest, int peeks)
{
    GameRecord game;
    game.endedAt = GameRecorder::SystemClock() - 3600;
    game.level = TrainingLevel(step);
    game.moves = moves;
    game.fewest = fewest;
    game.milliseconds = 60000;
    game.peeks = peeks;
    game.outcome = won ? GameOutcome::Won : GameOutcome::Left;
    game.trainingStep = step;
    return game;
}

class Training : public ::testing::Test {
protected:
    // The record of games holds `earlier` before the window opens.
    void Open(std::vector<GameRecord> earlier = {})
    {
        std::unique_ptr<GameStore> store = GameStore::Open(":memory:", Today());
        for (GameRecord& game : earlier)
            ASSERT_TRUE(store->Record(game));
        frm.SetGameStore(std::move(store));
        frm.PopupAt = [](QMenu*, const QPoint&) {};
        frm.show();
        frm.gridPicture->resize(800, 600);
        frm.Random() = RandomGenerator(5);
        // The keys reach the menu entries' shortcuts in the active window.
        frm.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
    }

    QAction* Action(const char* name) const { return frm.findChild<QAction*>(name); }
    QWidget* View() const { return frm.gridPicture->viewport(); }
    void CtrlT() { QTest::keyClick(frm.gridPicture, Qt::Key_T, Qt::ControlModifier); }

    // The look ended with Space, then every block dragged home: won in the fewest moves.
    void PlayCleanly()
    {
        QTest::keyClick(frm.gridPicture, Qt::Key_Space);
        ASSERT_EQ(frm.Game().Phase(), GamePhase::Playing);
        SolveWithDrags(frm.Board, *frm.gridPicture);
        ASSERT_EQ(frm.Game().Phase(), GamePhase::Won);
        ASSERT_EQ(frm.Game().Strip().moves, frm.Game().Strip().fewest);
    }

    QString Banner()
    {
        if (!QTest::qWaitFor([this] { return frm.Overlays().Banner->isVisible(); }, 3000))
            return "(no banner)";
        return frm.Overlays().Banner->Text->text();
    }

    ScriptedDesktop desktop;
    TfrmMain frm{desktop};
};

TEST_F(Training, CtrlTStartsASessionAtTheStoredStepAndACleanWinGoesOneStepUp)
{
    // The last training game, a clean first win at step 4, leads to step 5.
    Open({TrainingRecord(4, true, 10, 10, 0)});
    // "Pictures…", "Training" and "Pause" follow "Look again" in the Game menu.
    const QList<QAction*> entries = frm.findChild<QMenu*>("GameMenu")->actions();
    const qsizetype look = entries.indexOf(Action("mnuLookAgain"));
    ASSERT_GE(look, 0);
    ASSERT_GT(entries.size(), look + 3);
    EXPECT_EQ(entries[look + 1], Action("mnuPictures"));
    EXPECT_EQ(entries[look + 2], Action("mnuTraining"));
    EXPECT_EQ(entries[look + 3], Action("mnuPause"));
    EXPECT_EQ(Action("mnuTraining")->text(), "Training");
    EXPECT_EQ(Action("mnuPause")->text(), "Pause");
    EXPECT_EQ(Action("mnuTraining")->shortcut(), QKeySequence("Ctrl+T"));
    CtrlT();
    ASSERT_NE(frm.Training(), nullptr);
    EXPECT_EQ(frm.Game().TrainingStep(), 5);
    EXPECT_EQ(frm.Game().Level(), TrainingLevel(5));
    EXPECT_EQ(frm.Board.Rows(), 5);
    EXPECT_TRUE(frm.Strip->Text().startsWith("Step 5: 5 x 5, look 10 s; game 1 of 5: Memorise")) << frm.Strip->Text().toStdString();

    PlayCleanly();
    const QString banner = Banner();
    EXPECT_TRUE(banner.startsWith(QString("Solved: %1\nStep 5: 5 x 5, look 10 s \u2014 one step up\n")
                                      .arg(QString::fromStdString(TrainingLevel(5).Name()))))
        << banner.toStdString();
    EXPECT_TRUE(frm.Overlays().Banner->NextGame->isVisible());
    EXPECT_FALSE(frm.Overlays().Banner->NextLevel->isVisible());
    const std::vector<GameRecord> games = frm.Store()->Games();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].trainingStep, 5);
    EXPECT_EQ(games[0].outcome, GameOutcome::Won);

    // "Next game": the session's second game, one step up.
    QTest::mouseClick(frm.Overlays().Banner->NextGame, Qt::LeftButton);
    EXPECT_EQ(frm.Game().TrainingStep(), 6);
    EXPECT_EQ(frm.Game().Phase(), GamePhase::Looking);
    EXPECT_TRUE(frm.Strip->Text().startsWith("Step 6: 5 x 6, look 10 s; game 2 of 5")) << frm.Strip->Text().toStdString();
}

// A new player starts at step 1; after the fifth game the banner says where the player now stands,
// and the next session starts there.
TEST_F(Training, TheFifthGameEndsTheSessionWithWhereThePlayerStands)
{
    Open();
    SpokenRecorder spoken;
    CtrlT();
    for (int step = 1; step <= 5; ++step) {
        ASSERT_EQ(frm.Game().TrainingStep(), step);
        PlayCleanly();
        ASSERT_NE(Banner(), "(no banner)");
        if (step < 5)
            QTest::mouseClick(frm.Overlays().Banner->NextGame, Qt::LeftButton);
    }
    EXPECT_TRUE(Banner().contains("Step 5: 5 x 5, look 10 s \u2014 one step up\n"
                                  "Training over: you now stand at step 6: 5 x 6, look 10 s\n"))
        << Banner().toStdString();
    EXPECT_FALSE(frm.Overlays().Banner->NextGame->isVisible());
    EXPECT_TRUE(frm.Overlays().Banner->NextLevel->isVisible());
    EXPECT_TRUE(frm.Training()->Over());
    EXPECT_TRUE(spoken.said.last().contains("Training over: you now stand at step 6")) << spoken.said.last().toStdString();

    CtrlT();
    EXPECT_EQ(frm.Game().TrainingStep(), 6);
    EXPECT_TRUE(frm.Strip->Text().contains("game 1 of 5"));
}

// "New game…" leaves the session: the training game in progress is recorded as left at its step, the
// game that follows is no training, and the next session starts a step lower.
TEST_F(Training, ANewGameEndsTheSession)
{
    Open({TrainingRecord(3, true, 10, 10, 0)});
    CtrlT();
    ASSERT_EQ(frm.Game().TrainingStep(), 4);
    Action("mnuNewGame")->trigger();
    QTest::keyClick(frm.NewGame(), Qt::Key_Return);
    EXPECT_EQ(frm.Training(), nullptr);
    EXPECT_EQ(frm.Game().TrainingStep(), 0);
    EXPECT_FALSE(frm.Strip->Text().contains("Step"));
    const std::vector<GameRecord> games = frm.Store()->Games();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].trainingStep, 4);
    EXPECT_EQ(games[0].outcome, GameOutcome::Left);

    desktop.confirmations = {true};
    CtrlT();
    EXPECT_EQ(desktop.questions, QStringList{"End the game in progress?"});
    EXPECT_EQ(frm.Game().TrainingStep(), 3) << "the game left took the player one step down";
    EXPECT_EQ(frm.Store()->Games()[0].trainingStep, 0) << "the normal game was left, no training";
}

TEST_F(Training, PauseCoversTheBoardStopsTheClockAndAKeyGoesOn)
{
    Open();
    SpokenRecorder spoken;
    EXPECT_FALSE(Action("mnuPause")->isEnabled()) << "no game";
    CtrlT();
    QTest::keyClick(frm.gridPicture, Qt::Key_Space);
    ASSERT_EQ(frm.Game().Phase(), GamePhase::Playing);
    ASSERT_TRUE(Action("mnuPause")->isEnabled());

    QTest::keyClick(frm.gridPicture, Qt::Key_P);
    ASSERT_TRUE(frm.Game().Paused());
    EXPECT_TRUE(frm.Overlays().Cover->isVisible());
    EXPECT_FALSE(Action("mnuPause")->isEnabled());
    EXPECT_EQ(frm.Overlays().Cover->geometry(), View()->rect());
    // The picture is hidden: a cell shows the plain cover.
    const QImage shot = View()->grab().toImage();
    const QRect cell = frm.gridPicture->CellRect(0, 0);
    EXPECT_EQ(QColor(shot.pixel(cell.left() + 4, cell.top() + 4)), QColor(96, 96, 96));
    ASSERT_FALSE(spoken.said.isEmpty());
    EXPECT_TRUE(spoken.said.last().startsWith("Paused")) << spoken.said.join(" | ").toStdString();
    const std::int64_t stopped = frm.Game().ElapsedMilliseconds();
    QTest::qWait(50);
    EXPECT_EQ(frm.Game().ElapsedMilliseconds(), stopped);
    EXPECT_FALSE(frm.Game().TakesMoves());

    // Any key goes on, one of a menu's shortcuts too, and does nothing else.
    const int moves = frm.Game().Strip().moves;
    QTest::keyClick(frm.focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(frm.Game().Paused());
    EXPECT_FALSE(frm.Overlays().Cover->isVisible());
    EXPECT_EQ(frm.Game().Strip().moves, moves);
    EXPECT_EQ(frm.focusWidget(), frm.gridPicture);
    EXPECT_TRUE(spoken.said.last().startsWith("The game goes on")) << spoken.said.join(" | ").toStdString();

    // The Pause key, and a click on the cover.
    QTest::keyClick(frm.gridPicture, Qt::Key_Pause);
    ASSERT_TRUE(frm.Game().Paused());
    QTest::mouseClick(frm.Overlays().Cover, Qt::LeftButton);
    EXPECT_FALSE(frm.Game().Paused());
    EXPECT_FALSE(frm.Overlays().Cover->isVisible());
}

TEST_F(Training, MinimisingPausesTheGame)
{
    Open();
    CtrlT();
    ASSERT_EQ(frm.Game().Phase(), GamePhase::Looking);
    const int left = frm.Game().Strip().lookSecondsLeft;
    frm.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([this] { return frm.Game().Paused(); }, 3000));
    frm.showNormal();
    EXPECT_TRUE(frm.Game().Paused()) << "the board comes back covered";
    EXPECT_TRUE(frm.Overlays().Cover->isVisible());
    EXPECT_EQ(frm.Game().Strip().lookSecondsLeft, left) << "the look is kept whole";
    QTest::keyClick(frm.Overlays().Cover, Qt::Key_Space);
    EXPECT_FALSE(frm.Game().Paused());
    EXPECT_EQ(frm.Game().Phase(), GamePhase::Looking) << "the key that went on did not end the look";
}

}  // namespace
