/*
 * Drives the window for combining pictures the way a user does and checks the outcome on the
 * screen, in the grid's data and on the main board. Mouse and key events go to the grid, commands
 * are triggered from its menus, and the answers to file and colour dialogs are queued in desktop
 * before the command that asks for them. Opened menus are recorded instead of shown, so a test can
 * check which one came up and where. On screen, headers and one-pixel lines lie between the slots,
 * while the composed mosaic has neither, so the same slot has different positions in the two. What
 * the window refreshes by a timer is waited for with qWaitFor.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QMenuBar>
#include <QStatusBar>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include <sys/resource.h>

#include "exchange/ExchangeTestSupport.h"
#include "exchange/PictureFiles.h"
#include "picture/Primitives.h"
#include "picture/QtPicture.h"
#include "support/TestPictures.h"
#include "support/WindowsFixture.h"
#include "tools/CombineGridView.h"
#include "tools/FormImageCombine.h"
#include "widgets/MenuButton.h"
#include "widgets/SpinEdit.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t Red = PixelOf({255, 0, 0});
constexpr std::uint32_t Blue = PixelOf({0, 0, 255});
constexpr std::uint32_t Black = PixelOf({0, 0, 0});

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    // The counter filters the events of the widget from here until either of them is destroyed.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // False lets the event go on to the widget, so that counting does not stop the painting.
        return false;
    }
};

// Where the grid's cells start: the header column and row are 15 pixels, each with a line after it.
constexpr int SlotsLeft = 16;
constexpr int SlotsTop = 16;

// The files made for clipboard pictures go to a temporary folder of the test's own.
class ImageCombineWindow : public WindowsFixture {
protected:
    // The menu recorder is set before any click can open a menu. The window is opened through the
    // main window's own menu entry, and the pending events are handled so that it is laid out
    // before a test aims at points in it.
    ImageCombineWindow()
    {
        fs::create_directory(tempFolder);
        if (const char* old = std::getenv("TMPDIR"))
            oldTempFolder = old;
        ::setenv("TMPDIR", tempFolder.c_str(), 1);
        combine.PopupAt = [this](QMenu* menu, const QPoint& at) { slotMenus.push_back({menu, at}); };
        frmMain.findChild<QAction*>("CombinePictures1")->trigger();
        QCoreApplication::processEvents();
    }
    // Puts TMPDIR back to its old value, or removes it if there was none.
    ~ImageCombineWindow() override
    {
        if (oldTempFolder)
            ::setenv("TMPDIR", oldTempFolder->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

    // The viewport is the part that paints the cells and takes the mouse, so every point in these
    // tests is relative to it.
    QWidget* View() const { return combine.GridCombinations->viewport(); }
    // The grid as it is on screen.
    QImage Screen() const { return View()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The top byte is set so that the value can be compared with PixelOf and WhitePixel, which
    // carry it too.
    static std::uint32_t At(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000u; }

    // A press and release of a mouse button at a point of the grid.
    void Click(Qt::MouseButton button, QPoint at)
    {
        QTest::mousePress(View(), button, Qt::NoModifier, at);
        QTest::mouseRelease(View(), button, Qt::NoModifier, at);
    }

    // A slot command chosen from the menu that a right click on the slot opened.
    void SlotCommand(QPoint at, QAction* entry)
    {
        // The right click also makes the slot the current one, and the command acts on the current
        // slot; without the click it would hit whichever slot was picked before. A failed
        // assertion leaves only this helper, not the test that called it.
        Click(Qt::RightButton, at);
        ASSERT_FALSE(slotMenus.empty());
        ASSERT_EQ(slotMenus.back().menu, combine.PopupMenugrid);
        entry->trigger();
    }

    std::string WriteTestPicture(const Picture& picture, const std::string& name)
    {
        const std::string path = scratch / name;
        WritePictureFile(picture, path);
        return path;
    }

    // The screen rectangle of a slot from its top-left corner in the grid, without its outermost
    // pixels (where the current slot's outline lies).
    struct Area {
        int left, top, width, height;
    };
    // For a slot 233 wide, x runs from 2 to 230, which skips the outline at 1 and 231. Slots can
    // so be compared whether or not they are current.
    static testing::AssertionResult Shows(const QImage& screen, Area area, const Picture& expected)
    {
        for (int y = 2; y < area.height - 2; ++y)
            for (int x = 2; x < area.width - 2; ++x)
                if (At(screen, area.left + x, area.top + y) != expected.Pixel(x, y))
                    return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") of the slot at ("
                                                       << area.left << ", " << area.top << ") differs";
        return testing::AssertionSuccess();
    }
    static Picture Filled(int width, int height, std::uint32_t colour)
    {
        Picture picture(width, height);
        FillRect(picture, {0, 0, width, height}, colour);
        return picture;
    }
    // Uses the same StretchRect as the expected mosaics, so the tests compare size and position,
    // not the stretching rule.
    static Picture Stretched(const Picture& picture, int width, int height)
    {
        Picture result(width, height);
        StretchRect(picture, {0, 0, picture.Width(), picture.Height()}, result, {0, 0, width, height});
        return result;
    }

    // What the window handed over when it wanted a menu opened: the menu and the screen position.
    struct MenuOpened {
        QMenu* menu;
        QPoint at;
    };
    ScratchFolder scratch;
    const fs::path tempFolder = scratch.Path() / "Tmp";
    std::optional<std::string> oldTempFolder;
    TfrmImageCombine& combine = windows.frmImageCombine();
    // Gets one entry for each menu opened and is not emptied between commands, so the latest is at
    // the back.
    std::vector<MenuOpened> slotMenus;
};

}  // namespace

TEST_F(ImageCombineWindow, OpensOnTheGridAtStartAndKeepsItBetweenShowings)
{
    EXPECT_TRUE(combine.isVisible());
    EXPECT_FALSE(combine.isModal());
    EXPECT_EQ(combine.windowTitle(), "Combining pictures");
    EXPECT_EQ(combine.frameGeometry().size(), QSize(582, 464));
    EXPECT_FALSE(combine.testAttribute(Qt::WA_QuitOnClose));
    const struct {
        SpinEdit* edit;
        int value;
        const char* hint;
    } edits[] = {{combine.seRow, 1, "Number of rows"}, {combine.seColumn, 2, "Number of columns"}};
    for (const auto& e : edits) {
        EXPECT_EQ(e.edit->minimum(), 1);
        EXPECT_EQ(e.edit->maximum(), 50);
        EXPECT_EQ(e.edit->value(), e.value);
        EXPECT_EQ(e.edit->toolTip(), e.hint);
    }
    // The window begins with the same two slots and totals as a grid without a window: 233 + 245 =
    // 478 wide and 210 high.
    EXPECT_EQ(combine.Edit1->text(), "x=478  y=210-[233,210] [245,210] ");
    EXPECT_EQ(combine.Panel1->height(), 34);
    EXPECT_EQ(combine.GridCombinations->Col(), 1);
    EXPECT_EQ(combine.GridCombinations->Row(), 1);
    EXPECT_EQ(combine.GridCombinations->toolTip(), "Right click for menu");

    // The menus hold every entry wired, but "Crop Tool", which is never offered.
    QStringList file, slot;
    // Hidden entries are left out of the list, and each one that can be seen must also be enabled.
    for (QAction* a : combine.PopupMenuFile->actions()) {
        if (a->isVisible()) {
            EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
            file << a->text();
        }
    }
    for (QAction* a : combine.PopupMenugrid->actions()) {
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
        slot << a->text();
    }
    EXPECT_EQ(file, QStringList({"Ok Done", "Insert Picture File", "Clear Grid", "Grid Color", "Copy to Clipboard",
                                 "Save Entire Image"}));
    EXPECT_EQ(slot, QStringList({"Clear Block", "Insert Picture File", "Insert from Clipboard", "Fill Block W Color"}));

    // " Menu " opens the file menu below itself.
    std::optional<MenuOpened> opened;
    // The button has a recorder of its own, apart from the one for the slot menu.
    combine.Staticbtn->PopupAt = [&opened](QMenu* menu, const QPoint& at) { opened = MenuOpened{menu, at}; };
    QTest::mouseClick(combine.Staticbtn, Qt::LeftButton);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->menu, combine.PopupMenuFile);
    EXPECT_EQ(opened->at, combine.Staticbtn->mapToGlobal(combine.Staticbtn->rect().bottomLeft()));

    // Closing only hides; the slots, their sizes and the counts stay for the next showing.
    combine.seColumn->setValue(3);
    // Changed in the grid's data directly, while the column count goes through its spin edit; both
    // must outlast the closing.
    combine.Combine.FillBlock(2, 1, Red);
    combine.close();
    EXPECT_FALSE(combine.isVisible());
    frmMain.findChild<QAction*>("CombinePictures1")->trigger();
    EXPECT_TRUE(combine.isVisible());
    EXPECT_EQ(combine.Combine.Grid().Columns(), 3);
    EXPECT_EQ(combine.Combine.Grid().Colour(2, 1), Red);
    EXPECT_EQ(combine.seColumn->value(), 3);
}

TEST_F(ImageCombineWindow, SlotsShowTheirPicturesStretchedAndTheLinesInTheBoardsColour)
{
    const Picture picture = Pattern(50, 40);
    desktop.openFiles = {QString::fromStdString(WriteTestPicture(picture, "pattern.bmp"))};
    desktop.colors = {QColor(0, 0, 255)};
    // The picture goes to the second slot and the colour to the first. The first is therefore the
    // current slot afterwards, and the outline is looked for there.
    SlotCommand({SlotsLeft + 300, SlotsTop + 100}, combine.InsertPicture1);
    SlotCommand({SlotsLeft + 10, SlotsTop + 10}, combine.FillBlock1);
    EXPECT_TRUE(desktop.messages.isEmpty());

    QImage screen = Screen();
    EXPECT_TRUE(Shows(screen, {SlotsLeft, SlotsTop, 233, 210}, Filled(233, 210, Blue)));
    // One pixel of line follows the 233 of the first column, so the second slot starts at 234 from
    // SlotsLeft, though at 233 in the mosaic.
    EXPECT_TRUE(Shows(screen, {SlotsLeft + 234, SlotsTop, 245, 210}, Stretched(picture, 245, 210)));
    const std::uint32_t grey = PixelOf({128, 128, 128});
    // The vertical lines lie at x = 15, 249 and 495, the horizontal ones at y = 15 and 226: one
    // after the header and one after each column or row.
    for (const QPoint line : {QPoint(15, 100), QPoint(SlotsLeft + 233, 100), QPoint(SlotsLeft + 233 + 1 + 245, 100),
                              QPoint(300, 15), QPoint(300, SlotsTop + 210)})
        EXPECT_EQ(At(screen, line.x(), line.y()), grey) << "line at " << line.x() << ", " << line.y();
    // The current slot is marked by a dotted outline one pixel inside it that inverts every other
    // pixel, over a colour and over a picture alike.
    const std::uint32_t yellow = PixelOf({255, 255, 0});
    // Blue 0000FF inverted is yellow FFFF00.
    EXPECT_EQ(At(screen, SlotsLeft + 1, SlotsTop + 1), yellow);
    EXPECT_EQ(At(screen, SlotsLeft + 2, SlotsTop + 1), Blue);
    EXPECT_EQ(At(screen, SlotsLeft + 1, SlotsTop + 3), yellow);
    EXPECT_EQ(At(screen, SlotsLeft + 232, SlotsTop + 100), Blue);  // the slot's last column is not outlined
    Click(Qt::LeftButton, {SlotsLeft + 300, SlotsTop + 100});
    const Picture shown = Stretched(picture, 245, 210);
    const QImage marked = Screen();
    // The exclusive or flips the three colour bytes and leaves the top byte alone.
    EXPECT_EQ(At(marked, SlotsLeft + 234 + 1, SlotsTop + 1), shown.Pixel(1, 1) ^ 0x00FFFFFFu);
    EXPECT_EQ(At(marked, SlotsLeft + 234 + 2, SlotsTop + 1), shown.Pixel(2, 1));
    // The far side of the outline is at x = 243 in a slot 245 wide. Inverted pixels have an even
    // sum of coordinates: 1 + 1, 1 + 3 and 243 + 207, but not 2 + 1.
    EXPECT_EQ(At(marked, SlotsLeft + 234 + 243, SlotsTop + 207), shown.Pixel(243, 207) ^ 0x00FFFFFFu);
    // The outline moved with the click, so the first slot is plain blue again.
    EXPECT_EQ(At(marked, SlotsLeft + 1, SlotsTop + 1), Blue);

    // Beyond the last column and row lies the grid's own colour: white, then as chosen.
    EXPECT_EQ(At(screen, 520, 300), WhitePixel);
    desktop.colors = {QColor(0, 255, 0)};
    combine.GridColor1->trigger();
    EXPECT_EQ(At(Screen(), 520, 300), PixelOf({0, 255, 0}));

    // A new grid-line colour chosen on the board is drawn here at the read-out's next tick.
    QCoreApplication::processEvents();
    // Created after the pending events were handled, so paints left over from the colour change
    // are not counted.
    PaintCounter paints(View());
    frmMain.GridLineColor = QColor(255, 0, 255);
    // Nothing but the colour is set on the board, so the window has to notice it by itself. Screen
    // is called only afterwards, because grabbing the grid causes paint events of its own.
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints.count > 0; }, 2000));
    EXPECT_EQ(At(Screen(), 15, 100), PixelOf({255, 0, 255}));
}

TEST_F(ImageCombineWindow, DraggingTheGridLinesResizesTheSlotsAndTheReadOutFollows)
{
    const Picture picture = Pattern(60, 30);
    desktop.openFiles = {QString::fromStdString(WriteTestPicture(picture, "pattern.bmp"))};
    SlotCommand({SlotsLeft + 10, SlotsTop + 10}, combine.InsertPicture1);
    // Draws the picture once at 233 x 210, so that a stretched copy kept from this size would show
    // up as wrong after the drag.
    Screen();

    // The line after the first column dragged 49 pixels left, the line below the first row 70 up.
    const int line = SlotsLeft + 233;
    // The press lands one pixel beside the line and still takes hold of it. The new width follows
    // from where the pointer is let go, not from the distance moved: 249 - 49 = 200, less the 16
    // before the cells, is 184.
    QTest::mousePress(View(), Qt::LeftButton, Qt::NoModifier, {line + 1, 100});
    QTest::mouseMove(View(), {line - 20, 100});
    QTest::mouseMove(View(), {line - 49, 100});
    QTest::mouseRelease(View(), Qt::LeftButton, Qt::NoModifier, {line - 49, 100});
    // The line below the row is let go at y = 156, which leaves 156 - 16 = 140.
    QTest::mousePress(View(), Qt::LeftButton, Qt::NoModifier, {100, SlotsTop + 210});
    QTest::mouseMove(View(), {100, SlotsTop + 140});
    QTest::mouseRelease(View(), Qt::LeftButton, Qt::NoModifier, {100, SlotsTop + 140});
    EXPECT_EQ(combine.Combine.Grid().ColumnWidth(1), 184);
    EXPECT_EQ(combine.Combine.Grid().RowHeight(1), 140);
    // A drag is not a click: the current slot stayed.
    EXPECT_EQ(combine.GridCombinations->Col(), 1);

    // The read-out is renewed by a timer, so the text is waited for; 184 + 245 = 429.
    EXPECT_TRUE(QTest::qWaitFor([&] { return combine.Edit1->text() == "x=429  y=140-[184,140] [245,140] "; }, 2000))
        << combine.Edit1->text().toStdString();
    EXPECT_TRUE(Shows(Screen(), {SlotsLeft, SlotsTop, 184, 140}, Stretched(picture, 184, 140)));

    // A column added is 64 wide and a row 24 high; the composed mosaic grows with them.
    combine.seColumn->setValue(3);
    combine.seRow->setValue(2);
    // The added column and row bring the mosaic to 493 x 164, again without the lines seen on
    // screen.
    const Picture& mosaic = combine.Combine.Compose();
    EXPECT_EQ(mosaic.Width(), 184 + 245 + 64);
    EXPECT_EQ(mosaic.Height(), 140 + 24);
}

TEST_F(ImageCombineWindow, AClickPicksTheSlotAndARightClickOpensTheSlotMenuAtThePointer)
{
    Click(Qt::LeftButton, {SlotsLeft + 300, SlotsTop + 5});
    EXPECT_EQ(combine.GridCombinations->Col(), 2);
    EXPECT_TRUE(slotMenus.empty());

    // Over the headers and beyond the cells nothing happens.
    for (const QPoint at : {QPoint(5, 100), QPoint(100, 5), QPoint(540, 100), QPoint(100, 400)}) {
        Click(Qt::RightButton, at);
        EXPECT_TRUE(slotMenus.empty()) << at.x() << ", " << at.y();
        EXPECT_EQ(combine.GridCombinations->Col(), 2);
    }

    combine.seRow->setValue(2);
    // The second row starts at 16 + 210 + 1 = 227, so this point at y = 231 is four pixels into
    // it.
    Click(Qt::RightButton, {SlotsLeft + 20, SlotsTop + 215});
    ASSERT_EQ(slotMenus.size(), 1u);
    EXPECT_EQ(slotMenus[0].menu, combine.PopupMenugrid);
    EXPECT_EQ(slotMenus[0].at, View()->mapToGlobal(QPoint(SlotsLeft + 20, SlotsTop + 215)));
    // The right click moved the current slot from column 2 of row 1 to column 1 of row 2, so the
    // menu's commands apply to the slot under the pointer.
    EXPECT_EQ(combine.GridCombinations->Col(), 1);
    EXPECT_EQ(combine.GridCombinations->Row(), 2);

    // The arrow keys move the current slot, and the menu key opens the slot menu there.
    QTest::keyClick(combine.GridCombinations, Qt::Key_Right);
    QTest::keyClick(combine.GridCombinations, Qt::Key_Up);
    QTest::keyClick(combine.GridCombinations, Qt::Key_Menu);
    // Right and then up lead from column 1, row 2 to column 2, row 1.
    EXPECT_EQ(combine.GridCombinations->Col(), 2);
    EXPECT_EQ(combine.GridCombinations->Row(), 1);
    ASSERT_EQ(slotMenus.size(), 2u);
    // A key has no pointer position of its own, so the menu opens at the middle of the current
    // cell.
    EXPECT_EQ(slotMenus[1].at, View()->mapToGlobal(combine.GridCombinations->CellRect(2, 1).center()));
}

TEST_F(ImageCombineWindow, ClipboardPicturesGoToTemporaryFilesThatClearGridAndTheWindowsEndDelete)
{
    // With an empty clipboard the command must give a message and make no file.
    QGuiApplication::clipboard()->clear();
    SlotCommand({SlotsLeft + 10, SlotsTop + 10}, combine.InsertfromClipboard1);
    EXPECT_EQ(desktop.messages, QStringList{"No image in clipboard"});
    EXPECT_TRUE(combine.Combine.TempFiles().Paths().empty());

    const Picture first = Pattern(30, 20);
    const Picture second = Filled(10, 10, Red);
    desktop.SetClipboardImage(ImageCopyOf(first));
    SlotCommand({SlotsLeft + 10, SlotsTop + 10}, combine.InsertfromClipboard1);
    desktop.SetClipboardImage(ImageCopyOf(second));
    SlotCommand({SlotsLeft + 300, SlotsTop + 10}, combine.InsertfromClipboard1);
    // Copied, as Clear Grid empties the window's own list before the files are looked for.
    const std::vector<std::string> files = combine.Combine.TempFiles().Paths();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(combine.Combine.Grid().Text(1, 1), files[0]);
    EXPECT_EQ(combine.Combine.Grid().Text(2, 1), files[1]);
    for (const std::string& file : files)
        EXPECT_TRUE(fs::exists(file)) << file;
    const QImage screen = Screen();
    EXPECT_TRUE(Shows(screen, {SlotsLeft, SlotsTop, 233, 210}, Stretched(first, 233, 210)));
    EXPECT_TRUE(Shows(screen, {SlotsLeft + 234, SlotsTop, 245, 210}, Filled(245, 210, Red)));

    // Other counts than at the start, so that the return to 1 row and 2 columns can be seen in the
    // grid and in both spin edits.
    combine.seRow->setValue(3);
    combine.seColumn->setValue(4);
    combine.menuRestGrid->trigger();
    for (const std::string& file : files)
        EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_TRUE(combine.Combine.TempFiles().Paths().empty());
    EXPECT_EQ(combine.Combine.Grid().Text(1, 1), "");
    EXPECT_EQ(combine.Combine.Grid().Rows(), 1);
    EXPECT_EQ(combine.Combine.Grid().Columns(), 2);
    EXPECT_EQ(combine.seRow->value(), 1);
    EXPECT_EQ(combine.seColumn->value(), 2);
    EXPECT_TRUE(Shows(Screen(), {SlotsLeft, SlotsTop, 233, 210}, Filled(233, 210, WhitePixel)));

    // A window of its own, as the program has one for the whole run: its end deletes its files.
    std::string left;
    {
        TfrmImageCombine other(frmMain.Services());
        // Inserted without the clipboard or the menu, since only the end of the window matters
        // here.
        other.Combine.InsertClipboardPicture(1, 1, first);
        left = other.Combine.TempFiles().Paths().at(0);
        EXPECT_TRUE(fs::exists(left));
    }
    EXPECT_FALSE(fs::exists(left));
    // Clear Grid has already removed the files of the fixture's window, so a leftover could only
    // come from the other one.
    EXPECT_TRUE(fs::is_empty(tempFolder));
}

// A read-out longer than its line shows its start, where the total stands; the whole line is its tip.
TEST_F(ImageCombineWindow, ALongSizeReadOutShowsTheTotalAndHoldsTheWholeLine)
{
    // Eight columns by three rows put 24 slot sizes into the line.
    combine.seColumn->setValue(8);
    combine.seRow->setValue(3);
    const QString readout = QString::fromStdString(combine.Combine.SizeReadout());
    ASSERT_TRUE(QTest::qWaitFor([&] { return combine.Edit1->text() == readout; }, 2000)) << combine.Edit1->text().toStdString();
    QLineEdit* line = combine.Edit1;
    // Without this check the test would prove nothing on a font so narrow that the whole text
    // fits.
    ASSERT_GT(line->fontMetrics().horizontalAdvance(readout), line->width()) << "the line is longer than the field";
    line->grab();  // the field scrolls its text as it paints
    // Position 0 near the left edge means the text is not scrolled; a field scrolled to its end
    // would give a later position there.
    EXPECT_EQ(line->cursorPositionAt(QPoint(line->contentsRect().left() + 3, line->height() / 2)), 0)
        << "the first character stands at the left";
    EXPECT_EQ(line->toolTip(), readout);
}

// A temporary folder that takes new files but none of their bytes, as a full one does: the file size
// limit of the process is 0 while the command runs.
TEST_F(ImageCombineWindow, AClipboardPictureTheTemporaryFolderCannotHoldIsToldAndLeavesNoFile)
{
    desktop.SetClipboardImage(ImageCopyOf(Pattern(30, 20)));
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit none = before;
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
    // again afterwards.
    none.rlim_cur = 0;
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error that the command can report.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
    // A failed assertion inside SlotCommand returns here, so the limit is lifted in that case too.
    SlotCommand({SlotsLeft + 10, SlotsTop + 10}, combine.InsertfromClipboard1);
    ::setrlimit(RLIMIT_FSIZE, &before);
    // Restored after the limit, so that no write meets the default signal while the limit is still
    // 0.
    std::signal(SIGXFSZ, oldSignal);

    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(desktop.messages[0].startsWith("The clipboard picture could not be kept: ")) << desktop.messages[0].toStdString();
    EXPECT_TRUE(fs::is_empty(tempFolder)) << "the file begun is gone at once";
    // The failed command leaves nothing behind: no file, no listed path and no text in the slot.
    EXPECT_TRUE(combine.Combine.TempFiles().Paths().empty());
    EXPECT_EQ(combine.Combine.Grid().Text(1, 1), "");

    // With room again the same command keeps the picture.
    desktop.messages.clear();
    SlotCommand({SlotsLeft + 10, SlotsTop + 10}, combine.InsertfromClipboard1);
    EXPECT_TRUE(desktop.messages.empty());
    ASSERT_EQ(combine.Combine.TempFiles().Paths().size(), 1u);
    // The failure before must not block later insertions; the slot's text is the path of the new
    // file.
    EXPECT_EQ(combine.Combine.Grid().Text(1, 1), combine.Combine.TempFiles().Paths()[0]);
}

TEST_F(ImageCombineWindow, SlotsWithoutAReadablePictureShowTheirColourAndABadFileIsToldOnce)
{
    const std::string bad = scratch / "broken.jpg";
    {
        std::ofstream out(bad, std::ios::binary);
        // The name says JPEG but the content is plain text, so the file is accepted by its kind
        // and fails in decoding.
        out << "no JPEG here";
    }
    const std::string other = scratch / "notes.txt";
    {
        std::ofstream out(other);
        out << "text";
    }
    // The queued colours are used in order: red for the first slot, blue for the second.
    desktop.colors = {QColor(255, 0, 0), QColor(0, 0, 255)};
    SlotCommand({SlotsLeft + 10, SlotsTop + 10}, combine.FillBlock1);
    SlotCommand({SlotsLeft + 300, SlotsTop + 10}, combine.FillBlock1);
    desktop.openFiles = {QString::fromStdString(bad), QString::fromStdString(other)};
    SlotCommand({SlotsLeft + 10, SlotsTop + 10}, combine.InsertPicture1);
    // The message comes at the insertion, before the grid is grabbed.
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(desktop.messages[0].contains("broken.jpg")) << desktop.messages[0].toStdString();
    SlotCommand({SlotsLeft + 300, SlotsTop + 10}, combine.InsertPicture1);
    ASSERT_EQ(desktop.messages.size(), 2) << "a file of no picture kind is told too";
    EXPECT_EQ(desktop.messages[1].toStdString(), UnreadableKindSentence(other));

    // Repainting reads nothing again and says nothing more.
    for (int i = 0; i < 2; ++i) {
        const QImage screen = Screen();
        EXPECT_TRUE(Shows(screen, {SlotsLeft, SlotsTop, 233, 210}, Filled(233, 210, Red)));
        EXPECT_TRUE(Shows(screen, {SlotsLeft + 234, SlotsTop, 245, 210}, Filled(245, 210, Blue)));
    }
    // Two more grabs of the grid have added nothing to the two messages from the insertions.
    EXPECT_EQ(desktop.messages.size(), 2);
    // The slot keeps the path of the file although it cannot be shown.
    EXPECT_EQ(combine.Combine.Grid().Text(1, 1), bad);

    // A file that went away since shows the colour as well.
    const Picture picture = Pattern(20, 20);
    desktop.openFiles = {QString::fromStdString(WriteTestPicture(picture, "gone.bmp"))};
    SlotCommand({SlotsLeft + 10, SlotsTop + 10}, combine.InsertPicture1);
    EXPECT_TRUE(Shows(Screen(), {SlotsLeft, SlotsTop, 233, 210}, Stretched(picture, 233, 210)));
    fs::remove(scratch / "gone.bmp");
    // The red chosen earlier is still kept under the picture, and it returns once the file is
    // gone.
    EXPECT_TRUE(Shows(Screen(), {SlotsLeft, SlotsTop, 233, 210}, Filled(233, 210, Red)));
}

TEST_F(ImageCombineWindow, ABlackSlotTurnsWhiteAtTheNextChangeOfRowsOrColumns)
{
    desktop.colors = {QColor(0, 0, 0)};
    SlotCommand({SlotsLeft + 300, SlotsTop + 10}, combine.FillBlock1);
    EXPECT_TRUE(Shows(Screen(), {SlotsLeft + 234, SlotsTop, 245, 210}, Filled(245, 210, Black)));
    // One more row is a change of count, which is what whitens the slot, although the slot itself
    // is in the first row.
    combine.seRow->setValue(2);
    EXPECT_TRUE(Shows(Screen(), {SlotsLeft + 234, SlotsTop, 245, 210}, Filled(245, 210, WhitePixel)));
}

TEST_F(ImageCombineWindow, SaveCopyAndOkDoneComposeTheGridAsShown)
{
    const Picture picture = Traceable(90, 70);
    const QString traced = QString::fromStdString(WriteTestPicture(picture, "traced.bmp"));
    desktop.openFiles = {traced};
    SlotCommand({SlotsLeft + 300, SlotsTop + 10}, combine.InsertPicture1);
    // The expected mosaic is built by hand, with the second slot at x = 233 because no line is
    // composed.
    Picture expected(478, 210);
    StretchRect(picture, {0, 0, 90, 70}, expected, {233, 0, 245, 210});

    // A colour chosen right before saving is in the saved picture.
    desktop.colors = {QColor(255, 0, 0)};
    SlotCommand({SlotsLeft + 10, SlotsTop + 10}, combine.FillBlock1);
    FillRect(expected, {0, 0, 233, 210}, Red);
    const std::string saved = scratch / "mosaic.bmp";
    // The first save dialog is answered by no file name, as when it is cancelled, the second by a
    // path.
    desktop.saveFiles = {std::nullopt, QString::fromStdString(saved)};
    combine.SaveEntireImage1->trigger();
    // The cancelled save writes no file; the single message checked further on shows that it said
    // nothing either.
    EXPECT_FALSE(fs::exists(saved));
    combine.SaveEntireImage1->trigger();
    EXPECT_TRUE(LoadPictureFromFile(saved, false).picture == expected);
    EXPECT_EQ(desktop.messages, QStringList{QString::fromStdString(saved) + "\r\nWas saved successfully"});

    // So is a slot cleared right before copying.
    SlotCommand({SlotsLeft + 300, SlotsTop + 10}, combine.ClearBlock1);
    // This slot never had a colour chosen, so without its picture it is white.
    FillRect(expected, {233, 0, 245, 210}, WhitePixel);
    combine.CopyGridtoClipboard->trigger();
    EXPECT_TRUE(PictureFromImage(desktop.ClipboardImage()) == expected);

    // "Ok Done": the mosaic is the board's picture and original, in solved order, ready to scramble.
    desktop.openFiles = {traced};
    // The picture is put back, since the slot was cleared for the copy.
    SlotCommand({SlotsLeft + 300, SlotsTop + 10}, combine.InsertPicture1);
    StretchRect(picture, {0, 0, 90, 70}, expected, {233, 0, 245, 210});
    // Moves a cell so that the board is out of order; only then does IsSolved afterwards show that
    // the new picture was set in solved order.
    DragCell(CellCentre(0, 0), CellCentre(1, 1));
    // Switched off beforehand, so that the command has to be what enables it.
    frmMain.RandomizeMenu->setEnabled(false);
    combine.menuOk->trigger();
    EXPECT_FALSE(combine.isVisible());
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == expected);
    EXPECT_TRUE(frmMain.Board.OriginalPicture == frmMain.Board.PuzzlePicture);
    EXPECT_TRUE(frmMain.Board.IsSolved());
    EXPECT_TRUE(frmMain.RandomizeMenu->isEnabled());
    EXPECT_EQ(frmMain.StatusPanels[0]->text(), "size 478x210");
    // The board's spin edits must agree with the cell size that the new picture gave.
    EXPECT_EQ(frmMain.speRectW->value(), frmMain.Board.CellWidth());
    EXPECT_EQ(frmMain.speRectH->value(), frmMain.Board.CellHeight());
    // The picture is lower than the board window's least client height, which the window takes.
    EXPECT_EQ(frmMain.height(), 450 + frmMain.menuBar()->height());
}

TEST_F(ImageCombineWindow, OkDoneOnAMosaicWithoutPixelsSaysSoAndTheBoardKeepsItsPicture)
{
    const Picture board = frmMain.Board.PuzzlePicture;
    // The only row line dragged up to the header: the row is 0 high.
    QTest::mousePress(View(), Qt::LeftButton, Qt::NoModifier, {100, SlotsTop + 210});
    QTest::mouseMove(View(), {100, SlotsTop + 100});
    // The pointer ends at y = 0, above the header line at 15. The height would be 0 - 16, but it
    // stops at 0 instead of going negative.
    QTest::mouseMove(View(), {100, 0});
    QTest::mouseRelease(View(), Qt::LeftButton, Qt::NoModifier, {100, 0});
    ASSERT_EQ(combine.Combine.Grid().RowHeight(1), 0);
    // Renews the read-out at once, without a wait for the timer.
    combine.MenuDimensionsClick();
    EXPECT_TRUE(combine.Edit1->text().startsWith("x=478  y=0-")) << combine.Edit1->text().toStdString();

    combine.menuOk->trigger();
    // The command is turned down with one message, and neither of the board's pictures is touched.
    EXPECT_EQ(desktop.messages, QStringList{EmptyBoardPictureMessage});
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == board);
    EXPECT_TRUE(frmMain.Board.OriginalPicture == board);
    EXPECT_TRUE(combine.isVisible()) << "the window stays with its work";
}

TEST_F(ImageCombineWindow, TheDecodedSlotPicturesAreLetGoWhenTheWindowCloses)
{
    const Picture picture = Pattern(300, 200);
    desktop.openFiles = {QString::fromStdString(WriteTestPicture(picture, "photo.bmp"))};
    SlotCommand({SlotsLeft + 10, SlotsTop + 10}, combine.InsertPicture1);
    Screen();
    // A lower bound, as anything else held for the slot may be counted as well.
    EXPECT_GE(combine.Combine.PictureBytesHeld(), picture.ByteCount());

    combine.close();
    // Closing hides the window but frees the decoded pictures, while the slot keeps the path of
    // its file.
    EXPECT_EQ(combine.Combine.PictureBytesHeld(), 0u);

    // Shown again, the slot reads its file again.
    frmMain.findChild<QAction*>("CombinePictures1")->trigger();
    // With nothing held any more, the right pixels can only come from a new reading of the file.
    EXPECT_TRUE(Shows(Screen(), {SlotsLeft, SlotsTop, 233, 210}, Stretched(picture, 233, 210)));
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(ImageCombineWindow, ATransparentClipboardPictureIsLaidOnWhiteAsTheSameFileIs)
{
    // Blue under transparent pixels, a half transparent red band and an opaque green one.
    QImage image(6, 4, QImage::Format_ARGB32);
    // Alpha 0 hides the blue, so blue in a result would mean that the alpha was dropped instead of
    // applied.
    image.fill(QColor(0, 0, 255, 0));
    for (int y = 0; y < 4; ++y) {
        image.setPixelColor(0, y, QColor(255, 0, 0, 128));
        image.setPixelColor(5, y, QColor(0, 255, 0));
    }
    const QString file = QString::fromStdString(scratch / "transparent.png");
    ASSERT_TRUE(image.save(file));
    desktop.openFiles = {file};
    // The same image goes to the first slot as a file and to the second from the clipboard, so the
    // two ways can be compared.
    SlotCommand({SlotsLeft + 10, SlotsTop + 10}, combine.InsertPicture1);
    desktop.SetClipboardImage(image);
    SlotCommand({SlotsLeft + 300, SlotsTop + 10}, combine.InsertfromClipboard1);

    ASSERT_NE(combine.Combine.SlotPicture(1, 1), nullptr);
    // Copied, so that the comparison does not rest on a pointer got before another slot was looked
    // up.
    const Picture fromFile = *combine.Combine.SlotPicture(1, 1);
    ASSERT_NE(combine.Combine.SlotPicture(2, 1), nullptr);
    const Picture fromClipboard = *combine.Combine.SlotPicture(2, 1);
    EXPECT_EQ(fromClipboard.Pixel(2, 1), WhitePixel);
    // Red at alpha 128 over white keeps red at 255, while green and blue get what is left of the
    // white: 255 - 128 = 127.
    EXPECT_EQ(fromClipboard.Pixel(0, 1), PixelOf({255, 127, 127}));
    EXPECT_EQ(fromClipboard.Pixel(5, 1), PixelOf({0, 255, 0}));
    EXPECT_TRUE(fromClipboard == fromFile);
    EXPECT_TRUE(desktop.messages.isEmpty());
}
