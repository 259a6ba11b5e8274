/*
 * Checks that what a player sets in one board window is found again in the next, by opening two
 * windows one after the other over the same config folder. The first window lives in an inner
 * block, so it is gone, with whatever it writes at its end, before the file is read or the next
 * window is built. Tests about a particular file write its bytes first and then open a window.
 * Questions, dialogs and messages go through a scripted desktop, whose answers have to be queued
 * before the action that asks for them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "app/BoardView.h"
#include "app/FormMain.h"
#include "app/GameSettings.h"
#include "app/GridPicture.h"
#include "app/NewGameDialog.h"
#include "support/ScriptedDesktop.h"
#include "support/TestPictures.h"

// Each test starts on a config folder of its own, empty (WindowTestMain.cpp).

namespace {

// Where the settings are, in the test's own config folder.
QString SettingsFile()
{
    // The variable is read at each call, so the path follows the folder of the test that is
    // running.
    return QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("jigsaw/jigsaw.conf");
}

// Replaces the whole file, so a round of a loop leaves nothing behind for the next one. Call it
// before the window that is to read the file is built.
void WriteSettingsFile(const QByteArray& contents)
{
    // A new config folder has no "jigsaw" folder in it, and opening a file for writing does not
    // make missing folders.
    QDir().mkpath(QFileInfo(SettingsFile()).absolutePath());
    QFile file(SettingsFile());
    // A failed ASSERT leaves only this function: the failure is recorded, but the calling test
    // goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

// A board window as the program opens it, on the screen and past its first showing.
struct ShownBoard {
    // The answer is queued before the window is shown, because the question about an unfinished
    // game may come with the showing.
    ShownBoard()
    {
        // A game the last window left unfinished is not continued: these tests are about settings.
        desktop.confirmations = {false};
        frm.show();
        // EXPECT and not ASSERT, since a constructor cannot use the fatal form, which returns.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frm));
        // Runs the events the showing has left in the queue, so that they do not come in the
        // middle of a test's own steps.
        QCoreApplication::processEvents();
    }
    QAction* Action(const char* name) const { return frm.findChild<QAction*>(name); }

    // Declared before the window that is built on it: members are destroyed in reverse order, so
    // the desktop is still there while the window closes.
    ScriptedDesktop desktop;
    TfrmMain frm{desktop};
};

// Takes a level the whole way through the dialog. ChooseKind alone changes what the open dialog
// shows; accept is what makes it the accepted kind.
void Accept(NewGameDialog& dialog, GameLevelKind kind)
{
    dialog.open();
    dialog.ChooseKind(kind);
    dialog.accept();
}

TEST(KeptSettings, ANewBoardWindowOpensAsThePlayerLeftTheLastOne)
{
    // Made outside the inner block, so that both folders still exist when the second window opens
    // and looks for them.
    QTemporaryDir pictures, saved;
    QFont font("Liberation Serif");
    font.setPixelSize(30);
    double scale = 0;
    {
        ShownBoard first;
        TfrmMain& frm = first.frm;
        first.desktop.fonts = {FontChoice{font, Qt::green}};
        first.Action("mnuNumFont")->trigger();
        // Two answers for two dialogs, used in order: the first colour goes to the number
        // background, the second to the grid lines.
        first.desktop.colors = {QColor(10, 20, 30), QColor(200, 0, 0)};
        first.Action("mnuNumBkGrnd")->trigger();
        first.Action("GridLineColorMenu")->trigger();
        frm.cbshowgridlines->click();
        first.Action("mnuZoomOut")->trigger();
        scale = frm.ViewScale();
        // Without this the test could pass on nothing: a scale still at 1.0 is also what a window
        // without settings opens with.
        ASSERT_LT(scale, 1.0);

        // No such file is made. Only the folder part of the chosen path is checked later, so the
        // name is enough.
        first.desktop.openFiles = {pictures.filePath("photo.jpg")};
        first.desktop.saveFiles = {saved.filePath("board.png")};
        ASSERT_TRUE(frm.Services().openPictureDialog.Execute(&frm));
        ASSERT_TRUE(frm.Services().savePictureDialog.Execute(&frm));

        // The player pulls the window larger and drags it elsewhere.
        frm.windowHandle()->setGeometry(QRect(40, 50, 600, 450));
        // The window system may apply a new geometry later, so the test waits for it before it
        // closes the window.
        ASSERT_TRUE(QTest::qWaitFor([&] { return frm.geometry() == QRect(40, 50, 600, 450); }));

        // A custom level, then Medium: the dialog keeps both the kind and the custom values.
        NewGameDialog& dialog = *frm.NewGame();
        dialog.open();
        dialog.ChooseKind(GameLevelKind::Custom);
        dialog.Rows->setValue(5);
        dialog.Columns->setValue(7);
        dialog.Turns->setChecked(true);
        dialog.LookSeconds->setValue(6);
        dialog.FaceDown->setChecked(true);
        dialog.accept();
        // Accepted last, so Medium is the kind in force, while 5 x 7 with turns, a 6 s look and
        // face-down cells has to survive beside it.
        Accept(dialog, GameLevelKind::Medium);
    }

    ShownBoard next;
    TfrmMain& frm = next.frm;
    EXPECT_EQ(frm.NewGame()->AcceptedKind(), GameLevelKind::Medium);
    EXPECT_EQ(frm.NewGame()->Level(), GameLevel::Medium());
    EXPECT_EQ(frm.NewGame()->AcceptedCustom(), GameLevel::Custom(5, 7, true, 6, true));
    // Choosing Custom without accepting shows that the dialog's own fields were filled from the
    // kept values, not just the accepted record of them.
    frm.NewGame()->ChooseKind(GameLevelKind::Custom);
    EXPECT_EQ(frm.NewGame()->Level(), GameLevel::Custom(5, 7, true, 6, true));

    EXPECT_EQ(frm.SharedFontDialog().Font.family(), "Liberation Serif");
    EXPECT_EQ(frm.SharedFontDialog().Font.pixelSize(), 30);
    EXPECT_EQ(frm.SharedFontDialog().FontColor, QColor(Qt::green));
    EXPECT_FALSE(frm.NumberBackgroundClear);
    EXPECT_EQ(frm.SharedColorDialog().Color, QColor(10, 20, 30));
    EXPECT_EQ(frm.GridLineColor, QColor(200, 0, 0));
    EXPECT_EQ(frm.gridPicture->LineColor(), QColor(200, 0, 0));
    EXPECT_FALSE(frm.cbshowgridlines->isChecked());
    // Hidden lines have width 0, so the kept check box has to reach the picture as well as the box
    // itself.
    EXPECT_EQ(frm.gridPicture->GridLineWidth(), 0);
    EXPECT_EQ(frm.ViewScale(), scale);
    EXPECT_EQ(frm.Services().openPictureDialog.State().folder, QFileInfo(pictures.path()).absoluteFilePath());
    EXPECT_EQ(frm.Services().savePictureDialog.State().folder, QFileInfo(saved.path()).absoluteFilePath());
    EXPECT_EQ(frm.geometry(), QRect(40, 50, 600, 450));
    EXPECT_TRUE(next.desktop.messages.isEmpty()) << next.desktop.messages.join("|").toStdString();
}

// A fitted view is kept as "fitted" and not as a number. The second window gets another size, so a
// scale carried over from the first would not match the one computed here.
TEST(KeptSettings, AFittedViewIsFittedAgain)
{
    {
        ShownBoard first;
        first.Action("mnuZoomIn")->trigger();
        first.Action("mnuFit")->trigger();
    }
    ShownBoard next;
    next.frm.windowHandle()->setGeometry(QRect(0, 0, 780, 580));
    // The view follows the window as a fitted view does, once the resizing pauses.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QSize view = next.frm.gridPicture->viewport()->size();
        // The expected scale is computed anew at each poll, because the viewport may still be
        // changing while the test waits.
        return next.frm.ViewScale() == BoardView::FitScale(next.frm.Board, next.frm.gridPicture->GridLineWidth(), view);
    }));
    // Rules out a match by chance at the usual scale.
    EXPECT_NE(next.frm.ViewScale(), 1.0);
}

// Nothing the program did by itself is kept: the window fitted around a new picture, the lines a game
// hides, a dialog left without a file.
TEST(KeptSettings, AFirstRunOpensAtTheUsualSizesAndKeepsWhatThePlayerDidNot)
{
    // Kept outside the block, to compare with the place where the second window opens.
    QPoint firstPlace;
    {
        ShownBoard first;
        TfrmMain& frm = first.frm;
        EXPECT_EQ(frm.frameGeometry().size(), QSize(527, 438));
        firstPlace = frm.pos();
        const QSize usual = frm.size();
        frm.Services().TakeFinishedPicture(Pattern(700, 500), BoardFit::AtLeastMinimum);
        // Makes sure the picture really changed the window's size; otherwise the missing window
        // keys below would prove nothing.
        ASSERT_NE(frm.size(), usual);
        Accept(*frm.NewGame(), GameLevelKind::Hard);
        // The Hard level has switched the lines off by itself. The file must still say "true"
        // below, because the player did not touch the box.
        ASSERT_FALSE(frm.cbshowgridlines->isChecked());
        // An empty answer stands for a dialog that was cancelled.
        first.desktop.openFiles = {std::nullopt};
        EXPECT_FALSE(frm.Services().openPictureDialog.Execute(&frm));
        EXPECT_TRUE(first.desktop.messages.isEmpty()) << first.desktop.messages.join("|").toStdString();
    }
    // Opened only after the first window is gone, so it reads what that window left on the disk.
    const QSettings kept(SettingsFile(), QSettings::NativeFormat);
    EXPECT_EQ(kept.value("level/kind").toString(), "Hard");
    EXPECT_EQ(kept.value("grid/lines").toString(), "true");
    for (const char* key : {"window/width", "window/height", "window/x", "window/y", "view/fit", "folders/openPicture"})
        EXPECT_FALSE(kept.contains(key)) << key;

    ShownBoard next;
    EXPECT_EQ(next.frm.frameGeometry().size(), QSize(527, 438));
    EXPECT_EQ(next.frm.pos(), firstPlace);
    EXPECT_TRUE(next.frm.cbshowgridlines->isChecked());
    // Compared with a dialog that has just been made, so the usual folder need not be spelled out
    // here.
    EXPECT_EQ(next.frm.Services().openPictureDialog.State().folder,
              OpenPictureDialog(next.desktop).State().folder);
}

// A screen may have gone since: the window opens on the one there is, no larger than it.
TEST(KeptSettings, AWindowKeptOffTheScreensOpensOnOne)
{
    // The place is far off the screen but the size is usable, so only the place has to give way:
    // 600 x 450 is expected unchanged.
    WriteSettingsFile("[window]\nx=5000\ny=4000\nwidth=600\nheight=450\n");
    ShownBoard board;
    EXPECT_EQ(board.frm.size(), QSize(600, 450));
    EXPECT_TRUE(board.frm.screen()->availableGeometry().contains(board.frm.frameGeometry()))
        << board.frm.frameGeometry().x() << "," << board.frm.frameGeometry().y();
    EXPECT_TRUE(board.desktop.messages.isEmpty());
}

// One broken settings file and the name it has in a failure trace. The contents come from a string
// literal and end at its first zero byte, which is why the zeros below are written as escaped
// text.
struct DamagedFile {
    const char* what;
    QByteArray contents;
};

TEST(KeptSettings, ADamagedFileGivesTheUsualSettingsAndOneSentence)
{
    // Three kinds of damage: bytes that are no settings at all, known keys with values of the
    // wrong type, and numbers far out of range, such as 100000 rows or a height of -5.
    const DamagedFile files[] = {
        {"garbage", "\x01\x02[level\nrows=\xff\xfe\n"},
        {"wrong types", "[level]\nkind=Impossible\nrows=five\ncolumns=1,2\nturns=maybe\n"
                        "[numbers]\nfont=@Variant(\\0\\0\\0\\x7f)\ncolour=yellowish\nbackground=12\n"
                        "[grid]\nlineColour=#zz0000\nlines=2\n[view]\nfit=yes\nscale=big\n"
                        "[window]\nwidth=wide\nheight=600\nx=@Rect(1 2 3 4)\ny=3\n"},
        {"absurd numbers", "[level]\nkind=Custom\nrows=100000\ncolumns=-3\nlookSeconds=99999999999\n"
                           "[numbers]\nfont=\"Arial,100000,-1,5,700,0,0,0,0,0\"\n"
                           "[view]\nscale=1e308\n[window]\nwidth=99999999\nheight=-5\nx=2000000000\ny=0\n"},
    };
    for (const DamagedFile& damaged : files) {
        SCOPED_TRACE(damaged.what);
        WriteSettingsFile(damaged.contents);
        {
            ShownBoard board;
            TfrmMain& frm = board.frm;
            // The message may come after the window has been shown, so it is waited for. The count
            // is then exactly 1, however many values in the file are bad.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !board.desktop.messages.isEmpty(); }));
            EXPECT_EQ(board.desktop.messages.size(), 1);
            EXPECT_TRUE(board.desktop.messages.value(0).contains(SettingsFile())) << board.desktop.messages.value(0).toStdString();
            // The custom values are read apart from the kind, since a usual kind alone would not
            // show whether the damaged rows and columns were dropped.
            const GameLevel custom = frm.NewGame()->AcceptedCustom();
            EXPECT_EQ(custom, GameLevel::Custom(3, 3, false, 10, false));
            EXPECT_EQ(frm.SharedFontDialog().Font.pixelSize(), 20);
            EXPECT_EQ(frm.SharedFontDialog().FontColor, QColor(255, 255, 0));
            EXPECT_TRUE(frm.NumberBackgroundClear);
            EXPECT_EQ(frm.GridLineColor, QColor(128, 128, 128));
            EXPECT_TRUE(frm.cbshowgridlines->isChecked());
            EXPECT_EQ(frm.ViewScale(), 1.0);
            EXPECT_EQ(frm.frameGeometry().size(), QSize(527, 438));
        }
        // The file was written anew: the next start reads it without a word.
        ShownBoard next;
        // Gives a late message the time to arrive before the list is expected to be empty.
        QCoreApplication::processEvents();
        EXPECT_TRUE(next.desktop.messages.isEmpty());
    }
}

// The config folder cannot be made (a file stands where it would be): the game goes on, only its
// settings are not kept.
TEST(KeptSettings, AConfigFolderThatCannotBeWrittenDoesNotStopTheGame)
{
    // An ordinary file takes the name of the folder, so the folder cannot be made and no settings
    // file can be opened inside it.
    QFile blocker(QFileInfo(SettingsFile()).absolutePath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    {
        ShownBoard first;
        first.desktop.colors = {QColor(200, 0, 0)};
        first.Action("GridLineColorMenu")->trigger();
        // The choice holds for as long as this window lives; the next window is back at the usual
        // grey.
        EXPECT_EQ(first.frm.GridLineColor, QColor(200, 0, 0));
        Accept(*first.frm.NewGame(), GameLevelKind::Recall);
        EXPECT_EQ(first.frm.Game().Level(), GameLevel::Recall());
        EXPECT_TRUE(first.desktop.messages.isEmpty());
    }
    ShownBoard next;
    EXPECT_EQ(next.frm.GridLineColor, QColor(128, 128, 128));
    EXPECT_TRUE(next.desktop.messages.isEmpty());
}

}  // namespace
