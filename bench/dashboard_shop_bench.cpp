// The dashboard's frame with the shop tab shown, in the program's whole scene: the app booted in this process as
// the tallorin program boots it, against the local backend on loopback, a new player signed up and the shop opened
// with taps, its catalogue, balance and daily reward loaded. Every view of the scene is live (the dashboard's frame,
// the navigation bar, the shop's pager, resources panel and reward countdown, the hidden screens and popups); each
// iteration is one engine frame of 1/60 s.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "EndToEnd/AppHarness.h"
#include "Foundation/Logging/Console.h"
#include "Platform/Http/Facility.h"
#include "backend/Server.h"
#include "backend/World/World.h"

namespace {

using Korvane::Tallorin::EndToEnd::AppHarness;

void OpenShop(AppHarness& app) {
    const bool opened = app.SignUp("shop.bench@example.com") && app.Tap("NavigationBar/ShopButton") &&
                        app.RunUntil([&] { return !app.TextOf("Shop/Products/Content/MarkWord/Buy1/Price").empty(); });
    if (!opened) throw std::runtime_error("the shop did not open with its catalogue");
    // Whatever the opening still had under way.
    app.RunFrames(240);
}

void BM_DashboardFrameWithTheShopShown(benchmark::State& state) {
    Korvane::Generic::Logger::Console::SetSink([](bool, const std::string&) {});
    Korvane::Backend::World world;
    Korvane::Backend::Server backend;
    backend.SetFallback(world.AsHandler());
    backend.Start();
    AppHarness::WipeDevice();
    {
        AppHarness app(backend.BaseUrl());
        OpenShop(app);
        for (auto _ : state) app.Frame();
        if (!app.IsShown("Shop")) state.SkipWithError("the shop closed");
    }
    Korvane::Http::Facility::Default().CloseIdleConnections();
    backend.Stop();
    Korvane::Generic::Logger::Console::SetSink({});
}
BENCHMARK(BM_DashboardFrameWithTheShopShown)->Unit(benchmark::kMicrosecond);

}  // namespace
