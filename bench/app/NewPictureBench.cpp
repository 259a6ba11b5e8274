// A 24-megapixel photograph (6000 x 4000) taken from the picture editor onto the board, on Qt's
// offscreen platform with every window of the program:
//   BM_OkToFirstRepaint: from the editor's "OK" to the first repaint of the fitted board (the hand-over,
//     the division, the view's reduced copy, the repaint), beside one decode of the same JPEG file by
//     bare libjpeg-turbo into 32-bit pixels, measured alternately in the same run; the medians and their
//     ratio (target 1).
//   BM_MemoryOfAPhoto: what the program holds (resident size) once the photograph is on the board,
//     beyond what it held on its built-in picture, as a multiple of the photograph's own bytes (target
//     3); the peak beside it. Registered first, so that it runs in a process that holds nothing else.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <jpeglib.h>

#include "../BareJpeg.h"
#include "../BenchPictures.h"
#include "../OffscreenMain.h"
#include "app/BuiltInPicture.h"
#include "app/GridPicture.h"
#include "app/Windows.h"
#include "exchange/JpegCodec.h"
#include "support/ScriptedDesktop.h"

namespace {

constexpr int PhotoWidth = 6000;
constexpr int PhotoHeight = 4000;

// The photograph as a JPEG file in a temporary folder, made once.
const std::string& PhotoFile()
{
    static QTemporaryDir folder;
    static const std::string name = [] {
        const std::string path = QFile::encodeName(folder.filePath("photo.jpg")).toStdString();
        const std::vector<unsigned char> bytes =
            EncodeJpeg(PhotoLikePicture(PhotoWidth, PhotoHeight), JpegScan::Sequential, path);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }();
    return name;
}

std::vector<unsigned char> FileBytes(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double Seconds(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The board back on the built-in picture, as at the start.
void BuiltInOnBoard(TfrmMain& frm)
{
    frm.Board.PuzzlePicture = LoadBuiltInPicture();
    frm.SetNewPicture();
    QApplication::processEvents();
}

// "Open Picture" on the photograph: the editor reads it and shows it; inside the editor `onOk` runs
// around "OK". Then the board is drawn once as the screen shows it. Gives back the seconds from the
// "OK" to the end of that repaint.
double OpenAndAccept(JigsawWindows& windows, QImage& view)
{
    TfrmpicturePreview& editor = windows.frmpicturePreview();
    std::chrono::steady_clock::time_point start;
    QTimer::singleShot(0, &editor, [&] {
        start = std::chrono::steady_clock::now();
        editor.OK1Click();
    });
    windows.frmMain.OpenPictureFile(QFile::decodeName(PhotoFile().c_str()));
    QWidget* viewport = windows.frmMain.gridPicture->viewport();
    if (view.size() != viewport->size())
        view = QImage(viewport->size(), QImage::Format_RGB32);
    viewport->render(&view, QPoint(), QRegion(viewport->rect()), QWidget::RenderFlags());
    return Seconds(start, std::chrono::steady_clock::now());
}

// Kilobytes of a line of /proc/self/status ("VmRSS", "VmHWM").
double StatusKilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::atof(line.c_str() + prefix.size());
    return 0;
}

bool PhotoOnBoard(const TfrmMain& frm, double scale)
{
    return frm.Board.PuzzlePicture.Width() == PhotoWidth && frm.Board.PuzzlePicture.Height() == PhotoHeight &&
           scale < 1.0;
}

void BM_MemoryOfAPhoto(benchmark::State& state)
{
    PhotoFile();
    ScriptedDesktop desktop;
    JigsawWindows windows{desktop};
    windows.frmMain.show();
    QApplication::processEvents();
    QImage view;
    for (auto _ : state) {
        // The peak starts again from the present resident size.
        std::ofstream("/proc/self/clear_refs") << "5";
        const double before = StatusKilobytes("VmRSS");
        OpenAndAccept(windows, view);
        // Whatever runs after the first repaint (the hashes of the win test) has finished too.
        benchmark::DoNotOptimize(windows.frmMain.Board.NothingToScramble(true));
        QApplication::processEvents();
        const double after = StatusKilobytes("VmRSS");
        const double pictureKilobytes = double(PhotoWidth) * PhotoHeight * 4 / 1024;
        state.counters["held_x_picture"] = (after - before) / pictureKilobytes;
        state.counters["peak_x_picture"] = (StatusKilobytes("VmHWM") - before) / pictureKilobytes;
        state.counters["target"] = 3;
    }
    if (!PhotoOnBoard(windows.frmMain, windows.frmMain.ViewScale()))
        state.SkipWithError("the photograph is not on the board, fitted");
}
BENCHMARK(BM_MemoryOfAPhoto)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OkToFirstRepaint(benchmark::State& state)
{
    const std::vector<unsigned char> file = FileBytes(PhotoFile());
    ScriptedDesktop desktop;
    JigsawWindows windows{desktop};
    windows.frmMain.show();
    QApplication::processEvents();
    QImage view;
    std::vector<double> ours, baseline;
    for (auto _ : state) {
        state.PauseTiming();
        BuiltInOnBoard(windows.frmMain);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(BareDecodeToPixels(file));
        baseline.push_back(Seconds(start, std::chrono::steady_clock::now()));
        ours.push_back(OpenAndAccept(windows, view));
        state.SetIterationTime(ours.back());
        state.PauseTiming();
        // Work left for after the repaint ends before the next decode starts.
        benchmark::DoNotOptimize(windows.frmMain.Board.NothingToScramble(true));
        state.ResumeTiming();
    }
    if (!PhotoOnBoard(windows.frmMain, windows.frmMain.ViewScale())) {
        state.SkipWithError("the photograph is not on the board, fitted");
        return;
    }
    state.counters["ours_ms"] = 1000 * Median(ours);
    state.counters["decode_ms"] = 1000 * Median(baseline);
    state.counters["ratio"] = Median(ours) / Median(baseline);
    state.counters["target"] = 1;
}
BENCHMARK(BM_OkToFirstRepaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksOffscreen(argc, argv);
}
