/*
 * Checks where the library's configuration comes from: host settings from a resource record or the
 * environment, ad spaces from the settings asset, and defaults for a new AdsConfig. The values
 * then flow through small supplier objects that answer when executed. Bad input is expected to
 * give empty values and a log line, not an exception. The current AdsSettings, the ZupoSettings
 * instance and the device identifier are shared state, so the tests that change them put a value
 * back at the end.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Ads/Library/AdsTesting.h"
#include "Ads/Library/Infrastructure/AdSpaceProviderFactory.h"
#include "Ads/Library/Infrastructure/Android/AndroidAdSpaceProvider.h"
#include "Ads/Library/Infrastructure/Config/AdsConfig.h"
#include "Ads/Library/Infrastructure/Config/AdsSettings.h"
#include "Ads/Library/Infrastructure/Config/ZupoSettings.h"
#include "Ads/Library/Infrastructure/Defaults.h"
#include "Ads/Library/Infrastructure/Engine/EngineAdSpaceProvider.h"
#include "Ads/Library/Infrastructure/HostSuppliers.h"
#include "Ads/Library/Infrastructure/UserIdSuppliers.h"
#include "Ads/Library/Infrastructure/iOS/iOSAdSpaceProvider.h"
#include "Foundation/Utilities/FeatureToggles.h"
#include "Platform/Engine/DeviceIdentifier.h"

namespace Korvane::Zupo::Scripts::Infrastructure::Config {
namespace {

using Domain::AdSpacePosition;
using Domain::AdSpaceServer;
using Domain::AdSpaceType;

// Imitates an environment lookup, with null for a variable that is not set. The map lives inside
// the returned function, so the pointers it answers stay valid as long as that function object
// does.
AdsSettings::Environment EnvironmentOf(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const char* name) -> const char* {
        auto it = variables.find(name);
        return it == variables.end() ? nullptr : it->second.c_str();
    };
}

TEST(AdsSettingsTest, ReadsTheRecordAndLetsTheEnvironmentWin) {
    Storage::InMemoryResources resources;
    resources.AddRecord("Settings/Ads", R"({"productionHost": "https://platform.test",
        "stagingHost": "https://staging.test:8443", "proxyHost": "https://proxy.test"})");
    auto fromRecord = AdsSettings::Read(resources, EnvironmentOf({}));
    EXPECT_EQ(fromRecord.ProductionHost, "https://platform.test");
    EXPECT_EQ(fromRecord.StagingHost, "https://staging.test:8443");
    EXPECT_EQ(fromRecord.ProxyHost, "https://proxy.test");

    // The override works per field: only the production host is replaced, with its surrounding
    // spaces trimmed, while the staging host still comes from the record.
    auto fromEnvironment =
        AdsSettings::Read(resources, EnvironmentOf({{"TALLORIN_ADS_PRODUCTION_HOST", " https://other.test "}}));
    EXPECT_EQ(fromEnvironment.ProductionHost, "https://other.test");
    EXPECT_EQ(fromEnvironment.StagingHost, "https://staging.test:8443");
}

// The three hosts fail for different reasons: plain HTTP, a path after the host, and a user name
// before it. A port is allowed, as the test above shows. Each refused host becomes empty, and a
// single line names them together.
TEST(AdsSettingsTest, AHostThatIsNotAnHttpsBaseIsRefusedWithOneLine) {
    Testing::ConsoleCapture console;
    Storage::InMemoryResources resources;
    resources.AddRecord("Settings/Ads", R"({"productionHost": "http://platform.test",
        "stagingHost": "https://staging.test/path", "proxyHost": "https://user@proxy.test"})");
    auto settings = AdsSettings::Read(resources, EnvironmentOf({}));
    EXPECT_EQ(settings.ProductionHost, "");
    EXPECT_EQ(settings.StagingHost, "");
    EXPECT_EQ(settings.ProxyHost, "");
    EXPECT_EQ(console.Lines(),
              std::vector<std::string>{"Ads settings: no HTTPS base URL for productionHost stagingHost proxyHost"});
}

TEST(AdsSettingsTest, TheShippedRecordHasHttpsHosts) {
    // Reads the real resource files with an empty environment, so variables set on the machine
    // cannot hide a bad record.
    auto settings = AdsSettings::Read(Storage::FileResources(Storage::FileResources::DefaultRoot()), EnvironmentOf({}));
    // rfind with position 0 can only match at the start, which makes it a prefix test; 0 means the
    // prefix is there.
    EXPECT_EQ(settings.ProductionHost.rfind("https://", 0), 0u);
    EXPECT_EQ(settings.StagingHost.rfind("https://", 0), 0u);
    EXPECT_EQ(settings.ProxyHost.rfind("https://", 0), 0u);
}

TEST(HostSuppliersTest, AnswerTheConfiguredBaseUrls) {
    AdsSettings settings;
    settings.ProductionHost = "https://platform.test";
    settings.StagingHost = "https://staging.test";
    settings.ProxyHost = "https://proxy.test";
    // The suppliers take no settings as arguments and read the current ones, so this has to come
    // before they are executed.
    AdsSettings::SetCurrent(settings);
    EXPECT_EQ(ProductionHostSupplier().Execute(), "https://platform.test");
    EXPECT_EQ(StagingHostSupplier().Execute(), "https://staging.test");
    // The proxy supplier builds its answer from the host, "/api/" and its own name, here "ads".
    EXPECT_EQ(ProxyHostSupplier("ads").Execute(), "https://proxy.test/api/ads");
    EXPECT_TRUE(EmptyTagsSupplier().Execute().empty());
    // Puts the shipped settings back for later tests, ignoring the environment.
    AdsSettings::SetCurrent(AdsSettings::Read(Storage::FileResources(Storage::FileResources::DefaultRoot()),
                                              [](const char*) -> const char* { return nullptr; }));
}

// One setting type carries both kind and position: BANNER_TOP becomes a banner at the top,
// BANNER_BOTTOM one at the bottom. The full-screen types come out with BOTTOM. An unknown type
// such as SPLASH costs only its own entry, and the other four keep their order.
TEST(ZupoSettingsTest, TurnsEachSettingIntoAnAdMobSpaceWithThePlaceholderId) {
    Testing::ConsoleCapture console;
    Storage::InMemoryResources resources;
    resources.AddRecord("Korvane/Zupo/ZupoSettings", R"({"admobIosAppId": "ios", "admobAndroidAppId": "android",
        "spaces": [{"name": "top", "type": "BANNER_TOP"}, {"name": "low", "type": "BANNER_BOTTOM"},
                   {"name": "i", "type": "INTERSTITIAL"}, {"name": "v", "type": "REWARDED_VIDEO"},
                   {"name": "odd", "type": "SPLASH"}]})");
    auto settings = ZupoSettings::Load(resources);
    EXPECT_EQ(settings->GetAdmobIosAppId(), "ios");
    EXPECT_EQ(settings->GetAdmobAndroidAppId(), "android");
    auto space = [](const char* name, AdSpacePosition position, AdSpaceType type) {
        return AdSpaceConfig()
            .SetName(name)
            .SetId("FailedToInit_NoAdUnit")
            .SetServer(AdSpaceServer::ADMOB)
            .SetPosition(position)
            .SetType(type);
    };
    EXPECT_EQ(settings->GetSpaces(), (std::vector<AdSpaceConfig>{
                                         space("top", AdSpacePosition::TOP, AdSpaceType::BANNER),
                                         space("low", AdSpacePosition::BOTTOM, AdSpaceType::BANNER),
                                         space("i", AdSpacePosition::BOTTOM, AdSpaceType::INTERSTITIAL),
                                         space("v", AdSpacePosition::BOTTOM, AdSpaceType::REWARDED_VIDEO),
                                     }));
    EXPECT_TRUE(console.Contains("a space without a known type is left out"));
}

// Both cases give a usable object without spaces, never a null pointer. They differ in the log: a
// missing asset is normal and silent, while a broken one leaves exactly one line.
TEST(ZupoSettingsTest, AMissingOrUnreadableAssetGivesNoSpaces) {
    Testing::ConsoleCapture console;
    Storage::InMemoryResources none;
    EXPECT_TRUE(ZupoSettings::Load(none)->GetSpaces().empty());
    EXPECT_TRUE(console.Lines().empty());
    Storage::InMemoryResources broken;
    broken.AddRecord("Korvane/Zupo/ZupoSettings", "{not json");
    EXPECT_TRUE(ZupoSettings::Load(broken)->GetSpaces().empty());
    EXPECT_EQ(console.Lines().size(), 1u);
}

TEST(AdsConfigTest, ANewConfigurationHasTheLibrarysDefaults) {
    // Fixes the identifier because the default user id is derived from it; "abc" must give
    // "1099313834" below.
    Korvane::Engine::SetDeviceUniqueIdentifier("abc");
    auto kept = ZupoSettings::GetInstance();
    auto settings = std::make_shared<ZupoSettings>();
    settings->SetSpaces({AdSpaceConfigSetting("from_settings", AdSpaceTypeSettings::INTERSTITIAL)});
    // Installed before the AdsConfig is created, so that its list of spaces can come from this
    // instance.
    ZupoSettings::SetInstance(settings);
    AdsConfig config;
    EXPECT_FALSE(config.IsDebug());
    for (const auto& text : {config.GetGameId(), config.GetApsKey(), config.GetAppMonetId(), config.GetCriteoId(),
                             config.GetFacebookAppId(), config.GetQuelbrinAppKey()}) {
        EXPECT_EQ(text, "");
    }
    // The casts check the concrete default classes. The external tracker defaults to an object
    // that can be called, whereas the bypass tracker defaults to null and callers have to check
    // for it.
    EXPECT_NE(std::dynamic_pointer_cast<ExternalEmptyTracker>(config.GetExternalAdTracker()), nullptr);
    EXPECT_EQ(config.GetBypassTracker(), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<DefaultAdSpaceEnabler>(config.GetAdEnabler()), nullptr);
    EXPECT_EQ(config.GetUserIdSupplier()->Execute(), "1099313834");
    // Compared with the current settings rather than a fixed address, so the test does not depend
    // on which hosts are configured.
    EXPECT_EQ(config.GetHostSupplier()->Execute(), AdsSettings::Current().ProductionHost);
    EXPECT_TRUE(config.GetTagsSupplier()->Execute().empty());
    ASSERT_EQ(config.GetAdSpaceConfigs().size(), 1u);
    EXPECT_EQ(config.GetAdSpaceConfigs()[0].GetName(), "from_settings");
    for (auto type : {AdSpaceType::BANNER, AdSpaceType::INTERSTITIAL, AdSpaceType::REWARDED_VIDEO}) {
        EXPECT_TRUE(config.GetAdEnabler()->IsEnabled(type));
    }
    // Puts back the instance saved at the start, so later tests do not find the "from_settings"
    // space.
    ZupoSettings::SetInstance(kept);
    Korvane::Engine::SetDeviceUniqueIdentifier("");
}

TEST(AdSpaceConfigTest, ANewRecordIsADfpTopBannerWithoutNameOrIdAndSettersChain) {
    AdSpaceConfig config;
    EXPECT_EQ(config.GetName(), "");
    EXPECT_EQ(config.GetId(), "");
    EXPECT_EQ(config.GetServer(), AdSpaceServer::DFP);
    EXPECT_EQ(config.GetPosition(), AdSpacePosition::TOP);
    EXPECT_EQ(config.GetType(), AdSpaceType::BANNER);
    auto& same = config.SetName("n").SetId("i").SetServer(AdSpaceServer::ADMOB);
    // Compares addresses: the setters must return the record itself, because a chain working on
    // copies would lose the changes.
    EXPECT_EQ(&same, &config);
    EXPECT_EQ(Domain::NativeName(AdSpaceServer::APS_DFP), "aps_dfp");
    EXPECT_EQ(Domain::NativeName(AdSpacePosition::BOTTOM), "bottom");
}

// The version is held in two places, the build constant and a shipped resource, and both must say
// the same. Changing one without the other fails here.
TEST(PackageVersionTest, TheBuildConstantAndTheAdvertisingSettingsResource) {
    EXPECT_EQ(GetPackageVersionFromBuildConfig().Execute(), "10.47.0");
    Storage::FileResources shipped(Storage::FileResources::DefaultRoot());
    EXPECT_EQ(GetPackageVersionFromAdvertisingSettings(shipped).Execute(), "10.47.0");
    Testing::ConsoleCapture console;
    Storage::InMemoryResources broken;
    // Valid JSON of the wrong shape, an array instead of an object, has to give an empty version
    // and one log line.
    broken.AddText("AdvertisingSettings", "[1]");
    EXPECT_EQ(GetPackageVersionFromAdvertisingSettings(broken).Execute(), "");
    EXPECT_EQ(console.Lines(), std::vector<std::string>{"AdvertisingSettings holds no version text"});
}

// The platform is a constant of the build, so one run covers just one of these cases. The others
// are checked only by building and running the tests for their platforms.
TEST(AdSpaceProviderFactoryTest, BuildsTheProviderOfTheBuildsPlatform) {
    auto provider = AdSpaceProviderFactory::Build();
    switch (Generic::kBuildPlatform) {
        case Generic::BuildPlatform::Editor:
            EXPECT_EQ(AdSpaceProviderFactory::GetCurrentPlatform(), PlatformType::EDITOR);
            EXPECT_NE(std::dynamic_pointer_cast<Engine::EngineAdSpaceProvider>(provider), nullptr);
            break;
        case Generic::BuildPlatform::IPhonePlayer:
            EXPECT_EQ(AdSpaceProviderFactory::GetCurrentPlatform(), PlatformType::IOS);
            EXPECT_NE(std::dynamic_pointer_cast<iOS::iOSAdSpaceProvider>(provider), nullptr);
            break;
        case Generic::BuildPlatform::Android:
            EXPECT_EQ(AdSpaceProviderFactory::GetCurrentPlatform(), PlatformType::ANDROID);
            EXPECT_NE(std::dynamic_pointer_cast<Android::AndroidAdSpaceProvider>(provider), nullptr);
            break;
    }
}

}  // namespace
}  // namespace Korvane::Zupo::Scripts::Infrastructure::Config
