// Building the service registry as the start-up does: every endpoint builder, both web clients, both buses and
// every service. Nothing is sent: the endpoints name a closed port on loopback, and no frame runs.
#include <benchmark/benchmark.h>

#include <memory>

#include "Foundation/Logging/Console.h"
#include "Platform/Engine/Host.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Shell/Composition/EngineInfrastructure.h"
#include "Support/InMemorySecureStorage.h"

namespace {

using Korvane::Tallorin::Shell::Composition::EngineInfrastructure;

void BM_BuildRegistry(benchmark::State& state) {
    Korvane::Generic::Logger::Console::SetSink([](bool, const std::string&) {});
    EngineInfrastructure::UseDeviceStores({std::make_shared<Korvane::Storage::InMemoryPreferences>(),
                                           std::make_shared<Korvane::Testing::InMemorySecureStorage>()});
    Korvane::Engine::Host host;
    const auto endpoints =
        Korvane::Tallorin::Shell::Coordination::ServiceEndpoints::ForLocalBackend("http://127.0.0.1:9");
    // The class-wide part is built once per process, before the first registry.
    EngineInfrastructure::MetricsService();
    for (auto _ : state) {
        auto registry = std::make_unique<EngineInfrastructure>(endpoints, host);
        benchmark::DoNotOptimize(registry.get());
    }
    Korvane::Generic::Logger::Console::SetSink({});
}
BENCHMARK(BM_BuildRegistry)->Unit(benchmark::kMillisecond);

}  // namespace
