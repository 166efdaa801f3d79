/*
 * Checks how ad space events are named, compared and pushed to subscribers, and how the set of
 * enabled toggles is kept. Names are the link with the native side: a text is looked up as an
 * event type, and the emitter pushes the resulting event into a subject or logs and drops it. The
 * toggles are static state, so their test resets them at both ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "Ads/Library/AdsTesting.h"
#include "Ads/Library/Domain/AdSpaceEventEmitter.h"
#include "Ads/Library/Domain/Toggles/ZupoToggles.h"
#include "Support/Recorder.h"

namespace Korvane::Zupo::Scripts::Domain {
namespace {

using Korvane::Testing::Recorder;

TEST(AdSpaceEventTest, EveryEventTypeHasItsExactName) {
    const char* names[] = {"Requested",   "Prebid",    "Loaded",           "FailedLoad",    "StatusNotReady",
                           "StatusReady", "Show",      "FailedShow",       "Click",         "Canceled",
                           "Closed",      "Completed", "Impression",       "IntentionShow", "Relocated",
                           "NotReady",    "Hidden",    "NetworkImpression"};
    // The position in the list is the numeric value of the type, so 0 is "Requested" and 17 is
    // "NetworkImpression". Inserting or reordering a type means changing this list and the bound
    // with it.
    for (int value = 0; value < 18; ++value) {
        SCOPED_TRACE(names[value]);
        const auto type = static_cast<AdSpaceEventType>(value);
        EXPECT_EQ(Name(type), names[value]);
        EXPECT_EQ(EventTypeOfName(names[value]), Maybe<AdSpaceEventType>(type));
        EXPECT_EQ(AdSpaceEvent::FromName(names[value], "s"), AdSpaceEvent(type, "s"));
    }
    // Matching is exact, including case and trailing spaces. The lookup answers an empty result
    // for an unknown name, whereas FromName throws.
    for (const char* wrong : {"loaded", "LOADED", "Loaded ", "", "Unknown"}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(EventTypeOfName(wrong));
        EXPECT_THROW(AdSpaceEvent::FromName(wrong), UnknownAdSpaceEventType);
    }
}

// Is() asks whether the type is among those given, so an empty list never matches. Equality also
// compares the space name.
TEST(AdSpaceEventTest, IsAndEquality) {
    const AdSpaceEvent event(AdSpaceEventType::Closed, "interstitial_story");
    EXPECT_TRUE(event.Is({AdSpaceEventType::FailedShow, AdSpaceEventType::Closed}));
    EXPECT_FALSE(event.Is({AdSpaceEventType::Completed}));
    EXPECT_FALSE(event.Is({}));
    EXPECT_NE(event, AdSpaceEvent(AdSpaceEventType::Closed));
    EXPECT_NE(event, AdSpaceEvent(AdSpaceEventType::Completed, "interstitial_story"));
}

TEST(AdSpaceEventEmitterTest, PushesNamedEventsAndLogsAndDropsUnknownNames) {
    Testing::ConsoleCapture console;
    Rx::Subject<AdSpaceEvent> subject;
    AdSpaceEventEmitter emitter(subject);
    Recorder<AdSpaceEvent> events(subject.AsObservable());
    emitter.onEvent("Loaded", "banner_dashboard");
    // Unlike FromName, the emitter does not let an unknown name throw; it logs one line and the
    // stream goes on with the next event.
    emitter.onEvent("loaded", "banner_dashboard");
    emitter.onEvent(AdSpaceEvent(AdSpaceEventType::Click));
    EXPECT_EQ(events.Values(), (std::vector<AdSpaceEvent>{AdSpaceEvent(AdSpaceEventType::Loaded, "banner_dashboard"),
                                                          AdSpaceEvent(AdSpaceEventType::Click)}));
    EXPECT_EQ(console.Lines(), std::vector<std::string>{"Event loaded not added on AdSpaceEventType"});
}

TEST(ZupoTogglesTest, HoldsExactlyTheDeliveredNames) {
    using Toggles::ZupoToggles;
    ZupoToggles::Reset();
    EXPECT_FALSE(ZupoToggles::isInitialized());
    EXPECT_FALSE(ZupoToggles::isEnabled("sdk_user_property_disabled"));
    ZupoToggles::init({"sdk_user_property_disabled"});
    EXPECT_TRUE(ZupoToggles::isInitialized());
    EXPECT_TRUE(ZupoToggles::isEnabled("sdk_user_property_disabled"));
    // A held name that merely starts with the asked text does not count.
    EXPECT_FALSE(ZupoToggles::isEnabled("sdk_user_property"));
    // A second init replaces the set instead of adding to it, and an empty set still leaves the
    // toggles initialised.
    ZupoToggles::init({});
    EXPECT_FALSE(ZupoToggles::isEnabled("sdk_user_property_disabled"));
    EXPECT_TRUE(ZupoToggles::isInitialized());
    ZupoToggles::Reset();
}

}  // namespace
}  // namespace Korvane::Zupo::Scripts::Domain
