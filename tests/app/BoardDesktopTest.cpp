// The board as a desktop program: the common keys on its menus and the other windows', pictures that
// cannot be copied or saved because they have no pixels, and picture files dropped on the window.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "exchange/PictureFiles.h"
#include "picture/QtPicture.h"
#include "support/TestPictures.h"
#include "support/WindowsFixture.h"

namespace {

class BoardDesktop : public WindowsFixture {
protected:
    QAction* Action(QWidget& window, const char* name) { return window.findChild<QAction*>(name); }

    // A drag of the given data entering the board window and dropped on it; whether the window took it.
    bool Drop(const QMimeData& data)
    {
        const QPoint at = frmMain.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&frmMain, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&frmMain, &drop);
        return drop.isAccepted();
    }

    static QMimeData* FileData(const QString& path)
    {
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(path)});
        return data;
    }

    // A small picture on the clipboard, to see whether a command replaced it.
    QImage ClipboardMark()
    {
        const QImage mark = ImageCopyOf(Pattern(7, 5));
        desktop.SetClipboardImage(mark);
        return mark;
    }

    static QByteArray Contents(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

}  // namespace

TEST_F(BoardDesktop, CommonKeysStandBesideTheirEntries)
{
    const struct {
        QWidget* window;
        const char* entry;
        QKeySequence key;
    } cases[] = {
        {&frmMain, "menuOpenPicture", QKeySequence("Ctrl+O")},
        {&frmMain, "NoGridSave", QKeySequence("Ctrl+S")},
        {&frmMain, "WithGridsave", QKeySequence("Ctrl+Shift+S")},
        {&frmMain, "LoadImageclip", QKeySequence("Ctrl+V")},
        {&frmMain, "CopyNogridLines", QKeySequence("Ctrl+C")},
        {&frmMain, "CopyWithGrid", QKeySequence("Ctrl+Shift+C")},
        {&frmMain, "Exit1", QKeySequence("Ctrl+Q")},
        {&windows.frmBuffer(), "mnucopy2Clip", QKeySequence("Ctrl+C")},
        {&windows.frmOriginalimgpreview(), "SaveBitmap1", QKeySequence("Ctrl+S")},
        {&windows.frmremoveblock(), "Putpictoclipbrd1", QKeySequence("Ctrl+C")},
    };
    for (const auto& c : cases) {
        QAction* action = Action(*c.window, c.entry);
        ASSERT_NE(action, nullptr) << c.entry;
        EXPECT_EQ(action->shortcut(), c.key) << c.entry;
    }
    // The entry of the viewer's popup menu is the window's too, so that its key works without the popup.
    EXPECT_TRUE(windows.frmOriginalimgpreview().actions().contains(Action(windows.frmOriginalimgpreview(), "SaveBitmap1")));
    // A key given to two entries of one window would start neither.
    for (QWidget* window : {static_cast<QWidget*>(&frmMain), static_cast<QWidget*>(&windows.frmBuffer()),
                            static_cast<QWidget*>(&windows.frmOriginalimgpreview()),
                            static_cast<QWidget*>(&windows.frmremoveblock())}) {
        QSet<QString> keys;
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->shortcut().isEmpty())
                continue;
            const QString key = action->shortcut().toString();
            EXPECT_FALSE(keys.contains(key)) << key.toStdString() << " is given twice in " << window->objectName().toStdString();
            keys.insert(key);
        }
    }
}

TEST_F(BoardDesktop, ControlCCopiesTheBoardAsArranged)
{
    frmMain.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frmMain));
    ClipboardMark();
    QTest::keyClick(&frmMain, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(desktop.messages, QStringList{"Jigsaw image copied to clipboard"});
    EXPECT_EQ(desktop.ClipboardImage().size(), QSize(450, 300));
}

// A 1 x 1 picture on a board of 4 rows and 3 columns has cells of 0 x 0 pixels: composed without lines
// it has no pixels. Nothing that would carry such a picture may empty the clipboard or a file.
TEST_F(BoardDesktop, APictureWithoutPixelsLeavesClipboardAndFileAsTheyWere)
{
    frmMain.Board.PuzzlePicture = Pattern(1, 1);
    frmMain.SetNewPicture();
    ASSERT_EQ(frmMain.Board.CellWidth(), 0);
    frmMain.PickedCol = frmMain.PickedRow = 0;

    const struct {
        const char* what;
        std::function<void()> command;
    } copies[] = {
        {"Put Image N grid", [&] { Action(frmMain, "CopyNogridLines")->trigger(); }},
        {"Save Pic Block to Clip", [&] { frmMain.SavePicBlocktoClip1->trigger(); }},
        // The editor holds no picture before its first start.
        {"the editor's All to Clipboard", [&] { Action(editor, "mnuAlltoClipboard1")->trigger(); }},
    };
    for (const auto& copy : copies) {
        const QImage mark = ClipboardMark();
        desktop.messages.clear();
        copy.command();
        EXPECT_EQ(desktop.messages, QStringList{EmptyClipboardPictureMessage}) << copy.what;
        EXPECT_EQ(desktop.ClipboardImage().convertToFormat(mark.format()), mark) << copy.what;
    }

    // With lines the board is still a picture: its lines.
    desktop.messages.clear();
    Action(frmMain, "CopyWithGrid")->trigger();
    EXPECT_EQ(desktop.messages, QStringList{"Jigsaw image copied to clipboard"});
    EXPECT_EQ(desktop.ClipboardImage().size(), QSize(5, 6));

    QTemporaryDir folder;
    for (const char* kind : {"jpg", "bmp", "gif", "png"}) {
        const QString path = folder.filePath(QString("kept.") + kind);
        WritePictureFile(Pattern(9, 9), QFile::encodeName(path).toStdString());
        const QByteArray before = Contents(path);
        desktop.messages.clear();
        desktop.saveFiles.push_back(path);
        Action(frmMain, "NoGridSave")->trigger();
        ASSERT_EQ(desktop.messages.size(), 1) << kind;
        EXPECT_TRUE(desktop.messages[0].contains("the picture is empty")) << desktop.messages[0].toStdString();
        EXPECT_FALSE(desktop.messages[0].contains("Was saved successfully"));
        EXPECT_EQ(Contents(path), before) << kind;
    }
}

TEST_F(BoardDesktop, ADroppedPictureFileOpensThroughTheEditor)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("dropped.png");
    const Picture picture = Pattern(60, 40);
    WritePictureFile(picture, QFile::encodeName(path).toStdString());

    std::unique_ptr<QMimeData> data(FileData(path));
    ASSERT_TRUE(Drop(*data));
    WhileEditorIsModal([&] {
        EXPECT_TRUE(editor.PreviewPicture == picture);
        editor.OK1Click();
    });
    // The editor opens from the event loop, once the drop has ended.
    EXPECT_FALSE(frmMain.Board.PuzzlePicture == picture);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frmMain.StatusPanels[4]->toolTip() == path; }, 5000))
        << frmMain.StatusPanels[4]->toolTip().toStdString();
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == picture);
    EXPECT_TRUE(frmMain.Board.OriginalPicture == picture);
    EXPECT_EQ(frmMain.StatusPanels[0]->text(), "size 60x40");
    EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join("|").toStdString();
}

// The panel of the picture file shows the file's name, elided in the middle where the panel is too
// narrow, and the whole path in its tooltip and accessible description.
TEST_F(BoardDesktop, ThePicturesFilePanelShowsItsNameWholeOrElidedInTheMiddle)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("Pictures/a folder with a rather long name"));
    const QString name = "a holiday photograph with a long name, taken high up in the mountains.png";
    const QString path = folder.filePath("Pictures/a folder with a rather long name/" + name);
    WritePictureFile(Pattern(60, 40), QFile::encodeName(path).toStdString());

    std::unique_ptr<QMimeData> data(FileData(path));
    ASSERT_TRUE(Drop(*data));
    WhileEditorIsModal([&] { editor.OK1Click(); });
    QLabel* panel = frmMain.StatusPanels[4];
    ASSERT_TRUE(QTest::qWaitFor([&] { return frmMain.Board.PuzzlePicture.Width() == 60; }, 5000));
    EXPECT_EQ(panel->toolTip(), path);
    EXPECT_EQ(panel->accessibleDescription(), path);
    frmMain.resize(527, 438);
    QApplication::processEvents();
    const QString elided = panel->text();
    EXPECT_TRUE(elided.startsWith("a holi")) << elided.toStdString();
    EXPECT_TRUE(elided.endsWith(".png")) << elided.toStdString();
    EXPECT_TRUE(elided.contains(QChar(0x2026))) << elided.toStdString();
    EXPECT_LE(panel->fontMetrics().horizontalAdvance(elided), panel->contentsRect().width());

    frmMain.resize(1600, 438);
    QApplication::processEvents();
    EXPECT_EQ(panel->text(), name) << "whole where the panel has room";
}

TEST_F(BoardDesktop, AFileOfNoReadableKindIsRefusedAndNothingButFilesIsTaken)
{
    const Picture before = frmMain.Board.PuzzlePicture;
    QTemporaryDir folder;
    const QString path = folder.filePath("notes.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();

    std::unique_ptr<QMimeData> data(FileData(path));
    ASSERT_TRUE(Drop(*data));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desktop.messages.empty(); }, 5000));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0], QString::fromStdString(UnreadableKindSentence(path.toStdString())));
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(frmMain.Board.PuzzlePicture == before);
    EXPECT_EQ(frmMain.StatusPanels[4]->toolTip(), "");

    // Text, or an address that is no local file, is not taken at all.
    QMimeData text;
    text.setText("hello");
    EXPECT_FALSE(Drop(text));
    QMimeData remote;
    remote.setUrls({QUrl("https://example.org/picture.png")});
    EXPECT_FALSE(Drop(remote));
    QTest::qWait(50);
    EXPECT_EQ(desktop.messages.size(), 1);
}
