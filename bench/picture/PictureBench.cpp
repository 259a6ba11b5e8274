// Speed of the board's hot paths on a 6000 x 4000 picture, each beside one memcpy of the same bytes.
// Compare each figure with BM_Memcpy of the same run.
#include <benchmark/benchmark.h>

#include <fstream>
#include <unistd.h>

#include "../BenchPictures.h"
#include "game/BoardModel.h"
#include "game/BoardRendering.h"
#include "picture/Primitives.h"

namespace {

const Picture& Photo()
{
    static const Picture photo = PhotoLikePicture(6000, 4000);
    return photo;
}

BoardModel BoardOf(int rows, int columns)
{
    BoardModel board;
    board.PuzzlePicture = Photo();
    board.OriginalPicture = Photo();
    board.SetCounts(rows, columns);
    board.ResetBlockMap({rows, columns, false});
    return board;
}

void BM_Memcpy(benchmark::State& state)
{
    Picture target = Picture::Uninitialized(6000, 4000);
    CopyPixels(Photo(), target);
    for (auto _ : state) {
        CopyPixels(Photo(), target);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Photo().ByteCount()));
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);

// The caller's target is reused, as a save or print of the same board does.
void BM_ComposeWithLines100x100(benchmark::State& state)
{
    BoardModel board = BoardOf(100, 100);
    RandomGenerator random(1);
    board.RandomizePictureGrid(0, random);
    Picture target;
    ComposeBoardImage(board, target, true, 0xFF808080u, NoNumbers, nullptr);
    for (auto _ : state) {
        ComposeBoardImage(board, target, true, 0xFF808080u, NoNumbers, nullptr);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComposeWithLines100x100)->Unit(benchmark::kMillisecond);

// A new, empty target every time: the system's first touch of fresh pages is included.
void BM_ComposeWithLines100x100FreshTarget(benchmark::State& state)
{
    BoardModel board = BoardOf(100, 100);
    RandomGenerator random(1);
    board.RandomizePictureGrid(0, random);
    for (auto _ : state) {
        Picture target;
        ComposeBoardImage(board, target, true, 0xFF808080u, NoNumbers, nullptr);
        benchmark::DoNotOptimize(target.Pixels());
    }
}
BENCHMARK(BM_ComposeWithLines100x100FreshTarget)->Unit(benchmark::kMillisecond);

// Square cells scrambled with turns: most cells go through the cell scratch and a quarter turn.
void BM_ComposeTurnedBlocks(benchmark::State& state)
{
    BoardModel board = BoardOf(100, 150);  // 40 x 40 cells
    RandomGenerator random(1);
    board.RandomizePictureGrid(1, random);
    Picture target;
    for (auto _ : state) {
        ComposeBoardImage(board, target, true, 0xFF808080u, NoNumbers, nullptr);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComposeTurnedBlocks)->Unit(benchmark::kMillisecond);

void BM_RotateQuarter(benchmark::State& state)
{
    Picture picture = Photo();
    for (auto _ : state) {
        RotateBitmapByQuarters(90, picture);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RotateQuarter)->Unit(benchmark::kMillisecond);

void BM_RotateHalf(benchmark::State& state)
{
    Picture picture = Photo();
    for (auto _ : state) {
        RotateBitmapByQuarters(180, picture);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RotateHalf)->Unit(benchmark::kMillisecond);

void BM_Scramble225x150(benchmark::State& state)
{
    BoardModel board;
    board.PuzzlePicture = Picture(450, 300);
    board.SetCounts(150, 225);
    board.ResetBlockMap({150, 225, false});
    RandomGenerator random(1);
    for (auto _ : state) {
        board.RandomizePictureGrid(1, random);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Scramble225x150)->Unit(benchmark::kMicrosecond);

// Resident memory of this process in bytes.
double ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    double size = 0, resident = 0;
    statm >> size >> resident;
    return resident * double(sysconf(_SC_PAGESIZE));
}

// Memory that a board on a 24-megapixel picture holds after every cell was drawn once, against two
// pictures and one cell.
void BM_BoardMemory(benchmark::State& state)
{
    Photo();
    for (auto _ : state) {
        const double before = ResidentBytes();
        {
            BoardModel board = BoardOf(100, 100);
            RandomGenerator random(1);
            board.RandomizePictureGrid(1, random);
            for (int r = 0; r < board.Rows(); ++r)
                for (int c = 0; c < board.Columns(); ++c)
                    board.PrepareCell(c, r);
            const double held = ResidentBytes() - before;
            const double allowed = 2.0 * double(Photo().ByteCount()) + double(board.CellScratch.ByteCount());
            state.counters["held_MB"] = held / 1e6;
            state.counters["ratio_to_two_pictures_and_a_cell"] = held / allowed;
        }
    }
}
BENCHMARK(BM_BoardMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
