// The photo album's figures, each beside its baseline measured in the same run, the two alternating:
//
//   BM_ThumbnailsOfAFolder: every thumbnail of a folder of 24-megapixel JPEG photos made into an empty
//     cache by the album's reader on two threads, against libjpeg-turbo alone decoding each photo at 1/8
//     of its size on two threads (target: at most 1.5 x).
//   BM_AlbumOpenedAgain: the same folder read again with every thumbnail in the cache, against its first
//     reading into an empty cache (target: at most 0.05 x).
//   BM_RepaintWhileReading: the album window's list of photos repainted whole while the reader fills it,
//     against one drawImage of a picture of the view's size (target: at most 2 x).
//
// The photos are made once into a folder of the benchmark's own cache ($XDG_CACHE_HOME/jigsaw-bench, or
// ~/.cache/jigsaw-bench), never into the source tree. JIGSAW_BENCH_PHOTOS lowers their count for a
// quick run (200 by default).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <jpeglib.h>

#include "../BareJpeg.h"
#include "../BenchPictures.h"
#include "album/AlbumReader.h"
#include "app/FormPictures.h"
#include "app/GameSettings.h"
#include "exchange/PictureFiles.h"
#include "picture/Random.h"
#include "records/GameRecorder.h"
#include "support/ScratchFolder.h"
#include "support/ScriptedDesktop.h"

namespace {

double Seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.empty() ? 0 : values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void Report(benchmark::State& state, const std::vector<double>& ours, const std::vector<double>& baseline,
            double target)
{
    state.counters["ours_ms"] = Median(ours) * 1000;
    state.counters["baseline_ms"] = Median(baseline) * 1000;
    state.counters["x_baseline"] = Median(ours) / Median(baseline);
    state.counters["target"] = target;
}

int PhotoCount()
{
    const char* count = std::getenv("JIGSAW_BENCH_PHOTOS");
    return count ? std::clamp(std::atoi(count), 1, 200) : 200;
}

// The benchmark's own cache, where the photos are made once: taken before the run's folders replace the
// environment's.
std::filesystem::path BenchCache()
{
    static const std::filesystem::path root = [] {
        const char* cache = std::getenv("XDG_CACHE_HOME");
        const std::filesystem::path base = cache && cache[0] == '/' ? std::filesystem::path(cache)
                                                                     : std::filesystem::path(std::getenv("HOME")) / ".cache";
        return base / "jigsaw-bench";
    }();
    return root;
}

// A JPEG at the usual quality of a camera (90), 4:2:0.
std::vector<unsigned char> CameraJpeg(const Picture& picture)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    errors.error_exit = BareJpegFailed;
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(picture.Width());
    info.image_height = JDIMENSION(picture.Height());
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(reinterpret_cast<const JSAMPLE*>(picture.Row(int(info.next_scanline))));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<unsigned char> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

// The folder of photos, made once: 6000 x 4000 pixels each, the same picture with a comment of its own
// (so that every file is read from its own place).
std::string PhotoFolder()
{
    // A folder for each count, so that the album reads as many photos as the baseline decodes.
    const std::filesystem::path folder = BenchCache() / ("album-24mp-" + std::to_string(PhotoCount()));
    std::filesystem::create_directories(folder);
    std::vector<unsigned char> jpeg;
    for (int i = 0; i < PhotoCount(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "photo-%03d.jpg", i);
        const std::filesystem::path path = folder / name;
        if (std::filesystem::exists(path))
            continue;
        if (jpeg.empty())
            jpeg = CameraJpeg(PhotoLikePicture(6000, 4000));
        const std::string comment = "photo " + std::to_string(i);
        // The start marker, a comment segment, then the rest of the file.
        std::vector<unsigned char> file;
        file.reserve(jpeg.size() + comment.size() + 4);
        for (const unsigned char byte : {0xFF, 0xD8, 0xFF, 0xFE, 0x00})
            file.push_back(byte);
        file.push_back(static_cast<unsigned char>(comment.size() + 2));
        file.insert(file.end(), comment.begin(), comment.end());
        file.insert(file.end(), jpeg.begin() + 2, jpeg.end());
        std::ofstream(path.string() + ".part", std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                                                        std::streamsize(file.size()));
        std::filesystem::rename(path.string() + ".part", path);
    }
    return folder.string();
}

std::vector<std::string> Photos(const std::string& folder)
{
    return ListPhotos({folder});
}

// The baseline: each photo read and decoded at 1/8 by libjpeg-turbo alone, on two threads.
void BareEighths(const std::vector<std::string>& photos)
{
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < photos.size(); i = next++) {
            const Picture picture = BareDecodeToPixels(ReadWholeFile(photos[i]), 8);
            benchmark::DoNotOptimize(picture.Pixels());
        }
    };
    std::thread helper(work);
    work();
    helper.join();
}

// The album's reader over the folder into the cache at root, waited for; the thumbnails made.
int ReadAlbum(const std::string& folder, const std::string& root, std::size_t count)
{
    AlbumReader reader(ThumbnailCache(root), 2);
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
    std::atomic<int> made{0};
    reader.Start({folder}, [](const std::vector<std::string>&) {},
                 [&](std::size_t index, Thumbnail thumbnail) {
                     if (index < count && !thumbnail.picture.IsEmpty())
                         ++made;
                 },
                 [&] {
                     const std::lock_guard lock(mutex);
                     finished = true;
                     ended.notify_all();
                 });
    std::unique_lock lock(mutex);
    ended.wait(lock, [&] { return finished; });
    return made;
}

void BM_ThumbnailsOfAFolder(benchmark::State& state)
{
    const std::string folder = PhotoFolder();
    const std::vector<std::string> photos = Photos(folder);
    if (photos.size() != std::size_t(PhotoCount())) {
        state.SkipWithError("the benchmark's folder holds other photos than the run asks for");
        return;
    }
    std::vector<double> ours, baseline;
    for (auto _ : state) {
        const ScratchFolder cache;
        const double start = Seconds();
        BareEighths(photos);
        const double middle = Seconds();
        const int made = ReadAlbum(folder, cache / "thumbnails", photos.size());
        const double end = Seconds();
        if (made != int(photos.size()))
            state.SkipWithError("not every thumbnail was made");
        baseline.push_back(middle - start);
        ours.push_back(end - middle);
        state.SetIterationTime(end - middle);
    }
    Report(state, ours, baseline, 1.5);
    state.counters["photos"] = double(photos.size());
}
BENCHMARK(BM_ThumbnailsOfAFolder)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AlbumOpenedAgain(benchmark::State& state)
{
    const std::string folder = PhotoFolder();
    const std::size_t count = Photos(folder).size();
    std::vector<double> again, first;
    for (auto _ : state) {
        const ScratchFolder cache;
        const double start = Seconds();
        ReadAlbum(folder, cache / "thumbnails", count);
        const double middle = Seconds();
        const int made = ReadAlbum(folder, cache / "thumbnails", count);
        const double end = Seconds();
        if (made != int(count))
            state.SkipWithError("not every thumbnail was read");
        first.push_back(middle - start);
        again.push_back(end - middle);
        state.SetIterationTime(end - middle);
    }
    Report(state, again, first, 0.05);
}
BENCHMARK(BM_AlbumOpenedAgain)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RepaintWhileReading(benchmark::State& state)
{
    const std::string folder = PhotoFolder();
    ScriptedDesktop desktop;
    SettingsValues usual;
    GameSettings settings(usual);
    settings.values.albumFolders = {QString::fromStdString(folder)};
    GameRecorder recorder;
    RandomGenerator random(1);
    TfrmPictures album(desktop, settings, recorder, random, [](const QString&) {});
    album.ShowWindow();
    QWidget* view = album.lvPhotos->viewport();
    QImage target(view->size(), QImage::Format_RGB32);
    QImage picture(view->size(), QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    std::vector<double> ours, baseline;
    int whileReading = 0;
    for (auto _ : state) {
        QApplication::processEvents();  // the thumbnails made meanwhile come in
        whileReading += album.Finished() ? 0 : 1;
        const double start = Seconds();
        {
            QPainter painter(&target);
            painter.drawImage(0, 0, picture);
        }
        const double middle = Seconds();
        view->render(&target, QPoint(), QRegion(view->rect()), QWidget::RenderFlags());
        const double end = Seconds();
        baseline.push_back(middle - start);
        ours.push_back(end - middle);
        state.SetIterationTime(end - middle);
    }
    Report(state, ours, baseline, 2.0);
    state.counters["view_w"] = view->width();
    state.counters["view_h"] = view->height();
    state.counters["while_reading"] = whileReading;
}
BENCHMARK(BM_RepaintWhileReading)->Iterations(200)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The album window's thumbnails and settings in folders of the run's own: never the user's.
    BenchCache();
    const ScratchFolder home;
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home / "config"));
    qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(home / "cache"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
