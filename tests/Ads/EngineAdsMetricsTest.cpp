/*
 * Runs six calls of EngineAdsMetrics against a recording service and compares the event name and
 * the properties that come out. A table row holds the call as a function along with its expected
 * result, so a new metric needs just one more row.
 */
#include "Ads/EngineAdsMetrics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Support/RegistryFakes.h"

namespace Korvane::Tallorin::Services::Infrastructure {
namespace {

using Analytics::Data::Properties;
using Placement = EngineAdsMetrics::AdPlacement;

TEST(EngineAdsMetricsTest, EachCallPublishesItsEventWithExactlyItsProperties) {
    struct Case {
        const char* name;
        std::function<void(EngineAdsMetrics&)> call;
        const char* event;
        Properties::Map properties;
    };
    // The two video rows share an event name. What separates them is the placement, and the type
    // is the quest's title in one and a fixed word in the other.
    const Case cases[] = {
        {"request error",
         [](auto& m) { m.RequestInterstitialError(Placement::classic); },
         "mon_interstitial_request_error",
         {{"placement", std::string("classic")}}},
        {"request success",
         [](auto& m) { m.RequestInterstitialSuccess(Placement::story); },
         "mon_interstitial_request_success",
         {{"placement", std::string("story")}}},
        {"banner",
         [](auto& m) { m.BannerImpression(Placement::dashboard); },
         "mon_banner",
         {{"placement", std::string("dashboard")}}},
        {"interstitial",
         [](auto& m) { m.InterstitialImpression(Placement::classic_turn_finish); },
         "mon_interstitial",
         {{"placement", std::string("classic_turn_finish")}}},
        {"quest video",
         [](auto& m) { m.QuestVideoReward("The Lost Library"); },
         "mon_video_reward",
         {{"placement", std::string("story")}, {"type", std::string("The Lost Library")}}},
        {"classic video",
         [](auto& m) { m.ClassicVideoReward(); },
         "mon_video_reward",
         {{"placement", std::string("classic")}, {"type", std::string("extra_time_classic")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each row, so the count of one below cannot include an event of an
        // earlier row.
        auto published = std::make_shared<Testing::RecordingMetricsService>();
        EngineAdsMetrics metrics(published);
        c.call(metrics);
        ASSERT_EQ(published->events.size(), 1u);
        EXPECT_EQ(published->events[0].name, c.event);
        // The maps are compared as a whole: a surplus property fails just as a missing or altered
        // one does.
        EXPECT_EQ(published->events[0].properties.Data(), c.properties);
    }
}

}  // namespace
}  // namespace Korvane::Tallorin::Services::Infrastructure
