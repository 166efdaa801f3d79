/*
 * Fills the player's own profile screen and the opponent's screen from edited profiles and reads
 * back the texts, medals, pictures and bar. Each screen has its own presenter, and both presenters
 * share the localization, sound, ad and back services. Populate and PopulateOpponent only write
 * content; the Present calls choose the header and show the card, and they also decide where back
 * leads. The tests fill the same screens repeatedly, so a later profile has to replace what an
 * earlier one left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/Utilities/RandomEnumerable.h"
#include "Match/Delivery/MatchScreensFixture.h"
#include "Match/Delivery/Presentation/ProfilePresenter.h"
#include "Shell/Registry/EngineLocalizationService.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Match::Testing {
namespace {

using Delivery::Presentation::ProfilePresenter;
using Korvane::Testing::Recorder;
using Services::Dtos::LegacyProfile;
using Services::Dtos::Profile;

// The id matters to the picture test, where it decides which default picture is shown.
Profile AProfile() {
    Profile profile(LegacyProfile{}, {}, {});
    profile.Id = 42;
    profile.Username = "rival";
    profile.Country = "es";
    return profile;
}

class ProfileScreenTest : public MatchScreensTest {
protected:
    // Both screens are switched on here in place of the navigation. Their cards are still not
    // shown, which the back test relies on.
    ProfileScreenTest() {
        screens.Profile->Object().SetActive(true);
        screens.OpponentProfile->Object().SetActive(true);
    }
    const Delivery::Engine::PlayerProfileView& Card(const Delivery::Engine::ProfileView& view) const {
        return *view.PlayerProfileView;
    }
    // Joins the names of all active pictures, so comparing the result with one name also fails
    // when two pictures are on at once or none is.
    std::string ShownPicture(const std::vector<std::shared_ptr<Engine::GameObject>>& pictures) const {
        std::string shown;
        for (const auto& picture : pictures) {
            if (picture->ActiveSelf()) shown += picture->Name();
        }
        return shown;
    }

    std::shared_ptr<Shell::Registry::EngineLocalizationService> localization =
        std::make_shared<Shell::Registry::EngineLocalizationService>();
    ProfilePresenter own{screens.Profile, localization, sounds, ads, back};
    ProfilePresenter opponent{screens.OpponentProfile, localization, sounds, ads, back};
};

TEST_F(ProfileScreenTest, StatisticsTakeTheirFormsAndTheResignedShareIsFloored) {
    struct Case {
        const char* name;
        std::int32_t best, top, words;
        std::int32_t resigned, played;
        std::vector<std::string> texts;  // best, iso, top, iso, words, iso, resigned
    };
    // A zero value turns both the text and its language into a dash. The share is resigned over
    // played, rounded down: 7 of 30 is 23.3 and prints 23%. With no games, or a negative number of
    // them, the share is 0% and nothing is divided by it.
    const Case cases[] = {
        {"all set", 1200, 300, 25, 7, 30, {"1200 points", "es", "300 points", "en", "25 words", "pt", "23%"}},
        {"nothing yet", 0, 0, 0, 0, 0, {"-", "-", "-", "-", "-", "-", "0%"}},
        {"resigned all", 5, 0, 1, 3, 3, {"5 points", "es", "-", "-", "1 words", "pt", "100%"}},
        {"negative played", 5, 0, 1, 3, -1, {"5 points", "es", "-", "-", "1 words", "pt", "0%"}},
        // Shares whose quotient a double holds just under the whole percent.
        {"29 of 100", 5, 0, 1, 29, 100, {"5 points", "es", "-", "-", "1 words", "pt", "29%"}},
        {"57 of 100", 5, 0, 1, 57, 100, {"5 points", "es", "-", "-", "1 words", "pt", "57%"}},
        {"just under a third", 5, 0, 1, 1, 3, {"5 points", "es", "-", "-", "1 words", "pt", "33%"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto profile = AProfile();
        profile.BestGamePoints = c.best;
        profile.BestGameLanguage = "es";
        profile.TopPlay = c.top;
        profile.TopPlayLanguage = "en";
        profile.TopWordsCount = c.words;
        profile.TopWordsCountLanguage = "pt";
        profile.GamesResign = c.resigned;
        profile.GamesPlayed = c.played;
        profile.GamesWon = 11;
        profile.GamesLost = 4;
        profile.LongestWord = "PALABRA";
        profile.LongestWordLanguage = "es";
        // The address is passed separately, as it does not come from the profile.
        own.Populate(profile, "me@example.com");
        const auto& card = Card(*screens.Profile);
        EXPECT_EQ((std::vector<std::string>{card.BestGamePoints->GetText(), card.BestGameIso->GetText(),
                                            card.TopPlay->GetText(), card.TopPlayIso->GetText(),
                                            card.TopWordsCount->GetText(), card.TopWordsCountIso->GetText(),
                                            card.GamesResigned->GetText()}),
                  c.texts);
        EXPECT_EQ(card.LongestWord->GetText(), "PALABRA");
        EXPECT_EQ(card.GamesWon->GetText(), "11");
        EXPECT_EQ(card.GamesLost->GetText(), "4");
        EXPECT_EQ(card.Email->GetText(), "me@example.com");
        // The profile's name is rival, but the player's own card shows the translated word for the
        // player instead. The country is translated from its code in the same way.
        EXPECT_EQ(card.Username->GetText(), "You");
        EXPECT_EQ(card.Country->GetText(), "Spain");
    }
}

TEST_F(ProfileScreenTest, ExactlyTheBadgesOfTheProfileAreLit) {
    auto profile = AProfile();
    // The last badge has no medal on the card and has to be passed over without lighting anything.
    profile.Badges = {"StoryKingBronze", "StoryWizardBronze", "SomethingElse"};
    Recorder<Rx::Unit> fetched(own.OnProfileFetched());
    own.Populate(profile, "");
    std::vector<std::string> lit;
    for (const auto& medal : Card(*screens.Profile).Medals) {
        // Each medal is a pair of pictures, and exactly one of the two may be on.
        EXPECT_NE(medal.MedalOn->ActiveSelf(), medal.MedalOff->ActiveSelf());
        if (medal.MedalOn->ActiveSelf()) lit.push_back(medal.Key);
    }
    EXPECT_EQ(lit, (std::vector<std::string>{"StoryKingBronze", "StoryWizardBronze"}));
    EXPECT_EQ(fetched.Values().size(), 1u);
    // Filling again with no badges has to put out the medals lit before, not merely light none.
    profile.Badges = {};
    own.Populate(profile, "");
    for (const auto& medal : Card(*screens.Profile).Medals) EXPECT_FALSE(medal.MedalOn->ActiveSelf());
}

TEST_F(ProfileScreenTest, APictureShowsOnlyWhenItMayAndDecodesElseTheDefaultOfTheId) {
    struct Case {
        const char* name;
        Services::Dtos::Bytes picture;
        bool show;
        bool avatar;
    };
    // The avatar needs all three conditions at once: bytes are present, the player allows them to
    // be shown, and they decode. Each of the last three rows breaks one of them.
    const Case cases[] = {{"shown", PngBytes(), true, true},
                          {"hidden by the player", PngBytes(), false, false},
                          {"none", {}, true, false},
                          {"bytes that do not decode", {0xde, 0xad}, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto profile = AProfile();
        profile.FacebookLandscape = c.picture;
        profile.ShowFacebookPicture = c.show;
        own.Populate(profile, "");
        EXPECT_EQ(Card(*screens.Profile).Avatar->Enabled(), c.avatar);
        opponent.PopulateOpponent(profile, "", "me", false);
        EXPECT_EQ(screens.OpponentProfile->OpponentAvatar->Enabled(), c.avatar);
        if (!c.avatar) {
            const auto& pictures = screens.OpponentProfile->DefaultImages;
            // The expected picture is chosen by the same helper from the same list and id, so the
            // test does not depend on the names or number of the default pictures.
            EXPECT_EQ(ShownPicture(pictures), Generic::RandomEnumerable::PickOne(pictures, 42)->Name());
        }
        // The card's default picture is checked in every row, even when the avatar is enabled,
        // whereas the versus header's is checked only without an avatar.
        const auto& card = Card(*screens.Profile).DefaultImages;
        EXPECT_EQ(ShownPicture(card), Generic::RandomEnumerable::PickOne(card, 42)->Name());
    }
}

TEST_F(ProfileScreenTest, TheVersusHeaderFillsItsBarAndCutsBothNames) {
    struct Case {
        std::int32_t wins, opponentWins;
        float fill;
    };
    // The fill is the player's share of the decided games: 3 to 1 gives 3 / 4 = 0.75. At 0 to 0
    // there is nothing to divide by, and the bar stands in the middle.
    for (const auto& c : {Case{3, 1, 0.75f}, Case{0, 0, 0.5f}, Case{0, 4, 0.0f}, Case{2, 0, 1.0f}}) {
        SCOPED_TRACE(testing::PrintToString(c.wins) + ":" + testing::PrintToString(c.opponentWins));
        auto profile = AProfile();
        profile.Wins = c.wins;
        profile.OpponentWins = c.opponentWins;
        opponent.PopulateOpponent(profile, "", "me", false);
        EXPECT_FLOAT_EQ(screens.OpponentProfile->WinsFillBar->FillAmount(), c.fill);
        EXPECT_EQ(screens.OpponentProfile->MyWins->GetText(), std::to_string(c.wins));
        EXPECT_EQ(screens.OpponentProfile->OpponentWins->GetText(), std::to_string(c.opponentWins));
    }

    auto profile = AProfile();
    profile.FacebookName = "A Facebook Name Longer Than Twenty";
    profile.ShowFacebookName = true;
    profile.Country = "zz";
    opponent.PopulateOpponent(profile, "My Own Facebook Name Is Long", "me", true);
    const auto& view = *screens.OpponentProfile;
    // Names are cut after 20 characters and then get three dots, so the longest result has 23.
    EXPECT_EQ(view.OpponentUsername->GetText(), "A Facebook Name Long...");
    EXPECT_EQ(view.PlayerUsername->GetText(), "My Own Facebook Name...");
    EXPECT_EQ(view.OpponentCountry->GetText(), "zz") << "a code without translation shows itself";
    // The player's name was written above although its element is inactive, so the text is ready
    // before the element is shown.
    EXPECT_FALSE(view.PlayerUsername->Object().ActiveSelf());
    EXPECT_TRUE(view.OpponentUsername->Object().ActiveSelf());
    EXPECT_EQ(Card(view).Email->GetText(), "");

    // With the flag off, the profile's own user name is used, even though the other name is still
    // set.
    profile.ShowFacebookName = false;
    opponent.PopulateOpponent(profile, "", "", false);
    EXPECT_EQ(view.OpponentUsername->GetText(), "rival");
    EXPECT_EQ(view.PlayerUsername->GetText(), "My Own Facebook Name...") << "an empty name leaves the last one";
}

TEST_F(ProfileScreenTest, PresentingChoosesTheHeaderAndHidingPutsItAway) {
    const auto& view = *screens.OpponentProfile;
    opponent.PresentFromPlayerMatchSummary();
    EXPECT_TRUE(view.VersusToShow.front()->ActiveSelf());
    EXPECT_FALSE(view.VersusToHide.front()->ActiveSelf());
    EXPECT_TRUE(Card(view).IsActive());
    opponent.Hide();
    EXPECT_FALSE(view.VersusToShow.front()->ActiveSelf());
    EXPECT_TRUE(view.VersusToHide.front()->ActiveSelf());
    EXPECT_FALSE(Card(view).Object().ActiveSelf());
    // Hide has just put the versus header away, so finding it still off shows that this way in
    // does not bring it up, while the card is shown either way.
    opponent.PresentFromOpponentMatchSummary();
    EXPECT_FALSE(view.VersusToShow.front()->ActiveSelf());
    EXPECT_TRUE(Card(view).IsActive());
}

TEST_F(ProfileScreenTest, BackLeadsWhereTheScreenWasOpenedFromAndOnlyWhileTheCardIsShown) {
    Recorder<Rx::Unit> home(own.OnBackToHome());
    Recorder<Rx::Unit> summary(own.OnBackToMatchSummary());
    // The screen's object is active from the fixture, but that is not enough: back counts only
    // once the card is shown.
    PressBack();
    EXPECT_TRUE(home.Values().empty() && summary.Values().empty()) << "the card is not shown";

    own.PresentFromHome();
    PressBack();
    EXPECT_EQ(home.Values().size(), 1u);
    // Going home brings the dashboard banner back; the fake records the call's name and its
    // argument as one string.
    EXPECT_EQ(ads->Count("ShowBanner banner_dashboard"), 1);
    EXPECT_TRUE(summary.Values().empty());

    // The same presenter now opens from another place, so back must go to the summary and leave
    // the count for home unchanged.
    own.PresentFromOpponentMatchSummary();
    Tap(Card(*screens.Profile).BackButton);
    EXPECT_EQ(summary.Values().size(), 1u);
    EXPECT_EQ(home.Values().size(), 1u);
    // One sound from the key and one from the tapped button; the ignored first press made none.
    EXPECT_EQ(sounds->BackButton->Starts(), 2) << "one sound a press";
    own.Hide();
    PressBack();
    EXPECT_EQ(summary.Values().size(), 1u);
}

}  // namespace
}  // namespace Korvane::Tallorin::Match::Testing
