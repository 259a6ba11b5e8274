// Speed of the picture editor's zoom and text blending on a 6000 x 4000 picture. Every figure is also
// given as x_memcpy: its time as a multiple of one memcpy of the same picture, measured beside it in
// the same run. Times are wall-clock, since Qt's smooth scaling may use more than one thread.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "../AgainstMemcpy.h"
#include "editor/Resampling.h"
#include "editor/TextBlending.h"

#ifdef JIGSAW_BENCH_QT
#include <QImage>
#endif

namespace {

const Picture& Photo()
{
    static const Picture photo = PhotoLikePicture(6000, 4000);
    return photo;
}

void BM_Memcpy(benchmark::State& state)
{
    Picture target = Picture::Uninitialized(Photo().Width(), Photo().Height());
    CopyPixels(Photo(), target);
    AgainstMemcpy(state, Photo(), [&] {
        CopyPixels(Photo(), target);
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond)->UseManualTime();

// "25%" of the Zoom menu: 1500 x 1000, each target pixel the average of 4 x 4 source pixels.
void BM_ShrinkBitmapByPercent25(benchmark::State& state)
{
    AgainstMemcpy(state, Photo(), [] {
        const Picture result = ShrinkBitmapByPercent(Photo(), 25);
        benchmark::DoNotOptimize(result.Pixels());
    });
}
BENCHMARK(BM_ShrinkBitmapByPercent25)->Unit(benchmark::kMillisecond)->UseManualTime();

// The same reduction into a target whose memory is reused: the filter alone, without the first touch
// of a fresh result's pages.
void BM_ShrinkBitmapToSize1500x1000ReusedTarget(benchmark::State& state)
{
    Picture target = Picture::Uninitialized(1500, 1000);
    ShrinkBitmapToSize(Photo(), target);
    AgainstMemcpy(state, Photo(), [&] {
        ShrinkBitmapToSize(Photo(), target);
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_ShrinkBitmapToSize1500x1000ReusedTarget)->Unit(benchmark::kMillisecond)->UseManualTime();

// What a fresh 1500 x 1000 result costs before any filtering: its allocation and the first write of
// every pixel.
void BM_FreshPicture1500x1000(benchmark::State& state)
{
    AgainstMemcpy(state, Photo(), [] {
        Picture fresh = Picture::Uninitialized(1500, 1000);
        std::fill_n(fresh.Pixels(), fresh.PixelCount(), WhitePixel);
        benchmark::DoNotOptimize(fresh.Pixels());
    });
}
BENCHMARK(BM_FreshPicture1500x1000)->Unit(benchmark::kMillisecond)->UseManualTime();

// A custom size with odd blocks: 4 or 5 columns by 5 or 6 rows.
void BM_ShrinkBitmapToSize1333x777(benchmark::State& state)
{
    AgainstMemcpy(state, Photo(), [] {
        const Picture result = ShrinkBitmapToSize(Photo(), 1333, 777);
        benchmark::DoNotOptimize(result.Pixels());
    });
}
BENCHMARK(BM_ShrinkBitmapToSize1333x777)->Unit(benchmark::kMillisecond)->UseManualTime();

// The whole picture into one pixel: one band of 4000 rows.
void BM_ShrinkBitmapToSize1x1(benchmark::State& state)
{
    AgainstMemcpy(state, Photo(), [] {
        const Picture result = ShrinkBitmapToSize(Photo(), 1, 1);
        benchmark::DoNotOptimize(result.Pixels());
    });
}
BENCHMARK(BM_ShrinkBitmapToSize1x1)->Unit(benchmark::kMillisecond)->UseManualTime();

#ifdef JIGSAW_BENCH_QT
// Qt's smooth scaling to the same 1500 x 1000, from the same pixels without a copy.
void BM_QImageSmoothScale25(benchmark::State& state)
{
    const QImage source(reinterpret_cast<const uchar*>(Photo().Pixels()), Photo().Width(), Photo().Height(),
                        Photo().Width() * 4, QImage::Format_RGB32);
    AgainstMemcpy(state, Photo(), [&] {
        const QImage result = source.scaled(1500, 1000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(result.constBits());
    });
}
BENCHMARK(BM_QImageSmoothScale25)->Unit(benchmark::kMillisecond)->UseManualTime();
#endif

// The blend over the whole picture, into an output whose memory is reused (as the text box's is).
void BM_BlendPictures(benchmark::State& state)
{
    const Picture second = Photo();  // a picture of its own, so that both are read from memory
    Picture output;
    BlendPictures(Photo(), second, output, 0, 0, 60);
    AgainstMemcpy(state, Photo(), [&] {
        BlendPictures(Photo(), second, output, 0, 0, 60);
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_BlendPictures)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
