/*
 * Runs the iOS ad provider against a recording native library and checks both directions of the
 * bridge: which calls and arguments go down, and what the callbacks do when the library uses them.
 * A test changes config first, then calls Start(), then reads the recorded calls or posts
 * callbacks on the library's thread. Library::Device() is one shared object, so the fixture resets
 * it around each test. Flush() must come before the results of posted work are read, and space
 * events also need host.RunFrame() before subscribers see them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Ads/Library/AdsTesting.h"
#include "Ads/Library/Bridges/BridgeFixture.h"
#include "Ads/Library/Domain/Toggles/ZupoToggles.h"
#include "Ads/Library/Infrastructure/Config/AdsConfig.h"
#include "Ads/Library/Infrastructure/ZupoService.h"
#include "Ads/Library/Infrastructure/iOS/iOSAdSpaceProvider.h"
#include "Ads/Library/Infrastructure/iOS/iOSSpaces.h"
#include "Platform/Engine/DeviceIdentifier.h"
#include "Platform/Engine/Host.h"
#include "Support/Recorder.h"

namespace Korvane::Zupo::Scripts::Infrastructure::iOS {
namespace {

using Domain::AdSpaceEvent;
using Domain::AdSpaceEventType;
using Domain::AdSpaceType;
using Domain::Toggles::ZupoToggles;
using Korvane::Testing::Recorder;
using Native::AdsIos::Argument;
using Native::AdsIos::CallbackOf;
using Native::AdsIos::Library;
using Native::AdsIos::NativeCall;

// An argument of another type becomes a marker text, so a wrong type shows up as a readable
// mismatch in the comparison instead of a thrown std::bad_variant_access.
std::string TextOf(const Argument& argument) {
    const auto* text = std::get_if<std::string>(&argument);
    return text ? *text : "<not a text>";
}

// The library on iOS over the recording native library, which calls back from a thread of its own.
class iOSBridgeTest : public Testing::BridgeFixture<iOSAdSpaceProvider> {
protected:
    iOSBridgeTest() : BridgeFixture("") {
        // The tests compare exact call counts, so calls recorded by an earlier test must be gone
        // before this one starts.
        Library::Device().Reset();
        // "banner" and "bottom" share one id and differ in name and position, so a bridge that
        // told spaces apart by id would fail here. "banner" sets no position and relies on the
        // default, which reaches the library as "top".
        config->SetSpaceConfigs({
            Config::AdSpaceConfig().SetName("banner").SetId("/key/Banner").SetType(AdSpaceType::BANNER),
            Config::AdSpaceConfig()
                .SetName("bottom")
                .SetId("/key/Banner")
                .SetType(AdSpaceType::BANNER)
                .SetPosition(Domain::AdSpacePosition::BOTTOM),
            Config::AdSpaceConfig()
                .SetName("interstitial")
                .SetId("/key/Interstitial")
                .SetType(AdSpaceType::INTERSTITIAL),
            Config::AdSpaceConfig().SetName("video").SetId("/key/Rewarded").SetType(AdSpaceType::REWARDED_VIDEO),
        });
    }
    ~iOSBridgeTest() override { Library::Device().Reset(); }

    // Gives a copy of the calls made so far. Ask again after further actions, because an earlier
    // result does not grow.
    std::vector<NativeCall> Calls(const char* function) const { return Library::Device().CallsOf(function); }
};

TEST_F(iOSBridgeTest, InitialisesTheLibraryWithItsKeysAndCallbacksInOrder) {
    Start();
    const auto calls = Calls("AdsInitialize");
    // Fatal on purpose, as is the size check below: the lines after them index into the vectors
    // and would read out of bounds.
    ASSERT_EQ(calls.size(), 1u);
    const auto& a = calls[0].Arguments;
    ASSERT_EQ(a.size(), 14u);
    EXPECT_EQ(a[0], Argument(false));
    // The library takes these by position, so comparing the five as one list makes two swapped
    // keys visible at once.
    EXPECT_EQ((std::vector<std::string>{TextOf(a[1]), TextOf(a[2]), TextOf(a[3]), TextOf(a[4]), TextOf(a[5])}),
              (std::vector<std::string>{"KTQ", "quelbrin", "facebook", "aps", "criteo"}));
    // The callbacks are compared by function address. Two suppliers exchanged in the argument list
    // would still be accepted as callbacks, so only their exact positions tell them apart.
    EXPECT_EQ(a[6], Argument(CallbackOf(&iOSAdSpaceProvider::Track)));
    EXPECT_EQ(a[7], Argument(Native::AdsIos::Callback{}));  // no bypass tracker
    EXPECT_EQ(a[8], Argument(CallbackOf(&iOSAdSpaceProvider::SetUserProperties)));
    EXPECT_EQ(a[9], Argument(CallbackOf(&iOSAdSpaceProvider::SupplyUserId)));
    EXPECT_EQ(a[10], Argument(CallbackOf(&iOSAdSpaceProvider::SupplyNormalizeUserId)));
    EXPECT_EQ(a[11], Argument(CallbackOf(&iOSAdSpaceProvider::SupplyHost)));
    EXPECT_EQ(a[12], Argument(CallbackOf(&iOSAdSpaceProvider::SupplyTags)));
    EXPECT_EQ(a[13], Argument(CallbackOf(&iOSAdSpaceProvider::InitializeWithCallback)));
}

TEST_F(iOSBridgeTest, InitialisesEverySpaceAndRegistersItsNotifier) {
    Start();
    auto texts = [](const NativeCall& call) {
        std::vector<std::string> all;
        for (const auto& argument : call.Arguments) all.push_back(TextOf(argument));
        return all;
    };
    using T = std::vector<std::string>;
    ASSERT_EQ(Calls("AdsBannerInit").size(), 2u);
    // The server text comes from the default, as the fixture sets none. Only banners send a fourth
    // text, the position; the full-screen calls below stop after the id.
    EXPECT_EQ(texts(Calls("AdsBannerInit")[0]), (T{"banner", "dfp", "/key/Banner", "top"}));
    EXPECT_EQ(texts(Calls("AdsBannerInit")[1]), (T{"bottom", "dfp", "/key/Banner", "bottom"}));
    EXPECT_EQ(texts(Calls("AdsInterstitialInit").at(0)), (T{"interstitial", "dfp", "/key/Interstitial"}));
    EXPECT_EQ(texts(Calls("AdsRewardedVideoInit").at(0)), (T{"video", "dfp", "/key/Rewarded"}));
    for (const char* space : {"banner", "bottom", "interstitial", "video"}) {
        // One static function serves all four spaces, so the receiver cannot know the space from
        // the pointer and has to take it from the message text.
        EXPECT_EQ(Library::Device().Notifier(space), &iOSAdSpaceEventCallback::DoOnEvent) << space;
    }
}

TEST_F(iOSBridgeTest, ABypassTrackerIsPassedAndCalled) {
    auto bypass = std::make_shared<Testing::RecordingTracker>();
    // Set before Start(), because the callback is handed over during initialisation and is null
    // when there is no bypass tracker.
    config->SetBypassTracker(bypass);
    Start();
    auto callback = Library::Device().Held().BypassTracker;
    // Must stop the test on a mismatch, since the next line calls this pointer on the library's
    // thread.
    ASSERT_EQ(callback, &iOSAdSpaceProvider::BypassTrack);
    Library::Device().OnLibraryThread([callback] { callback("bypass", R"({"x":"y"})"); });
    // Waits for the posted call; without it the tracker could be read while the other thread is
    // still writing.
    Library::Device().Flush();
    EXPECT_EQ(bypass->TrackedEvents(), (std::vector<Testing::RecordingTracker::Tracked>{{"bypass", {{"x", "y"}}}}));
}

// A banner and both full-screen kinds go through the same native function, which gets the space
// name as its first argument. The calls must arrive in the order of the Hide() calls.
TEST_F(iOSBridgeTest, HidingReachesTheLibraryForEverySpace) {
    Start();
    service.Hide("banner");
    service.Hide("interstitial");
    service.Hide("video");
    std::vector<std::string> hidden;
    for (const auto& call : Calls("AdsHide")) hidden.push_back(TextOf(call.Arguments.at(0)));
    EXPECT_EQ(hidden, (std::vector<std::string>{"banner", "interstitial", "video"}));
}

// The full-screen spaces share one static supplier and so one set of properties: what was loaded
// for "interstitial" is answered for "video" too, until a later Load() replaces or clears it.
TEST_F(iOSBridgeTest, TheTrackingPropertiesSupplierIsClassWide) {
    Start();
    auto& library = Library::Device();
    auto loaded = std::make_shared<Testing::FixedProperties>(Domain::AdProperties{{"from", "load"}});
    service.Load("interstitial", loaded);
    Recorder<bool> shown(service.Show("video", nullptr));  // another space of the same class
    auto supplier = library.PropertiesSupplier("video");
    ASSERT_EQ(supplier, &iOSFullScreenSpace::PropertiesSupplier);
    EXPECT_EQ(library.Ask(supplier), R"({"from":"load"})");

    service.Load("video", nullptr);  // clears it for the whole class
    EXPECT_EQ(library.PropertiesSupplier("video"), nullptr);
    // Null properties become a null callback in the second argument of AdsLoad, rather than a
    // supplier that answers an empty object.
    EXPECT_EQ(Calls("AdsLoad").back().Arguments.at(1), Argument(Native::AdsIos::Callback{}));
    Recorder<bool> again(service.Show("interstitial", nullptr));
    EXPECT_EQ(library.PropertiesSupplier("interstitial"), nullptr);
    // Calling the static function directly shows what a library that kept the old pointer would
    // get: still a valid JSON object, just an empty one.
    EXPECT_EQ(library.Ask(&iOSFullScreenSpace::PropertiesSupplier), "{}");

    // Banners keep their own.
    service.Load("banner", std::make_shared<Testing::FixedProperties>(Domain::AdProperties{{"b", 1}}));
    // Loaded for "banner" but shown for "bottom": banners share a supplier among themselves in the
    // same way, and the full-screen one stays empty.
    Recorder<bool> bottom(service.Show("bottom", nullptr));
    EXPECT_EQ(library.Ask(library.PropertiesSupplier("bottom")), R"({"b":1})");
    EXPECT_EQ(library.Ask(&iOSFullScreenSpace::PropertiesSupplier), "{}");
}

// Everything is sent through the notifier of "banner", yet the text after the bar decides who
// receives it: "Loaded|video" ends up at "video". In "Click|bottom|more" the third part is ignored
// and the event still reaches "bottom".
TEST_F(iOSBridgeTest, MessagesReachOnlyTheSpaceTheyNameInOrderAtTheNextDrain) {
    Testing::ConsoleCapture console;
    Start();
    auto& library = Library::Device();
    library.SendEvent("banner", "Loaded|banner");
    library.SendEvent("banner", "Impression|banner");
    library.SendEvent("banner", "Loaded|video");   // names another space
    library.SendEvent("banner", "Loaded");         // no separator
    library.SendEvent("banner", "loaded|banner");  // wrong case
    library.SendEvent("banner", "Click|bottom|more");
    library.Flush();
    // The library's thread has finished by now, but the events are only queued. Subscribers see
    // them when the frame runs, not on the foreign thread.
    EXPECT_TRUE(events.at("banner")->Values().empty());
    host.RunFrame(0.0f);
    EXPECT_EQ(events.at("banner")->Values(),
              (std::vector<AdSpaceEvent>{AdSpaceEvent(AdSpaceEventType::Loaded, "banner"),
                                         AdSpaceEvent(AdSpaceEventType::Impression, "banner")}));
    EXPECT_EQ(events.at("video")->Values(), std::vector<AdSpaceEvent>{AdSpaceEvent(AdSpaceEventType::Loaded, "video")});
    EXPECT_EQ(events.at("bottom")->Values(),
              std::vector<AdSpaceEvent>{AdSpaceEvent(AdSpaceEventType::Click, "bottom")});
    // Two of the six messages are dropped, each with its own line: one fails when the message is
    // split, the other when the event name is looked up.
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"Ad space event message Loaded has no space name; dropped",
                                                         "Event loaded not added on AdSpaceEventType"}));
}

TEST_F(iOSBridgeTest, ANullMessageIsDroppedWithALogLine) {
    Testing::ConsoleCapture console;
    Start();
    // Calls the callback directly with a null pointer, which must take the same path as a message
    // without a bar instead of being read as a string.
    Library::Device().OnLibraryThread([] { iOSAdSpaceEventCallback::DoOnEvent(nullptr); });
    Library::Device().Flush();
    host.RunFrame(0.0f);
    EXPECT_TRUE(console.Contains("has no space name"));
}

TEST_F(iOSBridgeTest, TheInitialisationSetsTheTogglesAtOnceAndCompletesOnTheMainThread) {
    Start();
    // An empty toggle list still counts as a delivered one, so the toggles report that they are
    // initialised.
    Library::Device().ReportInitialized("[]");
    Library::Device().Flush();
    EXPECT_TRUE(ZupoToggles::isInitialized());
    // The two effects happen at different times: the toggles are set on the library's thread,
    // while the completion waits for the next frame.
    EXPECT_FALSE(initialized.Ended());
    host.RunFrame(0.0f);
    EXPECT_TRUE(initialized.Completed());
    EXPECT_EQ(tracker->UserProperties(), (std::vector<Domain::AdProperties>{{{"zupo_engine_version", "10.47.0"}}}));
}

TEST_F(iOSBridgeTest, TheCallbacksAnswerTheLibraryOnItsThread) {
    Start();
    host.RunFrame(0.0f);
    auto& library = Library::Device();
    // A copy, so the lambda below can carry the callbacks to the other thread by value.
    const auto held = library.Held();
    EXPECT_EQ(library.Ask(held.UserId), "");
    EXPECT_EQ(library.Ask(held.NormalizeUserId), "1099313834");  // an empty id: the device identifier's hash
    EXPECT_EQ(library.Ask(held.Host), "https://platform.test");
    // Several tags travel as one text joined with bars.
    EXPECT_EQ(library.Ask(held.Tags), "a|b");
    library.OnLibraryThread([held] {
        held.Tracker("impression", R"({"n":2})");
        held.UserProperties(R"({"tier":"gold"})");
        // A null properties text means no properties; the event itself is still tracked.
        held.Tracker("bare", nullptr);
    });
    library.Flush();
    EXPECT_EQ(tracker->TrackedEvents(),
              (std::vector<Testing::RecordingTracker::Tracked>{{"impression", {{"n", 2}}}, {"bare", {}}}));
    // Looks only at the newest entry, so properties sent earlier would not disturb the check.
    EXPECT_EQ(tracker->UserProperties().back(), (Domain::AdProperties{{"tier", "gold"}}));
}

// Joining an empty set must give a text without any bar, since a lone bar could be read as two
// empty tags.
TEST_F(iOSBridgeTest, NoTagsReachTheLibraryAsEmptyText) {
    config->SetTagsSupplier(std::make_shared<Testing::FixedTags>(std::set<std::string>{}));
    Start();
    EXPECT_EQ(Library::Device().Ask(Library::Device().Held().Tags), "");
}

// Only a missing bar makes a message unreadable. An empty part on either side is still read, so
// "Loaded|" gives the event "Loaded" with an empty space name, and "Loaded|a|b" gives space "a"
// with the rest discarded.
TEST(iOSEventMessageTest, ReadsTheEventAndTheSpaceAroundTheFirstBar) {
    const struct {
        const char* message;
        bool read;
        const char* event;
        const char* space;
    } cases[] = {
        {"Loaded|banner_dashboard", true, "Loaded", "banner_dashboard"},
        {"Loaded|", true, "Loaded", ""},
        {"|banner", true, "", "banner"},
        {"Loaded|a|b", true, "Loaded", "a"},
        {"Loaded", false, "", ""},
        {"", false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        auto read = EventMessage::Read(c.message);
        // Fatal, so that a result that is unexpectedly empty is never dereferenced below.
        ASSERT_EQ(read.IsPresent(), c.read);
        if (!read) continue;
        EXPECT_EQ(read->EventName, c.event);
        EXPECT_EQ(read->SpaceName, c.space);
    }
}

}  // namespace
}  // namespace Korvane::Zupo::Scripts::Infrastructure::iOS
