#pragma once
// The baseline of most figures: the work's time as a multiple of one memcpy of a picture, both
// measured in the same run under the same conditions.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <ctime>

#include "BenchPictures.h"

// Wall-clock time for work that may use several threads; the thread's own processor time for work on
// one thread, which a busy machine disturbs less.
enum class BenchClock { Wall, ThreadCpu };

inline double BenchSeconds(BenchClock clock)
{
    if (clock == BenchClock::ThreadCpu) {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Runs `work` once per iteration, each time right after one memcpy of `baseline` into a picture of its
// size whose pages are already mapped, and reports the work's time alone (use UseManualTime);
// x_memcpy is the work's total time over the copies' total time.
template <class Work>
void AgainstMemcpy(benchmark::State& state, const Picture& baseline, Work work, BenchClock clock = BenchClock::Wall)
{
    Picture copyTarget = baseline;
    double workSeconds = 0;
    double copySeconds = 0;
    for (auto _ : state) {
        const double start = BenchSeconds(clock);
        CopyPixels(baseline, copyTarget);
        benchmark::ClobberMemory();
        const double copied = BenchSeconds(clock);
        work();
        const double done = BenchSeconds(clock);
        copySeconds += copied - start;
        workSeconds += done - copied;
        state.SetIterationTime(done - copied);
    }
    state.counters["x_memcpy"] = workSeconds / copySeconds;
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(baseline.ByteCount()));
}
