// The local backend making one board: drawing its cells and finding every word of the language's list that the
// path finder traces on it, as a match round or the board call does. The list is read once, before the timing.
#include <benchmark/benchmark.h>

#include <random>

#include "backend/World/Boards.h"
#include "backend/World/WordLists.h"

namespace {

void BM_BackendBoard(benchmark::State& state, const char* language) {
    Korvane::Backend::WordLists::ForLanguage(language);
    std::mt19937_64 random(20240611);
    std::size_t words = 0;
    for (auto _ : state) {
        const auto board = Korvane::Backend::Boards::Make(language, random);
        words += board.Words.size();
        benchmark::DoNotOptimize(board.Words.data());
    }
    state.counters["words"] = benchmark::Counter(static_cast<double>(words), benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(BM_BackendBoard, English, "en")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BackendBoard, German, "de")->Unit(benchmark::kMillisecond);

}  // namespace
