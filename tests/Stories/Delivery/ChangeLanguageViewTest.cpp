/*
 * Checks the board language chooser inside the stories screens: where its first language comes
 * from, what a choice changes on screen, and what subscribers receive. Subscribing to
 * OnLanguageSelected yields the current language at once, and clicks on the language buttons yield
 * later ones.
 */
#include <gtest/gtest.h>

#include "Stories/StoriesFixture.h"
#include "Support/Recorder.h"
#include "Support/ScopedEnvironment.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {
namespace {

// The chooser as the story mode's quest list holds it.
class ChangeLanguageViewTest : public ::testing::Test, public Stories::Testing::StoriesScreensFixture {
protected:
    ChangeLanguageView& Chooser() { return *screens.LanguageSelector; }
    // Throws for an unknown code, so a mistyped language fails the test instead of checking some
    // other button.
    ButtonWithLanguage& Button(const std::string& code) {
        for (auto& entry : Chooser().LanguageButtons) {
            if (entry.languageCode == code) return entry;
        }
        throw std::out_of_range(code);
    }
    void Open() {
        screens.Stories->ShowQuestsPanel();
        Chooser().headerButton->Click();
    }
};

TEST_F(ChangeLanguageViewTest, WithNothingStoredTheDevicesBoardLanguageIsTheFirstChoiceAndIsStored) {
    // The stored choice is removed and the locale set before the recorder subscribes, because the
    // first value is expected on subscription. With es_ES the result is ES, which is then also
    // written to the preferences.
    preferences->DeleteKey("BoardLanguage");
    Korvane::Testing::ScopedDeviceLocale spanish("es_ES.UTF-8");
    Korvane::Testing::Recorder<std::string> codes(Chooser().OnLanguageSelected());
    EXPECT_EQ(codes.Values(), std::vector<std::string>{"ES"});
    EXPECT_EQ(preferences->GetString("BoardLanguage"), "ES");
    EXPECT_EQ(Chooser().headerText->GetText(), "ES");
    EXPECT_FALSE(Button("ES").button->Interactable()) << "the chosen language cannot be chosen again";
    EXPECT_EQ(Button("ES").label->GetColor(), settings.SelectedLanguageColor);
    EXPECT_EQ(Button("FR").label->GetColor(), settings.BaseLanguageColor);
}

TEST_F(ChangeLanguageViewTest, AChoiceClosesTheDropdownAndEveryLaterSubscriptionStartsWithIt) {
    Korvane::Testing::Recorder<std::string> first(Chooser().OnLanguageSelected());
    Open();
    EXPECT_TRUE(Chooser().IsOpen());
    EXPECT_EQ(Chooser().headerText->GetText(), "kv3_ES") << "open, the header names the language";
    EXPECT_TRUE(Chooser().CloseLanguageSelector->Object().ActiveSelf());
    Button("PT-BR").button->Click();
    // ES arrived when the recorder subscribed and PT-BR with the click, so one choice gives two
    // entries.
    EXPECT_EQ(first.Values(), (std::vector<std::string>{"ES", "PT-BR"}));
    EXPECT_FALSE(Chooser().IsOpen());
    EXPECT_EQ(Chooser().headerText->GetText(), "PT-BR");
    EXPECT_FALSE(Chooser().CloseLanguageSelector->Object().ActiveSelf());
    // The mark is moved under the chosen button, and the former language becomes selectable again.
    EXPECT_EQ(Chooser().SelectMark->ParentPtr(), Button("PT-BR").button->ObjectPtr());
    EXPECT_TRUE(Button("ES").button->Interactable());

    // A late subscriber gets the current language alone, not the ES that came before it.
    Korvane::Testing::Recorder<std::string> later(Chooser().OnLanguageSelected());
    EXPECT_EQ(later.Values(), std::vector<std::string>{"PT-BR"});
}

}  // namespace
}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
