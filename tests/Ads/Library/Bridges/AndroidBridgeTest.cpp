/*
 * Checks what the ads library sends to Java on Android and how it takes the answers, with a
 * recording Java VM and plug-in in place of a device. A test starts the library, drives it through
 * the service and then inspects the recorded calls, or takes a proxy out of a call's arguments and
 * calls back through it. Space events cross from the plug-in's thread to the main thread in two
 * steps: Flush lets the plug-in finish what it was sent, and the host's next frame delivers it to
 * subscribers. The VM and the plug-in are shared by the whole process, so the recorded state is
 * reset around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Ads/Library/AdsTesting.h"
#include "Ads/Library/Bridges/BridgeFixture.h"
#include "Ads/Library/Domain/Toggles/ZupoToggles.h"
#include "Ads/Library/Infrastructure/Android/AndroidAdSpaceProvider.h"
#include "Ads/Library/Infrastructure/Android/AndroidProxies.h"
#include "Ads/Library/Infrastructure/Config/AdsConfig.h"
#include "Ads/Library/Infrastructure/IdHash.h"
#include "Ads/Library/Infrastructure/ZupoService.h"
#include "Platform/Engine/DeviceIdentifier.h"
#include "Platform/Engine/Host.h"
#include "Platform/Native/AdsAndroidPlugin.h"
#include "Support/Recorder.h"

namespace Korvane::Zupo::Scripts::Infrastructure::Android {
namespace {

using Domain::AdSpaceEvent;
using Domain::AdSpaceEventType;
using Domain::AdSpaceType;
using Domain::Toggles::ZupoToggles;
using Korvane::Testing::Recorder;
using Native::Android::AdsAndroidPlugin;
using Native::Android::JavaBoolean;
using Native::Android::JavaCall;
using Native::Android::JavaException;
using Native::Android::javaNull;
using Native::Android::JavaVm;

// Gives null when the argument holds something other than a proxy, such as a string or a Java
// null. An index past the end throws from at() instead.
JavaProxyPtr ProxyAt(const JavaCall& call, std::size_t index) {
    const auto* proxy = std::get_if<JavaProxyPtr>(&call.Arguments.at(index));
    return proxy ? *proxy : nullptr;
}

AdsAndroidPlugin& Plugin() {
    return *AdsAndroidPlugin::Device();
}

// The library on Android over the recording plug-in, which answers from a thread of its own.
class AndroidBridgeTest : public Testing::BridgeFixture<AndroidAdSpaceProvider> {
protected:
    // The VM is reset before the library starts, so calls left by an earlier test cannot be
    // counted here. Banner and interstitial name no server, and the banner no position, which
    // leaves those to the config's defaults; the video sets APS_DFP explicitly.
    AndroidBridgeTest() : BridgeFixture("00000000-0000-0001-0000-000000000002") {
        JavaVm::Device().Reset();
        config->SetIsDebug(true).SetSpaceConfigs({
            Config::AdSpaceConfig().SetName("banner").SetId("/key/Banner").SetType(AdSpaceType::BANNER),
            Config::AdSpaceConfig()
                .SetName("interstitial")
                .SetId("/key/Interstitial")
                .SetType(AdSpaceType::INTERSTITIAL),
            Config::AdSpaceConfig()
                .SetName("video")
                .SetId("/key/Rewarded")
                .SetType(AdSpaceType::REWARDED_VIDEO)
                .SetServer(Domain::AdSpaceServer::APS_DFP),
        });
    }
    // Runs before the fixture's members are destroyed, so callbacks still under way find the
    // service, tracker and host alive. Flushing has to come before the reset, or late plug-in work
    // could still touch the VM after it was cleared.
    ~AndroidBridgeTest() override {
        Plugin().Flush();
        JavaVm::Device().Reset();
    }

    JavaCall Initialize() const {
        auto calls = JavaVm::Device().CallsOf("initialize");
        // A failed EXPECT does not stop the test; if no call was made, at(0) then throws rather
        // than reading past the end.
        EXPECT_EQ(calls.size(), 1u);
        return calls.at(0);
    }
    // The calls of one method made on the named space's object.
    std::vector<JavaCall> CallsOn(const std::string& space, const std::string& method) const {
        std::vector<JavaCall> found;
        // Calls are matched by object id, since all spaces use the same method names. A space
        // whose Java object was never created has no match, so the result is empty even if the
        // method was called on other spaces.
        const auto object = Plugin().SpaceObject(space);
        for (const auto& call : JavaVm::Device().CallsOf(method)) {
            if (object && call.ObjectId == object->Id()) found.push_back(call);
        }
        return found;
    }
};

TEST_F(AndroidBridgeTest, InitialisesTheAdapterWithItsTwelveArgumentsInOrder) {
    Start();
    const auto call = Initialize();
    EXPECT_EQ(call.ClassName, "com.korvane.ads.engine.EngineAdapter");
    EXPECT_EQ(call.CallKind, JavaCall::Kind::Static);
    ASSERT_EQ(call.Arguments.size(), 12u);
    EXPECT_EQ(call.Arguments[0], JavaValue(JavaVm::Device().CurrentActivity()));
    EXPECT_EQ(call.Arguments[1], JavaValue(std::string("KTQ")));
    EXPECT_EQ(call.Arguments[2], JavaValue(std::string("quelbrin")));
    EXPECT_EQ(call.Arguments[3], JavaValue(JavaBoolean{true}));
    EXPECT_EQ(call.Arguments[4], JavaValue(std::string("aps")));
    EXPECT_EQ(call.Arguments[5], JavaValue(std::string("criteo")));
    // Entry n describes argument n + 6: entry 0 is the tracker at argument 6 and entry 5 the
    // initialisation callback at argument 11. The null entry is argument 7, where a Java null is
    // expected because this config sets no bypass tracker.
    const char* interfaces[] = {"com.korvane.ads.engine.ExternalEngineTrackingService",
                                nullptr,
                                "com.korvane.ads.engine.EngineUserIdSupplier",
                                "com.korvane.ads.engine.EngineHostSupplier",
                                "com.korvane.ads.engine.EngineTagsSupplier",
                                "com.korvane.ads.engine.EngineInitializationCallback"};
    for (std::size_t i = 6; i < 12; ++i) {
        SCOPED_TRACE(i);
        // A null here must not reach the comparison below, which needs a real interface name.
        if (!interfaces[i - 6]) {
            EXPECT_EQ(call.Arguments[i], JavaValue(javaNull));  // no bypass tracker
            continue;
        }
        ASSERT_NE(ProxyAt(call, i), nullptr);
        EXPECT_EQ(ProxyAt(call, i)->JavaInterface(), interfaces[i - 6]);
    }
}

TEST_F(AndroidBridgeTest, ABypassTrackerGetsItsOwnProxy) {
    auto bypass = std::make_shared<Testing::RecordingTracker>();
    // Has to be set before Start, because the proxies are handed over as arguments of the
    // initialize call.
    config->SetBypassTracker(bypass);
    Start();
    auto proxy = ProxyAt(Initialize(), 7);
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->JavaInterface(), "com.korvane.ads.engine.EngineTrackingService");
    // The properties cross as JSON text and arrive decoded, so {"a":1} becomes a property a with
    // the number 1. The main tracker must stay empty, which shows that the two proxies do not
    // share a target.
    Plugin().CallBack(proxy, "track", {std::string("bypass_event"), std::string(R"({"a":1})")});
    EXPECT_EQ(bypass->TrackedEvents(), (std::vector<Testing::RecordingTracker::Tracked>{{"bypass_event", {{"a", 1}}}}));
    EXPECT_TRUE(tracker->TrackedEvents().empty());
}

TEST_F(AndroidBridgeTest, ProvidesEachSpaceWithLowerCaseServerAndPosition) {
    Start();
    const auto calls = JavaVm::Device().Calls();
    std::vector<std::pair<std::string, std::vector<JavaValue>>> provided;
    for (const auto& call : calls) {
        // rfind with start position 0 can match only at the very beginning, so this picks the
        // methods whose names start with "provide".
        if (call.Method.rfind("provide", 0) == 0) provided.emplace_back(call.Method, call.Arguments);
    }
    using V = std::vector<JavaValue>;
    // The expected arguments are picked from this list by index: the video call, s[6] to s[8], is
    // "video", "aps_dfp", "/key/Rewarded". The fourth argument, the position, is expected for the
    // banner alone.
    const std::string s[] = {"banner", "dfp",     "/key/Banner",  "top", "interstitial", "/key/Interstitial",
                             "video",  "aps_dfp", "/key/Rewarded"};
    EXPECT_EQ(provided, (std::vector<std::pair<std::string, V>>{
                            {"provideBanner", V{s[0], s[1], s[2], s[3]}},
                            {"provideInterstitial", V{s[4], s[1], s[5]}},
                            {"provideRewardedVideo", V{s[6], s[7], s[8]}},
                        }));
    for (const char* space : {"banner", "interstitial", "video"}) {
        SCOPED_TRACE(space);
        auto onEvent = CallsOn(space, "onEvent");
        // One listener per space is registered with Java, and the proxy found in that call carries
        // its events back.
        ASSERT_EQ(onEvent.size(), 1u);
        EXPECT_EQ(ProxyAt(onEvent[0], 0)->JavaInterface(), "com.korvane.ads.engine.EngineEventsCallback");
    }
}

TEST_F(AndroidBridgeTest, LoadsAndShowsPassOneArgumentAProxyOrNull) {
    Start();
    auto properties = std::make_shared<Testing::FixedProperties>(Domain::AdProperties{{"quest", "q1"}});
    service.Load("interstitial", nullptr);
    service.Load("interstitial", properties);
    Recorder<bool> shown(service.Show("banner", nullptr));
    const auto loads = CallsOn("interstitial", "load");
    ASSERT_EQ(loads.size(), 2u);
    // A null supplier still crosses as an explicit Java null, so the Java method receives one
    // argument either way.
    EXPECT_EQ(loads[0].Arguments, std::vector<JavaValue>{javaNull});
    ASSERT_EQ(loads[1].Arguments.size(), 1u);
    auto supplier = ProxyAt(loads[1], 0);
    ASSERT_NE(supplier, nullptr);
    EXPECT_EQ(supplier->JavaInterface(), "com.korvane.ads.engine.EngineTrackingPropertiesSupplier");
    // The supplier is asked through the proxy, as Java would do it, and answers with the
    // properties as JSON text.
    EXPECT_EQ(Plugin().CallBack(supplier, "supply", {}), JavaValue(std::string(R"({"quest":"q1"})")));
    EXPECT_EQ(CallsOn("banner", "show").at(0).Arguments, std::vector<JavaValue>{javaNull});
}

TEST_F(AndroidBridgeTest, HidingReachesJavaForABannerOnly) {
    Start();
    service.Hide("banner");
    service.Hide("interstitial");
    service.Hide("video");
    EXPECT_EQ(CallsOn("banner", "hide").size(), 1u);
    EXPECT_TRUE(CallsOn("banner", "hide").at(0).Arguments.empty());
    EXPECT_TRUE(CallsOn("interstitial", "hide").empty());
    EXPECT_TRUE(CallsOn("video", "hide").empty());
}

TEST_F(AndroidBridgeTest, AvailabilityIsAskedOfJava) {
    Start();
    EXPECT_FALSE(service.IsAvailable("video"));
    Plugin().SetAvailable("video", true);
    EXPECT_TRUE(service.IsAvailable("video"));
    // Two questions give two Java calls, so the first answer was not kept. That is why the change
    // from false to true is seen at once.
    EXPECT_EQ(CallsOn("video", "isAvailable").size(), 2u);
}

TEST_F(AndroidBridgeTest, EventsFromThePluginsThreadArriveInOrderAtTheNextDrainAndOnlyForTheirSpace) {
    Start();
    auto& plugin = Plugin();
    // The same event is sent twice on purpose: both must arrive, as repeated events are not
    // merged.
    plugin.SendEvent("video", "Loaded");
    plugin.SendEvent("video", "Loaded");
    plugin.SendEvent("interstitial", "Impression");
    plugin.Flush();
    // The plug-in has finished by now, yet subscribers see nothing until a frame runs on the main
    // thread.
    EXPECT_TRUE(events.at("video")->Values().empty());
    host.RunFrame(0.0f);
    EXPECT_EQ(events.at("video")->Values(), (std::vector<AdSpaceEvent>{AdSpaceEvent(AdSpaceEventType::Loaded),
                                                                       AdSpaceEvent(AdSpaceEventType::Loaded)}));
    EXPECT_EQ(events.at("interstitial")->Values(),
              std::vector<AdSpaceEvent>{AdSpaceEvent(AdSpaceEventType::Impression)});
    EXPECT_TRUE(events.at("banner")->Values().empty());
}

TEST_F(AndroidBridgeTest, AFullScreenShowEndsWithItsEventsFromTheNativeThread) {
    Start();
    Recorder<bool> shown(service.Show("video", nullptr));
    // Closed followed by Completed ends the show with true. The result, too, waits for the next
    // frame, although both events have already left the plug-in.
    Plugin().SendEvent("video", "Closed");
    Plugin().SendEvent("video", "Completed");
    Plugin().Flush();
    EXPECT_TRUE(shown.Values().empty());
    host.RunFrame(0.0f);
    EXPECT_EQ(shown.Values(), std::vector<bool>{true});
}

TEST_F(AndroidBridgeTest, AnUnknownEventNameIsLoggedAndDropped) {
    Testing::ConsoleCapture console;
    Start();
    // Event names are matched by case: "Loaded" is accepted in the tests above, while "loaded" is
    // unknown and must reach the log instead of the subscribers.
    Plugin().SendEvent("banner", "loaded");
    Plugin().Flush();
    host.RunFrame(0.0f);
    EXPECT_TRUE(events.at("banner")->Values().empty());
    EXPECT_TRUE(console.Contains("Event loaded not added on AdSpaceEventType"));
}

TEST_F(AndroidBridgeTest, TheInitialisationSetsTheTogglesAtOnceAndCompletesOnTheMainThread) {
    Start();
    Plugin().ReportInitialized(R"(["sdk_user_property_disabled"])");
    Plugin().Flush();
    // The toggle already holds before any frame has run, while completion is still pending. Code
    // that reads toggles on completion therefore finds them set.
    EXPECT_TRUE(ZupoToggles::isEnabled("sdk_user_property_disabled"));
    EXPECT_FALSE(initialized.Ended());
    host.RunFrame(0.0f);
    EXPECT_TRUE(initialized.Completed());
    // With this toggle on, initialisation sends no user properties to the tracker.
    EXPECT_TRUE(tracker->UserProperties().empty());
}

TEST_F(AndroidBridgeTest, TheProxiesAnswerThePluginOnItsThread) {
    Start();
    host.RunFrame(0.0f);
    const auto call = Initialize();
    auto& plugin = Plugin();
    // The argument positions are those of the initialize call: 6 is the tracker, 8 the user id, 9
    // the host and 10 the tags.
    plugin.CallBack(ProxyAt(call, 6), "track", {std::string("impression"), std::string(R"({"ids":[1,2]})")});
    plugin.CallBack(ProxyAt(call, 6), "setUserProperties", {std::string(R"({"tier":"gold"})")});
    // A Java null for the properties is accepted and recorded as an empty set of properties.
    plugin.CallBack(ProxyAt(call, 6), "track", {std::string("bare"), javaNull});
    EXPECT_EQ(tracker->TrackedEvents(), (std::vector<Testing::RecordingTracker::Tracked>{
                                            {"impression", {{"ids", Domain::AdPropertyList{1, 2}}}}, {"bare", {}}}));
    // No frame runs between the callbacks and these checks, so the proxies reach the tracker
    // directly rather than through the main thread's queue.
    EXPECT_EQ(tracker->UserProperties().back(), (Domain::AdProperties{{"tier", "gold"}}));
    EXPECT_EQ(plugin.CallBack(ProxyAt(call, 8), "supply", {}),
              JavaValue(std::string("00000000-0000-0001-0000-000000000002")));
    EXPECT_EQ(plugin.CallBack(ProxyAt(call, 8), "normalizedUserId", {}), JavaValue(std::string("3")));
    EXPECT_EQ(plugin.CallBack(ProxyAt(call, 9), "supply", {}), JavaValue(std::string("https://platform.test")));
    // The fixture configures the tags as b, a; the set they are kept in sorts them, so Java gets
    // a, b.
    EXPECT_EQ(plugin.CallBack(ProxyAt(call, 10), "supply", {}), JavaValue(std::vector<std::string>{"a", "b"}));
    // A method the interface does not have, or a known one with too few arguments, surfaces on the
    // Java side as an exception.
    EXPECT_THROW(plugin.CallBack(ProxyAt(call, 9), "unknown", {}), JavaException);
    EXPECT_THROW(plugin.CallBack(ProxyAt(call, 6), "track", {std::string("only the name")}), JavaException);
}

TEST_F(AndroidBridgeTest, AFailingJavaCallIsLoggedAndAnsweredWithNothing) {
    Testing::ConsoleCapture console;
    // Must come before Start, since the spaces are provided during initialisation. The
    // interstitial then ends up without a Java object, while the video has one and fails later,
    // when asked for its availability.
    Plugin().SetFailing("provideInterstitial", true);
    Plugin().SetFailing("isAvailable", true);
    Start();
    service.Load("interstitial", nullptr);  // no Java object: nothing is called
    // The failure does not escape as a C++ exception: the question is answered with false and the
    // cause goes to the log.
    EXPECT_FALSE(service.IsAvailable("video"));
    EXPECT_TRUE(console.Contains("Java call com.korvane.ads.engine.EngineAdapter.provideInterstitial failed"));
    // The class is logged as null because there is no object to take a name from.
    EXPECT_TRUE(console.Contains("Java call null.load failed: no Java object"));
    EXPECT_TRUE(console.Contains("Java call com.korvane.ads.engine.EngineAdSpace.isAvailable failed"));
    Recorder<bool> shown(service.Show("interstitial", nullptr));
    EXPECT_TRUE(shown.Values().empty());  // a show that never reached Java waits like any other
}

}  // namespace
}  // namespace Korvane::Zupo::Scripts::Infrastructure::Android
