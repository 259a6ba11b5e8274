// The unfinished game through the board window: ending the program keeps it without asking, the next
// start offers it, "Yes" takes it up as it was and "No" removes it; a damaged one is told of.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QTest>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "app/FormMain.h"
#include "app/GameStripView.h"
#include "app/GridPicture.h"
#include "app/NewGameDialog.h"
#include "game/SavedGame.h"
#include "support/ScriptedDesktop.h"
#include "BoardFixture.h"

namespace {

constexpr const char* ContinueQuestion = "Continue the unfinished game?";

QString KeptFile(const char* name)
{
    return QString::fromStdString(SavedGameFolder()) + name;
}

// A board window on the scripted desktop, shown as the program shows it at its start.
struct Window {
    // `answers`: to the questions of the start. Waits until the start is over and the game is kept.
    explicit Window(std::deque<bool> answers = {})
    {
        desktop.confirmations = std::move(answers);
        frm.PopupAt = [](QMenu*, const QPoint&) {};
        frm.show();
        EXPECT_TRUE(QTest::qWaitFor([this] { return frm.KeepsGame(); }, 5000));
    }
    QAction* Action(const char* name) const { return frm.findChild<QAction*>(name); }

    // Medium, its look ended, a swap by dragging, a turn and a peek ("Grid Hint").
    void PlayAFewMoves()
    {
        Action("mnuNewGame")->trigger();
        frm.NewGame()->ChooseKind(GameLevelKind::Medium);
        QTest::keyClick(frm.NewGame(), Qt::Key_Return);
        QTest::keyClick(frm.gridPicture, Qt::Key_Space);
        ASSERT_EQ(frm.Game().Phase(), GamePhase::Playing);
        QWidget* view = frm.gridPicture->viewport();
        const QPoint from = frm.gridPicture->CellRect(0, 0).center(), to = frm.gridPicture->CellRect(2, 1).center();
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
        frm.RotateCell(3, 3, 180);
        Action("GridHinting")->trigger();
        ASSERT_EQ(frm.Game().Strip().moves, 2);
        ASSERT_EQ(frm.Game().Peeks(), 1);
    }

    ScriptedDesktop desktop;
    TfrmMain frm{desktop};
};

// Exit, its button on the menu bar and the close box end a game in progress at once, asking nothing;
// the game is on the disc when the window has gone.
TEST(GameKept, ExitAndTheCloseBoxEndTheProgramWithoutAskingAndKeepTheGame)
{
    const struct {
        const char* what;
        std::function<void(Window&)> end;
    } ways[] = {
        {"E&xit", [](Window& w) { w.Action("Exit1")->trigger(); }},
        {"Exit", [](Window& w) { w.Action("Exit2")->trigger(); }},
        {"the close box", [](Window& w) { w.frm.close(); }},
    };
    for (const auto& way : ways) {
        QFile::remove(KeptFile(SavedGameStateName));
        auto window = std::make_unique<Window>();
        window->PlayAFewMoves();
        way.end(*window);
        EXPECT_FALSE(window->frm.isVisible()) << way.what;
        EXPECT_TRUE(window->desktop.questions.isEmpty()) << way.what << ": " << window->desktop.questions.join("|").toStdString();
        window.reset();
        EXPECT_TRUE(QFile::exists(KeptFile(SavedGameStateName))) << way.what;
        EXPECT_TRUE(QFile::exists(KeptFile(SavedGamePictureName))) << way.what;
    }
}

// A game played a few moves, the window ended as the program ends; the next start answered Yes goes
// on with the same arrangement, counts, level and clock; answered No starts without a game and the kept
// game is gone.
TEST(GameKept, TheNextStartOffersTheGameYesTakesItUpAndNoRemovesIt)
{
    for (const bool yes : {true, false}) {
        RemoveSavedGame(SavedGameFolder());  // the game taken up last time round
        std::vector<BlockRef> blocks;
        GameStrip strip;
        {
            Window first;
            first.PlayAFewMoves();
            ASSERT_TRUE(QTest::qWaitFor([] { return QFile::exists(KeptFile(SavedGameStateName)); }, 5000))
                << "kept after the moves, before the end";
            blocks = Blocks(first.frm.Board);
            strip = first.frm.Game().Strip();
        }
        Window next({yes});
        EXPECT_EQ(next.desktop.questions, QStringList{ContinueQuestion});
        EXPECT_TRUE(next.desktop.messages.isEmpty()) << next.desktop.messages.join("|").toStdString();
        if (yes) {
            EXPECT_EQ(next.frm.Game().Phase(), GamePhase::Playing);
            EXPECT_EQ(next.frm.Game().Level(), GameLevel::Medium());
            EXPECT_EQ(Blocks(next.frm.Board), blocks);
            const GameStrip now = next.frm.Game().Strip();
            EXPECT_EQ(now.moves, 2);
            EXPECT_EQ(now.fewest, strip.fewest);
            EXPECT_EQ(now.peeks, 1);
            EXPECT_GE(now.milliseconds, strip.milliseconds) << "the clock goes on";
            EXPECT_EQ(next.frm.seRow->value(), 4);
            EXPECT_EQ(next.frm.seColumn->value(), 4);
            EXPECT_EQ(next.frm.gridPicture->ColCount(), 4);
            EXPECT_EQ(next.frm.Strip->Text().left(8), "Medium: ");
            EXPECT_FALSE(next.frm.mnuUndo->isEnabled()) << "the history starts empty";
            EXPECT_TRUE(QFile::exists(KeptFile(SavedGameStateName))) << "still kept while it goes on";
        } else {
            EXPECT_EQ(next.frm.Game().Phase(), GamePhase::None);
            EXPECT_FALSE(QFile::exists(KeptFile(SavedGameStateName)));
            EXPECT_FALSE(QFile::exists(KeptFile(SavedGamePictureName)));
        }
    }
}

// A kept game that cannot be read is set aside with a sentence; nothing is asked and the window starts
// as without one.
TEST(GameKept, ADamagedGameIsToldOfAndTheWindowStartsWithoutIt)
{
    {
        Window first;
        first.PlayAFewMoves();
    }
    QFile file(KeptFile(SavedGameStateName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("jigsaw unfinished game 1\npicture");
    file.close();
    Window next;
    ASSERT_EQ(next.desktop.messages.size(), 1);
    EXPECT_TRUE(next.desktop.messages[0].startsWith("The unfinished game could not be taken up"))
        << next.desktop.messages[0].toStdString();
    EXPECT_TRUE(next.desktop.questions.isEmpty());
    EXPECT_EQ(next.frm.Game().Phase(), GamePhase::None);
    EXPECT_FALSE(QFile::exists(KeptFile(SavedGameStateName)));
}

}  // namespace
