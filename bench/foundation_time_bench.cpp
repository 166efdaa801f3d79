#include <benchmark/benchmark.h>

#include <cstdint>

#include "Foundation/Reactive/PlindraxLanguage/ObservableExtensions.h"
#include "Platform/Rx/Rx.h"

using namespace Korvane;
using namespace Korvane::Generic::PlindraxLanguage::ObservableExtensions;

// A round clock (Sum) and a power-up countdown (Timer) over one frame timeline of N deltas at 60 frames a
// second. The limit is never reached, so every delta runs through both chains.
static void BM_SumAndTimerOverTimeline(benchmark::State& state) {
    const std::int64_t deltas = state.range(0);
    for (auto _ : state) {
        Rx::Subject<float> timeline;
        float elapsed = 0;
        float clock = 0;
        auto timer = Timer(timeline.AsObservable(), 1e9f).Subscribe([&elapsed](float t) { elapsed = t; });
        auto sum = Sum(timeline.AsObservable()).Subscribe([&clock](float t) { clock = t; });
        for (std::int64_t i = 0; i < deltas; ++i) timeline.OnNext(1.0f / 60.0f);
        benchmark::DoNotOptimize(elapsed);
        benchmark::DoNotOptimize(clock);
        timer.Dispose();
        sum.Dispose();
    }
    state.SetComplexityN(deltas);
    state.SetItemsProcessed(state.iterations() * deltas);
}
BENCHMARK(BM_SumAndTimerOverTimeline)->RangeMultiplier(10)->Range(10'000, 1'000'000)->Complexity(benchmark::oN);
