/*
 * These tests drive the ad service against a scripted provider whose spaces record their calls and
 * report events on demand. The fixture configures a banner, an interstitial and a rewarded video,
 * starts the service and keeps listening to the result of that start. Each call to the service
 * names a space; the service looks it up, asks the enabler whether its type is on, and then
 * forwards the call or gives a neutral answer. The tests check the call lists, the answers and
 * when the streams end.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Ads/Library/AdsTesting.h"
#include "Ads/Library/Domain/Toggles/ZupoToggles.h"
#include "Ads/Library/Infrastructure/Config/AdsConfig.h"
#include "Ads/Library/Infrastructure/UserIdSuppliers.h"
#include "Ads/Library/Infrastructure/ZupoService.h"
#include "Platform/Engine/Host.h"
#include "Support/Recorder.h"

namespace Korvane::Zupo::Scripts::Infrastructure {
namespace {

using Domain::AdSpaceEvent;
using Domain::AdSpaceEventType;
using Domain::AdSpaceType;
using Domain::AdTrackingPropertiesSupplier;
using Domain::Toggles::ZupoToggles;
using Korvane::Testing::Recorder;

// Banners and interstitials switched off, as for a player who bought the removal of ads.
class SwitchableEnabler final : public Domain::AdSpaceEnabler {
public:
    // The flag is read at each call, so a test can switch ads off and on again while the service
    // is running.
    bool IsEnabled(AdSpaceType type) override { return type == AdSpaceType::REWARDED_VIDEO || !adsFree; }
    bool adsFree = false;
};

using Testing::ScriptedProvider;
using Testing::ScriptedSpace;

// Members are initialised before the constructor body runs, so the provider, the config and the
// service exist by the time Initialize is called. The recorder is declared last and is therefore
// destroyed first, while the service it listens to still exists.
class ZupoServiceTest : public ::testing::Test {
protected:
    ZupoServiceTest() {
        // The toggles are shared by the whole process. They are cleared before the service starts
        // and again afterwards, so one test's toggles do not reach the next.
        ZupoToggles::Reset();
        config->SetTracker(tracker).SetAdEnabler(enabler).SetUserIdSupplier(userId).SetSpaceConfigs({
            Config::AdSpaceConfig().SetName("banner").SetType(AdSpaceType::BANNER),
            Config::AdSpaceConfig().SetName("interstitial").SetType(AdSpaceType::INTERSTITIAL),
            Config::AdSpaceConfig().SetName("video").SetType(AdSpaceType::REWARDED_VIDEO),
        });
        initialized.Attach(service.Initialize(config));
    }
    ~ZupoServiceTest() override { ZupoToggles::Reset(); }

    ScriptedSpace& Space(const std::string& name) { return *provider->spaces.at(name); }
    // Subscribes at once and expects the answer to be complete by then. That suits banners,
    // disabled spaces and unknown names; a full-screen show on an enabled space stays open until
    // an ending event is reported.
    std::vector<bool> ShowOnce(const std::string& name) {
        Recorder<bool> shown(service.Show(name, nullptr));
        EXPECT_TRUE(shown.Completed());
        return shown.Values();
    }

    Korvane::Engine::Host host;
    std::shared_ptr<ScriptedProvider> provider = std::make_shared<ScriptedProvider>();
    std::shared_ptr<Testing::RecordingTracker> tracker = std::make_shared<Testing::RecordingTracker>();
    std::shared_ptr<SwitchableEnabler> enabler = std::make_shared<SwitchableEnabler>();
    std::shared_ptr<Testing::SettableUserId> userId = std::make_shared<Testing::SettableUserId>("12");
    std::shared_ptr<Config::AdsConfig> config = std::make_shared<Config::AdsConfig>();
    ZupoService service{[this] { return provider; }};
    Recorder<Rx::Unit> initialized;
};

// Initialize changes the caller's config: it replaces the supplier with a caching wrapper, which
// still answers the original id "12". The provider receives that same config object, not a copy.
TEST_F(ZupoServiceTest, ProvidesEveryConfiguredSpaceInOrderAndWrapsTheUserIdInPlace) {
    EXPECT_EQ(provider->provided, (std::vector<std::string>{"banner", "interstitial", "video"}));
    EXPECT_EQ(provider->initializedWith, config);
    EXPECT_NE(config->GetUserIdSupplier(), userId);
    EXPECT_NE(std::dynamic_pointer_cast<SafeThreadUserIdSupplier>(config->GetUserIdSupplier()), nullptr);
    EXPECT_EQ(config->GetUserIdSupplier()->Execute(), "12");
}

// The start stays open until the provider's callback reports completion, and it then ends without
// giving a value. Calling Initialize again after that ends at once instead of waiting for another
// callback.
TEST_F(ZupoServiceTest, InitialisationCompletesWithTheVersionUserPropertyWhenTheNativeSideReportsIt) {
    EXPECT_FALSE(initialized.Ended());
    provider->callback->complete();
    EXPECT_TRUE(initialized.Completed());
    EXPECT_TRUE(initialized.Values().empty());
    EXPECT_EQ(tracker->UserProperties(), (std::vector<Domain::AdProperties>{{{"zupo_engine_version", "10.47.0"}}}));
    Recorder<Rx::Unit> late(service.Initialize(config));
    EXPECT_TRUE(late.Completed());
}

TEST_F(ZupoServiceTest, TheUserPropertyToggleSilencesTheVersionButNotTheCompletion) {
    // The toggle is set after Initialize has already run and still takes effect, so it is read
    // when the native side reports completion.
    ZupoToggles::init({"sdk_user_property_disabled"});
    provider->callback->complete();
    EXPECT_TRUE(initialized.Completed());
    EXPECT_TRUE(tracker->UserProperties().empty());
}

// An unknown name does nothing on load and hide, is not available, answers false to a show and
// gives an event stream that ends at once. Callers need not check names first.
TEST_F(ZupoServiceTest, AnUnknownSpaceNeverFails) {
    service.Load("nowhere", nullptr);
    service.Hide("nowhere");
    EXPECT_FALSE(service.IsAvailable("nowhere"));
    EXPECT_EQ(ShowOnce("nowhere"), std::vector<bool>{false});
    Recorder<AdSpaceEvent> events(service.OnEvent("nowhere"));
    EXPECT_TRUE(events.Completed());
}

TEST_F(ZupoServiceTest, ADisabledSpaceIsLeftAloneExceptThatHidingStillReachesIt) {
    // The space itself says it is available, so the false answers below can only come from the
    // enabler.
    Space("banner").available = true;
    enabler->adsFree = true;
    service.Load("banner", nullptr);
    EXPECT_FALSE(service.IsAvailable("banner"));
    EXPECT_EQ(ShowOnce("banner"), std::vector<bool>{false});
    EXPECT_EQ(ShowOnce("interstitial"), std::vector<bool>{false});
    Recorder<AdSpaceEvent> events(service.OnEvent("interstitial"));
    EXPECT_TRUE(events.Completed());
    service.Hide("banner");
    // Hide as the single entry proves that neither the load nor the show got through to the
    // banner. Hiding is let through so that a banner already on screen can be removed after ads
    // are switched off.
    EXPECT_EQ(Space("banner").calls, std::vector<std::string>{"Hide"});
    EXPECT_TRUE(Space("interstitial").calls.empty());

    // Enabling later does not revive the stream that already ended; a new one is live.
    enabler->adsFree = false;
    Space("interstitial").Report(AdSpaceEventType::Loaded);
    EXPECT_TRUE(events.Values().empty());
    Recorder<AdSpaceEvent> live(service.OnEvent("interstitial"));
    Space("interstitial").Report(AdSpaceEventType::Loaded);
    EXPECT_EQ(live.Values().size(), 1u);
}

// Availability is taken when Show is called, but the banner is shown when the result is subscribed
// to. The banner becomes available in between, so both subscribers still get false, yet each of
// them triggers a show. The later ShowOnce makes a new call and gets true.
TEST_F(ZupoServiceTest, ABannerShowAnswersTheAvailabilityAtTheCallAndShowsAtEverySubscription) {
    auto& banner = Space("banner");
    auto properties = std::make_shared<Testing::FixedProperties>(Domain::AdProperties{{"k", "v"}});
    auto show = service.Show("banner", properties);
    EXPECT_TRUE(banner.calls.empty());
    banner.available = true;
    Recorder<bool> first(show);
    Recorder<bool> second(show);
    EXPECT_EQ(first.Values(), std::vector<bool>{false});
    EXPECT_TRUE(first.Completed());
    EXPECT_EQ(second.Values(), std::vector<bool>{false});
    EXPECT_EQ(banner.calls, (std::vector<std::string>{"Show(properties)", "Show(properties)"}));
    EXPECT_EQ(ShowOnce("banner"), std::vector<bool>{true});
}

// Completed answers true; Canceled and FailedShow answer false. Show, Closed, Impression and Click
// decide nothing. In the second case Closed is passed over, Canceled gives false, and the
// Completed after it is ignored because the answer has already ended.
TEST_F(ZupoServiceTest, AFullScreenShowAnswersItsFirstEndingEvent) {
    const struct {
        const char* name;
        std::vector<AdSpaceEventType> events;
        std::vector<bool> expected;
    } cases[] = {
        {"closed then completed",
         {AdSpaceEventType::Show, AdSpaceEventType::Closed, AdSpaceEventType::Completed},
         {true}},
        {"canceled first",
         {AdSpaceEventType::Closed, AdSpaceEventType::Canceled, AdSpaceEventType::Completed},
         {false}},
        {"failed show", {AdSpaceEventType::FailedShow, AdSpaceEventType::Completed}, {false}},
        {"nothing ending yet", {AdSpaceEventType::Impression, AdSpaceEventType::Click}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case subscribes anew on the same video space. The recorder goes out of scope at the
        // end of its round, so the unanswered last case leaves no listener behind.
        Recorder<bool> shown(service.Show("video", nullptr));
        for (auto type : c.events) Space("video").Report(type);
        EXPECT_EQ(shown.Values(), c.expected);
        EXPECT_EQ(shown.Completed(), !c.expected.empty());
    }
}

// The Completed reported before the subscription would have answered true if it counted. The
// FailedShow is reported from inside the space's own show call, so the service has to be listening
// before it makes that call, or the answer would be lost.
TEST_F(ZupoServiceTest, EventsDuringTheShowCountButEventsBeforeTheSubscriptionDoNot) {
    auto& interstitial = Space("interstitial");
    auto show = service.Show("interstitial", nullptr);
    interstitial.Report(AdSpaceEventType::Completed);
    EXPECT_TRUE(interstitial.calls.empty());
    interstitial.reportOnShow = {AdSpaceEventType::FailedShow};
    Recorder<bool> shown(show);
    EXPECT_EQ(shown.Values(), std::vector<bool>{false});
    EXPECT_EQ(interstitial.calls, std::vector<std::string>{"Show()"});
}

// With properties the space gets the overload that takes them, and with null it gets the plain
// one. The null itself is not passed on.
TEST_F(ZupoServiceTest, LoadsAndAvailabilityReachAnEnabledSpace) {
    auto properties = std::make_shared<Testing::FixedProperties>(Domain::AdProperties{});
    service.Load("video", properties);
    service.Load("video", nullptr);
    EXPECT_EQ(Space("video").calls, (std::vector<std::string>{"Load(properties)", "Load()"}));
    EXPECT_FALSE(service.IsAvailable("video"));
    Space("video").available = true;
    enabler->adsFree = true;  // rewarded videos stay on for an ads-free player
    EXPECT_TRUE(service.IsAvailable("video"));
}

// The second entry has another type, so finding a BANNER under the name proves that the first
// entry was kept. The provider is asked for the space once, and the duplicate is reported on the
// console instead of failing the start.
TEST(ZupoServiceConfigurationTest, ARepeatedSpaceNameKeepsTheFirstSpaceAndSaysSo) {
    Korvane::Engine::Host host;
    Testing::ConsoleCapture console;
    auto provider = std::make_shared<ScriptedProvider>();
    ZupoService service([provider] { return provider; });
    auto config = std::make_shared<Config::AdsConfig>();
    config->SetSpaceConfigs({Config::AdSpaceConfig().SetName("twice").SetType(AdSpaceType::BANNER),
                             Config::AdSpaceConfig().SetName("twice").SetType(AdSpaceType::INTERSTITIAL)});
    service.Initialize(config);
    EXPECT_EQ(provider->provided, std::vector<std::string>{"twice"});
    EXPECT_EQ(provider->spaces.at("twice")->GetType(), AdSpaceType::BANNER);
    EXPECT_TRUE(console.Contains("Ad space twice is configured twice"));
}

}  // namespace
}  // namespace Korvane::Zupo::Scripts::Infrastructure
