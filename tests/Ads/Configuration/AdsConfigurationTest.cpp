/*
 * Checks the ad configuration from its smallest part upwards: the ad-unit ids and the spaces made
 * from them, the rule that switches a type of space on or off, the two complete configurations,
 * and the tracker that forwards ad events to the analytics SDK. MakeIds gives an optional set of
 * ids from a key and a platform, and GetSpaceConfigs turns that set into the list of spaces, so a
 * missing set becomes an empty list. The platform is passed as an argument in these cases, which
 * lets one build check the results of the others.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Ads/Configuration/AdSpaceConfigFactory.h"
#include "Ads/Configuration/AdsConfiguration.h"
#include "Ads/Configuration/AdsEnabled.h"
#include "Ads/Configuration/AmplitudeTracker.h"
#include "Ads/Library/AdsTesting.h"
#include "Ads/Library/Infrastructure/Config/AdsSettings.h"
#include "Ads/Library/Infrastructure/HostSuppliers.h"
#include "Ads/Library/Infrastructure/UserIdSuppliers.h"
#include "Foundation/Utilities/FeatureToggles.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Native/ProductAnalyticsSdk.h"
#include "Support/RegistryFakes.h"

namespace Korvane::Tallorin::Services::Infrastructure::Ads {
namespace {

using Zupo::Scripts::Domain::AdProperties;
using Zupo::Scripts::Domain::AdPropertyList;
using Zupo::Scripts::Domain::AdSpacePosition;
using Zupo::Scripts::Domain::AdSpaceServer;
using Zupo::Scripts::Domain::AdSpaceType;
using Zupo::Scripts::Infrastructure::Config::AdSpaceConfig;

// The order is part of the check, since the two lists are compared index by index.
TEST(AdSpaceConfigFactoryTest, TheSevenSpacesInOrderWithTheirTypesAndTheThreeIds) {
    const auto ids = AdSpaceConfigFactory::MakeIds("1234", Generic::BuildPlatform::Android);
    ASSERT_TRUE(ids);
    EXPECT_EQ(ids.Value(), (AdUnitIds{"/1234/Quindaretos_Android_Banner", "/1234/Quindaretos_Android_Interstitial",
                                      "/1234/Quindaretos_Android_Rewarded"}));
    struct Row {
        const char* name;
        AdSpaceType type;
        std::string id;
    };
    // Seven spaces share three ids: the three banners use one, the two interstitials another and
    // the two rewarded videos the third.
    const Row rows[] = {
        {"banner_classic", AdSpaceType::BANNER, ids.Value().BannerId},
        {"banner_dashboard", AdSpaceType::BANNER, ids.Value().BannerId},
        {"banner_matches", AdSpaceType::BANNER, ids.Value().BannerId},
        {"interstitial_classic", AdSpaceType::INTERSTITIAL, ids.Value().InterstitialId},
        {"interstitial_story", AdSpaceType::INTERSTITIAL, ids.Value().InterstitialId},
        {"rewarded_story", AdSpaceType::REWARDED_VIDEO, ids.Value().RewardedVideoId},
        {"rewarded_classic", AdSpaceType::REWARDED_VIDEO, ids.Value().RewardedVideoId},
    };
    const auto spaces = AdSpaceConfigFactory::GetSpaceConfigs(ids);
    // Must be fatal: with more spaces than rows, the loop below would read past the end of the
    // array.
    ASSERT_EQ(spaces.size(), std::size(rows));
    for (std::size_t i = 0; i < spaces.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        // Whole configurations are compared, so a field that the factory sets and this chain does
        // not would fail the case too.
        EXPECT_EQ(spaces[i], AdSpaceConfig()
                                 .SetName(rows[i].name)
                                 .SetType(rows[i].type)
                                 .SetId(rows[i].id)
                                 .SetServer(AdSpaceServer::DFP)
                                 .SetPosition(AdSpacePosition::TOP));
    }
}

TEST(AdSpaceConfigFactoryTest, TheEditorsPlatformWordIsEmpty) {
    using Generic::BuildPlatform;
    // The expectation is chosen by the same platform switch, so it holds on whichever platform the
    // tests are built for.
    EXPECT_EQ(AdSpaceConfigFactory::PlatformWord(),
              Generic::FeatureToggles::ChooseForPlatform(std::string(), std::string("IOS"), std::string("Android")));
    const std::pair<BuildPlatform, const char*> words[] = {
        {BuildPlatform::Editor, ""}, {BuildPlatform::IPhonePlayer, "IOS"}, {BuildPlatform::Android, "Android"}};
    for (const auto& [platform, word] : words) {
        SCOPED_TRACE(word);
        EXPECT_EQ(AdSpaceConfigFactory::PlatformWord(platform), word);
    }
    // The key is trimmed, so " key " gives "/key/". The editor's empty word leaves its two
    // separators side by side, hence the double underscore in the id.
    EXPECT_EQ(AdSpaceConfigFactory::MakeIds(" key ", BuildPlatform::Editor).Value().RewardedVideoId,
              "/key/Quindaretos__Rewarded");
}

TEST(AdSpaceConfigFactoryTest, WithoutAnAdUnitKeyTheMobileBuildsHaveNoSpacesAndOneLogLine) {
    for (const auto platform : {Generic::BuildPlatform::IPhonePlayer, Generic::BuildPlatform::Android}) {
        // A key of blanks counts as no key. Two keys on two platforms give four rounds.
        for (const char* key : {"", "  \t"}) {
            SCOPED_TRACE(std::string(Generic::PlatformName(platform)) + " key '" + key + "'");
            // A new capture in each round keeps the count of lines below to that round alone.
            Zupo::Testing::ConsoleCapture console;
            const auto ids = AdSpaceConfigFactory::MakeIds(key, platform);
            EXPECT_FALSE(ids);
            EXPECT_TRUE(AdSpaceConfigFactory::GetSpaceConfigs(ids).empty());
            // Counted after both calls, so the line comes once from the pair: an empty set of ids
            // is turned into an empty list without a second message.
            ASSERT_EQ(console.Lines().size(), 1u);
            EXPECT_NE(console.Lines()[0].find("no ad-unit key"), std::string::npos) << console.Lines()[0];
        }
    }
}

// The editor's spaces are its own simulation: the placeholder reaches no native library, and the spaces run.
TEST(AdSpaceConfigFactoryTest, WithoutAnAdUnitKeyTheEditorKeepsThePlaceholderIdInEverySpace) {
    Zupo::Testing::ConsoleCapture console;
    // The same blank key that leaves a mobile build without ids gives the editor a filled set.
    const auto ids = AdSpaceConfigFactory::MakeIds(" ", Generic::BuildPlatform::Editor);
    ASSERT_TRUE(ids);
    EXPECT_EQ(ids.Value(),
              (AdUnitIds{"/{{ADS_SPACE_KEY}}/Quindaretos__Banner", "/{{ADS_SPACE_KEY}}/Quindaretos__Interstitial",
                         "/{{ADS_SPACE_KEY}}/Quindaretos__Rewarded"}));
    EXPECT_EQ(AdSpaceConfigFactory::GetSpaceConfigs(ids).size(), 7u);
    // The editor's fallback is reported as well, once, even though ids come back.
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_NE(console.Lines()[0].find("placeholder"), std::string::npos) << console.Lines()[0];
}

TEST(AdsEnabledTest, RewardedVideosRunForEveryoneAndTheRestOnlyWithoutTheRemovalOfAds) {
    // The enabler shares this object, so the loop can change the flag under an enabler that
    // already exists.
    auto disabler = std::make_shared<Testing::FakeAdsDisabler>();
    AdsEnabled enabled(disabler);
    struct Case {
        AdSpaceType type;
        bool adsFree;
        bool expected;
    };
    // The three types are paired with both values of the flag; banner and interstitial follow it,
    // and the rewarded video answers true in both rows.
    const Case cases[] = {
        {AdSpaceType::BANNER, false, true},         {AdSpaceType::BANNER, true, false},
        {AdSpaceType::INTERSTITIAL, false, true},   {AdSpaceType::INTERSTITIAL, true, false},
        {AdSpaceType::REWARDED_VIDEO, false, true}, {AdSpaceType::REWARDED_VIDEO, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Zupo::Scripts::Domain::Name(c.type)) + (c.adsFree ? " ads-free" : ""));
        disabler->adsFree = c.adsFree;  // read at every call
        EXPECT_EQ(enabled.IsEnabled(c.type), c.expected);
    }
}

TEST(AdsConfigurationTest, BothFlavoursFillTheGamesFieldsAndKeepTheDefaultsOfTheRest) {
    auto disabler = std::make_shared<Testing::FakeAdsDisabler>();
    const auto& hosts = Zupo::Scripts::Infrastructure::Config::AdsSettings::Current();
    struct Case {
        const char* name;
        std::shared_ptr<Zupo::Scripts::Infrastructure::Config::AdsConfig> config;
        std::string host;
        bool staging;
    };
    // Both configurations share one disabler, and each must take its host from its own entry of
    // the settings.
    const Case cases[] = {{"development", AdsConfiguration::Development(disabler), hosts.StagingHost, true},
                          {"production", AdsConfiguration::Production(disabler), hosts.ProductionHost, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& config = *c.config;
        // Compared with the build's own flag, so the test passes in debug and release builds, and
        // for both flavours.
        EXPECT_EQ(config.IsDebug(), Engine::Debug::IsDebugBuild());
        ASSERT_NE(std::dynamic_pointer_cast<AdsEnabled>(config.GetAdEnabler()), nullptr);
        // The flag is raised after the configuration was built: a configuration that had copied
        // the answer, or made a disabler of its own, would still report banners as enabled. It is
        // lowered again so that both rounds start alike.
        disabler->adsFree = true;
        EXPECT_FALSE(config.GetAdEnabler()->IsEnabled(AdSpaceType::BANNER)) << "the enabler reads the given flag";
        disabler->adsFree = false;
        EXPECT_NE(std::dynamic_pointer_cast<AmplitudeTracker>(config.GetExternalAdTracker()), nullptr);
        // Compared with the factory's own result for this process, so the check does not depend on
        // the ad-unit key that the process runs with.
        EXPECT_EQ(config.GetAdSpaceConfigs(), AdSpaceConfigFactory::GetSpaceConfigs());
        const auto& host = config.GetHostSupplier();
        // The supplier's type is checked besides its text, which tells the two flavours apart even
        // if the settings named the same host for both.
        EXPECT_EQ(std::dynamic_pointer_cast<Zupo::Scripts::Infrastructure::StagingHostSupplier>(host) != nullptr,
                  c.staging);
        EXPECT_EQ(std::dynamic_pointer_cast<Zupo::Scripts::Infrastructure::ProductionHostSupplier>(host) != nullptr,
                  !c.staging);
        EXPECT_EQ(host->Execute(), c.host);
        EXPECT_EQ(config.GetGameId(), "KTQ");

        // Fields that the game does not fill: they have to stay empty strings.
        for (const auto& key : {config.GetApsKey(), config.GetAppMonetId(), config.GetCriteoId(),
                                config.GetFacebookAppId(), config.GetQuelbrinAppKey()}) {
            EXPECT_EQ(key, "");
        }
        EXPECT_EQ(config.GetBypassTracker(), nullptr);
        EXPECT_NE(
            std::dynamic_pointer_cast<Zupo::Scripts::Infrastructure::DeviceIdSupplier>(config.GetUserIdSupplier()),
            nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<Zupo::Scripts::Infrastructure::EmptyTagsSupplier>(config.GetTagsSupplier()),
                  nullptr);
    }
    // Pointers are compared, not contents. The first configuration is still held by the array, so
    // a new one cannot come to lie at the same address.
    EXPECT_NE(cases[0].config, AdsConfiguration::Development(disabler)) << "a new configuration on every call";
}

// The SDK object is shared by the whole process, so its recorded calls are cleared on both sides
// of a test: earlier tests cannot add to the exact list compared here, and later ones inherit
// nothing.
class AmplitudeTrackerTest : public ::testing::Test {
protected:
    AmplitudeTrackerTest() { Native::ProductAnalyticsSdk::Instance().Reset(); }
    ~AmplitudeTrackerTest() override { Native::ProductAnalyticsSdk::Instance().Reset(); }
};

TEST_F(AmplitudeTrackerTest, EventsAndUserPropertiesGoToTheSdkFromAnyThread) {
    AmplitudeTracker tracker;
    // One property of each kind that the tracker has to convert: text, flag, whole number,
    // fraction, null, list and nested map.
    const AdProperties properties{{"space", "banner_classic"},
                                  {"ready", true},
                                  {"count", 3},
                                  {"fill", 0.5},
                                  {"none", nullptr},
                                  {"ids", AdPropertyList{1, "a"}},
                                  {"nested", AdProperties{{"k", "v"}}}};
    // The join comes before the calls are read, so the read cannot race with the tracking thread,
    // and the event is sure to precede the user properties in the record.
    std::thread native([&] { tracker.Track("Impression", properties); });
    native.join();
    tracker.SetUserProperties({{"zupo_engine_version", "10.47.0"}});

    // Plain values keep their kind, with the integer widened to 64 bits and null sent as the empty
    // alternative. The list and the nested map travel as JSON text, so {1, "a"} arrives as the
    // string [1,"a"].
    const Native::SdkMap sent{{"space", std::string("banner_classic")},
                              {"ready", true},
                              {"count", std::int64_t{3}},
                              {"fill", 0.5},
                              {"none", std::monostate()},
                              {"ids", std::string(R"([1,"a"])")},
                              {"nested", std::string(R"({"k":"v"})")}};
    // The entire record is compared, so a further call to the SDK, or the two in the other order,
    // would fail.
    EXPECT_EQ(
        Native::ProductAnalyticsSdk::Instance().Calls(),
        (std::vector<Native::SdkCall>{{"LogEvent", {std::string("Impression")}, sent},
                                      {"SetUserProperties", {}, {{"zupo_engine_version", std::string("10.47.0")}}}}));
}

}  // namespace
}  // namespace Korvane::Tallorin::Services::Infrastructure::Ads
