// Speed of the game's win test. The blocks of a 6000 x 4000 picture are hashed once per picture and
// division (x_memcpy: the time as a multiple of one memcpy of the picture, in the same run); after that
// a move costs the same on any board, which x_small_board shows: the time of a move and the win test on
// a board of 100 x 100 cells over that on a board of 10 x 10 cells.
#include <benchmark/benchmark.h>

#include "../AgainstMemcpy.h"
#include "app/BoardModel.h"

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
    }, BenchClock::ThreadCpu);
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond)->UseManualTime();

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

BoardModel BoardOf(int side)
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
    BoardModel small = BoardOf(10), large = BoardOf(100);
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
