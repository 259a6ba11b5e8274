// Every number box of the program, typed into beyond its bounds as a user would: the keys one by one,
// then Enter. The value never flips to the other end.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QSpinBox>
#include <QTest>
#include <QLineEdit>
#include <map>

#include "app/NewGameDialog.h"
#include "editor/FormPicturePreview.h"
#include "picture/QtPicture.h"
#include "support/TestPictures.h"
#include "support/WindowsFixture.h"
#include "tools/FormCanvasCenter.h"
#include "tools/FormImageCombine.h"
#include "tools/FormPictureOverlay.h"
#include "tools/FormScatter.h"
#include "widgets/SpinEdit.h"

namespace {

class SpinEditBounds : public WindowsFixture {
protected:
    // Opens the window of the named control, ready for typing.
    void Open(const std::string& window)
    {
        if (window == "overlay") {
            // Placing a picture over a 451 x 301 one: X and Y are bound by half the picture area.
            frmMain.Board.PuzzlePicture = Pattern(451, 301);
            frmMain.SetNewPicture();
            frmMain.findChild<QAction*>("menuPictureOverlay")->trigger();
            desktop.SetClipboardImage(ImageCopyOf(Pattern(20, 16)));
            windows.frmPictureOverlay().findChild<QAction*>("FromClipboard1")->trigger();
            ASSERT_TRUE(windows.frmPictureOverlay().IsPlacing());
        } else if (window == "combine") {
            windows.frmImageCombine().ShowWindow();
        } else if (window == "scatter") {
            frmMain.findChild<QAction*>("Scattermenu")->trigger();
        } else if (window == "canvas") {
            windows.frmcanvascenter().ShowWindow();
        } else if (window == "newgame") {
            frmMain.findChild<QAction*>("mnuNewGame")->trigger();
            frmMain.NewGame()->ChooseKind(GameLevelKind::Custom);
        }
    }

    QWidget* Window(const std::string& window)
    {
        const std::map<std::string, QWidget*> windowsByName = {
            {"board", &frmMain},
            {"editor", &windows.frmpicturePreview()},
            {"overlay", &windows.frmPictureOverlay()},
            {"combine", &windows.frmImageCombine()},
            {"scatter", &windows.frmscatter()},
            {"canvas", &windows.frmcanvascenter()},
            {"newgame", frmMain.NewGame()},
        };
        return windowsByName.at(window);
    }

    // Replaces the text key by key and ends the typing with Enter.
    static void TypeAndEnter(QSpinBox* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Enter);
        QCoreApplication::processEvents();
    }
};

struct Case {
    const char* window;
    const char* control;
    const char* typed;
    int expected;
    const char* message;  // %max and %min stand for the control's bounds; empty for none
};

}  // namespace

TEST_F(SpinEditBounds, ATypedNumberBeyondABoundNeverFlipsToTheOtherEnd)
{
    const Case cases[] = {
        // The board's division edits take no typing; the rectangle edits take the bound crossed.
        {"board", "seRow", "999", 4, ""},
        {"board", "seColumn", "0", 3, ""},
        {"board", "speRectW", "5000", 1000, ""},
        {"board", "speRectH", "1", 2, ""},
        // The picture editor's blend takes the bound crossed, and no minus sign.
        {"editor", "spinedit1", "150", 100, ""},
        {"editor", "spinedit1", "999", 100, ""},
        {"editor", "spinedit1", "-5", 5, ""},
        // The overlay's position: the message, and the position typed before stays; below the minimum
        // the message and 0.
        {"overlay", "spXposition", "999", 99, "Can not be >%max"},
        {"overlay", "spXposition", "-999", 0, "Can not be <%min"},
        {"overlay", "spYposition", "999", 99, "Can not be >%max"},
        {"overlay", "spYposition", "-999", 0, "Can not be <%min"},
        // The overlay's blend and angle go back to 0 out of range, silently; the blend takes no minus.
        {"overlay", "spBlend", "999", 0, ""},
        {"overlay", "spBlend", "-7", 7, ""},
        {"overlay", "spAngle", "999", 0, ""},
        {"overlay", "spAngle", "-999", 0, ""},
        {"combine", "seRow", "99", 50, ""},
        {"combine", "seRow", "0", 1, ""},
        {"combine", "seColumn", "51", 50, ""},
        {"combine", "seColumn", "0", 1, ""},
        {"scatter", "seRowscatter", "1001", 1000, ""},
        {"scatter", "seRowscatter", "0", 1, ""},
        {"canvas", "spewidth", "5000", 1000, ""},
        {"canvas", "speHeight", "1", 2, ""},
        // The new game's custom level; the look time's text ends in its unit.
        {"newgame", "Rows", "999", 10, ""},
        {"newgame", "Columns", "0", 1, ""},
        {"newgame", "LookSeconds", "999", 60, ""},
        {"newgame", "LookSeconds", "-3", 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.control + " typed " + c.typed);
        Open(c.window);
        auto* edit = Window(c.window)->findChild<QSpinBox*>(c.control);
        ASSERT_NE(edit, nullptr);
        desktop.messages.clear();
        TypeAndEnter(edit, c.typed);
        EXPECT_EQ(edit->value(), c.expected);
        EXPECT_EQ(edit->cleanText().toInt(), c.expected) << "the edit shows its value";
        const QStringList expected =
            *c.message ? QStringList{QString(c.message)
                                         .replace("%max", QString::number(edit->maximum()))
                                         .replace("%min", QString::number(edit->minimum()))}
                       : QStringList{};
        EXPECT_EQ(desktop.messages, expected);
    }
}

TEST_F(SpinEditBounds, APositionRefusedTwiceIsToldTwiceAndNeverTaken)
{
    Open("overlay");
    TfrmPictureOverlay& overlay = windows.frmPictureOverlay();
    TypeAndEnter(overlay.spXposition, "30");
    ASSERT_EQ(overlay.OverlayOffset, QPoint(30, 0));
    // The same number typed again after the first refusal is refused again; the offset stays.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        desktop.messages.clear();
        overlay.spXposition->findChild<QLineEdit*>()->end(false);
        QTest::keyClicks(overlay.spXposition, "0");
        ASSERT_EQ(overlay.spXposition->text(), "300");
        EXPECT_EQ(desktop.messages, QStringList{QString("Can not be >%1").arg(overlay.spXposition->maximum())});
        QTest::keyClick(overlay.spXposition, Qt::Key_Enter);
        QCoreApplication::processEvents();
        EXPECT_EQ(overlay.spXposition->text(), "30");
        EXPECT_EQ(overlay.OverlayOffset, QPoint(30, 0));
    }
}
