// Speed of composing the board on a 6000 x 4000 picture, and of the game's win test. Every figure is
// also given as x_memcpy: its time as a multiple of one memcpy of the same picture, measured beside it
// in the same run. Times are
// the thread's processor time (composing runs on one thread), so that other programs sharing the
// processor weigh less on the figures.
#include <benchmark/benchmark.h>


#include "../AgainstMemcpy.h"
#include "game/BoardModel.h"
#include "game/BoardRendering.h"

namespace {

constexpr std::uint32_t Grey = 0xFF808080u;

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
    Picture target = Picture::Uninitialized(Photo().Width(), Photo().Height());
    CopyPixels(Photo(), target);
    AgainstMemcpy(state, Photo(), [&] {
        CopyPixels(Photo(), target);
        benchmark::ClobberMemory();
    }, BenchClock::ThreadCpu);
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond)->UseManualTime();

// Square cells of 40 x 40 (100 rows, 150 columns) scrambled with turns: about two cells in three hold
// a turned block. The caller's target is reused, as a save or print of the same board does.
// Arg 0: without grid lines; arg 1: with them. Target: at most 3 x memcpy.
void BM_ComposeTurnedBlocks(benchmark::State& state)
{
    BoardModel board = BoardOf(100, 150);
    RandomGenerator random(1);
    board.RandomizePictureGrid(1, random);
    const bool withLines = state.range(0) == 1;
    Picture target;
    ComposeBoardImage(board, target, withLines, Grey, NoNumbers, nullptr);
    AgainstMemcpy(state, Photo(), [&] {
        ComposeBoardImage(board, target, withLines, Grey, NoNumbers, nullptr);
        benchmark::ClobberMemory();
    }, BenchClock::ThreadCpu);
}
BENCHMARK(BM_ComposeTurnedBlocks)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// The same board scrambled without turns: every block is a plain copy of rows. The turned figure is
// meant to come close to this one.
void BM_ComposeUprightBlocks(benchmark::State& state)
{
    BoardModel board = BoardOf(100, 150);
    RandomGenerator random(1);
    board.RandomizePictureGrid(0, random);
    Picture target;
    ComposeBoardImage(board, target, true, Grey, NoNumbers, nullptr);
    AgainstMemcpy(state, Photo(), [&] {
        ComposeBoardImage(board, target, true, Grey, NoNumbers, nullptr);
        benchmark::ClobberMemory();
    }, BenchClock::ThreadCpu);
}
BENCHMARK(BM_ComposeUprightBlocks)->Unit(benchmark::kMillisecond)->UseManualTime();

// Large oblong cells (2 x 2 of 3000 x 2000), every block turned half: long rows reversed.
void BM_ComposeHalfTurnedLargeBlocks(benchmark::State& state)
{
    BoardModel board = BoardOf(2, 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            board.RotateCell(c, r, 180);
    board.SwapCells(0, 0, 1, 1);
    Picture target;
    ComposeBoardImage(board, target, false, Grey, NoNumbers, nullptr);
    AgainstMemcpy(state, Photo(), [&] {
        ComposeBoardImage(board, target, false, Grey, NoNumbers, nullptr);
        benchmark::ClobberMemory();
    }, BenchClock::ThreadCpu);
}
BENCHMARK(BM_ComposeHalfTurnedLargeBlocks)->Unit(benchmark::kMillisecond)->UseManualTime();

// ---- The game's win test ----
// The blocks are hashed once per picture and division; after that a move costs the same on any board,
// which x_small_board shows: the time of a move and the win test on a board of 100 x 100 cells over
// that on a board of 10 x 10 cells.

// Arg 0: square cells of 40 (100 x 150 blocks, four turns each); arg 1: oblong cells of 3000 x 2000
// (upright and half turned).
void BM_HashBlocks(benchmark::State& state)
{
    const bool square = state.range(0) == 0;
    BlockHashes hashes;
    AgainstMemcpy(state, Photo(), [&] {
        if (square)
            hashes.Build(Photo(), 100, 150, 40, 40);
        else
            hashes.Build(Photo(), 2, 2, 3000, 2000);
        benchmark::DoNotOptimize(hashes.Of(1, 1, 180));
    }, BenchClock::ThreadCpu);
}
BENCHMARK(BM_HashBlocks)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

BoardModel SquareBoardOf(int side)
{
    BoardModel board;
    board.PuzzlePicture = PhotoLikePicture(2000, 2000);
    board.OriginalPicture = board.PuzzlePicture;
    board.SetCounts(side, side);
    board.ResetBlockMap({side, side, false});
    return board;
}

// Swaps and turns played on a scrambled board, each followed by the win test, as the game does: the
// same cells change whatever the board's size. (A shift changes a whole row or column.)
double SecondsForMoves(BoardModel& board, RandomGenerator& random, int moves)
{
    const int side = board.Columns();
    const double start = BenchSeconds(BenchClock::ThreadCpu);
    for (int i = 0; i < moves; ++i) {
        if (i % 2 == 1)
            board.PlayTurn(random.Random(side), random.Random(side), 90);
        else
            board.PlaySwap(random.Random(side), random.Random(side), random.Random(side), random.Random(side));
        benchmark::DoNotOptimize(board.GameWon());
    }
    return BenchSeconds(BenchClock::ThreadCpu) - start;
}

void BM_MoveAndWinTest(benchmark::State& state)
{
    BoardModel small = SquareBoardOf(10), large = SquareBoardOf(100);
    RandomGenerator random(7);
    small.Scramble(1, {10, 10, false}, random);
    large.Scramble(1, {100, 100, false}, random);
    constexpr int Moves = 3000;
    double smallSeconds = 0, largeSeconds = 0;
    for (auto _ : state) {
        smallSeconds += SecondsForMoves(small, random, Moves);
        const double seconds = SecondsForMoves(large, random, Moves);
        largeSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["x_small_board"] = largeSeconds / smallSeconds;
    state.counters["ns_per_move"] = largeSeconds * 1e9 / double(state.iterations() * Moves);
}
BENCHMARK(BM_MoveAndWinTest)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
