#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSet>
#include <QStatusBar>

#include "picture/Primitives.h"
#include "picture/QtPicture.h"
#include "support/TestPictures.h"
#include "support/WindowsFixture.h"
#include "tools/FormCanvasCenter.h"
#include "tools/FormRemoveBlock.h"
#include "widgets/PictureArea.h"

namespace {

// Whether the picture is made of the source columns [x0, x1) and rows [y0, y1) of a traceable
// picture, with the source rows from `gapAt` on shifted down by `gap`.
::testing::AssertionResult IsTracedPart(const Picture& picture, int x0, int x1, int y0, int y1, int gapAt = 0,
                                        int gap = 0)
{
    const int height = y1 - y0 - gap;
    if (picture.Width() != x1 - x0 || picture.Height() != height)
        return ::testing::AssertionFailure() << "size " << picture.Width() << " x " << picture.Height();
    for (int y = 0; y < height; ++y) {
        const int sourceY = y0 + y < gapAt ? y0 + y : y0 + y + gap;
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Pixel(x, y) != Traced(x0 + x, sourceY))
                return ::testing::AssertionFailure() << "pixel " << x << ", " << y;
    }
    return ::testing::AssertionSuccess();
}

class RemoveBlockWindow : public WindowsFixture {
protected:
    void SetBoardPicture(const Picture& picture)
    {
        frmMain.Board.PuzzlePicture = picture;
        frmMain.SetNewPicture();
        ASSERT_TRUE(frmMain.Board.PuzzlePicture == picture);
    }

    // A drag with the left button held: pressed on the handle's grip, then the pointer moves so that
    // the grip would come to each of the given ruler positions in turn. The pointer moves freely; the
    // handle follows only where it may, so each move is seen from where the handle stands then.
    void Drag(int tag, const std::vector<int>& positions)
    {
        RulerHandle* handle = removal.Handle(tag);
        const bool sideways = tag <= 2;
        const QPoint grip(4, 5);
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, grip);
        QPoint pointer = handle->mapToParent(grip);  // in the ruler's coordinates
        for (int position : positions) {
            pointer = sideways ? QPoint(position + grip.x(), pointer.y()) : QPoint(pointer.x(), position + grip.y());
            QTest::mouseMove(handle, handle->mapFromParent(pointer));
        }
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, handle->mapFromParent(pointer));
    }

    // The pointer moving over a widget with the given buttons held down. Sent to the widget itself:
    // on the test screen the windows overlap in no defined order.
    static void Hover(QWidget* widget, QPoint at, Qt::MouseButtons buttons = Qt::NoButton)
    {
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    std::vector<int> Handles() const
    {
        return {removal.HandlePosition(1), removal.HandlePosition(2), removal.HandlePosition(3),
                removal.HandlePosition(4)};
    }

    Tfrmremoveblock& removal = windows.frmremoveblock();
};

}  // namespace

TEST_F(RemoveBlockWindow, ShowingStartsFromACopyOfTheBoardsPictureCutInThirds)
{
    SetBoardPicture(Traceable(300, 200));
    EXPECT_FALSE(removal.isVisible());
    removal.ShowWindow();
    EXPECT_TRUE(removal.isVisible());
    EXPECT_FALSE(removal.isModal());
    EXPECT_EQ(removal.windowTitle(), "Remove a rectangular block of picture");
    EXPECT_FALSE(removal.testAttribute(Qt::WA_QuitOnClose));

    EXPECT_TRUE(removal.RemovalPicture == frmMain.Board.PuzzlePicture);
    EXPECT_TRUE(removal.Image1->ShownPicture() == removal.RemovalPicture);
    EXPECT_EQ(removal.Image1->geometry(), QRect(28, 28, 300, 200));
    EXPECT_EQ(removal.frameGeometry().width(), 300 + 28 + 12);
    EXPECT_EQ(removal.frameGeometry().height(), 420);  // as designed, frame included

    EXPECT_EQ(Handles(), (std::vector<int>{100, 200, 66, 132}));
    EXPECT_EQ(removal.Handle(1)->size(), QSize(9, 28));
    EXPECT_EQ(removal.Handle(3)->size(), QSize(28, 9));
    EXPECT_EQ(removal.Panel1->geometry(), QRect(28, 0, removal.Client->width() - 28, 28));
    EXPECT_EQ(removal.Panel2->geometry(), QRect(0, 27, 28, removal.Client->height() - 27));
    // Horizontal lines on their cut rows, vertical ones two pixels right of their cut columns.
    EXPECT_EQ(removal.Horbevel1->geometry(), QRect(28, 66 + 28, 300, 1));
    EXPECT_EQ(removal.Horbevel2->geometry(), QRect(28, 132 + 28, 300, 1));
    EXPECT_EQ(removal.verbevel1->geometry(), QRect(100 + 30, 28, 1, 200));
    EXPECT_EQ(removal.verbevel2->geometry(), QRect(200 + 30, 28, 1, 200));
    for (QLabel* panel : removal.StatusPanels) {
        EXPECT_EQ(panel->width(), 80);
        EXPECT_TRUE(panel->text().isEmpty());
    }

    Hover(removal.Image1, {10, 20});
    EXPECT_EQ(removal.Label1->text(), "X=10 Y=20        ");
    Hover(removal.Image1, {299, 0});
    EXPECT_EQ(removal.Label1->text(), "X=299 Y=0        ");
}

TEST_F(RemoveBlockWindow, AHandleIsDraggedOnlyStrictlyInsideThePicture)
{
    SetBoardPicture(Traceable(300, 200));
    removal.ShowWindow();
    const struct {
        int tag;
        std::vector<int> path;
        int stopsAt;
    } cases[] = {
        {1, {150, 0}, 150},        // 0 is refused: the handle stays where it was last taken
        {1, {-20, 1}, 1},
        {2, {250, 300, 320}, 250}, // so is the picture's width, and beyond
        {2, {299}, 299},
        {3, {10, 200}, 10},        // and the height for the rows
        {4, {199, 0}, 199},
    };
    for (const auto& c : cases) {
        Drag(c.tag, c.path);
        EXPECT_EQ(removal.HandlePosition(c.tag), c.stopsAt) << "handle " << c.tag;
        EXPECT_EQ(removal.StatusPanels[c.tag]->text(), QString::number(c.stopsAt)) << "handle " << c.tag;
    }
    EXPECT_EQ(Handles(), (std::vector<int>{1, 299, 10, 199}));
    EXPECT_EQ(removal.verbevel1->x(), 1 + 30);
    EXPECT_EQ(removal.verbevel2->x(), 299 + 30);
    EXPECT_EQ(removal.Horbevel1->y(), 10 + 28);
    EXPECT_EQ(removal.Horbevel2->y(), 199 + 28);
    EXPECT_TRUE(removal.StatusPanels[0]->text().isEmpty());
    EXPECT_TRUE(removal.StatusPanels[5]->text().isEmpty());

    // Moving over a handle with the button held down, but pressed elsewhere, does not drag it.
    RulerHandle* handle = removal.Handle(3);
    Hover(handle, {4, 5}, Qt::LeftButton);
    Hover(handle, {4, 60}, Qt::LeftButton);
    EXPECT_EQ(removal.HandlePosition(3), 10);
}

TEST_F(RemoveBlockWindow, RemovalsFollowOneAnotherOnTheirResults)
{
    SetBoardPicture(Traceable(300, 200));
    removal.ShowWindow();
    const QSize windowSize = removal.size();

    // The cut lines act by their order on the picture: handle 1 now stands right of handle 2.
    Drag(1, {200});
    Drag(2, {100});
    removal.Col11->trigger();
    EXPECT_TRUE(IsTracedPart(removal.RemovalPicture, 100, 300, 0, 200));
    EXPECT_EQ(Handles(), (std::vector<int>{66, 132, 66, 132}));

    removal.Row21->trigger();
    EXPECT_TRUE(IsTracedPart(removal.RemovalPicture, 100, 300, 0, 200, 66, 132 - 66));
    EXPECT_EQ(Handles(), (std::vector<int>{66, 132, 44, 88}));

    removal.Col31->trigger();
    EXPECT_TRUE(IsTracedPart(removal.RemovalPicture, 100, 100 + 132, 0, 200, 66, 132 - 66));
    EXPECT_EQ(Handles(), (std::vector<int>{44, 88, 44, 88}));
    EXPECT_TRUE(removal.Image1->ShownPicture() == removal.RemovalPicture);
    EXPECT_EQ(removal.Image1->size(), QSize(132, 134));
    EXPECT_EQ(removal.verbevel2->geometry(), QRect(88 + 30, 28, 1, 134));
    EXPECT_EQ(removal.Horbevel2->geometry(), QRect(28, 88 + 28, 132, 1));

    EXPECT_EQ(removal.size(), windowSize);
    EXPECT_EQ(removal.StatusPanels[1]->text(), "200");  // the panels keep the last drags
    EXPECT_EQ(removal.StatusPanels[2]->text(), "100");
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == Traceable(300, 200));
}

TEST_F(RemoveBlockWindow, ChoosingTheEntryAgainWhileOpenKeepsTheRemovals)
{
    SetBoardPicture(Traceable(300, 200));
    removal.ShowWindow();
    removal.Col21->trigger();
    const Picture removed = removal.RemovalPicture;
    ASSERT_EQ(removed.Width(), 200);

    frmMain.findChild<QAction*>("Removepicblock1")->trigger();
    EXPECT_TRUE(removal.isVisible());
    EXPECT_TRUE(removal.RemovalPicture == removed);
    EXPECT_TRUE(removal.Image1->ShownPicture() == removed);
}

TEST_F(RemoveBlockWindow, TheResultLeavesOnlyThroughTheClipboard)
{
    SetBoardPicture(Traceable(300, 200));
    removal.ShowWindow();
    removal.Row11->trigger();
    removal.Col21->trigger();
    QGuiApplication::clipboard()->clear();

    removal.Putpictoclipbrd1->trigger();
    EXPECT_TRUE(PictureFromImage(QGuiApplication::clipboard()->image()) == removal.RemovalPicture);
    EXPECT_EQ(removal.RemovalPicture.Width(), 200);
    EXPECT_EQ(removal.RemovalPicture.Height(), 134);
    EXPECT_TRUE(desktop.messages.isEmpty());

    // Closing drops the removals and the working picture; showing again starts from the board.
    removal.close();
    EXPECT_FALSE(removal.isVisible());
    EXPECT_TRUE(removal.RemovalPicture.IsEmpty());
    EXPECT_TRUE(removal.Image1->ShownPicture().IsEmpty());
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == Traceable(300, 200));

    removal.ShowWindow();
    EXPECT_TRUE(removal.RemovalPicture == Traceable(300, 200));
    EXPECT_EQ(Handles(), (std::vector<int>{100, 200, 66, 132}));
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == Traceable(300, 200));
}

TEST_F(RemoveBlockWindow, GuideLinesMaskThePictureAndCanBeHidden)
{
    // White above row 100, blue below: a dot of the line keeps only the green it shares with each.
    Picture picture(300, 200);
    FillRect(picture, {0, 100, 300, 100}, PixelOf({0, 0, 255}));
    SetBoardPicture(picture);
    removal.ShowWindow();
    const int column = removal.verbevel1->x();

    // The colours along the vertical line, above and below row 100 of the picture.
    auto coloursOnTheLine = [&](int fromRow, int toRow) {
        const QImage shown = removal.Client->grab().toImage();
        QSet<QRgb> colours;
        for (int y = fromRow; y < toRow; ++y)
            colours << (shown.pixel(column, 28 + y) | 0xFF000000u);
        return colours;
    };
    EXPECT_EQ(coloursOnTheLine(0, 100), (QSet<QRgb>{qRgb(255, 255, 255), qRgb(0, 128, 0)}));
    EXPECT_EQ(coloursOnTheLine(100, 200), (QSet<QRgb>{qRgb(0, 0, 255), qRgb(0, 0, 0)}));

    EXPECT_TRUE(removal.Visiblemenu->isChecked());
    removal.Visiblemenu->trigger();
    EXPECT_FALSE(removal.Visiblemenu->isChecked());
    for (QWidget* line : {removal.verbevel1, removal.verbevel2, removal.Horbevel1, removal.Horbevel2})
        EXPECT_FALSE(line->isVisible());
    EXPECT_TRUE(removal.Handle(1)->isVisible());
    EXPECT_EQ(coloursOnTheLine(0, 100), QSet<QRgb>{qRgb(255, 255, 255)});

    removal.Visiblemenu->trigger();
    for (QWidget* line : {removal.verbevel1, removal.verbevel2, removal.Horbevel1, removal.Horbevel2})
        EXPECT_TRUE(line->isVisible());
}

TEST_F(WindowsFixture, TheBoardsMenuEntriesShowTheBlockAndCanvasTools)
{
    frmMain.findChild<QAction*>("Removepicblock1")->trigger();
    EXPECT_TRUE(windows.frmremoveblock().isVisible());
    EXPECT_TRUE(windows.frmremoveblock().RemovalPicture == frmMain.Board.PuzzlePicture);
    frmMain.findChild<QAction*>("MenuCenterinCanvas")->trigger();
    EXPECT_TRUE(windows.frmcanvascenter().isVisible());
}
