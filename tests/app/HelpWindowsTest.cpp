#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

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
    ASSERT_FALSE(windows.frmHowToPlay.isVisible());
    QTest::keyClick(frmMain.gridPicture, Qt::Key_F1);
    ASSERT_TRUE(windows.frmHowToPlay.isVisible());
    EXPECT_EQ(windows.frmHowToPlay.windowTitle(), "How to play");
    EXPECT_TRUE(windows.frmHowToPlay.Text->isReadOnly());

    QString name;
    const QString text = ReadOut(windows.frmHowToPlay, &name);
    EXPECT_EQ(name, "How to play");
    for (const char* part : {"Drag a cell onto another cell to swap", "Right-click a cell to turn", "Arrow keys",
                             "Space or Enter", "Escape", "R: turn the block a quarter", "Shift+R",
                             "Menu key or Shift+F10", "Ctrl+Z", "Ctrl+Y", "New game"})
        EXPECT_TRUE(text.contains(part)) << part;

    // Closing only hides it; the board goes on, and F1 brings the same text back.
    windows.frmHowToPlay.CloseButton->click();
    EXPECT_FALSE(windows.frmHowToPlay.isVisible());
    EXPECT_TRUE(frmMain.isVisible());
    Entry("mnuHowToPlay")->trigger();
    EXPECT_TRUE(windows.frmHowToPlay.isVisible());
    EXPECT_EQ(ReadOut(windows.frmHowToPlay, &name), text);
}

TEST_F(HelpWindows, AboutNamesTheVersionTheLicenceAndThePicturesAuthor)
{
    Entry("mnuAbout")->trigger();
    ASSERT_TRUE(windows.frmAbout.isVisible());
    QString name;
    const QString text = ReadOut(windows.frmAbout, &name);
    EXPECT_EQ(name, "About");
    for (const char* part : {"Jigsaw puzzle game for memory exercise", "Version 2.7.1",
                             "GNU General Public License, version 2 or later", "\"LadyBird\" by Charles Barbin"})
        EXPECT_TRUE(text.contains(part)) << part;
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
