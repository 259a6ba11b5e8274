// A full repaint of the combination grid on screen: two rows of two slots (233 and 245 wide, 210
// high), each showing its own 6000 x 4000 JPEG file. After the first showing the slots' pictures are
// kept decoded and stretched to the slots' sizes, so a repaint reads no file. x_drawImage is the
// repaint's time over that of one QPainter::drawImage of a picture of the view's size onto the view's
// backing picture, measured beside it in the same run. Runs on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <unistd.h>

#include "../BenchPictures.h"
#include "exchange/JpegCodec.h"
#include "picture/QtPicture.h"
#include "tools/CombineGridView.h"
#include "tools/ImageCombine.h"

namespace {

// Four 6000 x 4000 JPEG files in a folder of their own, removed at the end of the run.
class SlotFiles {
public:
    SlotFiles()
    {
        char pattern[] = "/tmp/grid-bench-XXXXXX";
        if (!::mkdtemp(pattern))
            throw std::runtime_error("no folder for the slot files");
        folder_ = pattern;
        Picture photo = PhotoLikePicture(6000, 4000);
        for (int slot = 0; slot < 4; ++slot) {
            for (int y = 0; y < photo.Height(); ++y)
                for (std::uint32_t& pixel : std::span(photo.Row(y), std::size_t(photo.Width())))
                    pixel ^= 0x00404040u;
            const std::string path = (folder_ / ("slot" + std::to_string(slot) + ".jpg")).string();
            const std::vector<unsigned char> bytes = EncodeJpeg(photo, JpegScan::Sequential, path);
            std::FILE* file = std::fopen(path.c_str(), "wb");
            if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
                throw std::runtime_error("the slot file " + path + " could not be written");
            std::fclose(file);
            paths_.push_back(path);
        }
    }
    ~SlotFiles() { std::filesystem::remove_all(folder_); }
    const std::vector<std::string>& Paths() const { return paths_; }

private:
    std::filesystem::path folder_;
    std::vector<std::string> paths_;
};

const SlotFiles& Files()
{
    static const SlotFiles files;
    return files;
}

void BM_RepaintGridOfFourLargeJpegSlots(benchmark::State& state)
{
    ImageCombine combine;
    combine.SetRows(2);
    combine.SetRowHeight(2, 210);
    for (int slot = 0; slot < 4; ++slot)
        combine.InsertPictureFile(slot % 2 + 1, slot / 2 + 1, Files().Paths()[std::size_t(slot)]);
    CombineGridView view(combine);
    view.resize(582, 430);
    QWidget* viewport = view.viewport();
    QImage screen(viewport->size(), QImage::Format_RGB32);
    // What the window system asks of the view: its paint event alone, the view being opaque (no
    // background is drawn under it).
    const auto repaint = [&] { viewport->render(&screen, QPoint(), QRegion(), QWidget::RenderFlags()); };
    // The first showing stretches the slots' pictures to their sizes.
    repaint();

    Picture content = PhotoLikePicture(viewport->width(), viewport->height());
    const QImage picture = ImageOf(content);
    QImage target(viewport->size(), QImage::Format_RGB32);
    using Clock = std::chrono::steady_clock;
    double repaintSeconds = 0, drawSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        {
            QPainter painter(&target);
            painter.drawImage(0, 0, picture);
        }
        const auto drawn = Clock::now();
        repaint();
        const auto done = Clock::now();
        drawSeconds += std::chrono::duration<double>(drawn - start).count();
        const double seconds = std::chrono::duration<double>(done - drawn).count();
        repaintSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["x_drawImage"] = repaintSeconds / drawSeconds;
}
BENCHMARK(BM_RepaintGridOfFourLargeJpegSlots)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
