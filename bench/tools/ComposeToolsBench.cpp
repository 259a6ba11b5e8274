// Speed of the combination grid's composing, the scattering of a board's blocks and one pointer step
// of the random block mover. Every figure is also given as x_memcpy: its time as a multiple of one
// memcpy of the pixels it produces (the mosaic; the picture for the other two), measured beside it in
// the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <span>
#include <vector>

#include "../AgainstMemcpy.h"
#include "tools/ImageCombine.h"
#include "tools/RandomBlockMover.h"
#include "tools/Scatter.h"

namespace {

const Picture& Photo()
{
    static const Picture photo = PhotoLikePicture(6000, 4000);
    return photo;
}

// The memcpy of the picture alone, for reading the other figures in milliseconds.
void BM_MemcpyPicture(benchmark::State& state)
{
    Picture target = Photo();
    AgainstMemcpy(state, Photo(), [&] {
        CopyPixels(Photo(), target);
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_MemcpyPicture)->Unit(benchmark::kMillisecond)->UseManualTime();

// A 2 x 2 grid of 1000 x 750 slots, each showing its own 6000 x 4000 picture, already decoded: the
// clipboard pictures' files are written once and their pictures kept.
std::unique_ptr<ImageCombine> FourSlotsOfLargePictures()
{
    auto combine = std::make_unique<ImageCombine>();
    combine->SetRows(2);
    for (int i = 1; i <= 2; ++i) {
        combine->SetColumnWidth(i, 1000);
        combine->SetRowHeight(i, 750);
    }
    for (int slot = 0; slot < 4; ++slot) {
        Picture picture = Photo();
        for (int y = 0; y < picture.Height(); ++y)
            for (std::uint32_t& pixel : std::span(picture.Row(y), std::size_t(picture.Width())))
                pixel ^= std::uint32_t(slot) * 0x00404040u;
        combine->InsertClipboardPicture(slot % 2 + 1, slot / 2 + 1, std::move(picture));
    }
    return combine;
}

// Composing again at the same slot sizes ("Ok Done", "Copy to Clipboard" and "Save Entire Image"
// after the grid was shown): the slots' stretched pictures are kept.
void BM_ComposeMosaic2000x1500FromFourCachedPictures(benchmark::State& state)
{
    const auto combine = FourSlotsOfLargePictures();
    const Picture mosaic = combine->Compose();
    AgainstMemcpy(state, mosaic, [&] {
        benchmark::DoNotOptimize(combine->Compose().Pixels());
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_ComposeMosaic2000x1500FromFourCachedPictures)->Unit(benchmark::kMillisecond)->UseManualTime();

// Composing after every slot changed its size by a pixel, as while a grid line is dragged: each slot
// is stretched anew from its decoded picture, which reads about 750 rows of 24 KB from each of the
// four pictures, six times the bytes of the mosaic.
void BM_ComposeMosaic2000x1500AfterTheSlotsChangedSize(benchmark::State& state)
{
    const auto combine = FourSlotsOfLargePictures();
    const Picture mosaic = combine->Compose();
    int size = 0;
    AgainstMemcpy(state, mosaic, [&] {
        size = 1 - size;
        combine->SetColumnWidth(1, 1000 - size);
        combine->SetColumnWidth(2, 1000 + size);
        combine->SetRowHeight(1, 750 - size);
        combine->SetRowHeight(2, 750 + size);
        benchmark::DoNotOptimize(combine->Compose().Pixels());
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_ComposeMosaic2000x1500AfterTheSlotsChangedSize)->Unit(benchmark::kMillisecond)->UseManualTime();

// The floor under the figure above: one load from every cache line of the source rows that four
// 1000 x 750 slots read from their 6000 x 4000 pictures, and nothing written.
void BM_ReadTheSourceRowsOfFourSlots(benchmark::State& state)
{
    std::vector<Picture> pictures;
    for (int slot = 0; slot < 4; ++slot)
        pictures.push_back(Photo());
    const Picture mosaic = Picture::Uninitialized(2000, 1500);
    AgainstMemcpy(state, mosaic, [&] {
        std::uint32_t sum = 0;
        for (const Picture& picture : pictures)
            for (int j = 0; j < 750; ++j) {
                const std::uint32_t* row = picture.Row(int(std::int64_t(j) * picture.Height() / 750));
                for (int x = 0; x < picture.Width(); x += 16)
                    sum += row[x];
            }
        benchmark::DoNotOptimize(sum);
    });
}
BENCHMARK(BM_ReadTheSourceRowsOfFourSlots)->Unit(benchmark::kMillisecond)->UseManualTime();

// The board's 10000 blocks of 60 x 40 laid on 50 rows of 200, with lines: a 12199 x 2049 picture.
void ScatterInto(Picture& target)
{
    const ScatterLayout layout = *ScatterLayoutFor(100 * 100, 50);
    ScatterBlocks({Photo(), 60, 40, 100, 100}, target, layout.rows, layout.columns, true, 0xFF808080u);
}

// Into the picture of the last layout, as the window recomputes one.
void BM_ScatterBlocks100x100On50RowsWithLines(benchmark::State& state)
{
    Picture target;
    ScatterInto(target);
    AgainstMemcpy(state, Photo(), [&] {
        ScatterInto(target);
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_ScatterBlocks100x100On50RowsWithLines)->Unit(benchmark::kMillisecond)->UseManualTime();

// Into a new picture each time: the system's first touch of fresh pages is included.
void BM_ScatterBlocks100x100On50RowsWithLinesFreshTarget(benchmark::State& state)
{
    AgainstMemcpy(state, Photo(), [&] {
        Picture target;
        ScatterInto(target);
        benchmark::DoNotOptimize(target.Pixels());
    });
}
BENCHMARK(BM_ScatterBlocks100x100On50RowsWithLinesFreshTarget)->Unit(benchmark::kMillisecond)->UseManualTime();

// A 2000 x 1500 block cut at (1000, 1000) follows the pointer: `stride` pixels a step, back and forth
// across the picture's middle. A small stride is a pointer dragged; a large one a jump.
void BlockMoverSteps(benchmark::State& state, int stride)
{
    RandomBlockMover mover;
    mover.Show(Photo());
    mover.MouseDown(MoverMode::Draw, 1000, 1000);
    mover.MouseMove(MoverMode::Draw, 3000, 2500);
    mover.MouseUp();
    int x = 2000, direction = 1;
    AgainstMemcpy(state, Photo(), [&] {
        if (x + stride > 3500 || x - stride < 500)
            direction = -direction;
        x += direction * stride;
        benchmark::DoNotOptimize(mover.MouseMove(MoverMode::Move, x, x / 2 + 500));
        benchmark::ClobberMemory();
    });
}

void BM_BlockMoverStep2000x1500By4Pixels(benchmark::State& state)
{
    BlockMoverSteps(state, 4);
}
BENCHMARK(BM_BlockMoverStep2000x1500By4Pixels)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_BlockMoverStep2000x1500Jumping(benchmark::State& state)
{
    BlockMoverSteps(state, 1400);
}
BENCHMARK(BM_BlockMoverStep2000x1500Jumping)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
