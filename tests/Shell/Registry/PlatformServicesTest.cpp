/*
 * Checks the services that tie the game to its platform: translation with a default, the prompt to
 * rate the app, the support forms, the shipped settings and the installation id. Preferences and
 * secure storage are kept in memory, and opened addresses are read back from the engine host. Time
 * is a field that the rating tests move by hand, because that service compares the clock with a
 * due time kept in preferences.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Foundation/Localization/TranslatorFactory.h"
#include "Foundation/Logging/LogTool.h"
#include "Platform/Engine/Host.h"
#include "Platform/Native/AndroidBridge.h"
#include "Platform/Native/AppRaterPlugin.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Platform/Storage/Resources.h"
#include "Shell/Registry/EngineInstallationIdProvider.h"
#include "Shell/Registry/EngineLocalizationService.h"
#include "Shell/Registry/EngineSupportService.h"
#include "Shell/Registry/PlatformServicesSettings.h"
#include "Shell/Registry/RateAppService.h"
#include "Support/ConsoleCapture.h"
#include "Support/InMemorySecureStorage.h"
#include "Support/Recorder.h"
#include "Support/ScopedLocalClock.h"

namespace Korvane::Tallorin::Shell::Registry {
namespace {

using Korvane::Testing::LocalTime;
using Korvane::Testing::Recorder;

// A key counts as missing when its translation equals the id in upper case, which is also what
// Translate gives for an unknown id: missing gives MISSING. Hence shout, whose text is SHOUT,
// falls back, while the empty text of empty is a real translation and is kept.
TEST(LocalizationServiceTest, AnIdWithoutATranslationGivesTheDefault) {
    EngineLocalizationService localization(
        Translation::TranslatorFactory::Create("greeting,\"Hello\"\nshout,\"SHOUT\"\nempty,\"\"", "", ""));
    struct Case {
        const char* key;
        bool exists;
        const char* withDefault;
    };
    const Case cases[] = {
        {"greeting", true, "Hello"},
        {"GREETING", true, "Hello"},  // ids are not case-sensitive
        {"missing", false, "fallback"},
        {"shout", false, "fallback"},  // its text is the id in upper case, as a missing id's would be
        {"empty", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(localization.KeyExist(c.key), c.exists);
        EXPECT_EQ(localization.TranslateWithDefault(c.key, "fallback"), c.withDefault);
    }
    EXPECT_EQ(localization.Translate("missing"), "MISSING");
}

class RateAppServiceTest : public ::testing::Test {
protected:
    // The device is shared by the whole process, so what an earlier test left on it is cleared
    // before and after.
    void SetUp() override { Native::Android::JavaVm::Device().Reset(); }
    void TearDown() override {
        Native::Android::JavaVm::Device().Reset();
        Generic::Logger::LogTool::Reset();
    }
    // Construction itself writes a due time if none is stored, so a test that wants its own must
    // store it before calling this. The clock lambda reads now afresh, which lets a test move time
    // under a live service.
    std::unique_ptr<RateAppService> Make() {
        return std::make_unique<RateAppService>(preferences, host.Application(), "com.example.game",
                                                [this] { return now; });
    }

    Engine::Host host;
    std::shared_ptr<Storage::InMemoryPreferences> preferences = std::make_shared<Storage::InMemoryPreferences>();
    DateTime now = LocalTime(2024, 5, 1, 12, 0, 0);
    Korvane::Testing::ConsoleCapture console;
};

TEST_F(RateAppServiceTest, AFirstStartWaitsTwoDaysAndEveryResetTwoMore) {
    auto service = Make();
    Recorder<Rx::Unit> ready(service->OnRateAppReady());
    // 1 May 2024 12:00 plus two days, in ticks of 100 ns since 1 January of year 1.
    EXPECT_EQ(preferences->GetString("rateUsTime"), "638503344000000000");

    // The limit is inclusive: one second short of 48 hours gives nothing and 48 hours sharp gives
    // a value. At 72 hours it comes again, since a check does not move the due time.
    const std::pair<std::chrono::seconds, int> checks[] = {
        {std::chrono::hours(47) + std::chrono::minutes(59) + std::chrono::seconds(59), 0},
        {std::chrono::hours(48), 1},
        {std::chrono::hours(72), 2},
    };
    for (const auto& [after, expected] : checks) {
        now = LocalTime(2024, 5, 1, 12, 0, 0) + after;
        service->CheckRateUsCooldown();
        EXPECT_EQ(static_cast<int>(ready.Values().size()), expected) << after.count();
    }
    // Reset counts two days from now, not from the old due time: now is 72 hours after the start,
    // so the next value is due at 120 hours.
    service->Reset();
    service->CheckRateUsCooldown();
    now += std::chrono::hours(48) - std::chrono::seconds(1);
    service->CheckRateUsCooldown();
    EXPECT_EQ(ready.Values().size(), 2u);
    now += std::chrono::seconds(1);
    service->CheckRateUsCooldown();
    EXPECT_EQ(ready.Values().size(), 3u);
}

TEST_F(RateAppServiceTest, ALaterStartKeepsTheStoredTime) {
    // Due an hour ago, so the first check fires; had the constructor replaced it with two days
    // ahead, nothing would come.
    preferences->SetString("rateUsTime", std::to_string(RateAppService::ToTicks(now - std::chrono::hours(1))));
    auto service = Make();
    Recorder<Rx::Unit> ready(service->OnRateAppReady());
    service->CheckRateUsCooldown();
    EXPECT_EQ(ready.Values().size(), 1u);
    // A stored text that is no count of ticks reads as two days ahead.
    preferences->SetString("rateUsTime", "soon");
    service->CheckRateUsCooldown();
    EXPECT_EQ(ready.Values().size(), 1u);
}

TEST_F(RateAppServiceTest, ItWritesItsLinesAndShowOpensTheStorePage) {
    auto service = Make();
    service->CheckRateUsCooldown();
    EXPECT_EQ(console.Lines(), std::vector<std::string>{"--- Rate App Service Check rate us cooldown"});
    now += std::chrono::hours(49);
    service->CheckRateUsCooldown();
    EXPECT_EQ(console.Lines().back(), "--- Rate App Service should show");
    service->Show();
    EXPECT_EQ(console.Lines().back(), "Showing App Rater");
    EXPECT_EQ(host.Application().OpenedUrls(), std::vector<std::string>{"market://details?id=com.example.game"});

    class Shown final : public Generic::Logger::LogTool::LogText {
    public:
        void SetText(const std::string&) override {}
    };
    Generic::Logger::LogTool::SetLogger(std::make_shared<Shown>());
    service->Reset();
    EXPECT_EQ(console.Lines().back(), "App Rater: Resetting time to show");
    EXPECT_NE(Generic::Logger::LogTool::Log().find("App Rater: Resetting time to show"), std::string::npos);
}

// Show leaves the native rater alone: no request reaches it, and the list is fetched again
// afterwards because raters is a copy made before the call.
TEST_F(RateAppServiceTest, ItKeepsTheRatingLibrarysAndroidPromptWithOneAttempt) {
    auto service = Make();
    const auto raters = Native::Android::AppRaterPlugin::Device()->Raters();
    ASSERT_EQ(raters.size(), 1u);
    EXPECT_EQ(raters[0].AttemptsToShow, Maybe<std::int32_t>(1));
    service->Show();
    EXPECT_TRUE(Native::Android::AppRaterPlugin::Device()->Raters()[0].Requests.empty());
}

TEST(SupportServiceTest, ContactAndRequestOpenTheRequestFormOfTheirSiteWithThePlayer) {
    Engine::Host host;
    EngineSupportService support("https://desk.test", "https://centre.test", "2.3.1");
    // The id is larger than 32 bits can hold, so a narrowed id would show in the address, and the
    // @ in the email must come out as %40.
    const Services::Dtos::User user{.Id = 8123456789, .Username = "ana", .Email = "ana@example.com"};
    support.Contact(user);
    support.Request(user);
    const auto& urls = host.Application().OpenedUrls();
    ASSERT_EQ(urls.size(), 2u);
    // rfind from position 0 can match just at the start, so 0 means that the address begins with
    // this text. Contact goes to the first site and Request to the second.
    EXPECT_EQ(urls[0].rfind("https://desk.test/hc/", 0), 0u) << urls[0];
    EXPECT_EQ(urls[1].rfind("https://centre.test/hc/", 0), 0u) << urls[1];
    for (const auto& url : urls) {
        EXPECT_NE(url.find("application=Lumbriquette&version=2.3.1&userid=8123456789&email=ana%40example.com"),
                  std::string::npos)
            << url;
    }
}

TEST(PlatformServicesSettingsTest, TheShippedSettingsHoldEveryValue) {
    const auto settings = PlatformServicesSettings::Load(Storage::FileResources(Storage::FileResources::DefaultRoot()));
    EXPECT_FALSE(settings.HelpDeskUrl.empty());
    EXPECT_FALSE(settings.HelpCentreUrl.empty());
    EXPECT_FALSE(settings.PackageIdentifier.empty());
    EXPECT_FALSE(settings.ApplicationVersion.empty());
    // Resources without the settings make Load throw instead of returning empty values.
    Storage::InMemoryResources none;
    EXPECT_THROW(PlatformServicesSettings::Load(none), Storage::ResourceFormatError);
}

TEST(InstallationIdProviderTest, TheRegistrysProviderAsksTheDeviceLibraryEveryTime) {
    auto storage = std::make_shared<Korvane::Testing::InMemorySecureStorage>();
    EngineInstallationIdProvider provider(
        std::make_shared<Utils::UniqueId::UniqueIdProvider>(storage, Generic::BuildPlatform::Editor));
    const std::string id = provider.Get();
    EXPECT_EQ(id.size(), 32u);
    // Changing the stored value behind the provider shows that Get keeps no copy of the first id.
    storage->values["InstallationId"] = "replaced";
    EXPECT_EQ(provider.Get(), "replaced");
}

}  // namespace
}  // namespace Korvane::Tallorin::Shell::Registry
