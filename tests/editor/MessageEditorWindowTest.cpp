/*
 * Drives the message editor through its menu actions and checks the outcome in the text document,
 * on the clipboard, in a saved file and on the main window's board. The fixture triggers an action
 * by its object name, while the answers for dialogs wait in lists of desktop (colors, fonts,
 * openFiles, saveFiles). Those lists must be filled before the command that uses them runs.
 * Distinct colours serve as markers: counting their pixels tells whether a background or a picture
 * reached the result.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include "app/GameStripView.h"
#include "editor/FormMsgEditor.h"
#include "picture/QtPicture.h"
#include "support/WindowsFixture.h"

namespace {

// How many pixels of the picture have exactly this colour.
int CountOf(const Picture& picture, const QColor& colour)
{
    // The masks below drop the top byte of both values, so pixels that differ only there count as
    // the same colour.
    const std::uint32_t pixel = PixelOfColor(colour);
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            count += (picture.Pixel(x, y) & 0xFFFFFF) == (pixel & 0xFFFFFF);
    return count;
}

// Gives each test a fresh scratch folder and access to the editor before the test body runs,
// because gtest builds a new fixture object per test.
class MessageEditorWindow : public WindowsFixture {
protected:
    QAction* Entry(const char* name) { return msgEditor.findChild<QAction*>(name); }
    void Run(const char* name)
    {
        // A disabled QAction ignores trigger(), so without the second check a command that never
        // ran could go unnoticed. A failed ASSERT leaves only this helper; the test that called it
        // goes on.
        QAction* action = Entry(name);
        ASSERT_NE(action, nullptr) << name;
        ASSERT_TRUE(action->isEnabled()) << name;
        action->trigger();
    }

    // Types text at the end of the message; `format` styles it.
    void Write(const QString& text, const QTextCharFormat& format = {})
    {
        // textCursor() returns a copy, so the moved cursor has to be set back; otherwise a
        // following command such as InsertPicture1 would act at the old position. With the default
        // format the text does not take over the style before it.
        QTextCursor cursor = msgEditor.RichEditMsg->textCursor();
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text, format);
        msgEditor.RichEditMsg->setTextCursor(cursor);
    }

    void SelectAll() { msgEditor.RichEditMsg->selectAll(); }

    QImage Clipboard() { return desktop.ClipboardImage(); }

    // A 30 x 20 picture file of one colour.
    QString PictureFile(const QColor& colour)
    {
        // BMP keeps the pixels without loss, so the exact colour can be counted later: 30 * 20 =
        // 600 of them. A second call in one test would replace the first file.
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(colour);
        const QString name = folder.filePath("inserted.bmp");
        EXPECT_TRUE(image.save(name));
        return name;
    }

    QTemporaryDir folder;
    TfrmMsgEditor& msgEditor = windows.frmMsgEditor();
};

}  // namespace

TEST_F(MessageEditorWindow, OpensWithoutModalityAndClosingKeepsTheMessage)
{
    EXPECT_FALSE(msgEditor.isVisible());
    EXPECT_EQ(msgEditor.windowTitle(), "Write a secret message to your friend");
    EXPECT_EQ(msgEditor.size(), QSize(420, 206));  // the offscreen platform draws no frame
    EXPECT_EQ(msgEditor.EditorColor(), QColor(255, 255, 255));
    EXPECT_FALSE(Entry("Capturescreen1")->isEnabled());
    QStringList menus;
    for (QAction* a : msgEditor.MainMenu->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{"Edit", "Clear", "File", "E&xit"}));

    frmMain.findChild<QAction*>("Writesecretmsg1")->trigger();
    EXPECT_TRUE(msgEditor.isVisible());
    EXPECT_FALSE(msgEditor.isModal());
    Write("Kept for later");
    Run("Exit1");
    EXPECT_FALSE(msgEditor.isVisible());
    frmMain.findChild<QAction*>("Writesecretmsg1")->trigger();
    EXPECT_EQ(msgEditor.RichEditMsg->toPlainText(), "Kept for later");

    // The strip shows the client area's size after every resize.
    msgEditor.resize(500, 260);
    // The menu bar is left out of the height: with a menu bar 22 pixels high the text would read
    // 500x238.
    EXPECT_EQ(msgEditor.StaticText1->text(),
              QString("%1x%2").arg(500).arg(260 - msgEditor.MainMenu->height()));
    EXPECT_EQ(msgEditor.RichEditMsg->width(), 500);
    EXPECT_EQ(msgEditor.RichEditMsg->height(), 260 - msgEditor.MainMenu->height() - 17);
}

TEST_F(MessageEditorWindow, ShowMsgPutsTheMessageOnWhiteOntoTheBoardAndSavesUseTheEditorsColour)
{
    const QColor marked(255, 0, 0);
    const QColor editorColour(0, 90, 200);
    msgEditor.ShowWindow();
    Write("A secret ");
    QTextCharFormat background;
    background.setBackground(QColor(10, 10, 10));
    Write("message", background);
    // "Set Back Color" on a selection of the message.
    QTextCursor cursor = msgEditor.RichEditMsg->textCursor();
    // Positions 0 to 8 cover "A secret" without the space after it, so this background and the one
    // typed with "message" stay apart and can be counted separately.
    cursor.setPosition(0);
    cursor.setPosition(8, QTextCursor::KeepAnchor);
    msgEditor.RichEditMsg->setTextCursor(cursor);
    // Answers are taken in order: the first colour goes to SetBackColor1, the second to
    // SetEditorColor1.
    desktop.colors = {marked, editorColour};
    Run("SetBackColor1");
    Run("SetEditorColor1");
    EXPECT_EQ(msgEditor.EditorColor(), editorColour);

    // Saved to the clipboard and to a file: on the editor's colour.
    Run("SaveImagetoClipboard1");
    const Picture copied = PictureFromImage(Clipboard());
    ASSERT_EQ(copied.Width(), msgEditor.RichEditMsg->width());
    ASSERT_EQ(copied.Height(), msgEditor.RichEditMsg->height());
    EXPECT_GT(CountOf(copied, editorColour), copied.PixelCount() / 2);
    EXPECT_GT(CountOf(copied, marked), 50);
    const QString file = folder.filePath("message.bmp");
    desktop.saveFiles = {file};
    Run("SaveImageMenu");
    EXPECT_TRUE(PictureFromImage(QImage(file)) == copied);
    ASSERT_FALSE(desktop.messages.isEmpty());
    EXPECT_EQ(desktop.messages.last().toStdString(), (file + "\r\nWas saved successfully").toStdString());

    // "Show msg": the same message on white becomes the board, in solved order, window fitted.
    const QSize editSize = msgEditor.RichEditMsg->size();
    const QSize sizeBefore = frmMain.size();
    Run("Showmsg1");
    EXPECT_FALSE(msgEditor.isVisible());
    const Picture& board = frmMain.Board.PuzzlePicture;
    ASSERT_EQ(board.Width(), editSize.width());
    ASSERT_EQ(board.Height(), editSize.height());
    EXPECT_TRUE(frmMain.Board.OriginalPicture == board);
    // Only the ground behind the text differs from the clipboard copy, so the editor's colour
    // vanishes while the marked count stays equal.
    EXPECT_EQ(CountOf(board, editorColour), 0);
    EXPECT_GT(CountOf(board, Qt::white), board.PixelCount() / 2);
    EXPECT_EQ(CountOf(board, marked), CountOf(copied, marked));
    EXPECT_GT(CountOf(board, QColor(10, 10, 10)), 50) << "the background typed with the text";
    for (int r = 0; r < frmMain.Board.Rows(); ++r)
        for (int c = 0; c < frmMain.Board.Columns(); ++c)
            ASSERT_TRUE(frmMain.Board.At(r, c).SourceCol == c && frmMain.Board.At(r, c).SourceRow == r);
    // The window fits the picture plus its lines (as wide as its tool bar allows).
    const int line = frmMain.gridPicture->GridLineWidth();
    const QSize fitted = frmMain.size();
    EXPECT_NE(fitted, sizeBefore);
    // Fitting a second time must change nothing, which shows that Showmsg1 had already fitted the
    // window.
    frmMain.Services().FitWindowToPicture(BoardFit::PictureSize);
    EXPECT_EQ(frmMain.size(), fitted);
    // Each row adds one line width: 4 rows with lines of 1 pixel make the grid 4 pixels higher
    // than the picture.
    EXPECT_EQ(frmMain.height(), board.Height() + frmMain.Board.Rows() * line + frmMain.statusBar()->height() +
                                    frmMain.Panel1->height() + frmMain.Strip->height() + 3 + frmMain.menuBar()->height());
}

TEST_F(MessageEditorWindow, SetFontOpensOnTheSameFaceEveryTimeAndStylesTheSelection)
{
    msgEditor.ShowWindow();
    Write("Styled words");
    SelectAll();
    QFont chosen("DejaVu Serif");
    chosen.setPointSize(30);
    chosen.setItalic(true);
    desktop.fonts = {FontChoice{chosen, QColor(0, 128, 0)}, std::nullopt};
    Run("Font1");
    Run("Font1");  // cancelled: nothing changes
    ASSERT_EQ(desktop.fontsOffered.size(), 2);
    // By the second opening the selection is already in 30-point DejaVu Serif, yet the dialog must
    // start from the 12-point message face again.
    for (const FontChoice& offered : desktop.fontsOffered) {
        EXPECT_EQ(offered.font.family(), MessageFontFamily());
        EXPECT_EQ(offered.font.pointSize(), 12);
    }
    // A separate cursor leaves the editor's selection alone, which the Bold1 steps below still
    // need. charFormat() describes the character before the position, so position 3 reads the "y"
    // of "Styled".
    QTextCursor cursor(msgEditor.RichEditMsg->document());
    cursor.setPosition(3);
    EXPECT_EQ(cursor.charFormat().fontPointSize(), 30);
    EXPECT_TRUE(cursor.charFormat().fontItalic());
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(0, 128, 0));

    // "Bold" turns bold on and off.
    Run("Bold1");
    EXPECT_EQ(msgEditor.RichEditMsg->currentCharFormat().fontWeight(), QFont::Bold);
    Run("Bold1");
    EXPECT_EQ(msgEditor.RichEditMsg->currentCharFormat().fontWeight(), QFont::Normal);
}

TEST_F(MessageEditorWindow, AlignmentsApplyToTheParagraphsOfTheSelection)
{
    msgEditor.ShowWindow();
    Write("First\nSecond");
    // Left comes last because new paragraphs are left-aligned by default: only after RightAllign1
    // does it show that the command had an effect.
    const struct {
        const char* entry;
        Qt::Alignment alignment;
    } cases[] = {{"Centerallign1", Qt::AlignHCenter}, {"RightAllign1", Qt::AlignRight}, {"LeftAllign1", Qt::AlignLeft}};
    for (const auto& c : cases) {
        SelectAll();
        Run(c.entry);
        for (QTextBlock block = msgEditor.RichEditMsg->document()->begin(); block.isValid(); block = block.next())
            EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, c.alignment) << c.entry;
    }
}

TEST_F(MessageEditorWindow, InsertedPictureIsInTheMessageOnTheClipboardAndSurvivesCopyClearPaste)
{
    const QColor colour(12, 200, 34);
    msgEditor.ShowWindow();
    Write("Look: ");
    desktop.openFiles = {PictureFile(colour)};
    Run("InsertPicture1");
    EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join("; ").toStdString();
    // Inserting also leaves the picture on the clipboard, so all 600 pixels are found there before
    // Copy1 has run.
    EXPECT_EQ(CountOf(PictureFromImage(Clipboard()), colour), 30 * 20);
    EXPECT_EQ(CountOf(msgEditor.MessagePictureOn(Qt::white), colour), 30 * 20);

    // The picture goes out with the text and comes back, even after the message was cleared.
    SelectAll();
    Run("Copy1");
    Run("Clear1");
    EXPECT_TRUE(msgEditor.RichEditMsg->toPlainText().isEmpty());
    EXPECT_EQ(CountOf(msgEditor.MessagePictureOn(Qt::white), colour), 0);
    Run("Paste1");
    EXPECT_TRUE(msgEditor.RichEditMsg->toPlainText().startsWith("Look: "));
    EXPECT_EQ(CountOf(msgEditor.MessagePictureOn(Qt::white), colour), 30 * 20);

    // A picture from another program is embedded, not dropped.
    const QColor other(200, 30, 150);
    QImage foreign(8, 6, QImage::Format_RGB32);
    foreign.fill(other);
    QApplication::clipboard()->setImage(foreign);
    Run("Paste1");
    EXPECT_EQ(CountOf(msgEditor.MessagePictureOn(Qt::white), other), 8 * 6);
}

TEST_F(MessageEditorWindow, ALonePictureCopiedIsOfferedAsAPictureAtOnce)
{
    const QColor colour(90, 10, 200);
    msgEditor.ShowWindow();
    Write("ab");
    desktop.openFiles = {PictureFile(colour)};
    Run("InsertPicture1");
    QTextCursor cursor = msgEditor.RichEditMsg->textCursor();
    // The letters fill positions 0 and 1 and an inline picture counts as one character, so 2 to 3
    // selects the picture alone.
    cursor.setPosition(2);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    msgEditor.RichEditMsg->setTextCursor(cursor);
    Run("Copy1");
    // What other programs are offered, before anything of it has been read.
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    // The format list is checked before imageData() is called: a picture announced only after a
    // first read would be missed by programs that look at the list to decide what to paste.
    EXPECT_TRUE(copied->formats().contains("application/x-qt-image")) << copied->formats().join(" ").toStdString();
    EXPECT_EQ(CountOf(PictureFromImage(qvariant_cast<QImage>(copied->imageData())), colour), 30 * 20);
    EXPECT_TRUE(copied->formats().contains("text/html"));
}

TEST_F(MessageEditorWindow, ClearLetsGoOfThePicturesThatNeitherTheMessageNorTheClipboardUses)
{
    msgEditor.ShowWindow();
    const QString file = PictureFile(Qt::red);
    desktop.openFiles = {file, file, file};
    for (int i = 0; i < 3; ++i)
        Run("InsertPicture1");
    QTextDocument& document = *msgEditor.RichEditMsg->document();
    const QTextCharFormat first = document.begin().begin().fragment().charFormat();
    ASSERT_TRUE(first.isImageFormat());
    // QImage copies share their pixels, and isDetached() is true only while no other copy shares
    // them. This copy therefore reveals whether the editor still keeps the picture: false before
    // Clear1, true once it has let go.
    QImage firstPicture = qvariant_cast<QImage>(
        document.resource(QTextDocument::ImageResource, QUrl(first.toImageFormat().name())));
    ASSERT_FALSE(firstPicture.isNull());
    EXPECT_FALSE(firstPicture.isDetached()) << "the editor holds the picture";

    // The clipboard holds the last picture inserted, as a picture of its own.
    Run("Clear1");
    EXPECT_EQ(msgEditor.RichEditMsg->HeldPictureCount(), 0);
    EXPECT_TRUE(firstPicture.isDetached()) << "the editor still holds the first picture";

    // What was copied keeps its pictures for a paste after "Clear", until the clipboard takes other data.
    desktop.openFiles = {file};
    Run("InsertPicture1");
    SelectAll();
    Run("Copy1");
    Run("Clear1");
    // The message is empty, but the copied content still needs its picture, so Clear1 has to spare
    // it or the paste below would bring back no red pixels.
    EXPECT_EQ(msgEditor.RichEditMsg->HeldPictureCount(), 1);
    Run("Paste1");
    EXPECT_EQ(CountOf(msgEditor.MessagePictureOn(Qt::white), Qt::red), 30 * 20);
    QApplication::clipboard()->setText("other");
    Run("Clear1");
    EXPECT_EQ(msgEditor.RichEditMsg->HeldPictureCount(), 0);
}

TEST_F(MessageEditorWindow, UnreadablePictureFileInsertsNothingAndKeepsTheClipboard)
{
    msgEditor.ShowWindow();
    Write("Before");
    QImage kept(5, 5, QImage::Format_RGB32);
    kept.fill(QColor(1, 2, 3));
    // A successful insertion puts its picture on the clipboard, so a known one is placed there
    // first to show that the failed attempt leaves it alone.
    desktop.SetClipboardImage(kept);
    const QString broken = folder.filePath("broken.png");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
    file.close();
    desktop.openFiles = {broken, std::nullopt};
    Run("InsertPicture1");
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(desktop.messages[0].contains(broken)) << desktop.messages[0].toStdString();
    EXPECT_EQ(msgEditor.RichEditMsg->toPlainText(), "Before");
    EXPECT_EQ(msgEditor.RichEditMsg->HeldPictureCount(), 0);
    EXPECT_TRUE(PictureFromImage(Clipboard()) == PictureFromImage(kept));
    Run("InsertPicture1");  // cancelled
    EXPECT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(msgEditor.RichEditMsg->toPlainText(), "Before");
}

TEST_F(MessageEditorWindow, ShownModallyUntilClosed)
{
    bool wasModal = false;
    // ShowModal returns only after the window has closed, so the check and the closing must be
    // queued first; the timer fires inside the event loop that runs meanwhile. Without Exit1Click
    // the call would not return.
    QTimer::singleShot(0, &msgEditor, [&] {
        wasModal = msgEditor.IsShowingModally() && msgEditor.isModal();
        msgEditor.Exit1Click();
    });
    msgEditor.ShowModal();
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(msgEditor.isVisible());
    EXPECT_FALSE(msgEditor.isModal());
}
