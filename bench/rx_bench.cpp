/*
 * Measures the basic costs of the reactive streams: subscribing to an empty observable and
 * disposing, pushing to one or ten observers, and pushing through five chained operators. The push
 * benchmarks subscribe before their loops, so they time OnNext alone.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "Platform/Rx/Rx.h"

using namespace Korvane::Rx;

static void BM_SubscribeDisposeEmpty(benchmark::State& state) {
    Observable<int> empty = Observable<int>::Empty();
    for (auto _ : state) {
        auto subscription = empty.Subscribe([](int) {});
        subscription.Dispose();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SubscribeDisposeEmpty);

static void BM_SubjectPush(benchmark::State& state) {
    Subject<int> subject;
    std::vector<Disposable> subscriptions;
    long long sum = 0;
    for (int i = 0; i < state.range(0); ++i) {
        subscriptions.push_back(subject.Subscribe([&sum](int v) { sum += v; }));
    }
    int value = 0;
    for (auto _ : state) {
        subject.OnNext(++value);
    }
    // Marks the total as used, so the observers' additions cannot be optimised away.
    benchmark::DoNotOptimize(sum);
    for (auto& s : subscriptions) s.Dispose();
}
BENCHMARK(BM_SubjectPush)->Arg(1)->Arg(10);

static void BM_FiveOperatorChain(benchmark::State& state) {
    Subject<int> subject;
    long long sum = 0;
    // Positive values pass both filters, so a push travels the full chain: 1 becomes 2, then 4,
    // and 3 is added to the sum.
    auto subscription = subject.AsObservable()
                            .Select([](int v) { return v + 1; })
                            .Where([](int v) { return v > 0; })
                            .Select([](int v) { return v * 2; })
                            .Where([](int v) { return (v & 1) == 0; })
                            .Select([](int v) { return v - 1; })
                            .Subscribe([&sum](int v) { sum += v; });
    int value = 0;
    for (auto _ : state) {
        subject.OnNext(++value);
    }
    benchmark::DoNotOptimize(sum);
    subscription.Dispose();
}
BENCHMARK(BM_FiveOperatorChain);
