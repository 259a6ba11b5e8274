// The board window records every game that ends: won once, left by a reset or by quitting, under the
// picture's name and hash; the banner tells the days trained in a row and today's games; a store that
// cannot record says so once and the game goes on. Every store here is in memory or in a scratch
// folder, never in the home folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <memory>

#include "app/BoardOverlays.h"
#include "app/FormMain.h"
#include "app/GridPicture.h"
#include "exchange/PictureFiles.h"
#include "picture/PixelHash.h"
#include "records/GameStore.h"
#include "support/ScratchFolder.h"
#include "support/ScriptedDesktop.h"
#include "support/TestPictures.h"
#include "support/WindowsFixture.h"

namespace {

std::string Today()
{
    return LocalDay(GameRecorder::SystemClock());
}

// A board window playing with the mouse, and the moves that win its game.
class Player {
public:
    explicit Player(TfrmMain& frm) : frm_(frm)
    {
        frm_.show();
        frm_.gridPicture->resize(800, 600);
        frm_.gridPicture->viewport()->resize(800, 600);
        frm_.Random() = RandomGenerator(7);
    }

    QAction* Action(const char* name) const { return frm_.findChild<QAction*>(name); }

    void Drag(int fromColumn, int fromRow, int toColumn, int toRow)
    {
        QWidget* view = frm_.gridPicture->viewport();
        const QPoint from = frm_.gridPicture->CellRect(fromColumn, fromRow).center();
        const QPoint to = frm_.gridPicture->CellRect(toColumn, toRow).center();
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
    }

    // "Randomize" starts a game, then one move of it: a block dragged onto its home.
    void StartAndMoveOnce()
    {
        Action("menuNorotation")->trigger();
        for (int r = 0; r < frm_.Board.Rows(); ++r)
            for (int c = 0; c < frm_.Board.Columns(); ++c)
                if (const BlockRef held = frm_.Board.At(r, c); held.SourceCol != c || held.SourceRow != r) {
                    Drag(c, r, held.SourceCol, held.SourceRow);
                    return;
                }
    }

    // Every block home with drags.
    void Solve()
    {
        for (int r = 0; r < frm_.Board.Rows(); ++r)
            for (int c = 0; c < frm_.Board.Columns(); ++c)
                while (frm_.Board.At(r, c).SourceCol != c || frm_.Board.At(r, c).SourceRow != r) {
                    const BlockRef held = frm_.Board.At(r, c);
                    Drag(c, r, held.SourceCol, held.SourceRow);
                }
    }

    QString BannerWhenShown() const
    {
        if (!QTest::qWaitFor([this] { return frm_.Overlays().Banner->isVisible(); }, 3000))
            return "(no banner)";
        return frm_.Overlays().Banner->Text->text();
    }

private:
    TfrmMain& frm_;
};

class BoardRecords : public ::testing::Test {
protected:
    BoardRecords() { frm.SetGameStore(GameStore::Open(":memory:", Today())); }

    ScriptedDesktop desktop;
    TfrmMain frm{desktop};
    Player player{frm};
};

}  // namespace

TEST_F(BoardRecords, AWonGameIsRecordedOnceAndTheBannerCountsTheDays)
{
    player.Action("menuNorotation")->trigger();
    player.Solve();
    const std::optional<GameBanner> banner = frm.Game().Banner();
    ASSERT_TRUE(banner);
    ASSERT_EQ(frm.Store()->Games().size(), 1u);
    const GameRecord won = frm.Store()->Games()[0];
    EXPECT_EQ(won.outcome, GameOutcome::Won);
    EXPECT_EQ(won.picture, "built-in");
    EXPECT_EQ(won.pictureHash, PixelHashText(frm.Board.PuzzlePicture));
    EXPECT_EQ(won.level, frm.Game().Level());
    EXPECT_EQ(won.moves, banner->result.moves);
    EXPECT_EQ(won.fewest, banner->result.fewest);
    EXPECT_EQ(won.milliseconds, banner->result.milliseconds);
    EXPECT_EQ(won.day, Today());
    // The banner's own text stays as it was; the record adds a line.
    EXPECT_EQ(player.BannerWhenShown(), BannerText(*banner) + "\n1 day in a row, 1 game today");

    // The winning move undone and done again is the same win.
    player.Action("mnuUndo")->trigger();
    player.Action("mnuRedo")->trigger();
    EXPECT_EQ(frm.Game().Phase(), GamePhase::Won);
    EXPECT_EQ(frm.Store()->Games().size(), 1u);

    // A game left by "Reset image".
    player.StartAndMoveOnce();
    desktop.confirmations = {true};
    player.Action("Restgridmenu")->trigger();
    ASSERT_EQ(frm.Store()->Games().size(), 2u);
    EXPECT_EQ(frm.Store()->Games()[0].outcome, GameOutcome::Left);
    EXPECT_EQ(frm.Store()->Games()[0].moves, 1);
    EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join("; ").toStdString();
}

TEST(BoardBanner, TellsTheDaysInARowAndTodaysGamesInTheirPluralForms)
{
    const GameBanner banner{{GameLevel::Easy(), 5, 4, 20000, 0}, {GameLevel::Easy(), 5, 4, 20000, 0}, true};
    const struct {
        TrainingDays training;
        const char* line;
    } cases[] = {
        {{1, 1}, "1 day in a row, 1 game today"},
        {{3, 4}, "3 days in a row, 4 games today"},
        {{0, 2}, "0 days in a row, 2 games today"},
        {{21, 1}, "21 days in a row, 1 game today"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BannerText(banner, c.training), BannerText(banner) + "\n" + c.line) << c.line;
    EXPECT_EQ(BannerText(banner), "Solved: Easy\nScore 990: 5 moves (fewest 4), 0:20, 0 peeks\nThe best of this run for this level");
}

// Quitting while a game is in progress records it as left: by closing the window (once the player says
// so), or at the window's end when the program ends without closing it.
TEST(BoardQuit, AGameInProgressIsRecordedAsLeftWhenTheProgramEnds)
{
    ScratchFolder folder;
    const std::string path = folder / "games.sqlite";
    const auto games = [&] { return GameStore::Open(path, Today())->Games(); };
    ScriptedDesktop desktop;
    {
        auto frm = std::make_unique<TfrmMain>(desktop);
        frm->SetGameStore(GameStore::Open(path, Today()));
        Player player(*frm);
        player.StartAndMoveOnce();
        desktop.confirmations = {false};
        frm->close();
        EXPECT_TRUE(frm->isVisible()) << "the player stays";
        EXPECT_TRUE(frm->Store()->Games().empty());
        desktop.confirmations = {true};
        frm->close();
        EXPECT_FALSE(frm->isVisible());
        const std::vector<GameRecord> left = frm->Store()->Games();  // once the queue is written
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left[0].outcome, GameOutcome::Left);
        EXPECT_EQ(left[0].moves, 1);
    }
    EXPECT_EQ(games().size(), 1u) << "recorded once";
    {
        TfrmMain frm(desktop);
        frm.SetGameStore(GameStore::Open(path, Today()));
        Player player(frm);
        player.StartAndMoveOnce();
    }
    ASSERT_EQ(games().size(), 2u);
    EXPECT_EQ(games()[0].outcome, GameOutcome::Left);
}

// A store that cannot record says so once, through the desktop; the game goes on, its banner without
// the record's line.
TEST(BoardStoreMessage, AStoreThatCannotRecordSaysSoOnceAndTheGameGoesOn)
{
    ScratchFolder folder;
    std::ofstream(folder / "jigsaw") << "a file where the folder should be";
    ScriptedDesktop desktop;
    TfrmMain frm(desktop);
    Player player(frm);
    frm.SetGameStore(GameStore::Open(folder / "jigsaw/games.sqlite", Today()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desktop.messages.isEmpty(); }, 3000));
    EXPECT_EQ(desktop.messages, QStringList{QString::fromStdString("The record of games cannot be written in " +
                                                                   (folder / "jigsaw") +
                                                                   ", so the games are not recorded for the rest of this run.")});
    player.Action("menuNorotation")->trigger();
    player.Solve();
    const std::optional<GameBanner> banner = frm.Game().Banner();
    ASSERT_TRUE(banner);
    EXPECT_EQ(player.BannerWhenShown(), BannerText(*banner));
    QCoreApplication::processEvents();
    EXPECT_EQ(desktop.messages.size(), 1);
}

namespace {

class PictureRecords : public WindowsFixture {
protected:
    PictureRecords() { frmMain.SetGameStore(GameStore::Open(":memory:", Today())); }
    QTemporaryDir files;
};

}  // namespace

// A picture opened from a file is recorded under the file's name and its pixels' hash; a game on the
// built-in picture before it keeps the built-in's.
TEST_F(PictureRecords, TheGamesOfAnOpenedPictureCarryItsFileNameAndHash)
{
    Player player(frmMain);
    player.Action("menuNorotation")->trigger();
    const std::string builtIn = PixelHashText(frmMain.Board.PuzzlePicture);
    const Picture picture = Pattern(200, 120);
    const QString path = files.filePath("photo.bmp");
    WriteBitmapFile(picture, path.toStdString(), 24);
    desktop.openFiles = {path};
    desktop.confirmations = {true};
    WhileEditorIsModal([&] { editor.OK1Click(); });
    frmMain.menuOpenPictureClick();
    ASSERT_TRUE(frmMain.Board.PuzzlePicture == picture);
    player.StartAndMoveOnce();
    desktop.confirmations = {true};
    player.Action("Restgridmenu")->trigger();
    const std::vector<GameRecord> games = frmMain.Store()->Games();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[1].picture, "built-in");
    EXPECT_EQ(games[1].pictureHash, builtIn);
    EXPECT_EQ(games[0].picture, "photo.bmp");
    EXPECT_EQ(games[0].pictureHash, PixelHashText(picture));
}
