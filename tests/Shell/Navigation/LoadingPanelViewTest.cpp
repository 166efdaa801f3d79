/*
 * Checks the loading panel built from the shipped settings: the logo and text of each splash, the
 * fade that each deactivation starts and the moment the panel then goes off. The tests call the
 * view directly, and time passes just as Frames() runs host frames, so fades are checked without
 * real waiting. The translator is shared by the whole process, so the fixture sets it before
 * building the view and removes it at the end. A last test, without the fixture, damages settings
 * records one at a time and expects an error that names the record and the fault.
 */
#include "Shell/Navigation/LoadingPanelView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Foundation/Localization/TranslatorProvider.h"
#include "Platform/Engine/Host.h"
#include "Platform/Storage/Resources.h"
#include "Shell/Delivery/Engine/ShellScene.h"
#include "Support/EditedResources.h"
#include "Support/ScopedEnvironment.h"

namespace Korvane::Tallorin::Shell::Navigation {
namespace {

using Delivery::Engine::LoadingPanelSettings;

// The view may pick any message of a list, so the tests check that a text belongs to the list and
// not which one it is.
bool OneOf(const std::string& text, const std::vector<std::string>& texts) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The loading panel as the scene holds it, with the shipped settings.
class LoadingPanelViewTest : public ::testing::Test {
protected:
    LoadingPanelViewTest() {
        EngineTranslationClient::TranslatorProvider::InitTranslator("en");
        view = Delivery::Engine::BuildLoadingPanel(*host.CreateObject("GeneralCanvas"), settings);
        host.RunFrame(0.0f);
    }
    ~LoadingPanelViewTest() override { EngineTranslationClient::TranslatorProvider::SetTranslator(nullptr); }

    bool PanelOn() const { return view->Object().ActiveSelf(); }
    // Runs steps of 0.05 seconds until the given time is reached, so it can pass it by less than
    // one step: 0.12 runs three frames, 0.15 seconds in all. The margins of 0.1 in the fade tests
    // are wider than that.
    void Frames(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.05f) host.RunFrame(0.05f);
    }

    Engine::Host host;
    LoadingPanelSettings settings =
        LoadingPanelSettings::Load(Storage::FileResources(Storage::FileResources::DefaultRoot()));
    std::shared_ptr<LoadingPanelView> view;
};

TEST_F(LoadingPanelViewTest, TheWelcomeSplashShowsTheLogoOfTheApplicationLanguage) {
    struct Case {
        const char* locale;
        std::string logo;
    };
    // Spanish has a logo of its own; French and Japanese get the English one, which serves as the
    // fallback.
    for (const auto& c : {Case{"es_ES.UTF-8", settings.LogoEs}, Case{"en_GB.UTF-8", settings.LogoEn},
                          Case{"fr_FR.UTF-8", settings.LogoEn}, Case{"ja_JP.UTF-8", settings.LogoEn}}) {
        SCOPED_TRACE(c.locale);
        // The view was built before this locale was set, so the logo has to be chosen at each
        // ActivateWelcome. The translator stays on "en" throughout, which shows that the logo
        // follows the device and not the translator.
        Korvane::Testing::ScopedDeviceLocale device(c.locale);
        view->ActivateWelcome();
        EXPECT_EQ(view->WelcomeLogo->SpriteName(), c.logo);
        EXPECT_TRUE(PanelOn());
        EXPECT_TRUE(view->WelcomeSplash->ActiveSelf());
    }
}

TEST_F(LoadingPanelViewTest, TheWelcomeTextIsATranslatedMessageAndTheLoadingTextAnUntranslatedOne) {
    std::vector<std::string> translated;
    // Translates the ids with the same translator that the view uses, so both sides are in one
    // language.
    for (const auto& id : settings.LoadingLocalizedMessages) {
        translated.push_back(EngineTranslationClient::TranslatorProvider::GetTranslator()->Translate(id));
    }
    // Repeated because the message may differ from one activation to the next.
    for (int i = 0; i < 10; ++i) {
        view->ActivateWelcome();
        EXPECT_TRUE(OneOf(view->WelcomeText->GetText(), translated)) << view->WelcomeText->GetText();
        view->ActivateLoading();
        EXPECT_TRUE(OneOf(view->LoadingText->GetText(), settings.LoadingMessages)) << view->LoadingText->GetText();
    }
}

// ActivateLoading takes the welcome splash away itself, so a caller need not fade it out first.
TEST_F(LoadingPanelViewTest, LoadingReplacesTheWelcomeSplash) {
    view->ActivateWelcome();
    view->ActivateLoading();
    EXPECT_TRUE(PanelOn());
    EXPECT_FALSE(view->WelcomeSplash->ActiveSelf());
    EXPECT_TRUE(view->LoadingSplash->ActiveSelf());
    EXPECT_FLOAT_EQ(view->Animator->GetLayerWeight(1), 1.0f);
}

TEST_F(LoadingPanelViewTest, EachFadeSwitchesThePanelOffOnceItsClipIsOver) {
    view->ActivateWelcome();
    view->ActivateLoading();
    view->DeactivateLoading();
    EXPECT_EQ(view->Animator->TriggerHistory().back(), LoadingPanelView::FadeOutTrigger);
    // Stops short of the clip's end, even with the overshoot of a step, and the panel must still
    // be on. The 0.2 seconds that follow carry the time past the end.
    Frames(settings.FadeOutClipLength - 0.1f);
    EXPECT_TRUE(PanelOn());
    Frames(0.2f);
    EXPECT_FALSE(PanelOn());
    EXPECT_FALSE(view->LoadingSplash->ActiveSelf());

    view->ActivateWelcome();
    // Switched on by hand, so that it can be seen that DeactivateWelcome puts it out without
    // waiting for the fade.
    view->LoadingSplash->SetActive(true);
    view->DeactivateWelcome();
    EXPECT_FALSE(view->LoadingSplash->ActiveSelf()) << "at once";
    EXPECT_EQ(view->AnimatorWelcome->TriggerHistory().back(), LoadingPanelView::FadeOutWelcomeTrigger);
    Frames(settings.FadeOutWelcomeClipLength - 0.1f);
    EXPECT_TRUE(PanelOn());
    Frames(0.2f);
    EXPECT_FALSE(PanelOn());
    EXPECT_FALSE(view->WelcomeSplash->ActiveSelf());
}

// Each fade leaves a switch-off pending until its clip ends. Activating the panel again must
// cancel it, or the panel would vanish in the middle of the next wait. Both fades are checked, and
// each time the frames run past the moment when the old fade would have ended.
TEST_F(LoadingPanelViewTest, APanelAskedForAgainDuringAFadeStaysUp) {
    view->ActivateWelcome();
    view->DeactivateWelcome();
    Frames(0.1f);
    view->ActivateLoading();  // the next route waits before the splash has faded
    Frames(settings.FadeOutWelcomeClipLength + 0.1f);
    EXPECT_TRUE(PanelOn());
    EXPECT_TRUE(view->LoadingSplash->ActiveSelf());

    view->DeactivateLoading();
    Frames(0.1f);
    view->ActivateLoading();
    Frames(settings.FadeOutClipLength + 0.1f);
    EXPECT_TRUE(PanelOn());
    EXPECT_TRUE(view->LoadingSplash->ActiveSelf());
}

TEST(ShellSceneSettingsTest, TheShippedRecordsLoadAndBrokenOnesAreRefused) {
    const Storage::FileResources shipped(Storage::FileResources::DefaultRoot());
    EXPECT_GT(Delivery::Engine::ErrorPopupSettings::Load(shipped).CloseAnimationTimer, 0.0f);
    EXPECT_FALSE(LoadingPanelSettings::Load(shipped).LoadingLocalizedMessages.empty());
    EXPECT_EQ(Delivery::Engine::AudioSettings::Load(shipped).Music[0].Name, "bgm_home");

    // `record` is the path of the settings record to change, and `named` is the text that the
    // error message must contain, so that whoever edits the settings learns which key is wrong.
    struct Case {
        const char* name;
        const char* record;
        std::function<void(nlohmann::json&)> edit;  // null: no record
        const char* named;
    };
    const char* error = Delivery::Engine::ErrorPopupSettings::ResourcePath;
    const char* loading = LoadingPanelSettings::ResourcePath;
    const Case cases[] = {
        {"a close time that is not a number", error, [](auto& r) { r["CloseAnimationTimer"] = "slow"; },
         "\"CloseAnimationTimer\" is not a length in seconds"},
        {"a negative close time", error, [](auto& r) { r["CloseAnimationTimer"] = -1; },
         "\"CloseAnimationTimer\" is not a length in seconds"},
        {"not an object", error, [](auto& r) { r = nlohmann::json::array(); }, "not an object"},
        {"no record", error, nullptr, "no settings record"},
        // Each message list holds at least one entry.
        {"no loading messages", loading, [](auto& r) { r["LoadingMessages"] = nlohmann::json::array(); },
         "\"LoadingMessages\" is not a list of at least one text"},
        // The popups' places come from their records.
        {"the accept button unplaced", error, [](auto& r) { r["Layout"].erase("Panel/AcceptButton"); },
         "does not place \"Panel/AcceptButton\""},
        {"a place of no element", error,
         [](auto& r) {
             r["Layout"]["Panel/Retry"] = {{"Size", {1, 1}}};
         },
         "names \"Panel/Retry\", which is not under ErrorPopup"},
        {"the loading text unplaced", loading, [](auto& r) { r["Layout"].erase("LoadingSplash/LoadingText"); },
         "does not place \"LoadingSplash/LoadingText\""},
        {"a misspelt key", loading,
         [](auto& r) {
             r["Layout"]["WelcomeSplash/WelcomeLogo"]["Pivot"] = {0, 0};
         },
         "\"WelcomeSplash/WelcomeLogo\" has an unknown \"Pivot\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each case, so that one case's damage does not reach the next.
        Korvane::Testing::EditedResources resources;
        resources.Change(c.record, c.edit);
        // Loading and building share one try block, so a case passes whichever of the two refuses
        // the record. The error popup comes first; in the cases that damage the loading record,
        // its own record is untouched and has to build.
        try {
            Engine::Host host;
            auto overlay = host.CreateObject("Overlay");
            Delivery::Engine::BuildErrorPopup(*overlay, Delivery::Engine::ErrorPopupSettings::Load(resources));
            Delivery::Engine::BuildLoadingPanel(*overlay, LoadingPanelSettings::Load(resources));
            // Reached when nothing was thrown. An exception of another type is not caught below
            // and fails the test as well.
            ADD_FAILURE() << "built";
        } catch (const Storage::ResourceFormatError& fault) {
            const std::string message = fault.what();
            // rfind with position 0 can match just at the start, so this checks that the message
            // begins with the record's path.
            EXPECT_EQ(message.rfind(std::string(c.record) + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace Korvane::Tallorin::Shell::Navigation
