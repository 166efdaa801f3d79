/*
 * Checks the screen where a player picks an opponent and a language for a new game, from the rule
 * that may refuse the game to the invitation text that is shared. Two plain tests cover that rule
 * and the shortening of names by themselves. The others build the screens around a presenter:
 * friends come in through LoadFriends, the languages of waiting matches through a subject owned by
 * the fixture, and clicks, taps and the back key drive it. Play has no effect until that subject
 * has sent its first list.
 */
#include "Dashboard/Delivery/Presentation/OpponentSelectorPresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dashboard/Delivery/DashboardScreensFixture.h"
#include "Dashboard/Delivery/Engine/DisplayTexts.h"
#include "Platform/Native/ShareSheet.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {
namespace {

using Dashboard::Testing::User;
using Korvane::Testing::Recorder;

// Id 0 means a random opponent, and such a game is refused when its language is anywhere in the
// waiting list, not just at the front. Codes are compared exactly, so a waiting "es" does not
// block "ES". A friend, here id 7, may be played even in a language with a match waiting.
TEST(NewGameTest, ARandomMatchIsRefusedOnlyInALanguageWithOneWaiting) {
    struct Case {
        std::int64_t id;
        const char* language;
        std::vector<std::string> waiting;
        bool canCreate;
    };
    const Case cases[] = {
        {0, "ES", {"ES"}, false},      {0, "ES", {"FR", "ES"}, false}, {0, "FR", {"ES"}, true},
        {0, "ES", {}, true},           {0, "ES", {"es"}, true},        {7, "ES", {"ES"}, true},
        {7, "ES", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.language);
        const auto game = NewGame::Create(c.id, c.language, c.waiting);
        EXPECT_EQ(game.CanCreateMatch(), c.canCreate);
        EXPECT_EQ(game.IsRandomOpponent(), c.id == 0);
    }
}

// Words after the second are dropped, so "Ana Lopez Diaz" becomes "Ana L.". Without a second word
// the input comes back untouched, trailing space included. The two-byte letter in the last case
// has to stay whole, since half of it would not be valid UTF-8.
TEST(DisplayTextsTest, CompressFullNameKeepsTheFirstWordAndTheSecondsInitial) {
    const std::pair<const char*, const char*> cases[] = {
        {"Ana", "Ana"},
        {"Ana Lopez", "Ana L."},
        {"Ana Lopez Diaz", "Ana L."},
        {"Ana  Lopez", "Ana L."},  // a run of spaces counts as one
        {"Ana ", "Ana "},          // one word: unchanged
        {"", ""},
        {"Ana \xC3\x81lvarez", "Ana \xC3\x81."},  // a whole character, never one byte of it
    };
    for (const auto& [name, compressed] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Engine::DisplayTexts::CompressFullName(name), compressed);
    }
}

// Designated initialisers must follow the order in which User declares its fields. By default the
// friend has no Facebook name and does not show one, so the user name is what appears.
User Friend(std::int64_t id, std::string username, std::string facebookName = "", bool showName = false) {
    return {.Id = id,
            .Username = std::move(username),
            .FacebookName = std::move(facebookName),
            .IsShowingFacebookName = showName,
            .JoinDate = {},
            .ExpirationTime = {}};
}

class OpponentSelectorPresenterTest : public ::testing::Test, protected Dashboard::Testing::DashboardScreensFixture {
protected:
    OpponentSelectorPresenterTest() {
        // The build receives the preferences, so the board language has to be stored first for the
        // screen to start in a known one.
        preferences->SetString("BoardLanguage", "ES");
        screens = Engine::BuildOpponentSelector(*root, Engine::OpponentSelectorSettings::Load(shipped), preferences,
                                                busyLooks);
        presenter = std::make_unique<OpponentSelectorPresenter>(
            languages.AsObservable(), screens.Selector, screens.WaitingPopup, screens.GridBusyScreen,
            screens.LanguageSelector, sounds, navigationMetrics, particles, back, popups);
        host.RunFrame(0.0f);
    }

    Engine::OpponentSelectorView& View() { return *screens.Selector; }
    // Works through the controls as a player would: the header opens the choice, then the button
    // with the code is clicked. If the language is already current, it returns early and the
    // choice stays closed. A code without a button leaves the language as it was.
    void Choose(const std::string& code) {
        if (screens.LanguageSelector->CurrentLanguageCode() == code) return;
        screens.LanguageSelector->headerButton->Click();
        for (const auto& entry : screens.LanguageSelector->LanguageButtons) {
            if (entry.languageCode == code) entry.button->Click();
        }
    }
    void PressBack() {
        touches.PressBack();
        host.RunFrame(0.0f);
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& entry : View().Opponents()) names.push_back(entry->Name->GetText());
        return names;
    }

    // A subject keeps no value for later, and the constructor sends nothing, so each test starts
    // in the state before the first list of matches.
    Rx::Subject<std::vector<std::string>> languages;
    Engine::OpponentSelectorScreens screens;
    std::unique_ptr<OpponentSelectorPresenter> presenter;
};

// This is the rule of NewGame seen through the screen: a refused game opens the waiting popup and
// reports nothing, while an allowed one reports the opponent's id and opens no popup.
TEST_F(OpponentSelectorPresenterTest, PlayFollowsTheRuleOfTheWaitingRandomMatches) {
    struct Case {
        const char* name;
        const char* language;
        std::int64_t friendId;  // 0: the random opponent
        std::vector<std::string> waiting;
        bool allowed;
    };
    const Case cases[] = {
        {"random in a language with one waiting", "ES", 0, {"ES"}, false},
        {"a friend in the same language", "ES", 42, {"ES"}, true},
        {"random in another language", "FR", 0, {"ES"}, true},
    };
    presenter->LoadFriends().OnNext({Friend(42, "carla")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder<std::int64_t> games(presenter->OnNewGame());
        // Presenting puts the selection back on the random opponent, which the last case relies on
        // after friend 42 was clicked.
        presenter->PresentFromMatches();
        Choose(c.language);
        languages.OnNext(c.waiting);
        if (c.friendId != 0) View().Opponents().front()->Opponent->Click();
        const int newGameSounds = Plays(sounds->PlayButton);
        touches.Tap(Ui::EventSystem::ScreenCenter(View().Play->Object()));
        EXPECT_EQ(Plays(sounds->PlayButton), newGameSounds + 1) << "the sound plays allowed or not";
        EXPECT_EQ(games.Values(), c.allowed ? std::vector<std::int64_t>{c.friendId} : std::vector<std::int64_t>{});
        EXPECT_EQ(popups->current == screens.WaitingPopup, !c.allowed);
        EXPECT_EQ(View().Opponents().empty(), c.allowed) << "an allowed game empties the grid";
        if (!c.allowed) {
            EXPECT_TRUE(screens.WaitingPopup->SuggestStories->Object().ActiveSelf());
            EXPECT_FALSE(screens.WaitingPopup->Accept->Object().ActiveSelf());
            screens.WaitingPopup->Close->Click();
            EXPECT_EQ(popups->current, nullptr);
            Frames(30);  // the fade-out, after which the popup takes no touch
            EXPECT_FALSE(screens.WaitingPopup->IsShown());
        }
        // An allowed game has emptied the grid and a refused one has not. Clearing and loading
        // again gives the next case the same single entry either way.
        View().ClearGrid();
        presenter->LoadFriends().OnNext({Friend(42, "carla")});
    }
}

// With no list received yet, the click is ignored altogether: no game, no popup, and not even the
// sound that a refused game plays. An empty list is an answer too, and after it the random
// opponent is allowed and reported as 0.
TEST_F(OpponentSelectorPresenterTest, PlayBeforeTheFirstMatchListDoesNothing) {
    Recorder<std::int64_t> games(presenter->OnNewGame());
    presenter->PresentFromDashboard();
    const int newGameSounds = Plays(sounds->PlayButton);
    View().Play->Click();
    EXPECT_TRUE(games.Values().empty());
    EXPECT_EQ(popups->current, nullptr);
    EXPECT_EQ(Plays(sounds->PlayButton), newGameSounds);

    languages.OnNext({});
    View().Play->Click();
    EXPECT_EQ(games.Values(), std::vector<std::int64_t>{0});
}

TEST_F(OpponentSelectorPresenterTest, TheGridOnlyGrowsWithNewFriendsAndPastItsPool) {
    EXPECT_TRUE(screens.GridBusyScreen->Object().ActiveSelf()) << "until the first friend list";
    presenter->PresentFromDashboard();
    const std::vector<User> three = {Friend(1, "ana"), Friend(2, "bea"), Friend(3, "carla")};
    presenter->LoadFriends().OnNext(three);
    EXPECT_FALSE(screens.GridBusyScreen->Object().ActiveSelf());
    presenter->LoadFriends().OnNext(three);
    // Friend 2 is already in the grid and 4 comes twice in one list, so a single entry is added
    // and the first three keep their places.
    presenter->LoadFriends().OnNext({Friend(2, "bea"), Friend(4, "dora"), Friend(4, "dora")});
    EXPECT_EQ(View().OpponentsId(), (std::vector<std::int64_t>{1, 2, 3, 4}));

    View().RefreshFriendList->Click();
    EXPECT_TRUE(screens.GridBusyScreen->Object().ActiveSelf());
    presenter->LoadFriends().OnNext({});
    EXPECT_FALSE(screens.GridBusyScreen->Object().ActiveSelf()) << "an empty list only hides the overlay";
    EXPECT_EQ(View().OpponentsId().size(), 4u);

    std::vector<User> many;
    // Ids 10 to 44 are 35 new friends, which with the four already there make 39.
    for (int id = 10; id < 45; ++id) many.push_back(Friend(id, "friend" + std::to_string(id)));
    presenter->LoadFriends().OnNext(many);
    EXPECT_EQ(View().OpponentsId().size(), 39u);
    for (const auto& entry : View().Opponents()) EXPECT_TRUE(entry->Object().ActiveSelf());

    // Log-out hides every entry; the next list fills the first pooled ones again.
    presenter->ClearOpponentSelector();
    EXPECT_TRUE(View().OpponentsId().empty());
    const auto pooled = View().OpponentsGrid->Children();
    for (const auto& child : pooled) {
        // The grid may have children of other kinds, so just those with an opponent component are
        // checked.
        if (child->GetComponent<Engine::OpponentView>()) {
            EXPECT_FALSE(child->ActiveSelf());
        }
    }
    presenter->LoadFriends().OnNext({Friend(1, "ana")});
    EXPECT_EQ(View().OpponentsId(), std::vector<std::int64_t>{1});
}

// A shown Facebook name is shortened to its first word and an initial. A hidden or empty one falls
// back to the user name, which is cut after nine characters: "verylongusername" gives "verylongu"
// and three dots. With both empty, the name and the initial are empty as well.
TEST_F(OpponentSelectorPresenterTest, AFriendIsNamedByTheShortenedFacebookNameElseTheCutUserName) {
    presenter->LoadFriends().OnNext({Friend(1, "ana77", "Ana", true), Friend(2, "ana78", "Ana Lopez Diaz", true),
                                     Friend(3, "verylongusername", "Very Long", false),
                                     Friend(4, "bob", "", true), Friend(5, "", "", false)});
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ana", "Ana L.", "verylongu...", "bob", ""}));
    std::vector<std::string> initials;
    for (const auto& entry : View().Opponents()) initials.push_back(entry->OpponentInitial->GetText());
    EXPECT_EQ(initials, (std::vector<std::string>{"A", "A", "V", "B", ""}));
}

TEST_F(OpponentSelectorPresenterTest, OneEntryIsSelectedAtATimeAndEveryShowStartsOnTheRandomOne) {
    presenter->LoadFriends().OnNext({Friend(1, "ana"), Friend(2, "bea")});
    languages.OnNext({});
    Recorder<std::int64_t> games(presenter->OnNewGame());
    presenter->PresentFromDashboard();
    auto& random = *View().RandomOpponent->Animator;
    EXPECT_EQ(random.TriggerHistory(), std::vector<std::string>{"Select"});
    View().Opponents()[1]->Opponent->Click();
    // A second click on the selected entry fires no trigger: it is neither selected again nor
    // unselected.
    View().Opponents()[1]->Opponent->Click();
    EXPECT_EQ(random.TriggerHistory(), (std::vector<std::string>{"Select", "Unselect"}));
    EXPECT_EQ(View().Opponents()[1]->Animator->TriggerHistory(), std::vector<std::string>{"Select"});
    View().Play->Click();
    EXPECT_EQ(games.Values(), std::vector<std::int64_t>{2});

    presenter->Close();
    // Had the choice of friend 2 outlived the closing, the next game would report 2 again instead
    // of 0.
    presenter->PresentFromDashboard();
    View().Play->Click();
    EXPECT_EQ(games.Values(), (std::vector<std::int64_t>{2, 0}));
}

TEST_F(OpponentSelectorPresenterTest, TheSharedTextIsTheTranslatedInvitationADashAndTheLink) {
    // The sheet is reached through a static call, not through the fixture, so it is emptied before
    // and after to keep texts from carrying over between tests.
    Native::ShareSheet::Device().Reset();
    Recorder<Rx::Unit> shares(presenter->OnShareButton());
    presenter->PresentFromDashboard();
    View().InviteFriend->ShareButton->Click();
    EXPECT_EQ(shares.Values().size(), 1u);
    EXPECT_EQ(metrics->Count("nav_invite_friend"), 1);
    // The click only asks for sharing; the text reaches the sheet once the link is handed over
    // here. One shared entry in total shows that the click added none.
    presenter->ShareWithFriend("https://tallorin.test/invite/abc");
    ASSERT_EQ(Native::ShareSheet::Device().Shared().size(), 1u);
    EXPECT_EQ(Native::ShareSheet::Device().Shared().front().Text, "kv3_share_link - https://tallorin.test/invite/abc");
    Native::ShareSheet::Device().Reset();
}

TEST_F(OpponentSelectorPresenterTest, TheBackKeyClosesOnlyAnOpenPopupAndBackGoesWhereTheScreenCameFrom) {
    Recorder<Rx::Unit> toMatches(presenter->OnBackToMatches());
    Recorder<Rx::Unit> toDashboard(presenter->OnBackToDashboard());
    Recorder<Rx::Unit> stories(presenter->OnStories());
    Recorder<std::int64_t> games(presenter->OnNewGame());
    presenter->PresentFromMatches();
    languages.OnNext({"ES"});
    View().Play->Click();
    ASSERT_EQ(popups->current, screens.WaitingPopup);
    const int backSounds = Plays(sounds->BackButton);

    // The open popup takes the key and closes, without the back sound and without leaving the
    // screen. The next press finds no popup and acts as the back button.
    PressBack();
    EXPECT_EQ(popups->current, nullptr);
    EXPECT_TRUE(toMatches.Values().empty());
    EXPECT_EQ(Plays(sounds->BackButton), backSounds);
    PressBack();
    EXPECT_EQ(toMatches.Values().size(), 1u);
    EXPECT_EQ(Plays(sounds->BackButton), backSounds + 1);

    // Where back leads is set by the latest call that presented the screen, so the count for the
    // matches stays at one from here on.
    presenter->PresentFromDashboard();
    View().Back->Click();
    EXPECT_EQ(toDashboard.Values().size(), 1u);
    EXPECT_EQ(toMatches.Values().size(), 1u);

    // The languages sent earlier still apply, so Play on the random opponent is refused again and
    // brings back the popup.
    View().Play->Click();
    screens.WaitingPopup->SuggestStories->Click();
    EXPECT_EQ(stories.Values().size(), 1u);
    EXPECT_EQ(metrics->Count("nav_dashboard_story"), 1);
    EXPECT_EQ(popups->current, nullptr);

    presenter->Close();
    PressBack();
    EXPECT_EQ(toDashboard.Values().size(), 1u) << "a hidden screen takes no key";
    EXPECT_FALSE(screens.LanguageSelector->IsOpen());
}

}  // namespace
}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
