// The dashboard's set-up for a signed-in player, as the coordinator runs it after every log-in and every resign:
// the previous set-up disposed, the facades built, every subscription made and the first requests queued. The
// backend's replies are not part of it: the HTTP facility is pumped only between runs.
#include <benchmark/benchmark.h>

#include <memory>

#include "Dashboard/Context/DashboardHarness.h"
#include "Platform/Http/Facility.h"
#include "backend/Server.h"
#include "backend/World/World.h"

namespace {

using Korvane::Tallorin::Dashboard::Testing::DashboardHarness;

void SetupForAPlayer(benchmark::State& state) {
    DashboardHarness::UseStoresInMemory();
    Korvane::Backend::World world;
    Korvane::Backend::Server backend;
    backend.SetFallback(world.AsHandler());
    backend.Start();
    auto& facility = Korvane::Http::Facility::Default();
    facility.SetReachability([] { return true; });
    {
        Korvane::Engine::Host host;
        DashboardHarness dashboard(host, backend.BaseUrl());
        const auto player = dashboard.SignIn(world, "bench@example.com");
        dashboard.context->Setup(player);
        for (auto _ : state) {
            dashboard.context->Setup(player);
            benchmark::DoNotOptimize(dashboard.context->Subscriptions());
        }
        state.counters["subscriptions"] = static_cast<double>(dashboard.context->Subscriptions());
        dashboard.registry->CredentialsService()->Clear();
    }
    facility.SetReachability({});
    facility.CloseIdleConnections();
    backend.Stop();
}
BENCHMARK(SetupForAPlayer)->Unit(benchmark::kMicrosecond);

}  // namespace
