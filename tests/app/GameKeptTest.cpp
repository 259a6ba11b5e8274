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
#include "picture/PixelHash.h"
#include "records/GameStore.h"
#include "support/ScratchFolder.h"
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
    // `store`: the record of games, as main.cpp hands it over before the first showing; none when empty.
    explicit Window(std::deque<bool> answers = {}, const std::string& store = {})
    {
        if (!store.empty())
            frm.SetGameStore(GameStore::Open(store, LocalDay(GameRecorder::SystemClock())));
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

    // Every block home and upright, by drags and turns.
    void Solve()
    {
        QWidget* view = frm.gridPicture->viewport();
        for (int r = 0; r < frm.Board.Rows(); ++r)
            for (int c = 0; c < frm.Board.Columns(); ++c) {
                while (frm.Board.At(r, c).SourceCol != c || frm.Board.At(r, c).SourceRow != r) {
                    const BlockRef held = frm.Board.At(r, c);
                    const QPoint from = frm.gridPicture->CellRect(c, r).center();
                    const QPoint to = frm.gridPicture->CellRect(held.SourceCol, held.SourceRow).center();
                    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
                    QTest::mouseMove(view, to);
                    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
                }
                if (frm.Board.At(r, c).Rotation != 0)
                    frm.RotateCell(c, r, 360 - frm.Board.At(r, c).Rotation);
            }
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

// A kept game declined at the start is recorded as left, with its level, counts and the picture it was
// played on (its name as kept, its pixels' hash); continued and won, it is recorded once, as won, under
// the same name.
TEST(GameKept, ADeclinedGameIsRecordedAsLeftAndAContinuedOneOnceAtItsEnd)
{
    for (const bool yes : {false, true}) {
        ScratchFolder folder;
        const std::string store = folder / "games.sqlite";
        RemoveSavedGame(SavedGameFolder());
        GameStrip strip;
        std::string hash;
        {
            Window first;
            first.PlayAFewMoves();
            strip = first.frm.Game().Strip();
            hash = PixelHashText(first.frm.Board.PuzzlePicture);
        }
        // As if played on a picture opened from a file: the kept text names it.
        QFile file(KeptFile(SavedGameStateName));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        ASSERT_TRUE(text.contains("\nname built-in\n")) << text.toStdString();
        text.replace("\nname built-in\n", "\nname holiday photo.jpg\n");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        {
            Window next({yes}, store);
            ASSERT_EQ(next.desktop.questions, QStringList{ContinueQuestion});
            if (yes) {
                ASSERT_EQ(next.frm.Game().Phase(), GamePhase::Playing);
                next.Solve();
                ASSERT_EQ(next.frm.Game().Phase(), GamePhase::Won);
            } else {
                EXPECT_EQ(next.frm.Game().Phase(), GamePhase::None);
            }
        }
        const std::vector<GameRecord> games = GameStore::Open(store, LocalDay(GameRecorder::SystemClock()))->Games();
        ASSERT_EQ(games.size(), 1u) << (yes ? "continued" : "declined");
        const GameRecord& game = games[0];
        EXPECT_EQ(game.outcome, yes ? GameOutcome::Won : GameOutcome::Left);
        EXPECT_EQ(game.level, GameLevel::Medium());
        EXPECT_EQ(game.picture, "holiday photo.jpg");
        EXPECT_EQ(game.pictureHash, hash);
        EXPECT_EQ(game.fewest, strip.fewest);
        EXPECT_EQ(game.peeks, 1);
        if (yes) {
            EXPECT_GT(game.moves, 2);
        } else {
            EXPECT_EQ(game.moves, 2);
            EXPECT_EQ(game.milliseconds, strip.milliseconds) << "the clock as kept";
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
