#include "Shell/Navigation/LoadingPanelView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Localization/TranslatorProvider.h"
#include "Platform/Engine/Host.h"
#include "Platform/Storage/Resources.h"
#include "Shell/Delivery/Engine/ShellScene.h"
#include "Support/ScopedEnvironment.h"

namespace Korvane::Tallorin::Shell::Navigation {
namespace {

using Delivery::Engine::LoadingPanelSettings;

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
    for (const auto& c : {Case{"es_ES.UTF-8", settings.LogoEs}, Case{"en_GB.UTF-8", settings.LogoEn},
                          Case{"fr_FR.UTF-8", settings.LogoEn}, Case{"ja_JP.UTF-8", settings.LogoEn}}) {
        SCOPED_TRACE(c.locale);
        Korvane::Testing::ScopedDeviceLocale device(c.locale);
        view->ActivateWelcome();
        EXPECT_EQ(view->WelcomeLogo->SpriteName(), c.logo);
        EXPECT_TRUE(PanelOn());
        EXPECT_TRUE(view->WelcomeSplash->ActiveSelf());
    }
}

TEST_F(LoadingPanelViewTest, TheWelcomeTextIsATranslatedMessageAndTheLoadingTextAnUntranslatedOne) {
    std::vector<std::string> translated;
    for (const auto& id : settings.LoadingLocalizedMessages) {
        translated.push_back(EngineTranslationClient::TranslatorProvider::GetTranslator()->Translate(id));
    }
    for (int i = 0; i < 10; ++i) {
        view->ActivateWelcome();
        EXPECT_TRUE(OneOf(view->WelcomeText->GetText(), translated)) << view->WelcomeText->GetText();
        view->ActivateLoading();
        EXPECT_TRUE(OneOf(view->LoadingText->GetText(), settings.LoadingMessages)) << view->LoadingText->GetText();
    }
}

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
    Frames(settings.FadeOutClipLength - 0.1f);
    EXPECT_TRUE(PanelOn());
    Frames(0.2f);
    EXPECT_FALSE(PanelOn());
    EXPECT_FALSE(view->LoadingSplash->ActiveSelf());

    view->ActivateWelcome();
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

    const char* broken[] = {
        R"({"CloseAnimationTimer": "slow"})",
        R"({"CloseAnimationTimer": -1})",
        R"([])",
    };
    for (const char* record : broken) {
        SCOPED_TRACE(record);
        Storage::InMemoryResources resources;
        resources.AddRecord("Settings/ErrorPopup", record);
        EXPECT_THROW(Delivery::Engine::ErrorPopupSettings::Load(resources), Storage::ResourceFormatError);
    }
    EXPECT_THROW(Delivery::Engine::ErrorPopupSettings::Load(Storage::InMemoryResources()),
                 Storage::ResourceFormatError);

    Storage::InMemoryResources noMessages;
    noMessages.AddRecord("Settings/LoadingPanel",
                         R"({"FadeOutClipLength": 0.5, "FadeOutWelcomeClipLength": 0.5, "LogoEn": "en",
                             "LogoEs": "es", "LoadingMessages": [], "LoadingLocalizedMessages": ["a"]})");
    EXPECT_THROW(LoadingPanelSettings::Load(noMessages), Storage::ResourceFormatError)
        << "each message list holds at least one entry";
}

}  // namespace
}  // namespace Korvane::Tallorin::Shell::Navigation
