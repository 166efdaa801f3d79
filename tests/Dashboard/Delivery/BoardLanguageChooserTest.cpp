/*
 * Checks how the new-game screen's chooser picks, stores, shows and announces the board language.
 * The first choice is made when a test subscribes to OnLanguageSelected, not when the screen is
 * built, so each test sets the device locale and the stored code before it creates a Recorder. A
 * stored code goes before the device's locale, and the choice made is written back under
 * "BoardLanguage". Later choices come from clicks on the language buttons and reach the same
 * subscriber.
 */
#include "Dashboard/Delivery/Engine/ChangeLanguageView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dashboard/Delivery/DashboardScreensFixture.h"
#include "Support/Recorder.h"
#include "Support/ScopedEnvironment.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {
namespace {

using Korvane::Testing::Recorder;

// The chooser of the new-game screen; a second screen's chooser shares the preference store.
class BoardLanguageChooserTest : public ::testing::Test, protected Dashboard::Testing::DashboardScreensFixture {
protected:
    BoardLanguageChooserTest() {
        // With no stored code the first choice falls to the device's locale, which each test sets
        // for itself.
        preferences->DeleteKey("BoardLanguage");
        settings = OpponentSelectorSettings::Load(shipped);
        screens = BuildOpponentSelector(*root, settings, preferences, busyLooks);
        screens.Selector->Show();
        host.RunFrame(0.0f);
    }
    ChangeLanguageView& Chooser() { return *screens.LanguageSelector; }
    // Returns the chooser's own entry, not a copy. An unknown code throws, so a mistyped code
    // fails the test at once.
    ButtonWithLanguage& Button(const std::string& code) {
        for (auto& entry : Chooser().LanguageButtons) {
            if (entry.languageCode == code) return entry;
        }
        throw std::out_of_range(code);
    }

    OpponentSelectorSettings settings;
    OpponentSelectorScreens screens;
};

TEST_F(BoardLanguageChooserTest, TheDevicesBoardLanguageIsTheFirstChoiceStoredAndShownAsItsCode) {
    Korvane::Testing::ScopedDeviceLocale spanish("es_ES.UTF-8");
    std::string headerAtDelivery;
    // Do runs its function before the Recorder gets the value, so this catches the header as it
    // stands at the moment of delivery.
    Recorder<std::string> codes(Chooser().OnLanguageSelected().Do(
        [&](const std::string&) { headerAtDelivery = Chooser().headerText->GetText(); }));
    EXPECT_EQ(codes.Values(), std::vector<std::string>{"ES"});
    EXPECT_EQ(preferences->GetString("BoardLanguage"), "ES");
    EXPECT_EQ(Chooser().headerText->GetText(), "ES");
    EXPECT_EQ(headerAtDelivery, "") << "the header follows the code's delivery";
    EXPECT_EQ(Button("ES").label->GetColor(), settings.Chooser.SelectedLanguageColor);
    EXPECT_EQ(Button("EN").label->GetColor(), settings.Chooser.BaseLanguageColor);
    EXPECT_EQ(Chooser().SelectMark->ParentPtr(), Button("ES").button->ObjectPtr());
}

TEST_F(BoardLanguageChooserTest, ADeviceDefaultOutsideTheCodesTakesTheButtonOfItsLanguage) {
    struct Case {
        const char* locale;  // empty: a stored code instead
        // This field picks the branch in the loop: a code is written to the store, and null
        // deletes the key. The locale is set in both cases.
        const char* stored;
        const char* first;
    };
    // In the last case the stored "XX" keeps the Spanish locale from being used; no button has
    // that code, so "EN" is chosen and replaces "XX" in the store.
    const Case cases[] = {
        {"eu_ES.UTF-8", nullptr, "EU"},  // the device table's "eu_ES"
        {"nb_NO.UTF-8", nullptr, "NW"},  // its "no"
        {"fr_FR.UTF-8", nullptr, "FR"},
        {"es_ES.UTF-8", "XX", "EN"},  // any other code: the first button
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        Korvane::Testing::ScopedDeviceLocale device(c.locale);
        if (c.stored) {
            preferences->SetString("BoardLanguage", c.stored);
        } else {
            // Each round leaves its own choice stored: without this, the "EU" of the first round
            // would decide the second.
            preferences->DeleteKey("BoardLanguage");
        }
        Recorder<std::string> codes(Chooser().OnLanguageSelected());
        EXPECT_EQ(codes.Values(), std::vector<std::string>{c.first});
        EXPECT_EQ(preferences->GetString("BoardLanguage"), c.first);
    }
}

TEST_F(BoardLanguageChooserTest, TheHeaderNamesTheLanguageWhileOpenAndAChoiceLastsIntoAnotherScreen) {
    Korvane::Testing::ScopedDeviceLocale spanish("es_ES.UTF-8");
    Recorder<std::string> codes(Chooser().OnLanguageSelected());
    Chooser().headerButton->Click();
    EXPECT_TRUE(Chooser().IsOpen());
    // The open header shows a translation id, because the fixture sets no translator; the closed
    // header shows the bare code.
    EXPECT_EQ(Chooser().headerText->GetText(), "kv3_ES");
    EXPECT_TRUE(Chooser().CloseLanguageSelector->Object().ActiveSelf());
    EXPECT_TRUE(Chooser().SelectMark->ActiveSelf());
    EXPECT_EQ(Chooser().Animator->TriggerHistory().back(), "FadeIn");

    Button("PT-BR").button->Click();
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(codes.Values(), (std::vector<std::string>{"ES", "PT-BR"}));
    EXPECT_FALSE(Chooser().IsOpen());
    EXPECT_EQ(Chooser().headerText->GetText(), "PT-BR");
    EXPECT_EQ(Chooser().Animator->TriggerHistory().back(), "FadeOut");

    // The chosen button takes no click until another language is chosen.
    EXPECT_FALSE(Button("PT-BR").button->Click());
    EXPECT_EQ(codes.Values().size(), 2u);
    // The list is already closed here, yet the button still takes the click and its code is
    // delivered.
    Button("FR").button->Click();
    EXPECT_TRUE(Button("PT-BR").button->Interactable());
    Button("PT-BR").button->Click();
    EXPECT_EQ(codes.Values(), (std::vector<std::string>{"ES", "PT-BR", "FR", "PT-BR"}));

    // The closing button behind the open list closes it too.
    Chooser().headerButton->Click();
    Chooser().CloseLanguageSelector->Click();
    EXPECT_FALSE(Chooser().IsOpen());
    EXPECT_EQ(Chooser().headerText->GetText(), "PT-BR");

    auto other = root->CreateChild("OtherScreen");
    const auto second = BuildOpponentSelector(*other, settings, preferences, busyLooks);
    // The locale is still Spanish, so "PT-BR" can only come from the store the two screens share.
    Recorder<std::string> later(second.LanguageSelector->OnLanguageSelected());
    EXPECT_EQ(later.Values(), std::vector<std::string>{"PT-BR"});
}

}  // namespace
}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
