#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "Ads/Library/Infrastructure/UserIdSuppliers.h"

using namespace Korvane::Zupo::Scripts;

namespace {

class FixedUserId final : public Domain::AdUserIdSupplier {
public:
    std::string Execute() override { return "1099313834"; }
};

class FixedIdentifier final : public Domain::AdDeviceIdentifierSupplier {
public:
    std::string Execute() override { return "3f2a9c1d0b8e4f7a6c5d4e3f2a1b0c9d"; }
};

}  // namespace

// What a native thread pays to ask for the normalised user id: the cached read and the refresh it posts, while
// the main thread drains its queue as the frame loop does.
static void BM_NormalizedUserIdFromANativeThread(benchmark::State& state) {
    auto mainThread = std::make_shared<Korvane::Rx::MainThreadQueue>();
    Infrastructure::NormalizerUserIdSupplier supplier(std::make_shared<FixedUserId>(),
                                                      std::make_shared<FixedIdentifier>(), mainThread);
    std::atomic<bool> stop{false};
    std::thread frameLoop([&] {
        while (!stop.load(std::memory_order_relaxed)) {
            mainThread->Drain();
            std::this_thread::yield();
        }
    });
    std::string id;
    for (auto _ : state) {
        id = supplier.Execute();
        benchmark::DoNotOptimize(id);
    }
    stop = true;
    frameLoop.join();
    mainThread->Drain();
}
BENCHMARK(BM_NormalizedUserIdFromANativeThread);
