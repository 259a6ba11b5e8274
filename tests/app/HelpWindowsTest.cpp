#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <string>

#include "support/SpokenRecorder.h"
#include "support/WindowsFixture.h"

namespace {

class HelpWindows : public WindowsFixture {
protected:
    // The version the program gives on the terminal is the application's; the test chooses its own.
    static void SetUpTestSuite() { QCoreApplication::setApplicationVersion("2.7.1"); }

    QAction* Entry(const char* name) const { return frmMain.findChild<QAction*>(name); }

    // The text as a screen reader reads it: the accessible name and the value of the text control.
    static QString ReadOut(TextWindow& window, QString* name)
    {
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(window.Text);
        *name = text->text(QAccessible::Name);
        return text->textInterface()->text(0, text->textInterface()->characterCount());
    }
};

}  // namespace

TEST_F(HelpWindows, TheHelpMenuHoldsHowToPlayOnF1AndAbout)
{
    QMenu* help = frmMain.findChild<QMenu*>("Help1");
    ASSERT_NE(help, nullptr);
    QStringList captions;
    for (QAction* action : help->actions()) {
        captions << action->text();
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    }
    EXPECT_EQ(captions, (QStringList{"How to play", "About"}));
    EXPECT_EQ(Entry("mnuHowToPlay")->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(HelpWindows, F1ShowsTheRulesKeysAndMouseActionsToAScreenReader)
{
    frmMain.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frmMain));
    ASSERT_FALSE(windows.frmHowToPlay().isVisible());
    QTest::keyClick(frmMain.gridPicture, Qt::Key_F1);
    ASSERT_TRUE(windows.frmHowToPlay().isVisible());
    EXPECT_EQ(windows.frmHowToPlay().windowTitle(), "How to play");
    EXPECT_TRUE(windows.frmHowToPlay().Text->isReadOnly());

    QString name;
    const QString text = ReadOut(windows.frmHowToPlay(), &name);
    EXPECT_EQ(name, "How to play");
    for (const char* part : {"Drag a cell onto another cell to swap", "Right-click a cell to turn", "Arrow keys",
                             "Space or Enter", "Escape", "R: turn the block a quarter clockwise (only while the cells "
                             "are square)", "Shift+R", "Menu key or Shift+F10", "Ctrl+Z", "Ctrl+Y", "New game"})
        EXPECT_TRUE(text.contains(part)) << part;
    // The game as the Game menu plays it: where its read-outs are, its levels, peeks, Recall, the score
    // and Results.
    for (const char* part : {"The strip above the board shows the level, your moves against the fewest",
                             "Easy (3 x 3 blocks, no turns, 10 s look)", "Medium (4 x 4, turns, 8 s)",
                             "Hard (6 x 6, turns, 5 s, no grid lines)",
                             "Recall (4 x 4, no turns, face-down cells, 10 s)", "Custom (1 to 10 rows",
                             "Look again (Ctrl+L)", "Show Original Picture", "Show Solution", "Show Actual num",
                             "Grid Hint each count one peek", "Recall: every cell shows a plain face",
                             "Each won game gets a score: 1000, less 10 for each move beyond the fewest, 50 for "
                             "each peek and 2 for each second beyond the allowance (the look time and 3 seconds a "
                             "block); never below 0.",
                             "Results lists every game recorded with its score", "Next level"})
        EXPECT_TRUE(text.contains(part)) << part;
    EXPECT_FALSE(text.contains("status bar")) << "the moves and the time are in the strip above the board";

    // Closing only hides it; the board goes on, and F1 brings the same text back.
    windows.frmHowToPlay().CloseButton->click();
    EXPECT_FALSE(windows.frmHowToPlay().isVisible());
    EXPECT_TRUE(frmMain.isVisible());
    Entry("mnuHowToPlay")->trigger();
    EXPECT_TRUE(windows.frmHowToPlay().isVisible());
    EXPECT_EQ(ReadOut(windows.frmHowToPlay(), &name), text);
}

TEST_F(HelpWindows, AboutNamesTheVersionTheLicenceAndThePicturesAuthor)
{
    Entry("mnuAbout")->trigger();
    ASSERT_TRUE(windows.frmAbout().isVisible());
    QString name;
    const QString text = ReadOut(windows.frmAbout(), &name);
    EXPECT_EQ(name, "About");
    for (const char* part : {"Jigsaw puzzle game for memory exercise", "Version 2.7.1",
                             "GNU General Public License, version 2 or later", "\"LadyBird\" by Charles Barbin"})
        EXPECT_TRUE(text.contains(part)) << part;
}

// Escape and Enter close "How to play" and "About" as they close a dialog, from the text that has the
// focus when the window opens; the board goes on.
TEST_F(HelpWindows, EscapeAndEnterCloseTheHelpWindows)
{
    for (const char* entry : {"mnuHowToPlay", "mnuAbout"}) {
        TextWindow& window = entry == std::string("mnuAbout") ? static_cast<TextWindow&>(windows.frmAbout())
                                                              : windows.frmHowToPlay();
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(std::string(entry) + " closed by key " + std::to_string(key));
            Entry(entry)->trigger();
            ASSERT_TRUE(window.isVisible());
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            ASSERT_EQ(QApplication::focusWidget(), window.Text);
            QTest::keyClick(window.Text, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            EXPECT_FALSE(window.isVisible());
            EXPECT_TRUE(frmMain.isVisible());
        }
    }
    // Other keys still reach the text: the window stays.
    Entry("mnuHowToPlay")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.frmHowToPlay()));
    QTest::keyClick(windows.frmHowToPlay().Text, Qt::Key_Down);
    QTest::keyClick(windows.frmHowToPlay().Text, Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_TRUE(windows.frmHowToPlay().isVisible());
}

// The help names Shift+F10 beside the Menu key: both open the cell popup on the current cell.
TEST_F(HelpWindows, ShiftF10OpensTheCellPopupAsTheMenuKeyDoes)
{
    frmMain.PopupAt = [this](QMenu* menu, const QPoint&) { popupsOpened << menu; };
    frmMain.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frmMain));
    frmMain.gridPicture->setFocus();
    QTest::keyClick(frmMain.gridPicture, Qt::Key_Right);
    QTest::keyClick(frmMain.gridPicture, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_EQ(popupsOpened, QList<QMenu*>{frmMain.PopupMenuRot});
    EXPECT_EQ(frmMain.PickedCol, 1);
    EXPECT_EQ(frmMain.PickedRow, 0);
    EXPECT_EQ(frmMain.menuBar()->activeAction(), nullptr) << "Shift+F10 is not F10";
}

// Each time "How to play" or "About" opens, a screen reader is told its title and its whole text, once,
// after the focus has gone to the text.
TEST_F(HelpWindows, AHelpWindowIsToldInFullEachTimeItOpens)
{
    SpokenRecorder spoken;
    for (const char* entry : {"mnuHowToPlay", "mnuAbout", "mnuHowToPlay"}) {
        SCOPED_TRACE(entry);
        TextWindow& window = entry == std::string("mnuAbout") ? static_cast<TextWindow&>(windows.frmAbout())
                                                              : windows.frmHowToPlay();
        const QString full = window.windowTitle() + ". " + window.Text->toPlainText();
        spoken.said.clear();
        Entry(entry)->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_EQ(QApplication::focusWidget(), window.Text);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !spoken.said.isEmpty(); }, 5000));
        EXPECT_EQ(spoken.said, QStringList{full});
        window.CloseButton->click();
    }
}
