// The matches tab showing a fetched list of 40 matches: the expiry filter, the sort by last move, and the four
// lists rebuilt with their items, as each match-list answer does.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Authentication/Delivery/Engine/AuthenticationScene.h"
#include "Dashboard/Delivery/Engine/MatchesScene.h"
#include "Dashboard/Delivery/Engine/NavigationBarView.h"
#include "Dashboard/Delivery/Presentation/MatchesPresenter.h"
#include "Platform/Clock/LocalClock.h"
#include "Platform/Engine/Host.h"
#include "Platform/Storage/Resources.h"

namespace {

using namespace Korvane;
using namespace std::chrono_literals;
namespace Views = Korvane::Tallorin::Dashboard::Delivery::Engine;
using Korvane::Tallorin::Dashboard::Delivery::Presentation::MatchesPresenter;
using Korvane::Tallorin::Services::Dtos::MatchFetched;
using Korvane::Tallorin::Services::Dtos::User;

// Ten of each kind: playable, their turn, pending approval, ended (one in five of the ended ones expired).
std::vector<MatchFetched> FortyMatches() {
    // One clock reading serves all 40 matches, so their dates keep exact distances from one
    // another. The earliest expiry lies two hours after it.
    const auto now = LocalClock::Now();
    std::vector<MatchFetched> matches;
    // Indexed by i % 4. The first two kinds share ACTIVE and differ only in PlayersTurn, which is
    // true for kind 0 alone.
    const char* statuses[] = {"ACTIVE", "ACTIVE", "PENDING_FRIENDS_APPROVAL", "ENDED"};
    for (int i = 0; i < 40; ++i) {
        const int kind = i % 4;
        // The moduli mix the cases within each kind. For i = 15 the kind is 3 and i % 5 is 0, so
        // the match is ENDED and EXPIRED; i = 35 is the other such one. The last move is (7 * i) %
        // 90 minutes back: 84 for i = 12 but 1 for i = 13, so the list does not arrive sorted by
        // it.
        matches.emplace_back(MatchFetched::Fields{
            .Id = 1000 + i,
            .GameStatus = statuses[kind],
            .PlayersTurn = kind == 0,
            .Turn = 1 + i % 3,
            .IsPlayerWinner = i % 8 == 3,
            .Language = i % 5 == 0 ? "en" : "es",
            .ExpirationDate = now + std::chrono::hours(2 + i),
            .LastPlayedDate = now - std::chrono::minutes(7 * i % 90),
            .HasOpponentAssigned = i % 6 != 0,
            .EndedReason = kind == 3 ? (i % 5 == 0 ? "EXPIRED" : "REJECTED") : "",
            .Opponent = User{.Id = 5000 + i,
                             .Username = "opponent" + std::to_string(i),
                             .FacebookName = i % 2 ? "Ana María López" : "",
                             .IsShowingFacebookName = i % 2 == 1,
                             .JoinDate = {},
                             .ExpirationTime = {}}});
    }
    return matches;
}

void MatchesTabRefresh(benchmark::State& state) {
    Korvane::Engine::Host host;
    Storage::FileResources shipped{Storage::FileResources::DefaultRoot()};
    auto root = host.CreateObject("Canvas");
    auto busy = Tallorin::Authentication::Delivery::Engine::BuildBusyScreen(
        *root, Tallorin::Authentication::Delivery::Engine::AuthenticationSettings::Load(shipped));
    auto screens = Views::BuildMatchesTab(*root, Views::MatchesSettings::Load(shipped), busy);
    auto bar = root->CreateChild("NavigationBar")->AddComponent<Views::NavigationBarView>();
    // The presenter gets the real matches view and bar; its last six arguments stay null, as the
    // loop drives nothing but Refresh.
    MatchesPresenter presenter(screens.Matches, bar, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    screens.Matches->Show();
    // Showing the tab and running a zero-length frame here keeps that first work out of the
    // timing.
    host.RunFrame(0.0f);
    const auto matches = FortyMatches();
    for (auto _ : state) {
        // The same list goes in on each pass and no frame runs in the loop, so the time is that of
        // Refresh without any engine frame.
        presenter.Refresh(matches);
        benchmark::DoNotOptimize(screens.Matches->PlayableMatches->Items().size());
    }
}
BENCHMARK(MatchesTabRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
