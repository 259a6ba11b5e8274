#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "picture/Primitives.h"
#include "support/WindowsFixture.h"
#include "tools/CanvasCentre.h"
#include "tools/FormCanvasCenter.h"
#include "widgets/PictureArea.h"

namespace {

class CanvasCenterWindow : public WindowsFixture {
protected:
    CanvasCenterWindow()
    {
        // A 120 x 80 picture without white: red on the left, blue on the right, one green pixel.
        Picture picture(120, 80);
        FillRect(picture, {0, 0, 60, 80}, PixelOf({255, 0, 0}));
        FillRect(picture, {60, 0, 60, 80}, PixelOf({0, 0, 255}));
        picture.SetPixel(5, 70, PixelOf({0, 255, 0}));
        frmMain.Board.PuzzlePicture = picture;
        frmMain.SetNewPicture();
        boardPicture = picture;
    }

    // The window as the board's menu would show it, its picture area resized to `area`.
    void ShowWithPictureArea(QSize area)
    {
        canvas.ShowWindow();
        canvas.resize(canvas.size() - canvas.Image1->size() + area);
        QCoreApplication::processEvents();
        ASSERT_EQ(canvas.Image1->size(), area);
    }

    // Expects the window to keep and show the board's picture centred on a canvas of this size.
    void ExpectCanvas(int width, int height)
    {
        const std::optional<Picture> expected = CentreInCanvas(boardPicture, width, height);
        ASSERT_TRUE(expected.has_value());
        EXPECT_TRUE(canvas.Canvas == *expected) << "canvas " << canvas.Canvas.Width() << " x " << canvas.Canvas.Height()
                                                << ", expected " << width << " x " << height;
        EXPECT_TRUE(canvas.Image1->ShownPicture() == canvas.Canvas);
    }

    Picture boardPicture;
    Tfrmcanvascenter& canvas = windows.frmcanvascenter();
};

}  // namespace

TEST_F(CanvasCenterWindow, FirstShowingSizesTheCanvasToThePictureArea)
{
    EXPECT_EQ(canvas.windowTitle(), "center image in canvas");
    EXPECT_EQ(canvas.size(), QSize(506, 435));
    EXPECT_FALSE(canvas.testAttribute(Qt::WA_QuitOnClose));
    EXPECT_FALSE(canvas.isVisible());
    for (QSpinBox* edit : {canvas.spewidth, canvas.speHeight}) {
        EXPECT_EQ(edit->minimum(), 2);
        EXPECT_EQ(edit->maximum(), 1000);
        EXPECT_EQ(edit->value(), 200);
    }
    EXPECT_TRUE(canvas.Canvas.IsEmpty());

    canvas.ShowWindow();
    EXPECT_TRUE(canvas.isVisible());
    EXPECT_FALSE(canvas.isModal());
    // The designed size is the outer size, frame included.
    EXPECT_EQ(canvas.frameGeometry().size(), QSize(506, 435));
    EXPECT_EQ(canvas.Panel1->width(), 81);
    EXPECT_EQ(canvas.Image1->width(), canvas.width() - 81);
    EXPECT_EQ(canvas.spewidth->value(), canvas.Image1->width());
    EXPECT_EQ(canvas.speHeight->value(), canvas.Image1->height());
    ExpectCanvas(canvas.Image1->width(), canvas.Image1->height());

    canvas.close();
    EXPECT_FALSE(canvas.isVisible());
}

TEST_F(CanvasCenterWindow, EachSpinEditChangeRebuildsTheCanvasWhenItHoldsThePicture)
{
    ShowWithPictureArea({300, 250});
    ExpectCanvas(300, 250);

    canvas.spewidth->setValue(201);
    ExpectCanvas(201, 250);
    canvas.speHeight->setValue(81);
    ExpectCanvas(201, 81);
    canvas.spewidth->setValue(120);
    ExpectCanvas(120, 81);

    // Too small: the canvas shown stays, also while the other edit changes...
    canvas.speHeight->setValue(79);
    ExpectCanvas(120, 81);
    canvas.spewidth->setValue(150);
    ExpectCanvas(120, 81);
    // ...until both hold the picture again.
    canvas.speHeight->setValue(80);
    ExpectCanvas(150, 80);
}

// A picture wider or higher than the picture area still opens on a canvas that holds it.
TEST_F(CanvasCenterWindow, TheFirstCanvasHoldsAPictureLargerThanTheArea)
{
    Picture wide(900, 60);
    FillRect(wide, {0, 0, 900, 60}, PixelOf({10, 20, 30}));
    frmMain.Board.PuzzlePicture = wide;
    frmMain.SetNewPicture();
    boardPicture = wide;
    frmMain.findChild<QAction*>("MenuCenterinCanvas")->trigger();
    QCoreApplication::processEvents();
    ASSERT_LT(canvas.Image1->width(), 900);
    EXPECT_EQ(canvas.spewidth->value(), 900);
    EXPECT_GE(canvas.speHeight->value(), 60);
    ExpectCanvas(900, canvas.speHeight->value());
}

TEST_F(CanvasCenterWindow, OkWhileTheCanvasIsTooSmallDoesNothing)
{
    ShowWithPictureArea({300, 250});
    canvas.spewidth->setValue(119);
    const Picture shown = canvas.Canvas;

    canvas.Button1->click();
    EXPECT_TRUE(canvas.isVisible());
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == boardPicture);
    EXPECT_TRUE(frmMain.Board.OriginalPicture == boardPicture);
    EXPECT_TRUE(canvas.Canvas == shown);
}

TEST_F(CanvasCenterWindow, OkHandsTheCanvasToTheBoardInSolvedOrder)
{
    ShowWithPictureArea({300, 250});
    canvas.spewidth->setValue(200);
    canvas.speHeight->setValue(150);
    DragCell(CellCentre(0, 0), CellCentre(2, 3));
    ASSERT_FALSE(frmMain.Board.IsSolved());

    canvas.Button1->click();
    ExpectCanvas(200, 150);
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == canvas.Canvas);
    EXPECT_TRUE(frmMain.Board.OriginalPicture == canvas.Canvas);
    EXPECT_TRUE(frmMain.Board.IsSolved());
    EXPECT_EQ(frmMain.StatusPanels[0]->text(), "size 200x150");
    EXPECT_FALSE(canvas.isVisible());

    // Showing again keeps the last canvas, and "Ok" takes it though the board's picture changed since.
    frmMain.Board.PuzzlePicture = Picture(20, 10);
    frmMain.SetNewPicture();
    canvas.ShowWindow();
    ExpectCanvas(200, 150);
    canvas.Button1->click();
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == canvas.Canvas);
    EXPECT_EQ(frmMain.StatusPanels[0]->text(), "size 200x150");
}

TEST_F(CanvasCenterWindow, ResizingTheWindowMakesTheSpinEditsFollowThePictureArea)
{
    ShowWithPictureArea({300, 250});
    const struct {
        QSize area;
        int width, height;  // the spin edits' values
        QSize canvasSize;   // the canvas kept
    } cases[] = {
        {{500, 400}, 500, 400, {500, 400}},
        {{1100, 200}, 1000, 200, {1000, 200}},  // limited by the spin edit
        {{0, 300}, 2, 300, {1000, 200}},        // too narrow for the picture: the canvas stays
        {{130, 140}, 130, 140, {130, 140}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.area.width() << " x " << c.area.height());
        canvas.resize(canvas.size() - canvas.Image1->size() + c.area);
        QCoreApplication::processEvents();
        ASSERT_EQ(canvas.Image1->size(), c.area);
        EXPECT_EQ(canvas.spewidth->value(), c.width);
        EXPECT_EQ(canvas.speHeight->value(), c.height);
        ExpectCanvas(c.canvasSize.width(), c.canvasSize.height());
    }
}
