/*
 * Plays the editor's simulated ads from load to close, with time moved by frames and buttons
 * pressed through the event system. A load takes one second; a show then puts a banner strip or a
 * full-screen panel into the scene, and the player's taps on it produce the events that settle the
 * show's result. The tests compare three views of the same course: the events of a space, the
 * values a show returned and the objects found in the scene. The last test brings its own
 * resources to see what happens when a template cannot be used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Ads/Library/AdsTesting.h"
#include "Ads/Library/Bridges/BridgeFixture.h"
#include "Ads/Library/Infrastructure/Config/AdsConfig.h"
#include "Ads/Library/Infrastructure/Engine/EngineAdSpaceProvider.h"
#include "Ads/Library/Infrastructure/ZupoService.h"
#include "Ads/Library/View/EngineEmbeddedScreenView.h"
#include "Ads/Library/View/EngineFullScreenView.h"
#include "Platform/Engine/Host.h"
#include "Platform/Ui/EventSystem.h"
#include "Support/Recorder.h"

namespace Korvane::Zupo::Scripts::Infrastructure::Engine {
namespace {

using Domain::AdSpaceEvent;
using Domain::AdSpaceEventType;
using Domain::AdSpaceType;
using Korvane::Testing::Recorder;
using View::EngineEmbeddedScreenView;
using View::EngineFullScreenView;

// The library in the editor over the shipped view templates, on a clock the test moves frame by frame, with the
// views clicked through the event system as a player would.
class EditorSimulationTest : public Testing::BridgeFixture<EngineAdSpaceProvider> {
protected:
    // The spaces have to be configured before Start, which creates their recorders. Every test of
    // this fixture therefore begins with an initialised service, no space loaded and no frame run.
    EditorSimulationTest() {
        config->SetSpaceConfigs({
            Config::AdSpaceConfig().SetName("banner").SetType(AdSpaceType::BANNER),
            Config::AdSpaceConfig()
                .SetName("bottom")
                .SetType(AdSpaceType::BANNER)
                .SetPosition(Domain::AdSpacePosition::BOTTOM),
            Config::AdSpaceConfig().SetName("interstitial").SetType(AdSpaceType::INTERSTITIAL),
            Config::AdSpaceConfig().SetName("video").SetType(AdSpaceType::REWARDED_VIDEO),
        });
        Start();
    }

    // Runs quarter-second frames: 1.0 gives four, and a length between two steps is rounded up, so
    // 0.3 gives two. The small margin keeps a rounding error in the argument from adding a frame.
    void Seconds(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += 0.25) host.RunFrame(0.25f);
    }
    std::vector<AdSpaceEventType> Events(const std::string& space) const {
        std::vector<AdSpaceEventType> types;
        for (const auto& event : events.at(space)->Values()) {
            EXPECT_EQ(event.GetSpace(), "");
            types.push_back(event.GetType());
        }
        return types;
    }
    // Searches the scene anew on each call and gives null when no banner view is found, which the
    // tests read as "nothing on screen".
    std::shared_ptr<EngineEmbeddedScreenView> Banner() const {
        return host.FindObjectOfType<EngineEmbeddedScreenView>();
    }
    std::shared_ptr<EngineFullScreenView> Panel() const { return host.FindObjectOfType<EngineFullScreenView>(); }
    // The tap goes to a screen position, not to the button itself, so the button must really be
    // reachable there for the click to arrive.
    void Tap(const std::shared_ptr<Ui::Button>& button) {
        touches.Tap(Ui::EventSystem::ScreenCenter(button->Object()));
    }

    Ui::EventSystem touches{host};
};

TEST_F(EditorSimulationTest, TheLibraryCountsAsInitialisedTenSecondsAfterStart) {
    // 9.75 seconds are 39 frames, one short of the ten-second mark; the fortieth frame completes
    // the initialisation.
    Seconds(9.75);
    EXPECT_FALSE(initialized.Ended());
    Seconds(0.25);
    EXPECT_TRUE(initialized.Completed());
    EXPECT_EQ(tracker->UserProperties(), (std::vector<Domain::AdProperties>{{{"zupo_engine_version", "10.47.0"}}}));
}

TEST_F(EditorSimulationTest, ABannerShownBeforeItsLoadAppearsWhenTheLoadCompletes) {
    service.Load("banner", nullptr);
    Recorder<bool> shown(service.Show("banner", nullptr));
    // The show reports false at once because the load is still running, but the wish to show is
    // remembered: the banner appears without a second call when the load completes.
    EXPECT_EQ(shown.Values(), std::vector<bool>{false});
    EXPECT_EQ(Banner(), nullptr);
    Seconds(1.0);
    auto banner = Banner();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->Object().ActiveInHierarchy());
    // Show and Impression follow Loaded although Show was called before the load had finished.
    EXPECT_EQ(Events("banner"), (std::vector<AdSpaceEventType>{AdSpaceEventType::Requested, AdSpaceEventType::Loaded,
                                                               AdSpaceEventType::Show, AdSpaceEventType::Impression}));
    // At the top, across the full width.
    const auto& strip = banner->RectTransform->Transform();
    // Both anchors have y = 1, the top edge, and x runs from 0 to 1, the full width. With the
    // pivot's y also at 1, the strip hangs down from that edge.
    EXPECT_EQ(strip.AnchorMin(), (Korvane::Engine::Vector2{0.0f, 1.0f}));
    EXPECT_EQ(strip.AnchorMax(), (Korvane::Engine::Vector2{1.0f, 1.0f}));
    EXPECT_EQ(strip.Pivot(), (Korvane::Engine::Vector2{0.5f, 1.0f}));

    Tap(banner->Button);
    EXPECT_EQ(Events("banner").back(), AdSpaceEventType::Click);
    // A banner is still available after it was shown, unlike a rewarded video, whose show uses up
    // the load.
    EXPECT_TRUE(service.IsAvailable("banner"));
    service.Hide("banner");
    // One frame is run before looking again, which gives the scene time to drop the view.
    Seconds(0.25);
    EXPECT_EQ(Banner(), nullptr);
}

TEST_F(EditorSimulationTest, ABannerHiddenBeforeItsLoadCompletesStaysHidden) {
    service.Load("bottom", nullptr);
    Recorder<bool> shown(service.Show("bottom", nullptr));
    // Hiding withdraws the remembered show but not the load. Loaded still arrives after a second,
    // and no Show or Impression follows it.
    service.Hide("bottom");
    Seconds(1.0);
    EXPECT_EQ(Banner(), nullptr);
    EXPECT_EQ(Events("bottom"), (std::vector<AdSpaceEventType>{AdSpaceEventType::Requested, AdSpaceEventType::Loaded}));
    // The finished load is still there to be used, so this show succeeds immediately and needs no
    // further frame.
    Recorder<bool> again(service.Show("bottom", nullptr));
    EXPECT_EQ(again.Values(), std::vector<bool>{true});
    ASSERT_NE(Banner(), nullptr);
    // An anchor with y = 0 lies on the bottom edge, as configured for this space.
    EXPECT_EQ(Banner()->RectTransform->Transform().AnchorMax(), (Korvane::Engine::Vector2{1.0f, 0.0f}));
}

TEST_F(EditorSimulationTest, AnInterstitialShownBeforeItsLoadFailsAtOnce) {
    // Without a load, a full-screen space does not remember the wish as a banner does: it reports
    // FailedShow and the show ends with false.
    Recorder<bool> shown(service.Show("interstitial", nullptr));
    EXPECT_EQ(shown.Values(), std::vector<bool>{false});
    EXPECT_EQ(Events("interstitial"), std::vector<AdSpaceEventType>{AdSpaceEventType::FailedShow});
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(EditorSimulationTest, AClosedRewardedVideoIsCompletedAndEachLoadAllowsOneShow) {
    service.Load("video", nullptr);
    Seconds(1.0);
    EXPECT_TRUE(service.IsAvailable("video"));
    Recorder<bool> shown(service.Show("video", nullptr));
    auto panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Object().ActiveInHierarchy());
    EXPECT_EQ(panel->Animator->TriggerHistory(), std::vector<std::string>{"fadeIn"});
    // Showing uses up the load right away, while the panel is still open.
    EXPECT_FALSE(service.IsAvailable("video"));
    // The order of the taps matters: Click is recorded while the panel is open, and closing it
    // then gives Closed and Completed together, which settles the show with true without another
    // frame.
    Tap(panel->Button);
    Tap(panel->CloseButton);
    EXPECT_EQ(shown.Values(), std::vector<bool>{true});
    EXPECT_EQ(Events("video"), (std::vector<AdSpaceEventType>{AdSpaceEventType::Requested, AdSpaceEventType::Loaded,
                                                              AdSpaceEventType::Show, AdSpaceEventType::Impression,
                                                              AdSpaceEventType::Click, AdSpaceEventType::Closed,
                                                              AdSpaceEventType::Completed}));
    EXPECT_EQ(panel->Animator->TriggerHistory().back(), "fadeOut");
    // The panel outlives its result. It is still present a quarter of a second into the fade and
    // is gone after three quarters.
    Seconds(0.25);
    EXPECT_NE(Panel(), nullptr);  // fading out
    Seconds(0.5);
    EXPECT_EQ(Panel(), nullptr);

    // No new load was made since the first show, so this one fails.
    Recorder<bool> second(service.Show("video", nullptr));
    EXPECT_EQ(second.Values(), std::vector<bool>{false});
    EXPECT_EQ(Events("video").back(), AdSpaceEventType::FailedShow);
}

TEST_F(EditorSimulationTest, ASkippedRewardedVideoIsClosedAndCanceledTwoSecondsLater) {
    service.Load("video", nullptr);
    Seconds(1.0);
    Recorder<bool> shown(service.Show("video", nullptr));
    ASSERT_NE(Panel(), nullptr);
    // Skipping reports Closed at once but leaves the result open. After 1.75 seconds, seven
    // frames, there is still no value; the eighth frame brings Canceled and false.
    Tap(Panel()->SkipButton);
    EXPECT_EQ(Events("video").back(), AdSpaceEventType::Closed);
    Seconds(1.75);
    EXPECT_TRUE(shown.Values().empty());
    Seconds(0.25);
    EXPECT_EQ(Events("video").back(), AdSpaceEventType::Canceled);
    EXPECT_EQ(shown.Values(), std::vector<bool>{false});
}

TEST_F(EditorSimulationTest, AnInterstitialHasNoSkipButtonAndHidingItDoesNothing) {
    service.Load("interstitial", nullptr);
    Seconds(1.0);
    Recorder<bool> shown(service.Show("interstitial", nullptr));
    auto panel = Panel();
    ASSERT_NE(panel, nullptr);
    // The pointer is null for an interstitial, so code that handles both kinds of panel must check
    // it before use.
    EXPECT_EQ(panel->SkipButton, nullptr);
    // Hide leaves a full-screen panel alone: it is still there a second later, and the close
    // button still ends the show with true.
    service.Hide("interstitial");
    Seconds(1.0);
    EXPECT_NE(Panel(), nullptr);
    Tap(panel->CloseButton);
    EXPECT_EQ(shown.Values(), std::vector<bool>{true});
}

TEST_F(EditorSimulationTest, EverySimulatedEventGoesToTheTrackerUnderItsTypeName) {
    service.Load("interstitial", nullptr);
    Seconds(1.0);
    Recorder<bool> shown(service.Show("interstitial", nullptr));
    Tap(Panel()->CloseButton);
    // The spaces were used without a properties supplier, and the tracked events carry none
    // either.
    for (const auto& event : tracker->TrackedEvents()) EXPECT_TRUE(event.properties.empty()) << event.name;
    EXPECT_EQ(tracker->TrackedNames(),
              (std::vector<std::string>{"Requested", "Loaded", "Show", "Impression", "Closed", "Completed"}));
}

TEST_F(EditorSimulationTest, TrackingPropertiesAreLogged) {
    Testing::ConsoleCapture console;
    auto properties = std::make_shared<Testing::FixedProperties>(Domain::AdProperties{{"level", 3}, {"mode", "story"}});
    service.Load("interstitial", properties);
    service.Load("banner", properties);
    // Both lines are written by Load itself, before any frame runs. The two kinds of space format
    // them differently: the interstitial as JSON with quoted names, the banner in a looser form
    // without quotes.
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{R"(Extra properties: {"level":3,"mode":"story"})",
                                                         "Extra properties: {level: 3, mode: story}"}));
}

TEST(EditorViewTemplatesTest, AMissingTemplateFailsTheShowWithOneLogLine) {
    // Declared before the service so that it is destroyed after it. This test does not use the
    // fixture, so it sets up a host of its own.
    Korvane::Engine::Host host;
    Testing::ConsoleCapture console;
    auto resources = std::make_shared<Storage::InMemoryResources>();
    // Covers two ways to fail: the interstitial's record exists but has a number where its
    // children belong, and the rewarded video's record was never added.
    resources->AddRecord("Korvane/Zupo/Views/Interstitial", R"({"name": "Broken", "children": 3})");
    ZupoService service([resources] { return std::make_shared<EngineAdSpaceProvider>(resources); });
    auto config = std::make_shared<Config::AdsConfig>();
    config->SetSpaceConfigs({Config::AdSpaceConfig().SetName("i").SetType(AdSpaceType::INTERSTITIAL),
                             Config::AdSpaceConfig().SetName("v").SetType(AdSpaceType::REWARDED_VIDEO)});
    service.Initialize(config);
    service.Load("i", nullptr);
    service.Load("v", nullptr);
    // A single frame of one second is enough to complete both loads, so the shows below fail
    // because of the templates and not for want of a load.
    host.RunFrame(1.0f);
    // The interstitial is shown twice but its template is reported once: three failed shows leave
    // two log lines.
    for (const char* space : {"i", "v", "i"}) {
        Recorder<bool> shown(service.Show(space, nullptr));
        EXPECT_EQ(shown.Values(), std::vector<bool>{false}) << space;
    }
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{
                                   "The ad view template Korvane/Zupo/Views/Interstitial is missing or unreadable",
                                   "The ad view template Korvane/Zupo/Views/RewardedVideo is missing or unreadable"}));
}

}  // namespace
}  // namespace Korvane::Zupo::Scripts::Infrastructure::Engine
