// Rendering a message of 40 lines with two pictures into a 1920 x 1080 picture, as "Show msg" does on
// a screen-sized editor, beside one memcpy of a 1920 x 1080 picture in the same run (x_memcpy). Runs
// on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include "../AgainstMemcpy.h"
#include "editor/MessageRendering.h"
#include "picture/QtPicture.h"

namespace {

constexpr int Width = 1920;
constexpr int Height = 1080;

const Picture& Screen()
{
    static const Picture screen = PhotoLikePicture(Width, Height);
    return screen;
}

// Forty lines in several fonts, sizes, colours and alignments, some with a background colour, and a
// 300 x 200 and a 200 x 150 picture.
void WriteMessage(QTextDocument& message)
{
    Picture first = PhotoLikePicture(300, 200), second = PhotoLikePicture(200, 150);
    message.addResource(QTextDocument::ImageResource, QUrl("bench:first"), ImageCopyOf(first));
    message.addResource(QTextDocument::ImageResource, QUrl("bench:second"), ImageCopyOf(second));
    QTextCursor cursor(&message);
    for (int line = 0; line < 40; ++line) {
        QTextBlockFormat block;
        block.setAlignment(line % 3 == 0 ? Qt::AlignLeft : line % 3 == 1 ? Qt::AlignHCenter : Qt::AlignRight);
        if (line > 0)
            cursor.insertBlock(block);
        else
            cursor.setBlockFormat(block);
        QTextCharFormat format;
        format.setFontPointSize(10 + line % 5 * 2);
        format.setFontWeight(line % 2 ? QFont::Bold : QFont::Normal);
        format.setForeground(QColor::fromHsv(line * 9, 200, 150));
        if (line % 4 == 0)
            format.setBackground(QColor(255, 255, 160));
        cursor.insertText(QString("Line %1: the quick brown fox jumps over the lazy dog, twice over.").arg(line + 1),
                          format);
        if (line == 5)
            cursor.insertImage("bench:first");
        if (line == 22)
            cursor.insertImage("bench:second");
    }
}

void BM_Memcpy1920x1080(benchmark::State& state)
{
    Picture target = Screen();
    AgainstMemcpy(state, Screen(), [&] {
        CopyPixels(Screen(), target);
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_Memcpy1920x1080)->Unit(benchmark::kMillisecond)->UseManualTime();

// The whole of "Show msg"'s picture: a fresh white picture and the message drawn onto it.
void BM_MessagePicture40LinesTwoPictures(benchmark::State& state)
{
    QTextDocument message;
    WriteMessage(message);
    AgainstMemcpy(state, Screen(), [&] {
        const Picture picture = MessagePicture(message, Width, Height, Qt::white, 96);
        benchmark::DoNotOptimize(picture.Pixels());
    });
}
BENCHMARK(BM_MessagePicture40LinesTwoPictures)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
