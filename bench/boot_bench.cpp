// The app booted headless in this process, as the tallorin program boots it, against the local backend on
// loopback: from the start-up component to the dashboard's home, on a device that has stored credentials (the
// start of every day after the first). Each boot runs frames of 1/60 s until home opens; the frames it took and
// the milliseconds of wall time are reported.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>

#include "EndToEnd/AppHarness.h"
#include "Foundation/Logging/Console.h"
#include "Platform/Http/Facility.h"
#include "backend/Server.h"
#include "backend/World/World.h"

namespace {

using Korvane::Tallorin::EndToEnd::AppHarness;

bool HomeOpened(const AppHarness& app) {
    return app.HomeShown();
}

// A first start that creates an e-mail account, so that the boots measured find its credentials.
void SignUp(const std::string& backendUrl) {
    AppHarness::WipeDevice();
    AppHarness app(backendUrl);
    if (!app.SignUp("bench@example.com")) throw std::runtime_error("the first start did not reach home");
}

void BM_BootToHome(benchmark::State& state) {
    Korvane::Generic::Logger::Console::SetSink([](bool, const std::string&) {});
    Korvane::Backend::World world;
    Korvane::Backend::Server backend;
    backend.SetFallback(world.AsHandler());
    backend.Start();
    SignUp(backend.BaseUrl());
    double frames = 0;
    for (auto _ : state) {
        AppHarness app(backend.BaseUrl());
        if (!app.RunUntil([&] { return HomeOpened(app); })) {
            state.SkipWithError("home did not open");
            break;
        }
        frames += static_cast<double>(app.Frames());
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    Korvane::Http::Facility::Default().CloseIdleConnections();
    backend.Stop();
    Korvane::Generic::Logger::Console::SetSink({});
}
BENCHMARK(BM_BootToHome)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
