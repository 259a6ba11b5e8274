/*
 * Renders text documents with MessagePicture and judges the result by its pixels rather than by
 * stored pictures, as letter shapes depend on the installed fonts. The helpers reduce a picture to
 * the rectangle around one colour, or around whatever differs from the background, and the tests
 * check that rectangle's position, size or absence. One document type hands out its picture on
 * request, to cover images that were not added as resources. The last test calls RenderMessage
 * directly, to see what a refused call does to the caller's picture.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>
#include <optional>
#include <stdexcept>

#include "editor/MessageRendering.h"
#include "picture/Primitives.h"
#include "picture/QtPicture.h"

namespace {

constexpr int ScreenDpi = 96;

// The smallest rectangle holding every pixel for which `test` holds; nothing when there is none.
template <class Test>
std::optional<PictureRect> BoundsWhere(const Picture& picture, Test test)
{
    // The bounds start inside out, so the first match sets all four, and right stays -1 only when
    // nothing matched. Both edges are inclusive, hence the + 1 below: matches at x = 1 and x = 3
    // give left 1, right 3 and width 3.
    int left = picture.Width(), top = picture.Height(), right = -1, bottom = -1;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (test(picture.Pixel(x, y))) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0)
        return std::nullopt;
    return PictureRect{left, top, right - left + 1, bottom - top + 1};
}

std::optional<PictureRect> BoundsOf(const Picture& picture, std::uint32_t pixel)
{
    return BoundsWhere(picture, [pixel](std::uint32_t p) { return p == pixel; });
}

// Where anything but the background was drawn.
std::optional<PictureRect> InkBounds(const Picture& picture, const QColor& background)
{
    // Blended pixels at the edges of letters differ from the background too, so they count as ink.
    const std::uint32_t bg = PixelOfColor(background);
    return BoundsWhere(picture, [bg](std::uint32_t p) { return p != bg; });
}

QTextCharFormat WithBackground(const QColor& colour)
{
    QTextCharFormat format;
    format.setBackground(colour);
    return format;
}

QImage SolidImage(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A document whose pictures come on request, as an editor control supplies those it holds itself.
class SupplyingDocument : public QTextDocument {
public:
    QImage supplied;

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        // QTextDocument asks here only for names it has no resource for. One name gets the
        // supplied image; the rest go to the base class.
        if (type == QTextDocument::ImageResource && name == QUrl("held:picture"))
            return supplied;
        return QTextDocument::loadResource(type, name);
    }
};

}  // namespace

TEST(RenderMessage, CharacterBackgroundsShowOnWhiteAndOnTheEditorsColourButTheDocumentsOwnBackgroundDoesNot)
{
    const QColor marked(255, 0, 0);
    const QColor documentBackground(255, 255, 0);
    QTextDocument message;
    QTextCursor cursor(&message);
    cursor.insertText("Plain words ");
    cursor.insertText("marked words", WithBackground(marked));
    cursor.insertText(" plain again");
    // Should the editor keep its colour in the document, the picture still takes its own.
    QTextFrameFormat frame = message.rootFrame()->frameFormat();
    frame.setBackground(documentBackground);
    message.rootFrame()->setFrameFormat(frame);

    // Both passes use the same document, and each also looks for the other's background, so a
    // colour kept from the first rendering would be noticed in the second.
    for (const QColor& background : {QColor(Qt::white), QColor(0, 128, 255)}) {
        const Picture picture = MessagePicture(message, 320, 80, background, ScreenDpi);
        ASSERT_EQ(picture.Width(), 320);
        ASSERT_EQ(picture.Height(), 80);
        EXPECT_EQ(picture.Pixel(319, 79), PixelOfColor(background)) << background.name().toStdString();
        EXPECT_EQ(picture.Pixel(0, 79), PixelOfColor(background)) << background.name().toStdString();
        const std::optional<PictureRect> marking = BoundsOf(picture, PixelOfColor(marked));
        ASSERT_TRUE(marking.has_value()) << background.name().toStdString();
        EXPECT_GT(marking->width, 40);
        EXPECT_FALSE(BoundsOf(picture, PixelOfColor(documentBackground)).has_value());
        const QColor other = background == Qt::white ? QColor(0, 128, 255) : QColor(Qt::white);
        EXPECT_FALSE(BoundsOf(picture, PixelOfColor(other)).has_value()) << background.name().toStdString();
    }
}

TEST(RenderMessage, MessageLongerThanThePictureIsCutAtTheBottom)
{
    QTextDocument message;
    QTextCursor cursor(&message);
    for (int line = 1; line <= 80; ++line)
        cursor.insertText(QString("Line %1 of the message\n").arg(line), WithBackground(QColor(200, 230, 200)));

    // Equal widths give equal line breaks, so the two pictures should differ only in where they
    // end.
    const Picture tall = MessagePicture(message, 300, 3000, Qt::white, ScreenDpi);
    const Picture cut = MessagePicture(message, 300, 120, Qt::white, ScreenDpi);
    const std::optional<PictureRect> ink = InkBounds(tall, Qt::white);
    ASSERT_TRUE(ink.has_value());
    // Shows that the text runs far past row 120; otherwise the comparison below would prove
    // nothing about cutting.
    ASSERT_GT(ink->top + ink->height, 1000) << "the whole message is drawn";
    Picture topOfTall = Picture::Uninitialized(300, 120);
    CopyRect(tall, {0, 0, 300, 120}, topOfTall, 0, 0);
    EXPECT_TRUE(cut == topOfTall) << "the short picture is the beginning of the message, cut off";
}

TEST(RenderMessage, EmbeddedPicturesAreDrawnPixelForPixel)
{
    const QColor colour(12, 200, 34);
    QTextDocument added;
    added.addResource(QTextDocument::ImageResource, QUrl("added:picture"), SolidImage(30, 20, colour));
    SupplyingDocument supplying;
    supplying.supplied = SolidImage(30, 20, colour);
    const struct {
        QTextDocument* message;
        const char* name;
    } cases[] = {{&added, "added:picture"}, {&supplying, "held:picture"}};
    for (const auto& c : cases) {
        QTextCursor cursor(c.message);
        cursor.insertText("Before the picture ");
        cursor.insertImage(c.name);
        cursor.insertText(" after it");
        const Picture picture = MessagePicture(*c.message, 400, 100, Qt::white, ScreenDpi);
        const std::optional<PictureRect> drawn = BoundsOf(picture, PixelOfColor(colour));
        ASSERT_TRUE(drawn.has_value()) << c.name;
        EXPECT_EQ(drawn->width, 30) << c.name;
        EXPECT_EQ(drawn->height, 20) << c.name;
        // Bounds of 30 x 20 alone would also fit a picture with gaps or blended pixels inside, so
        // the pixels of the rectangle are checked one by one.
        for (int y = drawn->top; y < drawn->top + drawn->height; ++y)
            for (int x = drawn->left; x < drawn->left + drawn->width; ++x)
                ASSERT_EQ(picture.Pixel(x, y), PixelOfColor(colour)) << c.name << " at (" << x << ", " << y << ")";
    }
}

TEST(RenderMessage, MessageIsLaidOutAtThePicturesWidthAndTheEditorsLayoutIsKept)
{
    QTextDocument message;
    message.setTextWidth(150);  // the editor's own layout
    QTextCursor cursor(&message);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    cursor.setBlockFormat(right);
    cursor.insertText("Right");
    for (const int width : {250, 400, 640}) {
        const Picture picture = MessagePicture(message, width, 60, Qt::white, ScreenDpi);
        const std::optional<PictureRect> ink = InkBounds(picture, Qt::white);
        ASSERT_TRUE(ink.has_value()) << width;
        const int rightmost = ink->left + ink->width - 1;
        // Laid out at the document's own 150, the word would end before pixel 150, while a width
        // of 250 demands an end between 231 and 249.
        EXPECT_GT(rightmost, width - 20) << width;
        EXPECT_LT(rightmost, width) << width;
    }
    // The renderings above used other widths, so the document's own one must be in force again
    // afterwards.
    EXPECT_EQ(message.textWidth(), 150);
}

TEST(RenderMessage, PointSizesFollowThePixelsPerInch)
{
    QTextDocument message;
    QFont font = message.defaultFont();
    font.setPointSize(24);
    message.setDefaultFont(font);
    // A capital H has no descender, so the ink height follows the type size: 24 points are 24 / 72
    // * 96 = 32 pixels at 96 per inch and 64 at 192. The tolerance leaves room for rounding to
    // whole pixels.
    message.setPlainText("HHHH");
    const std::optional<PictureRect> screen = InkBounds(MessagePicture(message, 600, 200, Qt::white, 96), Qt::white);
    const std::optional<PictureRect> doubled = InkBounds(MessagePicture(message, 600, 200, Qt::white, 192), Qt::white);
    ASSERT_TRUE(screen.has_value());
    ASSERT_TRUE(doubled.has_value());
    EXPECT_NEAR(double(doubled->height) / screen->height, 2.0, 0.2);
}

TEST(RenderMessage, PixelsPerInchBelowOneIsRefusedAndThePictureKept)
{
    QTextDocument message;
    message.setPlainText("Text");
    Picture picture(50, 20);
    // Taken before the call, so that even a partial drawing ahead of the exception would show as a
    // difference.
    const Picture before = picture;
    EXPECT_THROW(RenderMessage(message, picture, 0), std::invalid_argument);
    EXPECT_TRUE(picture == before);
}
