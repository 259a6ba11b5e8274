/*
 * Checks what the program offers at the end of a puzzle: the window that lists where the blocks
 * lie, and the command that bakes the current arrangement into a new puzzle picture. The tests
 * drive the main window through its menu actions or click handlers, then read the listing, the
 * board and the picture editor's preview. The expected picture is composed by the test itself, and
 * that has to happen before the command runs, because afterwards the board counts as solved and
 * its numbers are switched off.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>

#include "game/BoardRendering.h"
#include "support/WindowsFixture.h"

namespace {

class FinishingAGame : public WindowsFixture {
protected:
    QAction* Action(const char* name) const { return frmMain.findChild<QAction*>(name); }
    QString Listing() const { return windows.frmsolution().Memo1->toPlainText(); }

    // The board as it is arranged now, composed without lines as the board window composes it.
    Picture Arranged()
    {
        Picture arranged;
        // Without lines the composed image measures just the cells, so it can be compared pixel
        // for pixel with the board's picture after verifying.
        ComposeBoardImage(frmMain.Board, arranged, false, 0, frmMain.NumberMode, &frmMain.Numbers());
        return arranged;
    }
};

}  // namespace

TEST_F(FinishingAGame, ShowSolutionListsWhereEveryBlockLiesUntilItIsAskedAgain)
{
    Tfrmsolution& window = windows.frmsolution();
    EXPECT_FALSE(window.isVisible());
    Action("mnushowsln")->trigger();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Puzzle solution");
    // One text line for each of the four rows, every number followed by a comma, and no line break
    // after the last row.
    EXPECT_EQ(Listing(), "1,2,3,\n4,5,6,\n7,8,9,\n10,11,12,");

    DragCell(CellCentre(0, 0), CellCentre(1, 0));
    EXPECT_EQ(Listing(), "1,2,3,\n4,5,6,\n7,8,9,\n10,11,12,");  // later moves do not reach it
    Action("mnushowsln")->trigger();
    EXPECT_EQ(Listing(), "2,1,3,\n4,5,6,\n7,8,9,\n10,11,12,");

    // Closing only hides it; it is shown again with a fresh listing.
    window.close();
    EXPECT_FALSE(window.isVisible());
    // Undoes the swap made above, so the reopened window must list something other than what it
    // held when it was closed.
    frmMain.RestgridmenuClick();
    Action("mnushowsln")->trigger();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Listing(), "1,2,3,\n4,5,6,\n7,8,9,\n10,11,12,");
}

TEST_F(FinishingAGame, SolutionWindowLayout)
{
    Tfrmsolution& window = windows.frmsolution();
    EXPECT_EQ(window.size(), QSize(390, 269));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    QPlainTextEdit* memo = window.Memo1;
    EXPECT_EQ(memo->height(), 177);
    EXPECT_EQ(memo->y(), 0);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

TEST_F(FinishingAGame, VerifyBakesTheArrangementIntoThePictureAndRestartsSolved)
{
    // Each arrangement runs on a freshly reset board. With four columns, 450 / 4 gives whole cells
    // of 112 pixels, and 4 x 112 = 448, so the baked picture is two pixels narrower than the one
    // it came from.
    const struct {
        const char* what;
        std::function<void()> arrange;
        QSize size;
    } cases[] = {
        {"a solved board", [] {}, {450, 300}},
        {"a scrambled board", [this] { frmMain.menuNorotationClick(); }, {450, 300}},
        {"a turned block", [this] { OpenCellPopup(CellCentre(1, 2)); frmMain.menurot180->trigger(); }, {450, 300}},
        {"cell numbers shown", [this] { frmMain.mnuIncludeNumsClick(); }, {450, 300}},
        {"four columns of 112", [this] { frmMain.seColumn->setValue(4); }, {448, 300}},
    };
    const Picture original = frmMain.Board.OriginalPicture;
    for (const auto& c : cases) {
        // The case before left its baked picture and perhaps another column count, so both are put
        // back before the next arrangement.
        frmMain.Board.PuzzlePicture = original;
        frmMain.seColumn->setValue(3);
        frmMain.SetNewPicture();
        c.arrange();
        const Picture arranged = Arranged();
        const int cellWidth = frmMain.Board.CellWidth();

        // A scramble starts a game, which "Verify puzzle" ends once the player says so.
        if (frmMain.Game().InGame())
            desktop.confirmations = {true};
        frmMain.findChild<QAction*>("mnuUseCurrentPic")->trigger();
        // An empty list shows that the question was really asked and used up the answer queued for
        // it.
        EXPECT_TRUE(desktop.confirmations.empty()) << c.what;

        EXPECT_EQ(QSize(frmMain.Board.PuzzlePicture.Width(), frmMain.Board.PuzzlePicture.Height()), c.size) << c.what;
        EXPECT_TRUE(frmMain.Board.PuzzlePicture == arranged) << c.what;
        EXPECT_TRUE(editor.PreviewPicture == arranged) << c.what;
        EXPECT_TRUE(frmMain.Board.IsSolved()) << c.what;
        // The numbers are now part of the pixels; a mode still switched on would draw them a
        // second time.
        EXPECT_EQ(frmMain.NumberMode, NoNumbers) << c.what;
        EXPECT_EQ(frmMain.Board.CellWidth(), cellWidth) << c.what;
        EXPECT_TRUE(frmMain.Board.OriginalPicture == original) << c.what;
        EXPECT_EQ(frmMain.StatusPanels[0]->text(), QString("size %1x%2").arg(c.size.width()).arg(c.size.height()))
            << c.what;
    }
}

TEST_F(FinishingAGame, VerifyOnASolvedBoardChangesNoPixelAndWithNumbersBakesThem)
{
    const Picture before = frmMain.Board.PuzzlePicture;
    frmMain.mnuUseCurrentPicClick();
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == before);

    frmMain.mnushwsctualClick();
    frmMain.mnuUseCurrentPicClick();
    EXPECT_FALSE(frmMain.Board.PuzzlePicture == before);
    // The number sits in the bottom-left corner of each cell; the top-right corner is untouched.
    int changedBottomLeft = 0;
    // The first cell is 300 / 4 = 75 pixels high, so these are its lowest 25 rows and its leftmost
    // 30 columns.
    for (int y = 75 - 25; y < 75; ++y)
        for (int x = 0; x < 30; ++x)
            changedBottomLeft += frmMain.Board.PuzzlePicture.Pixel(x, y) != before.Pixel(x, y);
    EXPECT_GT(changedBottomLeft, 0);
    // The cell is 450 / 3 = 150 pixels wide, so x from 100 to 149 is its right end. The assertion
    // stops at the first differing pixel instead of reporting up to 1000 of them.
    for (int y = 0; y < 20; ++y)
        for (int x = 100; x < 150; ++x)
            ASSERT_EQ(frmMain.Board.PuzzlePicture.Pixel(x, y), before.Pixel(x, y));
}
