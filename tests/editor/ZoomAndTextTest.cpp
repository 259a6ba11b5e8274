/*
 * Drives the editor window through its named menu actions and simulated mouse and key input, then
 * checks the sizes, pixels and window height that result. Hold comes first in each test: it hands
 * the editor a picture and shows the window, and the later steps work on that state. Answers to
 * prompts, colour choices and confirmations are queued on desktop before the action that asks for
 * them, and the questions and messages gathered there are checked afterwards.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <set>

#include "editor/PictureScrollBox.h"
#include "support/WindowsFixture.h"

namespace {

// One even colour keeps its value when resampled, so a scaled picture can be checked at a single
// pixel.
Picture Filled(int width, int height, Rgb colour)
{
    Picture p(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.SetPixel(x, y, PixelOf(colour));
    return p;
}

class EditorTools : public WindowsFixture {
protected:
    // The editor on screen (not modal) holding a picture, as after FormStart.
    void Hold(const Picture& picture)
    {
        editor.TakeScreenCapture(picture);
        editor.show();
        // Smaller than the 900 x 700 picture of the first text test, which needs room to scroll.
        editor.resize(624, 450);
    }

    // The name must be the object name of an action below the editor, because findChild returns
    // null for an unknown one and the result is used directly. On a checkable action each call
    // flips the check mark.
    void Trigger(const char* name) { editor.findChild<QAction*>(name)->trigger(); }

    // Mouse positions sent here count from the corner of the visible part, not from the corner of
    // the picture.
    QWidget* View() { return editor.scbox->viewport(); }
};

}  // namespace

TEST_F(EditorTools, FixedZoomsResampleTheWorkingPicture)
{
    Hold(Filled(333, 200, {10, 20, 30}));
    Trigger("Zoom25");
    // 333 x 25 / 100 is 83.25, which becomes 83; 200 gives exactly 50.
    EXPECT_EQ(editor.PreviewPicture.Width(), 83);
    EXPECT_EQ(editor.PreviewPicture.Height(), 50);
    EXPECT_EQ(editor.windowTitle(), "83x50");
    EXPECT_EQ(editor.SizeText, "83x50");
    EXPECT_EQ(editor.PicWidth, 333);  // the loaded size stays
    EXPECT_TRUE(editor.DisplayedPicture == editor.PreviewPicture);
    EXPECT_EQ(RgbOf(editor.PreviewPicture.Pixel(40, 20)), (Rgb{10, 20, 30}));

    Picture ab(2, 1);
    ab.SetPixel(0, 0, PixelOf({255, 0, 0}));
    ab.SetPixel(1, 0, PixelOf({0, 0, 255}));
    Hold(ab);
    Trigger("Zoom200");
    ASSERT_EQ(editor.PreviewPicture.Width(), 4);
    ASSERT_EQ(editor.PreviewPicture.Height(), 2);
    // Each source pixel becomes a 2 x 2 block: columns 0 and 1 are red, 2 and 3 blue, with no
    // blending between them.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(editor.PreviewPicture.Pixel(x, y), ab.Pixel(x / 2, 0));
    Trigger("Zoom100");
    // The zoom starts from the working picture, so 100% keeps the width of 4 and does not bring
    // back the loaded 2.
    EXPECT_EQ(editor.PreviewPicture.Width(), 4);
}

TEST_F(EditorTools, CustomZoomPrompt)
{
    Hold(Filled(400, 300, {1, 2, 3}));
    // Each prompt uses up one answer, in this order.
    desktop.prompts = {QString("abc"), QString("9"), std::nullopt, QString("150")};
    Trigger("Custom1");  // not a number: nothing
    Trigger("Custom1");  // below 10: nothing
    EXPECT_EQ(editor.PreviewPicture.Width(), 400);
    Trigger("Custom1");  // cancelled: the default answer, 50
    EXPECT_EQ(editor.PreviewPicture.Width(), 200);
    Trigger("Custom1");  // from 100 up: fits the client area
    const int menu = editor.layout()->menuBar()->height();
    // A plain 150% of the 200 pixels left by the step before would be 300. The menu bar lies
    // inside the window, so its height is taken off below.
    EXPECT_EQ(editor.PreviewPicture.Width(), editor.width());
    EXPECT_EQ(editor.PreviewPicture.Height(), editor.height() - menu);
    EXPECT_EQ(desktop.questions.first(), "Input zoom percentage");
}

TEST_F(EditorTools, CustomPixelSizePanel)
{
    Hold(Filled(640, 480, {9, 9, 9}));
    const int height = editor.height();
    Trigger("CustomSizemenu");
    Trigger("CustomSizemenu");  // a second time does not grow the window again
    EXPECT_TRUE(editor.Panel1->isVisible());
    EXPECT_EQ(editor.height(), height + 30);
    EXPECT_EQ(editor.EditW->text(), "100");
    editor.EditW->clear();
    // Typed key by key, so that the field's filtering takes part: x and - are dropped and 5000
    // remains.
    QTest::keyClicks(editor.EditW, "5x0-00");  // only digits pass
    EXPECT_EQ(editor.EditW->text(), "5000");
    editor.EditH->setText("10");
    editor.Buttonk->click();
    EXPECT_FALSE(editor.Panel1->isVisible());
    EXPECT_EQ(editor.height(), height);
    EXPECT_EQ(editor.PreviewPicture.Width(), 640);  // cut to the source's width
    EXPECT_EQ(editor.PreviewPicture.Height(), 10);

    Trigger("CustomSizemenu");
    editor.EditH->clear();
    editor.Buttonk->click();
    EXPECT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(editor.Panel1->isVisible());
    editor.ButtonCancel->click();
    EXPECT_EQ(editor.height(), height);
    EXPECT_EQ(editor.PreviewPicture.Height(), 10);
}

TEST_F(EditorTools, TextBoxFollowsThePointerAndStampsWhereItIsSeen)
{
    Hold(Filled(900, 700, {0, 0, 0}));
    // With the view scrolled, a stamp that mixed up view and picture coordinates would land
    // outside the box checked below.
    editor.scbox->SetScroll(300, 200);
    Trigger("mnuEnableWrite");
    QTest::mouseMove(View(), {10, 20});
    // The box sits 2 pixels right of and below the pointer, in view coordinates.
    EXPECT_EQ(editor.BoxPosition, QPoint(12, 22));
    QTest::mousePress(View(), Qt::LeftButton, Qt::NoModifier, {10, 20});
    EXPECT_FALSE(editor.mnuEnableWrite->isChecked());
    EXPECT_TRUE(editor.DisplayedPicture == editor.PreviewPicture);

    // Yellow letters at 60% over black give (102, 102, 0); nothing lands outside the box.
    const QFontMetrics metrics(frmMain.SharedFontDialog().Font);
    // Scroll plus box position: 300 + 12 = 312 and 200 + 22 = 222.
    const QRect box(312, 222, metrics.horizontalAdvance("Hello world"), metrics.height());
    std::set<std::uint32_t> inside;
    for (int y = 0; y < 700; ++y)
        for (int x = 0; x < 900; ++x) {
            const std::uint32_t pixel = editor.PreviewPicture.Pixel(x, y) & 0xFFFFFF;
            if (box.contains(x, y))
                inside.insert(pixel);
            else
                ASSERT_EQ(pixel, 0u) << x << "," << y;
        }
    // 255 x 40 / 100 = 102, so the 60% is the share of the picture that is kept.
    EXPECT_TRUE(inside.count(PixelOf({102, 102, 0}) & 0xFFFFFF));
    EXPECT_TRUE(inside.count(0u));  // between the letters the picture shows unchanged
    // Smoothed letter edges may give values between 0 and 102, but red and green must stay equal
    // and blue 0.
    for (std::uint32_t pixel : inside) {
        const Rgb c = RgbOf(pixel);
        EXPECT_TRUE(c.red == c.green && c.blue == 0 && c.red <= 102) << std::hex << pixel;
    }
}

TEST_F(EditorTools, OpaqueBackgroundMakesALabelAndCropWinsOverText)
{
    Hold(Filled(300, 200, {0, 0, 0}));
    desktop.colors = {QColor(0, 0, 255)};
    Trigger("mnuBackground");
    EXPECT_NE(editor.TextBackColor, -1);
    Trigger("mnuEnableWrite");
    // At 0 nothing of the picture shows through, so the label's corner is pure blue.
    editor.spinedit1->setValue(0);
    QTest::mouseMove(View(), {40, 40});
    QTest::mousePress(View(), Qt::LeftButton, Qt::NoModifier, {40, 40});
    EXPECT_EQ(RgbOf(editor.PreviewPicture.Pixel(42, 42)), (Rgb{0, 0, 255}));  // the label's corner

    // With crop enabled too, a press starts a selection and stamps nothing.
    const Picture before = editor.PreviewPicture;
    // The stamp above switched writing off, so this turns it on again.
    Trigger("mnuEnableWrite");
    Trigger("mnuEnableCropaction");
    desktop.confirmations = {false};
    QTest::mouseMove(View(), {150, 150});
    QTest::mousePress(View(), Qt::LeftButton, Qt::NoModifier, {150, 150});
    QTest::mouseMove(View(), {160, 160});
    QTest::mouseRelease(View(), Qt::LeftButton, Qt::NoModifier, {160, 160});
    EXPECT_TRUE(editor.PreviewPicture == before);
    EXPECT_EQ(desktop.questions.size(), 1);
    EXPECT_TRUE(editor.mnuEnableWrite->isChecked());
}

TEST_F(EditorTools, EmptyTextStampsNothing)
{
    Hold(Filled(100, 100, {5, 5, 5}));
    editor.Edit1->clear();
    Trigger("mnuEnableWrite");
    QTest::mouseMove(View(), {10, 10});
    // Paints the view at once, so the empty text is also drawn as a preview before the press.
    editor.scbox->viewport()->grab();
    QTest::mousePress(View(), Qt::LeftButton, Qt::NoModifier, {10, 10});
    EXPECT_TRUE(editor.PreviewPicture == Filled(100, 100, {5, 5, 5}));
}

TEST_F(EditorTools, TheBlendPanelsFieldsAreReadOutByTheirCaptions)
{
    Hold(Filled(200, 100, {0, 0, 0}));
    Trigger("mnuBlendtext");
    const std::pair<QWidget*, QString> fields[] = {{editor.spinedit1, "Blend %"}, {editor.Edit1, "Text"}};
    for (const auto& [field, name] : fields) {
        ASSERT_TRUE(field->isVisible());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), name) << field->objectName().toStdString();
    }
}
