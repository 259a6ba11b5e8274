#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "picture/QtPicture.h"
#include "support/TestPictures.h"
#include "support/WindowsFixture.h"
#include "tools/FormScatter.h"
#include "widgets/PictureArea.h"
#include "widgets/SpinEdit.h"

namespace {

// A board of 3 rows by 4 columns of 10 x 10 cells on a picture whose pixels name their position.
class ScatterWindow : public WindowsFixture {
protected:
    ScatterWindow()
    {
        frmMain.seRow->setValue(3);
        frmMain.seColumn->setValue(4);
        frmMain.Board.PuzzlePicture = Traceable(40, 30);
        frmMain.SetNewPicture();
        frmMain.GridLineColor = QColor(0, 0, 255);
    }

    void Show() { frmMain.findChild<QAction*>("Scattermenu")->trigger(); }

    // The rows edit as typed: the old text selected and erased, then the keys.
    void Type(const QString& text)
    {
        scatter.seRowscatter->findChild<QLineEdit*>()->selectAll();
        QTest::keyClick(scatter.seRowscatter, Qt::Key_Backspace);
        QTest::keyClicks(scatter.seRowscatter, text);
    }

    // Block k of the board in reading order lies at layout cell (k mod columns, k div columns); a cell
    // without a block is white.
    testing::AssertionResult ShowsBlocksInReadingOrder(int rows, int columns, bool lines)
    {
        const Picture& shown = scatter.Image1->ShownPicture();
        const int step = lines ? 11 : 10, offset = lines ? 1 : 0;
        if (shown.Width() != columns * step - offset || shown.Height() != rows * step - offset)
            return testing::AssertionFailure() << "the picture is " << shown.Width() << " x " << shown.Height();
        for (int k = 0; k < rows * columns; ++k) {
            const int x = k % columns * step + offset, y = k / columns * step + offset;
            const std::uint32_t expected = k < 12 ? Traced(k % 4 * 10 + 5, k / 4 * 10 + 5) : WhitePixel;
            if (shown.Pixel(x + 5, y + 5) != expected)
                return testing::AssertionFailure() << "layout cell " << k << " does not hold its block";
        }
        return testing::AssertionSuccess();
    }

    Tfrmscatter& scatter = windows.frmscatter();
};

}  // namespace

TEST_F(ScatterWindow, TheFirstViewReproducesTheBoardsDivision)
{
    EXPECT_FALSE(scatter.isVisible());
    Show();
    EXPECT_TRUE(scatter.isVisible());
    EXPECT_FALSE(scatter.isModal());
    EXPECT_EQ(scatter.windowTitle(), "Picture scattering ");
    EXPECT_EQ(scatter.frameGeometry().size(), QSize(423, 494));
    EXPECT_GE(scatter.Panel1->width(), 61) << "wider only where the captions need it";
    EXPECT_EQ(scatter.seRowscatter->minimum(), 1);
    EXPECT_EQ(scatter.seRowscatter->maximum(), 1000);
    EXPECT_EQ(scatter.seRowscatter->value(), 3);
    EXPECT_EQ(scatter.Label3->text(), "C=4");
    EXPECT_FALSE(scatter.cbshowlines->isChecked());
    // Blocks are read at home, whatever the board's arrangement.
    DragCell(CellCentre(0, 0), CellCentre(3, 2));
    Show();
    EXPECT_TRUE(scatter.Image1->ShownPicture() == frmMain.Board.PuzzlePicture);
    EXPECT_EQ(scatter.Image1->size(), QSize(40, 30));
}

TEST_F(ScatterWindow, TheRowsTypedLayTheBlocksOut)
{
    Show();
    const struct {
        const char* typed;
        const char* caption;
        int rows, columns;
    } cases[] = {
        {"2", "C=6", 2, 6},
        {"5", "NA", 6, 2},
        {"1", "C=12", 1, 12},
        {"12", "C=1", 12, 1},
        // More rows than blocks: one block a row.
        {"40", "NA", 12, 1},
        {"3", "C=4", 3, 4},
    };
    for (const auto& c : cases) {
        Type(c.typed);
        EXPECT_EQ(scatter.Label3->text(), c.caption) << c.typed;
        EXPECT_EQ(scatter.LayoutRows(), c.rows) << c.typed;
        EXPECT_EQ(scatter.LayoutColumns(), c.columns) << c.typed;
        EXPECT_TRUE(ShowsBlocksInReadingOrder(c.rows, c.columns, false)) << c.typed;
    }

    // No rows, an emptied edit and keys other than digits leave the layout shown.
    Type("2");
    for (const char* typed : {"0", "", "x"}) {
        Type(typed);
        EXPECT_EQ(scatter.Label3->text(), "C=6") << typed;
        EXPECT_TRUE(ShowsBlocksInReadingOrder(2, 6, false)) << typed;
    }
    EXPECT_EQ(scatter.seRowscatter->cleanText(), "");
}

TEST_F(ScatterWindow, LinesSeparateTheBlocksAndThePointerNamesTheBlockUnderIt)
{
    Show();
    Type("6");
    scatter.cbshowlines->setChecked(true);
    EXPECT_TRUE(ShowsBlocksInReadingOrder(6, 2, true));
    const Picture& shown = scatter.Image1->ShownPicture();
    ASSERT_EQ(shown.Width(), 21);
    const std::uint32_t blue = PixelOf({0, 0, 255});
    EXPECT_EQ(shown.Pixel(0, 5), WhitePixel);
    EXPECT_EQ(shown.Pixel(11, 5), blue);
    EXPECT_EQ(shown.Pixel(5, 11), blue);
    // The last block column lost its last pixel column.
    EXPECT_EQ(shown.Pixel(20, 5), Traced(18, 4));

    const struct {
        QPoint at;
        const char* column;
        const char* row;
    } cases[] = {
        {{11, 5}, "na", "row=1"},
        {{12, 5}, "col=2", "row=1"},
        {{5, 0}, "col=1", "na"},
        {{5, 60}, "col=1", "row=6"},
    };
    for (const auto& c : cases) {
        // Straight to the picture: a move without a button that QTest makes by placing the cursor
        // would reach whichever window lies on top at that point of the screen.
        QMouseEvent move(QEvent::MouseMove, c.at, scatter.Image1->mapToGlobal(c.at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(scatter.Image1, &move);
        EXPECT_EQ(scatter.Labelcol->text(), c.column) << c.at.x() << ", " << c.at.y();
        EXPECT_EQ(scatter.Labelrow->text(), c.row) << c.at.x() << ", " << c.at.y();
    }
}

TEST_F(ScatterWindow, ThePictureGoesToTheClipboardOrBecomesTheBoardsPicture)
{
    Show();
    Type("2");
    const Picture shown = scatter.Image1->ShownPicture();
    QTest::mouseClick(scatter.Label1, Qt::LeftButton);
    EXPECT_TRUE(PictureFromImage(desktop.ClipboardImage()) == shown);
    EXPECT_EQ(scatter.Label1->text(), "To Clipboard ");

    DragCell(CellCentre(0, 0), CellCentre(3, 2));
    scatter.Label4->setFocus();
    QTest::keyClick(scatter.Label4, Qt::Key_Space);
    EXPECT_EQ(scatter.Label4->text(), "To main image ");
    EXPECT_FALSE(scatter.isVisible());
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == shown);
    EXPECT_TRUE(frmMain.Board.OriginalPicture == shown);
    EXPECT_TRUE(frmMain.Board.IsSolved());
    EXPECT_EQ(frmMain.StatusPanels[0]->text(), "size 60x20");
}

TEST_F(ScatterWindow, ALayoutWithoutPixelsIsRefusedWithASentenceAndTheBoardKeepsItsPicture)
{
    // Cells of no width: 4 columns on a picture 3 pixels wide.
    frmMain.Board.PuzzlePicture = Traceable(3, 30);
    frmMain.SetNewPicture();
    const Picture board = frmMain.Board.PuzzlePicture;
    Show();
    ASSERT_TRUE(scatter.Image1->ShownPicture().IsEmpty());

    QTest::mouseClick(scatter.Label4, Qt::LeftButton);
    EXPECT_EQ(desktop.messages, QStringList{EmptyBoardPictureMessage});
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == board);
    EXPECT_TRUE(scatter.isVisible()) << "the window stays with its work";
    QTest::mouseClick(scatter.Label1, Qt::LeftButton);
    EXPECT_EQ(desktop.messages, (QStringList{EmptyBoardPictureMessage, EmptyClipboardPictureMessage}));
}

TEST_F(ScatterWindow, OpensAtTheTopLeftCornerWithEveryCaptionWhole)
{
    // A layout far wider and higher than the window.
    frmMain.Board.PuzzlePicture = Traceable(2400, 1800);
    frmMain.SetNewPicture();
    Show();
    QCoreApplication::processEvents();
    ASSERT_GT(scatter.scbox->horizontalScrollBar()->maximum(), 0);
    ASSERT_GT(scatter.scbox->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(scatter.scbox->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(scatter.scbox->verticalScrollBar()->value(), 0);
    // Left scrolled to the far corner, it opens at the top-left corner again.
    scatter.scbox->horizontalScrollBar()->setValue(scatter.scbox->horizontalScrollBar()->maximum());
    scatter.scbox->verticalScrollBar()->setValue(scatter.scbox->verticalScrollBar()->maximum());
    scatter.close();
    Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(scatter.scbox->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(scatter.scbox->verticalScrollBar()->value(), 0);

    // Every word of the bar's captions fits in its label's width.
    for (QLabel* label : scatter.Panel1->findChildren<QLabel*>()) {
        for (const QString& word : label->text().split(' ', Qt::SkipEmptyParts))
            EXPECT_LE(label->fontMetrics().horizontalAdvance(word), label->contentsRect().width())
                << label->objectName().toStdString() << ": " << word.toStdString();
    }
    EXPECT_GE(scatter.cbshowlines->width(), scatter.cbshowlines->sizeHint().width());
}
