// Speed of one redraw of the overlay window on a 6000 x 4000 base with a 4000 x 3000 overlay: the
// copy of the base into the result and the drawing of the overlay into it. Every figure is also
// given as x_memcpy: its time as a multiple of one memcpy of the base, measured beside it in the
// same run.
#include <benchmark/benchmark.h>


#include "../AgainstMemcpy.h"
#include "tools/PictureOverlay.h"

namespace {

const Picture& Base()
{
    static const Picture base = PhotoLikePicture(6000, 4000);
    return base;
}

const Picture& Overlay()
{
    static const Picture overlay = PhotoLikePicture(4000, 3000);
    return overlay;
}

void BM_Memcpy(benchmark::State& state)
{
    Picture target = Picture::Uninitialized(Base().Width(), Base().Height());
    CopyPixels(Base(), target);
    AgainstMemcpy(state, Base(), [&] {
        CopyPixels(Base(), target);
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond)->UseManualTime();

// A redraw at the given angle into a result whose memory is reused, as the window's is. Args: angle,
// blend, keying (keyed on a colour the overlay holds).
void BM_Redraw(benchmark::State& state)
{
    OverlaySettings settings;
    settings.angle = int(state.range(0));
    settings.blend = int(state.range(1));
    settings.keyOn = state.range(2) != 0;
    settings.keyColor = Overlay().Pixel(2000, 1500);
    Picture result = Base();
    AgainstMemcpy(state, Base(), [&] {
        RedrawOverlay(Base(), Overlay(), settings, result);
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_Redraw)
    ->ArgNames({"angle", "blend", "key"})
    ->Args({37, 40, 1})
    ->Args({0, 40, 1})
    ->Args({90, 40, 1})
    ->Args({-90, 40, 1})
    ->Args({180, 40, 1})
    ->Args({1, 0, 0})
    ->Args({-150, 40, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
