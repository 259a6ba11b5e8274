#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "exchange/ExchangeTestSupport.h"
#include "exchange/PictureFiles.h"
#include "picture/Primitives.h"
#include "picture/QtPicture.h"
#include "support/TestPictures.h"
#include "support/WindowsFixture.h"
#include "tools/FormMovRandomBlock.h"

namespace {

class RandomBlockWindow : public WindowsFixture {
protected:
    RandomBlockWindow()
    {
        frmMain.Board.PuzzlePicture = boardPicture;
        frmMain.SetNewPicture();
        mover.PopupAt = [this](QMenu* menu, const QPoint& at) { menusOpened.push_back({menu, at}); };
    }

    void Show() { frmMain.findChild<QAction*>("mnuRandomBlock")->trigger(); }

    // What the picture area shows on screen.
    Picture Screen() const { return PictureFromImage(mover.Image1->grab().toImage()); }

    void Press(QPoint at)
    {
        QTest::mousePress(mover.Image1, Qt::LeftButton, Qt::NoModifier, at);
        held = Qt::LeftButton;
    }
    // The pointer moved over the picture, with or without a button held. The move goes to the picture
    // itself: a move without a button that QTest makes by placing the cursor would reach whichever
    // window lies on top at that point of the screen.
    void MoveTo(QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, mover.Image1->mapToGlobal(at), Qt::NoButton,
                         held, Qt::NoModifier);
        QApplication::sendEvent(mover.Image1, &move);
    }
    void Release(QPoint at)
    {
        QTest::mouseRelease(mover.Image1, Qt::LeftButton, Qt::NoModifier, at);
        held = Qt::NoButton;
    }

    // The (50, 40) to (10, 90) drag in "draw" mode, with a stop on the way.
    void DragTheRectangle()
    {
        mover.rb2->click();
        Press({50, 40});
        MoveTo({30, 60});
        MoveTo({10, 90});
        Release({10, 90});
    }

    struct MenuOpened {
        QMenu* menu;
        QPoint at;
    };
    const Picture boardPicture = Traceable(200, 150);
    Qt::MouseButtons held = Qt::NoButton;
    TfrmmovRandomBlock& mover = windows.frmmovRandomBlock();
    std::vector<MenuOpened> menusOpened;
};

}  // namespace

TEST_F(RandomBlockWindow, OpensOnACopyOfTheBoardsPictureInNeuralMode)
{
    EXPECT_FALSE(mover.isVisible());
    Show();
    EXPECT_TRUE(mover.isVisible());
    EXPECT_FALSE(mover.isModal());
    EXPECT_EQ(mover.windowTitle(), "Move arbitrary random block");
    EXPECT_EQ(mover.frameGeometry().size(), QSize(496, 523));
    EXPECT_EQ(mover.Panel1->height(), 29);
    EXPECT_TRUE(mover.rb1->isChecked());
    EXPECT_EQ(mover.rb1->text(), "Neural");
    EXPECT_EQ(mover.rb2->text(), "draw");
    EXPECT_EQ(mover.rb3->text(), "move");
    EXPECT_TRUE(mover.Button1->font().bold());
    EXPECT_TRUE(Screen() == boardPicture);

    // In "Neural" mode a drag selects nothing.
    Press({50, 40});
    MoveTo({10, 90});
    Release({10, 90});
    EXPECT_EQ(mover.Mover().MoverSelection(), PictureRect{});
    EXPECT_FALSE(mover.Mover().Floating());

    // Each showing starts again from the board's picture, in "Neural" mode.
    mover.rb3->click();
    frmMain.Board.PuzzlePicture = Pattern(120, 90);
    frmMain.SetNewPicture();
    Show();
    EXPECT_TRUE(mover.rb1->isChecked());
    EXPECT_EQ(mover.Image1->size(), QSize(120, 90));
    EXPECT_TRUE(Screen() == frmMain.Board.PuzzlePicture);
}

TEST_F(RandomBlockWindow, ADraggedRectangleIsOutlinedOnScreenOnlyAndCutOnRelease)
{
    Show();
    mover.rb2->click();
    Press({50, 40});
    MoveTo({30, 60});
    // The outline inverts every other pixel of the rectangle's edge, those where x + y is even, so
    // that the dots of all four sides keep one pattern; the picture keeps none of it.
    Picture during = Screen();
    EXPECT_EQ(during.Pixel(30, 40), boardPicture.Pixel(30, 40) ^ 0x00FFFFFFu);
    EXPECT_EQ(during.Pixel(31, 40), boardPicture.Pixel(31, 40));
    EXPECT_EQ(during.Pixel(30, 59), boardPicture.Pixel(30, 59));
    EXPECT_EQ(during.Pixel(31, 59), boardPicture.Pixel(31, 59) ^ 0x00FFFFFFu);
    EXPECT_EQ(during.Pixel(49, 45), boardPicture.Pixel(49, 45) ^ 0x00FFFFFFu);
    EXPECT_EQ(during.Pixel(35, 45), boardPicture.Pixel(35, 45));  // inside the rectangle
    EXPECT_TRUE(mover.Mover().MoverPicture() == boardPicture);

    MoveTo({10, 90});
    during = Screen();
    EXPECT_EQ(during.Pixel(30, 40), boardPicture.Pixel(30, 40) ^ 0x00FFFFFFu);  // now on the new top edge
    EXPECT_EQ(during.Pixel(30, 60), boardPicture.Pixel(30, 60));                // the old bottom edge is gone
    EXPECT_EQ(during.Pixel(10, 40), boardPicture.Pixel(10, 40) ^ 0x00FFFFFFu);
    Release({10, 90});

    EXPECT_EQ(mover.Mover().MoverSelection(), (PictureRect{10, 40, 40, 50}));
    EXPECT_TRUE(mover.Mover().Floating());
    EXPECT_TRUE(Screen() == boardPicture);
    Picture cut(40, 50);
    CopyRect(boardPicture, {10, 40, 40, 50}, cut, 0, 0);
    EXPECT_TRUE(mover.Mover().MoverBlock() == cut);
}

TEST_F(RandomBlockWindow, InMoveModeTheBlockTradesPlacesUnderThePointerUntilAClickDropsIt)
{
    Show();
    DragTheRectangle();
    mover.rb3->click();

    // No button is needed for the block to follow the pointer.
    MoveTo({120, 90});
    MoveTo({100, 100});
    Picture expected = boardPicture;
    CopyRect(boardPicture, {100, 100, 40, 50}, expected, 10, 40);
    CopyRect(boardPicture, {10, 40, 40, 50}, expected, 100, 100);
    EXPECT_TRUE(Screen() == expected);
    EXPECT_TRUE(mover.Mover().MoverPicture() == expected);

    // A click drops the block; later moves change nothing.
    QTest::mouseClick(mover.Image1, Qt::LeftButton, Qt::NoModifier, {100, 100});
    EXPECT_FALSE(mover.Mover().Floating());
    MoveTo({20, 20});
    EXPECT_TRUE(Screen() == expected);
    EXPECT_TRUE(mover.Mover().MoverBackground() == expected);

    // The board's picture never changed.
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == boardPicture);
}

TEST_F(RandomBlockWindow, TheMenuCopiesSavesAndTakesPictures)
{
    Show();
    DragTheRectangle();
    mover.rb3->click();
    MoveTo({100, 100});
    const Picture result = mover.Mover().MoverPicture();

    QTest::mousePress(mover.Button1, Qt::LeftButton, Qt::NoModifier, {5, 5});
    ASSERT_EQ(menusOpened.size(), 1u);
    EXPECT_EQ(menusOpened[0].menu, mover.PopupMenu1);
    EXPECT_EQ(menusOpened[0].at, mover.Button1->mapToGlobal(QPoint(5, 5)));
    QStringList captions;
    for (QAction* a : mover.PopupMenu1->actions()) {
        EXPECT_TRUE(a->isEnabled());
        captions << a->text();
    }
    EXPECT_EQ(captions, QStringList({"Save to Clipboard", "Copy to main image", "Save image", "Get image from clipbrd"}));

    mover.mnusave2clip->trigger();
    EXPECT_TRUE(PictureFromImage(desktop.ClipboardImage()) == result);
    EXPECT_EQ(desktop.messages, QStringList{"Copied to clipboard"});

    ScratchFolder scratch;
    const std::string saved = scratch / "moved.bmp";
    desktop.saveFiles = {QString::fromStdString(saved)};
    mover.mnusaveimage->trigger();
    EXPECT_TRUE(LoadPictureFromFile(saved, false).picture == result);

    DragCell(CellCentre(0, 0), CellCentre(1, 1));
    mover.mnucopy2main->trigger();
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == result);
    EXPECT_TRUE(frmMain.Board.OriginalPicture == result);
    EXPECT_TRUE(frmMain.Board.IsSolved());
    EXPECT_TRUE(mover.isVisible());

    // The clipboard's picture becomes the working picture; an empty clipboard is said so.
    const Picture other = Pattern(60, 50);
    desktop.SetClipboardImage(ImageCopyOf(other));
    mover.getimgfromclipbrd1->trigger();
    EXPECT_TRUE(mover.Mover().MoverPicture() == other);
    EXPECT_TRUE(mover.Mover().MoverBackground() == other);
    EXPECT_EQ(mover.Image1->size(), QSize(60, 50));
    EXPECT_TRUE(Screen() == other);
    QGuiApplication::clipboard()->clear();
    mover.getimgfromclipbrd1->trigger();
    EXPECT_EQ(desktop.messages.last(), "No image in clipboard");
    EXPECT_TRUE(mover.Mover().MoverPicture() == other);
}
