#include "Dashboard/Context/Context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Dashboard/Context/DashboardHarness.h"
#include "Platform/Ui/EventSystem.h"
#include "Support/Recorder.h"
#include "Support/TestBackendFixture.h"
#include "backend/World/Missions.h"

namespace Korvane::Tallorin::Dashboard::Testing {
namespace {

using Korvane::Testing::Recorder;

// The dashboard composed by the program's registry over the local backend, for one signed-in player.
class DashboardContextTest : public Korvane::Testing::LocalBackendFixture {
protected:
    static void SetUpTestSuite() { DashboardHarness::UseStoresInMemory(); }

    void SetUp() override {
        LocalBackendFixture::SetUp();
        harness = std::make_unique<DashboardHarness>(host, backend.BaseUrl());
        player = harness->SignIn(world, "ana@example.com");
    }
    void TearDown() override {
        harness->registry->CredentialsService()->Clear();
        harness.reset();
        LocalBackendFixture::TearDown();
    }

    Context& Dashboard() { return *harness->context; }

    // Runs frames and the transfers until the condition holds.
    void Settle(const std::function<bool()>& done = [] { return true; }) {
        PumpUntil([&] {
            host.RunFrame(0.0f);
            return done();
        });
    }
    // Frames until the backend has been quiet for a few of them.
    void SettleAll() {
        std::size_t seen = 0;
        int quiet = 0;
        Settle([&] {
            const auto now = backend.Requests().size();
            quiet = now == seen && facility.ActiveTransfers() == 0 ? quiet + 1 : 0;
            seen = now;
            return quiet >= 5;
        });
    }
    std::vector<Backend::RecordedRequest> Sent(const std::string& method, const std::string& pathEnd) const {
        std::vector<Backend::RecordedRequest> found;
        for (const auto& request : backend.Requests()) {
            if (request.Method == method && request.Path.size() >= pathEnd.size() &&
                request.Path.compare(request.Path.size() - pathEnd.size(), pathEnd.size(), pathEnd) == 0) {
                found.push_back(request);
            }
        }
        return found;
    }
    std::string MissionsPath() const { return "/users/" + std::to_string(player.Id) + "/missions"; }
    void Tap(const std::shared_ptr<Ui::Button>& button) {
        events.Tap(Ui::EventSystem::ScreenCenter(button->Object()));
        host.RunFrame(0.0f);
    }
    // Reports a mission event as a round would, through the registry's mission service.
    void Report(MissionEvents event) {
        Recorder<Rx::Unit> sent(harness->registry->MissionService()->UpdateMission({.EventId = event}));
        Settle([&] { return sent.Ended(); });
    }

    Engine::Host host;
    Ui::EventSystem events{host};
    std::unique_ptr<DashboardHarness> harness;
    User player;
};

TEST_F(DashboardContextTest, TheFirstRequestsGoOutInOrder) {
    Dashboard().Setup(player);
    SettleAll();
    std::vector<std::string> firsts;
    for (const auto& request : backend.Requests()) firsts.push_back(request.Method + " " + request.Target);
    const auto at = [&](const std::string& part) {
        const auto found = std::find_if(firsts.begin(), firsts.end(),
                                        [&](const std::string& line) { return line.find(part) != std::string::npos; });
        EXPECT_NE(found, firsts.end()) << part;
        return found - firsts.begin();
    };
    const auto missions = at("GET /platform/games/KTQ" + MissionsPath() + "?status=ACTIVE%2CCOMPLETED");
    const auto continues = at("GET /ixtal/rewards/free-continue");
    const auto matches = at("GET /monolith/api/users/" + std::to_string(player.Id) + "/games");
    EXPECT_LT(missions, continues);
    EXPECT_LT(continues, matches);
}

TEST_F(DashboardContextTest, ASecondSetUpWithTheSameUserLeavesOneWiring) {
    Dashboard().Setup(player);
    const auto subscriptions = Dashboard().Subscriptions();
    Dashboard().Setup(player);
    EXPECT_EQ(Dashboard().Subscriptions(), subscriptions);
    SettleAll();
    const auto before = Sent("GET", MissionsPath()).size();
    SCOPED_TRACE("one claim is one claim request and one list request");
    Report(MissionEvents::FriendlyGameCreated);
    Dashboard().Setup(player);
    SettleAll();
    const auto& cards = harness->scene.MissionsView->MissionCards;
    const auto completed = std::find_if(cards.begin(), cards.end(),
                                        [](const auto& card) { return card->Claim->Object().ActiveInHierarchy(); });
    ASSERT_NE(completed, cards.end());
    Dashboard().MissionsPresenter().Present();
    host.RunFrame(0.0f);
    const auto listsBefore = Sent("GET", MissionsPath()).size();
    Tap((*completed)->Claim);
    SettleAll();
    EXPECT_EQ(Sent("POST", "/claim").size(), 1u);
    const auto lists = Sent("GET", MissionsPath());
    ASSERT_EQ(lists.size(), listsBefore + 1);
    EXPECT_EQ(lists.back().Param("status"), Maybe<std::string>("ACTIVE,COMPLETED"));
    EXPECT_GT(lists.size(), before);
}

TEST_F(DashboardContextTest, TheInAppMessagePurchaseStreamNeverEmits) {
    Recorder<std::string> early(Dashboard().OnInAppMessagePurchase());
    Dashboard().Setup(player);
    Recorder<std::string> late(Dashboard().OnInAppMessagePurchase());
    SettleAll();
    EXPECT_TRUE(early.Values().empty());
    EXPECT_TRUE(late.Values().empty());
    EXPECT_FALSE(early.Ended());
    EXPECT_FALSE(late.Ended());
}

TEST_F(DashboardContextTest, AnErrorOnTheBusTakesTheOfferBundleOverlayDown) {
    Dashboard().Setup(player);
    harness->scene.OfferBundleBusyScreen->Show();
    harness->registry->ErrorBus().OnNext(std::make_exception_ptr(std::runtime_error("purchase failed")));
    EXPECT_FALSE(harness->scene.OfferBundleBusyScreen->IsShown());
}

TEST_F(DashboardContextTest, ResettingTheAnimatorsResetsEachOfTheSix) {
    Dashboard().ResetAnimators();
    for (const auto* animator : {&harness->scene.TopBar, &harness->scene.Matches, &harness->scene.Shop,
                                 &harness->scene.Home, &harness->scene.BundleIAP, &harness->scene.Missions}) {
        EXPECT_EQ((*animator)->TriggerHistory(), std::vector<std::string>{"Reset"});
    }
}

}  // namespace
}  // namespace Korvane::Tallorin::Dashboard::Testing
