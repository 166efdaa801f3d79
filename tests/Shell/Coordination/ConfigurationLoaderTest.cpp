/*
 * Runs the start-up component inside an in-process engine host and checks what it hands on: the
 * endpoints to the coordinator, the translator for the device's language, the service keys, and
 * what its quit step leaves in the preferences. The fixture holds the coordinator, preferences and
 * console lines that a started loader writes into, and its teardown resets the process-wide sink,
 * translator and secrets. Build features, locale and environment variables are also process-wide,
 * so tests change them through scoped guards, set before the loader or the settings are read. The
 * later tests need no host and cover how settings are loaded and how backend addresses are parsed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Foundation/Localization/TranslatorProvider.h"
#include "Foundation/Logging/Console.h"
#include "Foundation/Utilities/Configuration.h"
#include "Platform/Engine/Host.h"
#include "Platform/Error.h"
#include "Platform/Rx/Observer.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Shell/Coordination/ConfigurationLoader.h"
#include "Support/ScopedEnvironment.h"

namespace Korvane::Tallorin::Shell::Coordination {
namespace {

using Generic::Environment;
using Generic::Features;
namespace Toggles = Generic::FeatureToggles;

// Stands in for the real coordinator and keeps each set of endpoints it is given, so a test can
// check both the value and the number of handovers.
class RecordingCoordinator final : public Coordinator {
public:
    void Initialize(ServiceEndpoints endpoints) override {
        received.push_back(endpoints);
        // The name is read inside the call because the order is under test. Read after start-up,
        // it would look right even if the translator had been installed after the coordinator ran.
        opponentNameThen = Configuration::RandomOpponentName();
    }
    std::vector<ServiceEndpoints> received;
    std::string opponentNameThen;
};

// The bases are in the order Monolith, Platform, Ixtal. All nine differ, so a comparison fails if
// a single base comes from the wrong set.
const ServiceEndpoints kStaging{"https://m.staging", "https://p.staging", "https://i.staging"};
const ServiceEndpoints kLegacy{"https://m.legacy", "https://p.legacy", "https://i.legacy"};
const ServiceEndpoints kProduction{"https://m.prod", "https://p.prod", "https://i.prod"};

// Returns a fresh value on each call, so a test or table row can change it without touching the
// next. The local backend is not set here, so the choice falls to the build features or the editor
// override.
StartupSettings Settings() {
    StartupSettings settings;
    settings.staging = kStaging;
    settings.legacy = kLegacy;
    settings.production = kProduction;
    return settings;
}

// The build's feature set for one scope; the set found before comes back after.
class ScopedFeatures {
public:
    // Puts the set back in two passes: features added since are turned off, then the saved ones
    // are turned on. With Legacy saved and Editor() called, EditorMode goes off and Legacy comes
    // back on. The loop walks a copy, so turning features off does not disturb it.
    ~ScopedFeatures() {
        const auto now = Toggles::ToggledFeatures();
        for (auto feature : now) {
            if (!saved_.count(feature)) Toggles::TurnOff(feature);
        }
        for (auto feature : saved_) Toggles::TurnOn(feature);
    }
    void Editor() {
        Toggles::TurnOff(Features::Legacy);
        Toggles::TurnOn(Features::EditorMode);
    }

private:
    // Taken when the guard is constructed, so the guard must be declared before the first toggle
    // it has to undo.
    const std::set<Features> saved_ = Toggles::ToggledFeatures();
};

class ConfigurationLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Generic::Logger::Console::SetSink([this](bool, const std::string& line) { console.push_back(line); });
    }
    // The sink captures this fixture, so it has to go before the fixture is destroyed. The
    // translator and secrets outlive a test as well, and would otherwise show up in the next one.
    void TearDown() override {
        Generic::Logger::Console::SetSink({});
        EngineTranslationClient::TranslatorProvider::SetTranslator(nullptr);
        Configuration::SetSecrets({});
    }
    // The start-up scene: the loader's start-up step runs as it is added.
    std::shared_ptr<ConfigurationLoader> Start(StartupSettings settings) {
        // The coordinator and preferences are shared with the loader, so the test sees what it did
        // through the fixture's own pointers. Repeated calls add further loaders to the same host
        // and coordinator.
        return host.CreateObject("ConfigurationLoader")
            ->AddComponent<ConfigurationLoader>(std::move(settings), coordinator, preferences);
    }

    Engine::Host host;
    std::shared_ptr<RecordingCoordinator> coordinator = std::make_shared<RecordingCoordinator>();
    std::shared_ptr<Storage::InMemoryPreferences> preferences = std::make_shared<Storage::InMemoryPreferences>();
    std::vector<std::string> console;
    // Fixes the language to English whatever the machine uses. Tests for other languages nest a
    // second guard inside this one.
    Korvane::Testing::ScopedDeviceLocale locale{"en_GB.UTF-8"};
};

TEST_F(ConfigurationLoaderTest, TheStartUpHandsTheChosenEndpointsToTheCoordinatorOnce) {
    Start(Settings());
    ASSERT_EQ(coordinator->received.size(), 1u);
    EXPECT_EQ(coordinator->received[0], kLegacy);
    EXPECT_EQ(coordinator->opponentNameThen, "Random opponent") << "the translator is ready before the coordinator";
    // A later frame must not hand the endpoints over again, so the count has to stay at one.
    host.RunFrame(0.1f);
    EXPECT_EQ(coordinator->received.size(), 1u);
}

// The order of choice is: a local backend wins over everything, then the editor rules apply, then
// the build features decide. In the editor, the target counts only when the override is forced,
// and staging is the answer otherwise.
TEST_F(ConfigurationLoaderTest, TheEnvironmentTable) {
    struct Case {
        std::string name;
        bool editor;
        bool force;
        int target;
        bool local;
        ServiceEndpoints expected;
    };
    const auto local = ServiceEndpoints::ForLocalBackend("http://127.0.0.1:8080");
    // Targets 0, 1 and 2 mean staging, legacy and production. Numbers outside that range, such as
    // 7 and -1, give staging. Outside the editor a forced target of 2 is ignored and the legacy
    // build still gets legacy.
    const Case cases[] = {
        {"shipped", false, false, 0, false, kLegacy},
        {"shipped, override set", false, true, 0, false, kLegacy},
        {"shipped, override to production", false, true, 2, false, kLegacy},
        {"editor, override off", true, false, 2, false, kStaging},
        {"editor, staging", true, true, 0, false, kStaging},
        {"editor, legacy", true, true, 1, false, kLegacy},
        {"editor, production", true, true, 2, false, kProduction},
        {"editor, out of range", true, true, 7, false, kStaging},
        {"editor, negative", true, true, -1, false, kStaging},
        {"local, shipped", false, false, 0, true, local},
        {"local, editor override", true, true, 2, true, local},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that each row starts from the same features and an editor
        // row does not leak into the next.
        ScopedFeatures features;
        if (c.editor) features.Editor();
        auto settings = Settings();
        settings.ForceEnvironmentInEditor = c.force;
        settings.TargetEnvironmentInEditor = static_cast<Environment>(c.target);
        if (c.local) settings.local = local;
        // The loader is not added to a host, so start-up does not run. Only the choice is
        // exercised, and it works without a coordinator or preferences.
        EXPECT_EQ(ConfigurationLoader(settings, nullptr, nullptr).ChooseEnvironment(), c.expected);
    }
    // The production build outside the editor. Legacy is turned off too, so production is the
    // release feature this test leaves in force.
    ScopedFeatures features;
    Toggles::TurnOn(Features::Production);
    Toggles::TurnOff(Features::Legacy);
    EXPECT_EQ(ConfigurationLoader(Settings(), nullptr, nullptr).ChooseEnvironment(), kProduction);
}

TEST_F(ConfigurationLoaderTest, TheTranslatorStartsInTheDevicesApplicationLanguage) {
    struct Case {
        const char* locale;
        std::string name;
    };
    // Japanese and the plain C locale are expected to end up with the English text, while the
    // other rows get their own language.
    const Case cases[] = {
        {"es_ES.UTF-8", "Rival aleatorio"},      {"ja_JP.UTF-8", "Random opponent"}, {"C", "Random opponent"},
        {"fr_FR.UTF-8", "Adversaire aléatoire"}, {"tr_TR.UTF-8", "Rastgele rakip"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // Must be in place before Start, because the language is chosen during start-up.
        Korvane::Testing::ScopedDeviceLocale device(c.locale);
        Start(Settings());
        EXPECT_EQ(Configuration::RandomOpponentName(), c.name);
        EXPECT_EQ(coordinator->received.size(), 1u) << "the start-up goes on to the coordinator";
        // Every row starts another loader on the same coordinator, so without this the second row
        // would count two handovers.
        coordinator->received.clear();
    }
}

// A bad file for the device's language is not fatal. The loader falls back to English, logs the
// language and the error type in a single line, and carries on to the coordinator.
TEST_F(ConfigurationLoaderTest, ALanguageFileThatCannotBeReadGivesEnglishWithOneLogLine) {
    const std::string english = "kv3_opponent_random,\"Random opponent\"";
    struct Case {
        const char* name;
        std::shared_ptr<Storage::InMemoryResources> resources;
        const char* errorType;
    };
    const Case cases[] = {
        {"missing", std::make_shared<Storage::InMemoryResources>(), "LanguageNotFoundException"},
        {"unreadable plural", std::make_shared<Storage::InMemoryResources>(), "TranslationFormatError"},
    };
    // A doubled quote inside a quoted field stands for one quote, so the text reads {"one":,}, a
    // plural form with no value after its colon. The other row has no French file at all.
    cases[1].resources->AddText("Translator/Languages/fr", "kv3_opponent_random,\"{\"\"one\"\":,}\"");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.resources->AddText("Translator/Languages/en", english);
        Korvane::Testing::ScopedDeviceLocale device("fr_FR.UTF-8");
        // Drops the lines of the row before, so the count below covers this start alone.
        console.clear();
        host.CreateObject("ConfigurationLoader")
            ->AddComponent<ConfigurationLoader>(Settings(), coordinator, preferences, c.resources);
        EXPECT_EQ(Configuration::RandomOpponentName(), "Random opponent");
        ASSERT_EQ(console.size(), 1u);
        EXPECT_NE(console[0].find("\"fr\""), std::string::npos) << console[0];
        EXPECT_NE(console[0].find(c.errorType), std::string::npos) << console[0];
        EXPECT_EQ(coordinator->received.size(), 1u) << "the start-up goes on";
        coordinator->received.clear();
    }
}

// English is required even when the device's own language can be read: the French file here is
// fine and start-up still fails. The error arrives at the unhandled error handler instead of being
// thrown out of AddComponent.
TEST_F(ConfigurationLoaderTest, WithoutAReadableEnglishFileTheStartUpStops) {
    auto resources = std::make_shared<Storage::InMemoryResources>();
    resources->AddText("Translator/Languages/fr", "kv3_opponent_random,\"Adversaire aléatoire\"");
    Korvane::Testing::ScopedDeviceLocale device("fr_FR.UTF-8");
    std::vector<std::exception_ptr> reported;
    // The handler writes to a local vector by reference, so the previous one is put back before
    // the assertions, which may leave the test early.
    auto previous =
        ::Korvane::Rx::SetUnhandledErrorHandler([&](const std::exception_ptr& e) { reported.push_back(e); });
    host.CreateObject("ConfigurationLoader")
        ->AddComponent<ConfigurationLoader>(Settings(), coordinator, preferences, resources);
    ::Korvane::Rx::SetUnhandledErrorHandler(std::move(previous));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(ErrorTypeName(reported[0]), "LanguageNotFoundException");
    // The failure comes before the coordinator step, and no half-ready translator is left
    // installed.
    EXPECT_TRUE(coordinator->received.empty());
    EXPECT_FALSE(EngineTranslationClient::TranslatorProvider::GetTranslator());
}

TEST_F(ConfigurationLoaderTest, TheServiceKeysAreInstalledAtStartUp) {
    auto settings = Settings();
    // The order is AppsFlyer, Amplitude development, Amplitude production, ads space.
    settings.Secrets = {"apps-key", "", "prod-key", "ads"};
    Start(settings);
    EXPECT_EQ(Configuration::AppsFlyerKey(), "apps-key");
    EXPECT_EQ(Configuration::AmplitudeDevelopmentKey(), "") << "a key not given is the empty text";
    EXPECT_EQ(Configuration::AmplitudeProductionKey(), "prod-key");
    EXPECT_EQ(Configuration::GetSecrets().AdsSpaceKey, "ads");
}

TEST_F(ConfigurationLoaderTest, WithoutACoordinatorTheEndpointsAreWrittenToTheConsole) {
    host.CreateObject("ConfigurationLoader")->AddComponent<ConfigurationLoader>(Settings(), nullptr, nullptr);
    // Asserted first because back() on an empty vector is undefined.
    ASSERT_FALSE(console.empty());
    EXPECT_NE(console.back().find("https://m.legacy"), std::string::npos) << console.back();
}

// Clearing needs both the editor feature and the setting. When either is missing, the store keeps
// its values and is not saved.
TEST_F(ConfigurationLoaderTest, TheEditorQuitStepKeepsOnlyTheBackendPath) {
    struct Case {
        std::string name;
        bool editor;
        bool clear;
        bool hasBackend;
    };
    const Case cases[] = {
        {"editor, clearing", true, true, true},
        {"editor, clearing, no backend path", true, true, false},
        {"editor, not clearing", true, false, true},
        {"shipped, clearing asked", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedFeatures features;
        if (c.editor) features.Editor();
        // Each row quits its own host and uses its own store, so keys and save counts start
        // afresh.
        Engine::Host run;
        auto store = std::make_shared<Storage::InMemoryPreferences>();
        store->SetString("prodSession", "s");
        store->SetInt("Coins", 40);
        if (c.hasBackend) store->SetString(Configuration::BackendPreferenceKey, "http://localhost:9");
        auto settings = Settings();
        settings.ClearPreferencesOnQuit = c.clear;
        run.CreateObject("ConfigurationLoader")->AddComponent<ConfigurationLoader>(settings, nullptr, store);
        run.Quit();

        const bool cleared = c.editor && c.clear;
        EXPECT_EQ(store->HasKey("prodSession"), !cleared);
        EXPECT_EQ(store->HasKey("Coins"), !cleared);
        EXPECT_EQ(store->SaveCount(), cleared ? 1 : 0);
        if (cleared) {
            EXPECT_TRUE(store->HasKey(Configuration::BackendPreferenceKey));
            EXPECT_EQ(store->GetString(Configuration::BackendPreferenceKey), c.hasBackend ? "http://localhost:9" : "");
        }
    }
}

TEST(StartupSettingsTest, ReadsTheSettingsRecordAndTheKeysFromTheEnvironment) {
    Storage::InMemoryResources resources;
    resources.AddRecord("Settings/Startup", R"({
        "staging": {"Monolith": "https://m.s", "Platform": "https://p.s", "Ixtal": "https://i.s"},
        "legacy": {"Monolith": "https://m.l", "Platform": "https://p.l", "Ixtal": "https://i.l"},
        "ForceEnvironmentInEditor": true, "ClearPreferencesOnQuit": true, "TargetEnvironmentInEditor": 2,
        "Secrets": {"AppsFlyerKey": "from-file", "AdsSpaceKey": "ads-file"}})");
    // Keeps a backend address from the surrounding shell out of the load, where it would fill
    // settings.local.
    Korvane::Testing::ScopedEnv noBackend(StartupSettings::BackendVariable, nullptr);
    Korvane::Testing::ScopedEnv appsFlyer("TALLORIN_APPSFLYER_KEY", "from-env");
    Korvane::Testing::ScopedEnv amplitude("TALLORIN_AMPLITUDE_PRODUCTION_KEY", "amp-env");
    Korvane::Testing::ScopedEnv emptyAds("TALLORIN_ADS_SPACE_KEY", "");
    const auto settings = StartupSettings::Load(resources);
    EXPECT_EQ(settings.staging, (ServiceEndpoints{"https://m.s", "https://p.s", "https://i.s"}));
    EXPECT_EQ(settings.legacy.Ixtal, "https://i.l");
    EXPECT_EQ(settings.production, ServiceEndpoints{}) << "a set left out is empty";
    EXPECT_TRUE(settings.ForceEnvironmentInEditor);
    EXPECT_TRUE(settings.ClearPreferencesOnQuit);
    EXPECT_EQ(settings.TargetEnvironmentInEditor, Environment::Production);
    // A non-empty variable beats the file, so from-env replaces from-file. amp-env fills a key the
    // file leaves out, an empty variable leaves ads-file in place, and a key given nowhere stays
    // empty.
    EXPECT_EQ(settings.Secrets, (Configuration::Secrets{"from-env", "", "amp-env", "ads-file"}));
    EXPECT_TRUE(settings.local.IsAbsent());
}

TEST(StartupSettingsTest, ALocalBackendFromTheOptionOrTheEnvironment) {
    Storage::InMemoryResources resources;
    resources.AddRecord("Settings/Startup", "{}");
    {
        // The closing slash is dropped before the service names are added, giving 7000/monolith
        // and not 7000//monolith.
        Korvane::Testing::ScopedEnv backend(StartupSettings::BackendVariable, "http://127.0.0.1:7000/");
        EXPECT_EQ(
            StartupSettings::Load(resources).local,
            Maybe<ServiceEndpoints>(ServiceEndpoints{"http://127.0.0.1:7000/monolith", "http://127.0.0.1:7000/platform",
                                                     "http://127.0.0.1:7000/ixtal"}));
        // The variable is still set here, so this shows precedence. The path in the option is
        // kept, and the service name goes after /base.
        EXPECT_EQ(StartupSettings::Load(resources, std::string("https://dev.test/base")).local->Ixtal,
                  "https://dev.test/base/ixtal")
            << "the option comes before the environment";
    }
    // An empty variable counts as no backend, whereas an option without a scheme is an error and
    // is not skipped.
    Korvane::Testing::ScopedEnv empty(StartupSettings::BackendVariable, "");
    EXPECT_TRUE(StartupSettings::Load(resources).local.IsAbsent());
    EXPECT_THROW(StartupSettings::Load(resources, std::string("127.0.0.1:7000")), StartupSettingsError);
}

// There are two kinds of failure: a missing record gives StartupSettingsError, while a record that
// exists but has broken JSON or a value of the wrong type gives ResourceFormatError.
TEST(StartupSettingsTest, UnreadableSettingsAreTypedErrors) {
    Korvane::Testing::ScopedEnv noBackend(StartupSettings::BackendVariable, nullptr);
    EXPECT_THROW(StartupSettings::Load(Storage::InMemoryResources()), StartupSettingsError);
    for (const char* record : {"[]", R"({"legacy": "x"})", R"({"staging": {"Monolith": 3}})",
                               R"({"ForceEnvironmentInEditor": "yes"})", R"({"Secrets": []})", "{"}) {
        SCOPED_TRACE(record);
        Storage::InMemoryResources resources;
        resources.AddRecord("Settings/Startup", record);
        EXPECT_THROW(StartupSettings::Load(resources), Storage::ResourceFormatError);
    }
}

// Reads the real settings files from the default root, so it guards the data as well as the code.
// It also fails if an editor-only switch was left on in them.
TEST(StartupSettingsTest, TheShippedSettingsGiveEveryEnvironmentItsBases) {
    Korvane::Testing::ScopedEnv noBackend(StartupSettings::BackendVariable, nullptr);
    const auto settings = StartupSettings::Load(Storage::FileResources(Storage::FileResources::DefaultRoot()));
    for (const auto* set : {&settings.staging, &settings.legacy, &settings.production}) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(set->Monolith.rfind("https://", 0), 0u);
        EXPECT_EQ(set->Platform.rfind("https://", 0), 0u);
        EXPECT_EQ(set->Ixtal.rfind("https://", 0), 0u);
    }
    EXPECT_FALSE(settings.ForceEnvironmentInEditor);
    EXPECT_FALSE(settings.ClearPreferencesOnQuit);
}

// An accepted address needs http or https and a host, and comes back without trailing slashes, so
// /api// becomes /api. A query or fragment is refused: a service name appended to ?x=1 would
// become part of the query. Spaces and a trailing newline are refused too, not trimmed.
TEST(ServiceEndpointsTest, BackendUrls) {
    const std::pair<std::string, Maybe<std::string>> cases[] = {
        {"http://127.0.0.1:8080", std::string("http://127.0.0.1:8080")},
        {"https://dev.test/", std::string("https://dev.test")},
        {"https://dev.test/api//", std::string("https://dev.test/api")},
        {"http://[::1]:9000", std::string("http://[::1]:9000")},
        {"127.0.0.1:8080", {}},
        {"ftp://dev.test", {}},
        {"http://", {}},
        {"http:///path", {}},
        {"http://dev.test/?x=1", {}},
        {"http://dev.test/#top", {}},
        {"http://dev test", {}},
        {"http://dev.test\n", {}},
        {"--help", {}},
        {"", {}},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseBackendUrl(text), expected);
    }
}

}  // namespace
}  // namespace Korvane::Tallorin::Shell::Coordination
