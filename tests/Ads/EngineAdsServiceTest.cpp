/*
 * Exercises the game's ad service at two depths. The first fixture puts scripted spaces under the
 * real library, so a test decides what a space reports and reads back the calls that reached it.
 * The second runs the library's editor simulation with frames and taps, up to the events that the
 * analytics SDK receives. In both, events travel from a space through the library to the service,
 * which turns them into answers for its callers and into published metrics. When the service is
 * built matters, because its metric subscriptions are made then.
 */
#include "Ads/EngineAdsService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Ads/Configuration/AdSpaceConfigFactory.h"
#include "Ads/Configuration/AdsConfiguration.h"
#include "Ads/EngineAdsMetrics.h"
#include "Ads/Library/AdsTesting.h"
#include "Ads/Library/Infrastructure/AdSpaceProviderFactory.h"
#include "Ads/Library/View/EngineEmbeddedScreenView.h"
#include "Ads/Library/View/EngineFullScreenView.h"
#include "Foundation/Utilities/FeatureToggles.h"
#include "Platform/Engine/Host.h"
#include "Platform/Native/ProductAnalyticsSdk.h"
#include "Platform/Ui/EventSystem.h"
#include "Support/Recorder.h"
#include "Support/RegistryFakes.h"

namespace Korvane::Tallorin::Services::Infrastructure {
namespace {

using Analytics::Data::Properties;
using Korvane::Testing::Recorder;
using Zupo::Scripts::Domain::AdSpaceEventType;
using Zupo::Scripts::Infrastructure::ZupoService;
using Zupo::Testing::ScriptedProvider;
using Zupo::Testing::ScriptedSpace;
namespace Names = Ads::AdSpaceNames;

using AdsConfigPtr = std::shared_ptr<Zupo::Scripts::Infrastructure::Config::AdsConfig>;

// The game's configuration with its seven spaces under a test key (the test program has no start-up secrets).
AdsConfigPtr WithTheSevenSpaces(AdsConfigPtr config) {
    // Replaces the list inside the given configuration and returns the same pointer. The ids are
    // made for the editor whatever the build, so the seven spaces exist on all platforms.
    config->SetSpaceConfigs(Ads::AdSpaceConfigFactory::GetSpaceConfigs(
        Ads::AdSpaceConfigFactory::MakeIds("1234", Generic::BuildPlatform::Editor)));
    return config;
}

// In the order in which the service is expected to ask for them; the order also arranges the
// result of SpaceCalls().
const std::vector<std::string> SevenSpaces{"banner_classic",       "banner_dashboard",   "banner_matches",
                                           "interstitial_classic", "interstitial_story", "rewarded_story",
                                           "rewarded_classic"};

// The game's ads over the library with scripted spaces: the test says what each space reports.
struct ScriptedAds {
    // The service is built at the first call, not with the fixture, so a test can still change the
    // configuration or the ads-free flag beforehand. Later calls return the same service.
    EngineAdsService& Service() {
        if (!service) service = std::make_unique<EngineAdsService>(config, metrics, library);
        return *service;
    }
    // The provider knows a space once the library has asked for it, so Service() has to run first;
    // before that, at() throws std::out_of_range.
    ScriptedSpace& Space(const std::string& name) { return *provider->spaces.at(name); }
    // Every call made on any space, as "space: call".
    std::vector<std::string> SpaceCalls() const {
        // Calls are grouped by space in the order of SevenSpaces, and are in time order just
        // within one space. A comparison therefore says nothing about which of two spaces was
        // called first.
        std::vector<std::string> all;
        for (const auto& name : SevenSpaces) {
            // A space that the library never asked for has no entry, as when the configuration
            // holds no spaces.
            if (!provider->spaces.count(name)) continue;
            for (const auto& call : provider->spaces.at(name)->calls) all.push_back(name + ": " + call);
        }
        return all;
    }
    // Events reduced to pairs of name and properties, which can be compared with a literal list.
    std::vector<std::pair<std::string, Properties::Map>> Published() const {
        std::vector<std::pair<std::string, Properties::Map>> all;
        for (const auto& event : published->events) all.emplace_back(event.name, event.properties.Data());
        return all;
    }

    // Members are built from top to bottom and several take an earlier one, so the order of
    // declaration counts. The service comes last and is destroyed first, while all it uses still
    // exists.
    Engine::Host host;
    std::shared_ptr<Tallorin::Testing::FakeAdsDisabler> adsDisabler =
        std::make_shared<Tallorin::Testing::FakeAdsDisabler>();
    AdsConfigPtr config = WithTheSevenSpaces(Ads::AdsConfiguration::Development(adsDisabler));
    std::shared_ptr<Tallorin::Testing::RecordingMetricsService> published =
        std::make_shared<Tallorin::Testing::RecordingMetricsService>();
    std::shared_ptr<EngineAdsMetrics> metrics = std::make_shared<EngineAdsMetrics>(published);
    std::shared_ptr<ScriptedProvider> provider = std::make_shared<ScriptedProvider>();
    // The library receives a function that returns the test's own provider, so the spaces a test
    // scripts are the ones the library plays.
    std::shared_ptr<ZupoService> library = std::make_shared<ZupoService>([p = provider] { return p; });
    std::unique_ptr<EngineAdsService> service;
};

class EngineAdsServiceTest : public ::testing::Test, protected ScriptedAds {};

TEST_F(EngineAdsServiceTest, BuildingItInitialisesTheLibraryWithTheSevenSpaces) {
    Service();
    // Compares pointers: the library gets this very configuration, so later changes to it are
    // visible there.
    EXPECT_EQ(provider->initializedWith, config);
    EXPECT_EQ(provider->provided, SevenSpaces);
    // Building asks for the spaces but neither loads nor shows one.
    EXPECT_TRUE(SpaceCalls().empty());
}

TEST_F(EngineAdsServiceTest, LoadsAndShowsReachTheNamedSpaceWithoutTrackingProperties) {
    Service().LoadInterstitial(Names::InterstitialClassic);
    Service().LoadVideoReward(Names::RewardedStory);
    // Closed comes first here, yet the answer below is true, so closing does not settle a show;
    // the result waits for the event after it.
    Space(Names::InterstitialClassic).reportOnShow = {AdSpaceEventType::Closed, AdSpaceEventType::Completed};
    Recorder<bool> interstitial(Service().ShowInterstitial(Names::InterstitialClassic));
    Recorder<bool> video(Service().ShowVideoReward(Names::RewardedStory));
    EXPECT_EQ(interstitial.Values(), std::vector<bool>{true});
    // Nothing was scripted for this space, so its show is still undecided.
    EXPECT_TRUE(video.Values().empty());
    // The first deciding event wins: Canceled answers false and ends the stream, and the Completed
    // after it changes nothing.
    Space(Names::RewardedStory).Report(AdSpaceEventType::Canceled);
    Space(Names::RewardedStory).Report(AdSpaceEventType::Completed);
    EXPECT_EQ(video.Values(), std::vector<bool>{false});
    EXPECT_TRUE(video.Completed());
    // The empty parentheses show that no tracking properties were passed along.
    EXPECT_EQ(SpaceCalls(), (std::vector<std::string>{"interstitial_classic: Load()", "interstitial_classic: Show()",
                                                      "rewarded_story: Load()", "rewarded_story: Show()"}));
}

TEST_F(EngineAdsServiceTest, ShowBannerAnswersTheAvailabilityAtTheCallAndShowsAtEverySubscription) {
    // The space is unavailable at this moment, and that answer is kept in the returned stream.
    auto shown = Service().ShowBanner(Names::BannerDashboard);
    // Turned on before either subscription, which still yield false: the availability is not read
    // again when subscribing.
    Space(Names::BannerDashboard).available = true;
    Recorder<bool> first(shown);
    Recorder<bool> second(shown);
    EXPECT_EQ(first.Values(), std::vector<bool>{false});
    EXPECT_EQ(second.Values(), std::vector<bool>{false});
    // Each subscription shows the banner once more, so a caller who subscribes twice causes two
    // shows.
    EXPECT_EQ(Space(Names::BannerDashboard).calls, (std::vector<std::string>{"Show()", "Show()"}));
    // A new call reads the availability afresh and answers true.
    Recorder<bool> ready(Service().ShowBanner(Names::BannerDashboard));
    EXPECT_EQ(ready.Values(), std::vector<bool>{true});
}

TEST_F(EngineAdsServiceTest, AnEventBeforeTheShowIsSubscribedDoesNotCount) {
    // Creating the stream does not yet listen to the space; listening starts with the subscription
    // below, so the Completed in between is lost.
    auto show = Service().ShowVideoReward(Names::RewardedClassic);
    Space(Names::RewardedClassic).Report(AdSpaceEventType::Completed);
    Recorder<bool> shown(show);
    EXPECT_TRUE(shown.Values().empty());
    // A failed show is a deciding event as well, and answers false.
    Space(Names::RewardedClassic).Report(AdSpaceEventType::FailedShow);
    EXPECT_EQ(shown.Values(), std::vector<bool>{false});
}

TEST_F(EngineAdsServiceTest, TheEventStreamsKeepTheirSpacesEventsOfTheirTypes) {
    Recorder<Rx::Unit> granted(Service().OnVideoRewardGranted(Names::RewardedClassic));
    Recorder<Rx::Unit> canceled(Service().OnVideoRewardCanceled(Names::RewardedClassic));
    Recorder<Rx::Unit> closed(Service().OnStoryInterstitialClosed());
    Recorder<Rx::Unit> failed(Service().OnStoryInterstitialFailed());
    // Completed occurs twice and Canceled once, which gives the counts 2 and 1 below; Closed
    // counts for neither stream.
    for (auto type : {AdSpaceEventType::Completed, AdSpaceEventType::Canceled, AdSpaceEventType::Closed,
                      AdSpaceEventType::Completed}) {
        Space(Names::RewardedClassic).Report(type);
        Space(Names::RewardedStory).Report(type);  // another space's events never count
    }
    // A failure to load and a failure to show both reach the failed stream, making 2. Closed makes
    // 1, and the other two types are ignored.
    for (auto type : {AdSpaceEventType::FailedLoad, AdSpaceEventType::Closed, AdSpaceEventType::FailedShow,
                      AdSpaceEventType::Completed, AdSpaceEventType::Impression}) {
        Space(Names::InterstitialStory).Report(type);
        Space(Names::InterstitialClassic).Report(type);
    }
    EXPECT_EQ(granted.Values().size(), 2u);
    EXPECT_EQ(canceled.Values().size(), 1u);
    EXPECT_EQ(closed.Values().size(), 1u);
    EXPECT_EQ(failed.Values().size(), 2u);
    // Unlike the answer to a show, these streams stay open after a value, so one subscription
    // serves many ads.
    EXPECT_FALSE(granted.Ended() || canceled.Ended() || closed.Ended() || failed.Ended());
}

TEST_F(EngineAdsServiceTest, HideBannerHidesTheThreeBannersOnly) {
    Service().HideBanner();
    // SpaceCalls() looks at all seven spaces, so a Hide on an interstitial or a rewarded video
    // would appear in this list.
    EXPECT_EQ(SpaceCalls(),
              (std::vector<std::string>{"banner_classic: Hide", "banner_dashboard: Hide", "banner_matches: Hide"}));
}

TEST_F(EngineAdsServiceTest, TheEightSubscriptionsPublishTheirMetricsAndNoOtherEventDoes) {
    using Map = Properties::Map;
    struct Case {
        const char* space;
        AdSpaceEventType type;
        std::vector<std::pair<std::string, Map>> expected;
    };
    auto placement = [](const char* name) { return Map{{"placement", std::string(name)}}; };
    // The first eight rows each publish one metric; the last six publish nothing, either because
    // the space is not counted or because the type of event is not.
    const Case cases[] = {
        {Names::BannerClassic, AdSpaceEventType::Impression, {{"mon_banner", placement("classic")}}},
        {Names::BannerDashboard, AdSpaceEventType::Impression, {{"mon_banner", placement("dashboard")}}},
        {Names::InterstitialClassic, AdSpaceEventType::Impression, {{"mon_interstitial", placement("classic")}}},
        {Names::InterstitialClassic,
         AdSpaceEventType::Loaded,
         {{"mon_interstitial_request_success", placement("classic")}}},
        {Names::InterstitialClassic,
         AdSpaceEventType::FailedLoad,
         {{"mon_interstitial_request_error", placement("classic")}}},
        {Names::InterstitialStory, AdSpaceEventType::Impression, {{"mon_interstitial", placement("story")}}},
        {Names::InterstitialStory,
         AdSpaceEventType::Loaded,
         {{"mon_interstitial_request_success", placement("story")}}},
        {Names::InterstitialStory,
         AdSpaceEventType::FailedLoad,
         {{"mon_interstitial_request_error", placement("story")}}},
        {Names::BannerMatches, AdSpaceEventType::Impression, {}},
        {Names::RewardedClassic, AdSpaceEventType::Impression, {}},
        {Names::RewardedStory, AdSpaceEventType::Completed, {}},
        {Names::BannerClassic, AdSpaceEventType::Loaded, {}},
        {Names::InterstitialStory, AdSpaceEventType::Show, {}},
        {Names::InterstitialClassic, AdSpaceEventType::FailedShow, {}},
    };
    // The subscriptions are made while the service is built, so a report before this line would
    // reach nobody.
    Service();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.space) + " " + std::string(Zupo::Scripts::Domain::Name(c.type)));
        // One service serves all rows, so the events of the row before are dropped first.
        published->events.clear();
        Space(c.space).Report(c.type);
        EXPECT_EQ(Published(), c.expected);
    }
}

TEST_F(EngineAdsServiceTest, AnAdsFreePlayerSeesNoBannerOrInterstitialButKeepsTheRewardedVideos) {
    Service();
    // Set after the service was built, so the results below show that loads, shows and event
    // streams ask for the flag when they are called.
    adsDisabler->adsFree = true;
    Service().LoadInterstitial(Names::InterstitialStory);
    Recorder<bool> banner(Service().ShowBanner(Names::BannerClassic));
    Recorder<bool> interstitial(Service().ShowInterstitial(Names::InterstitialClassic));
    // For a disabled space the stream completes at once without a value, so a caller waiting for
    // the closing is released instead of waiting for an event that cannot come.
    Recorder<Rx::Unit> closed(Service().OnStoryInterstitialClosed());
    Recorder<Rx::Unit> failed(Service().OnStoryInterstitialFailed());
    EXPECT_EQ(banner.Values(), std::vector<bool>{false});
    EXPECT_TRUE(banner.Completed());
    EXPECT_EQ(interstitial.Values(), std::vector<bool>{false});
    EXPECT_TRUE(interstitial.Completed());
    EXPECT_TRUE(closed.Completed() && closed.Values().empty());
    EXPECT_TRUE(failed.Completed() && failed.Values().empty());
    EXPECT_TRUE(SpaceCalls().empty()) << "nothing loads or shows";

    // The same flag is still set; rewarded videos are exempt from it.
    Service().LoadVideoReward(Names::RewardedClassic);
    Recorder<Rx::Unit> granted(Service().OnVideoRewardGranted(Names::RewardedClassic));
    Recorder<bool> video(Service().ShowVideoReward(Names::RewardedClassic));
    // One report feeds both the answer of the show and the granted stream.
    Space(Names::RewardedClassic).Report(AdSpaceEventType::Completed);
    EXPECT_EQ(video.Values(), std::vector<bool>{true});
    EXPECT_EQ(granted.Values().size(), 1u);

    // Hiding does not ask whether banners are enabled, so one already on screen can still be taken
    // away once the player turns out to be ads-free.
    Service().HideBanner();
    EXPECT_EQ(Space(Names::BannerMatches).calls, std::vector<std::string>{"Hide"}) << "hiding reaches every banner";
}

TEST_F(EngineAdsServiceTest, TheMetricSubscriptionsAskWhetherASpaceIsEnabledOnceWhenBuilt) {
    struct Case {
        bool adsFreeWhenBuilt;
        std::size_t published;
    };
    // Built with ads on, the service goes on counting after the flag is raised, hence 1. Built for
    // an ads-free player, it has no banner subscription and counts nothing after the flag is
    // lowered, hence 0.
    for (const auto& c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(c.adsFreeWhenBuilt ? "built for an ads-free player" : "built before the flag was fetched");
        // A separate set for each case, because the answer is fixed when a service is built.
        ScriptedAds fresh;
        fresh.adsDisabler->adsFree = c.adsFreeWhenBuilt;
        fresh.Service();
        // Flipped between building and reporting, so the published count reveals which of the two
        // moments decides.
        fresh.adsDisabler->adsFree = !c.adsFreeWhenBuilt;
        fresh.Space(Names::BannerClassic).Report(AdSpaceEventType::Impression);
        EXPECT_EQ(fresh.published->events.size(), c.published);
    }
}

TEST_F(EngineAdsServiceTest, WithoutAnAdUnitKeyEverySpaceIsOff) {
    Zupo::Testing::ConsoleCapture console;
    // Has to happen before the first Service(), which hands the configuration to the library.
    config->SetSpaceConfigs(Ads::AdSpaceConfigFactory::GetSpaceConfigs(
        Ads::AdSpaceConfigFactory::MakeIds("", Generic::BuildPlatform::Android)));
    EXPECT_EQ(console.Lines().size(), 1u);
    Service().LoadInterstitial(Names::InterstitialClassic);
    // Hiding must cope with banners that do not exist.
    Service().HideBanner();
    Recorder<bool> banner(Service().ShowBanner(Names::BannerClassic));
    Recorder<bool> video(Service().ShowVideoReward(Names::RewardedClassic));
    Recorder<Rx::Unit> granted(Service().OnVideoRewardGranted(Names::RewardedClassic));
    EXPECT_TRUE(provider->provided.empty());
    EXPECT_EQ(banner.Values(), std::vector<bool>{false});
    EXPECT_EQ(video.Values(), std::vector<bool>{false});
    // The stream ends instead of staying open, just as it does for a disabled space.
    EXPECT_TRUE(granted.Completed());
    // Still the one line from making the ids: using absent spaces adds no message for each call.
    EXPECT_EQ(console.Lines().size(), 1u);
}

// The whole road on the desktop: the library's own provider is the editor's simulation, its spaces named as the
// game names them, played through the event system on a clock the test moves.
class EditorAdsTest : public ::testing::Test {
protected:
    // A constructor's body runs after the members are built, so this also drops whatever the SDK
    // recorded while the service was being built.
    EditorAdsTest() { Native::ProductAnalyticsSdk::Instance().Reset(); }
    ~EditorAdsTest() override { Native::ProductAnalyticsSdk::Instance().Reset(); }

    void Seconds(double seconds) {
        // Time moves in frames of a quarter second, rounded up: 1.0 runs four frames, 1.1 runs
        // five. The small tolerance keeps rounding errors from adding a frame.
        for (double t = 0.0; t < seconds - 1e-9; t += 0.25) host.RunFrame(0.25f);
    }
    void Tap(const std::shared_ptr<Ui::Button>& button) {
        // The tap goes to the middle of the button on the screen, through the event system,
        // instead of calling the button's handler.
        touches.Tap(Ui::EventSystem::ScreenCenter(button->Object()));
    }
    std::vector<std::string> Tracked() const {
        std::vector<std::string> names;
        for (const auto& call : Native::ProductAnalyticsSdk::Instance().Calls()) {
            // Calls that set user properties are left out, so just the event names remain, in the
            // order sent.
            if (call.Method == "LogEvent") names.push_back(std::get<std::string>(call.Arguments.at(0)));
        }
        return names;
    }

    Engine::Host host;
    Ui::EventSystem touches{host};
    std::shared_ptr<Tallorin::Testing::FakeAdsDisabler> adsDisabler =
        std::make_shared<Tallorin::Testing::FakeAdsDisabler>();
    AdsConfigPtr config = WithTheSevenSpaces(Ads::AdsConfiguration::Production(adsDisabler));
    std::shared_ptr<Tallorin::Testing::RecordingMetricsService> published =
        std::make_shared<Tallorin::Testing::RecordingMetricsService>();
    // The provider of the platform the program is built for, as the process-wide library builds it.
    std::shared_ptr<ZupoService> library = std::make_shared<ZupoService>();
    // Takes the configuration and the library at once, so both have to be declared above it.
    EngineAdsService service{config, std::make_shared<EngineAdsMetrics>(published), library};
};

TEST_F(EditorAdsTest, ASkippedVideoCancelsAClosedOneGrantsAndTheSdkHearsEveryEvent) {
    // On another platform the library would choose a different provider, without the panel and
    // buttons used below.
    if (Generic::kBuildPlatform != Generic::BuildPlatform::Editor) GTEST_SKIP() << "the editor's simulation";
    ASSERT_EQ(Zupo::Scripts::Infrastructure::AdSpaceProviderFactory::GetCurrentPlatform(),
              Zupo::Scripts::Infrastructure::PlatformType::EDITOR);
    // Subscribed once for both rounds: the skipped video must add one canceled and the closed
    // video one granted.
    Recorder<Rx::Unit> granted(service.OnVideoRewardGranted(Names::RewardedClassic));
    Recorder<Rx::Unit> canceled(service.OnVideoRewardCanceled(Names::RewardedClassic));
    for (bool skip : {true, false}) {
        SCOPED_TRACE(skip ? "skipped" : "closed");
        // Loaded anew in each round, and given a simulated second to become ready before it is
        // shown.
        service.LoadVideoReward(Names::RewardedClassic);
        Seconds(1.0);
        Recorder<bool> video(service.ShowVideoReward(Names::RewardedClassic));
        auto panel = host.FindObjectOfType<Zupo::Scripts::View::EngineFullScreenView>();
        ASSERT_NE(panel, nullptr);
        Tap(skip ? panel->SkipButton : panel->CloseButton);
        // Lets the simulation finish closing, so the result has arrived before it is checked.
        Seconds(2.0);
        EXPECT_EQ(video.Values(), std::vector<bool>{!skip});
    }
    EXPECT_EQ(canceled.Values().size(), 1u);
    EXPECT_EQ(granted.Values().size(), 1u);
    // Both endings pass through Closed first, and the sixth event tells them apart: Canceled after
    // a skip, Completed after a close. The two rounds give twelve events in all.
    const std::vector<std::string> oneShow{"Requested", "Loaded", "Show", "Impression", "Closed"};
    std::vector<std::string> expected = oneShow;
    expected.push_back("Canceled");
    expected.insert(expected.end(), oneShow.begin(), oneShow.end());
    expected.push_back("Completed");
    EXPECT_EQ(Tracked(), expected);
    EXPECT_TRUE(published->events.empty()) << "the videos' callers count them";
}

TEST_F(EditorAdsTest, ABannerShownIsCountedForItsPlacementAndTheMatchesBannerNever) {
    if (Generic::kBuildPlatform != Generic::BuildPlatform::Editor) GTEST_SKIP() << "the editor's simulation";
    // Loaded ahead through the library, since ShowBanner answers with the availability at the call
    // and would otherwise say false.
    library->Load(Names::BannerMatches, nullptr);
    library->Load(Names::BannerClassic, nullptr);
    Seconds(1.0);
    Recorder<bool> matches(service.ShowBanner(Names::BannerMatches));
    EXPECT_EQ(matches.Values(), std::vector<bool>{true});
    // The view proves that the banner is really on screen, so the empty list after it means not
    // counted rather than not shown.
    ASSERT_NE(host.FindObjectOfType<Zupo::Scripts::View::EngineEmbeddedScreenView>(), nullptr);
    EXPECT_TRUE(published->events.empty());

    // Takes the first banner away before the next one is shown.
    service.HideBanner();
    Recorder<bool> classic(service.ShowBanner(Names::BannerClassic));
    EXPECT_EQ(classic.Values(), std::vector<bool>{true});
    // Exactly one event, although this banner was also loaded: loading a banner is not counted,
    // its impression is.
    ASSERT_EQ(published->events.size(), 1u);
    EXPECT_EQ(published->events[0].name, "mon_banner");
    EXPECT_EQ(published->events[0].properties.Data(), (Properties::Map{{"placement", std::string("classic")}}));
}

}  // namespace
}  // namespace Korvane::Tallorin::Services::Infrastructure
