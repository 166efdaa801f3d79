/*
 * Plays a player's visits to home, the matches tab, the shop and the settings, and compares what
 * the screens show with what the backend's world holds. The tests change the world directly,
 * restart the app with Boot where it has to load the change afresh, then wait on a condition
 * before they check. Where something must not happen there is nothing to wait for, so a fixed
 * number of frames runs first. Account tests leave through LogOut, which ends on the welcome
 * screen that the next LogIn starts from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

#include "EndToEnd/ElementPaths.h"
#include "EndToEnd/EndToEndFixture.h"
#include "Support/ScopedLocalClock.h"
#include "backend/World/Accounts.h"
#include "backend/World/Economy.h"
#include "backend/World/Matches.h"
#include "backend/World/Missions.h"
#include "backend/World/SeededUsers.h"
#include "backend/World/Settings.h"

namespace Korvane::Tallorin::EndToEnd {
namespace {

using namespace std::chrono_literals;

constexpr const char* shownName = "Home/Content/UserInfo/Username";
constexpr const char* shownCoins = "Home/Content/Coins";
// Also the stem of the popup's button path: the back-key test appends "/Close" to it.
constexpr const char* exitPopup = "ExitPopup";

// The dashboard of a player signed in on this device, against the backend's world.
class DashboardTest : public EndToEndFixture {
protected:
    // The settings popup from the top bar, then its log-out button, until the welcome screen shows.
    ::testing::AssertionResult LogOut() {
        // A failed tap is returned as it is, so the caller's message names the step that stopped
        // the log-out.
        if (auto tapped = TapWhenTouchable("TopBar/Settings"); !tapped) return tapped;
        if (auto tapped = TapWhenTouchable("SettingsPopup/Main/LogOut"); !tapped) return tapped;
        if (app->RunUntil([&] { return app->IsTouchable(welcomeButton); })) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "no welcome screen after the log-out: " << app->WhyNotTouchable(welcomeButton);
    }
    // The user must exist, since the result of the lookup is dereferenced unchecked.
    std::string NameOf(std::int64_t user) { return world.Accounts().UserById(user)->Username; }
};

TEST_F(DashboardTest, AReturningPlayerSeesTheirNameTheCoinsTheBackendHoldsAndTheMissionsToClaim) {
    SignUpNewPlayer("returning.player@example.com");
    auto& missions = world.Get<Backend::Missions>();
    // Reads the missions anew on each call, so it can serve as the condition of a wait.
    const auto madeDaily = [&] {
        const auto made = missions.MissionsOf(player);
        return std::any_of(made.begin(), made.end(),
                           [](const Backend::Missions::Mission& m) { return m.DefinitionId == "daily-rounds-3"; });
    };
    // The daily mission has to exist before its progress can be set below.
    ASSERT_TRUE(app->RunUntil(madeDaily)) << "no daily missions made";
    // Between two runs the player earned coins elsewhere and finished a mission.
    world.Get<Backend::Economy>().SetBalance(player, {{Backend::Economy::Coins, 730}});
    // Three rounds complete "daily-rounds-3", which leaves one reward to claim and so the mark
    // One, not Two.
    ASSERT_TRUE(missions.SetProgress(player, "daily-rounds-3", 3));

    // The coins and the progress were changed behind the running app; a new start makes it load
    // them.
    Boot();
    ASSERT_TRUE(RunUntilHome());
    // The balance may arrive after home is already open, so the text is waited for instead of read
    // at once.
    EXPECT_TRUE(app->RunUntil([&] { return app->TextOf(shownCoins) == "730"; })) << app->TextOf(shownCoins);
    EXPECT_EQ(app->TextOf(shownName), NameOf(player));
    EXPECT_TRUE(app->RunUntil([&] { return app->IsShown("Home/Content/MissionsGroup/NotificationOne"); }))
        << "no mark of the mission to claim";
    EXPECT_FALSE(app->IsShown("Home/Content/MissionsGroup/NotificationTwo"));
}

TEST_F(DashboardTest, PullingTheMatchesListDownAsksForItOnceAndShowsTheAnswer) {
    SignUpNewPlayer("puller@example.com");
    auto& matches = world.Get<Backend::Matches>();
    const auto& seeded = world.Get<Backend::SeededUsers>();
    // Made before the start, so that the tab is open and the list begins with one match.
    matches.Challenge(seeded.Friend(), player, "en");
    Boot();  // the matches tab opens once the player has a match
    ASSERT_TRUE(RunUntilHome());
    ASSERT_TRUE(TapWhenTouchable("NavigationBar/MatchesButton"));
    ASSERT_TRUE(app->Settle());
    ASSERT_EQ(app->CountShown("MatchListItem"), 1u);

    // Meanwhile a bot challenged the player too.
    matches.Challenge(seeded.Bots().at(0), player, "en");
    // Gives the app time to fetch the list unasked; the count staying at 1 shows that it did not.
    app->RunFrames(30);
    EXPECT_EQ(app->CountShown("MatchListItem"), 1u) << "nothing asked yet";
    const std::string list = "/users/" + std::to_string(player) + "/games";
    // Counted just before the pull, so that the requests of the start do not weigh in.
    const auto asked = RequestsTo(list, "GET");
    ASSERT_TRUE(app->Drag("Matches/ScrollMatches", {0.0f, -600.0f}));
    ASSERT_TRUE(app->RunUntil([&] { return app->CountShown("MatchListItem") == 2; }))
        << app->CountShown("MatchListItem") << " matches shown";
    // A second request would need time to go out, so the app settles before the count must be
    // exactly one higher.
    ASSERT_TRUE(app->Settle());
    EXPECT_EQ(RequestsTo(list, "GET"), asked + 1);
}

TEST_F(DashboardTest, TheRatingPromptsLikeOpensTheStorePageAndMarksTheAccountRatedAndLaterPostponesIt) {
    // Holds the local clock from here on, so days pass by Advance alone. The prompt is looked for
    // at 0, 49, 73 and 98 hours.
    Testing::ScopedLocalClock clock(LocalClock::Now());
    SignUpNewPlayer("rater@example.com");
    const auto promptShown = [&] { return app->IsTouchable("AppRaterPopup/Elements/Later"); };
    app->RunFrames(60);
    EXPECT_FALSE(promptShown()) << "not before its cooldown";

    // Later: two days on the prompt comes; after Later it waits two days more.
    clock.Advance(49h);
    // The app is started again after each jump of the clock, and the prompt is looked for on the
    // new home.
    Boot();
    ASSERT_TRUE(RunUntilHome());
    ASSERT_TRUE(app->RunUntil(promptShown)) << "the prompt never showed";
    ASSERT_TRUE(app->Tap("AppRaterPopup/Elements/Later"));
    EXPECT_TRUE(app->RunUntil([&] { return !app->IsShown("AppRaterPopup/Elements"); }));
    // Only 24 of the 48 postponed hours have passed at this start, so the prompt must stay away.
    clock.Advance(24h);
    Boot();
    ASSERT_TRUE(RunUntilHome());
    app->RunFrames(120);
    EXPECT_FALSE(promptShown()) << "postponed";

    // A like: five stars and the confirmation.
    clock.Advance(25h);
    // 24 + 25 = 49 hours since Later, one hour past the two days.
    Boot();
    ASSERT_TRUE(RunUntilHome());
    ASSERT_TRUE(app->RunUntil(promptShown));
    ASSERT_TRUE(app->Tap("AppRaterPopup/Elements/Stars/Star5"));
    ASSERT_TRUE(app->Tap("AppRaterPopup/Elements/Confirm"));
    ASSERT_TRUE(app->RunUntil([&] { return !app->Host().Application().OpenedUrls().empty(); }))
        << "the store page never opened";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the id after it is left open.
    EXPECT_EQ(app->Host().Application().OpenedUrls().back().rfind("market://details?id=", 0), 0u);
    // The settings are fetched again for each try, and a missing "RatedApp" counts as not yet
    // rated.
    ASSERT_TRUE(app->RunUntil([&] {
        const auto settings = world.Get<Backend::Settings>().Of(player);
        const auto rated = settings.find("RatedApp");
        return rated != settings.end() && rated->second == true;
    })) << "the account was not marked rated";
    EXPECT_TRUE(app->RunUntil([&] { return !app->IsShown("AppRaterPopup/Elements"); })) << "the prompt stays";
}

TEST_F(DashboardTest, APasswordChangedInTheSettingsLogsInAfterALogOut) {
    constexpr const char* email = "settings.player@example.com";
    SignUpNewPlayer(email);
    ASSERT_TRUE(app->Tap("TopBar/Settings"));
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable("SettingsPopup/Main/UserSetting"); }));
    ASSERT_TRUE(app->Tap("SettingsPopup/Main/UserSetting"));
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable("ChangePassword/Confirm"); }));
    ASSERT_TRUE(app->Type("ChangePassword/NewPassword", "a-new-secret"));
    ASSERT_TRUE(app->Type("ChangePassword/RepeatNewPassword", "a-new-secret"));
    ASSERT_TRUE(app->Tap("ChangePassword/Confirm"));
    // The hash appearing in the account is the sign that the change arrived; this works for an
    // account that had none before.
    ASSERT_TRUE(app->RunUntil([&] { return world.Accounts().UserById(player)->PasswordHash.IsPresent(); }))
        << "the backend never got the password";
    app->RunFrames(60);
    // The popups may or may not have closed by themselves, so each is closed only if its button is
    // in reach. The top bar must be free again for LogOut.
    if (app->IsTouchable("ChangePassword/Back")) app->Tap("ChangePassword/Back");
    if (app->IsTouchable("SettingsPopup/Main/Close")) app->Tap("SettingsPopup/Main/Close");
    app->RunFrames(60);

    ASSERT_TRUE(app->Settle());
    ASSERT_TRUE(LogOut());
    ASSERT_TRUE(LogIn(email, "a-new-secret")) << "the new password does not log in";
    EXPECT_EQ(app->TextOf(shownName), NameOf(player));
}

// The demo account and one more, each with its password.
TEST_F(DashboardTest, ALogInAsAnotherSeededAccountShowsThatPlayersName) {
    const auto demo = Backend::SeededUsers::ReadSettings().Demo;
    // The password is optional in the settings, and Value() is called on it below.
    ASSERT_TRUE(demo.Password.IsPresent());
    // The result is not used: the call is there to have the seeded accounts in the world before
    // the demo player logs in.
    world.Get<Backend::SeededUsers>();
    world.Accounts().AddUser(
        {.Email = "other.player@example.com", .Password = std::string("otto-secret"), .Username = "Otto"});
    Boot();
    ASSERT_TRUE(LogIn(demo.Email, demo.Password.Value()));
    EXPECT_EQ(app->TextOf(shownName), demo.Username);

    ASSERT_TRUE(app->Settle());  // home has loaded
    ASSERT_TRUE(LogOut());
    ASSERT_TRUE(LogIn("other.player@example.com", "otto-secret"));
    EXPECT_EQ(app->TextOf(shownName), "Otto");

    // The third log-in returns to the first account, so a name kept from the one in between would
    // show.
    ASSERT_TRUE(app->Settle());
    ASSERT_TRUE(LogOut());
    ASSERT_TRUE(LogIn(demo.Email, demo.Password.Value()));
    EXPECT_EQ(app->TextOf(shownName), demo.Username);
}

TEST_F(DashboardTest, TheBackKeyOnHomeOrOnTheShopOffersToLeaveAndAgainClosesTheOffer) {
    SignUpNewPlayer("leaver@example.com");
    app->PressBack();
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(std::string(exitPopup) + "/Close"); }))
        << "no leave-the-app popup";
    // With the offer open, the back key must close it and not leave the app, hence the check on
    // quitting below.
    app->PressBack();
    EXPECT_TRUE(app->RunUntil([&] { return !app->IsShown(exitPopup); }));
    EXPECT_TRUE(app->HomeShown());
    EXPECT_FALSE(app->Host().IsQuitting());

    ASSERT_TRUE(app->Tap("NavigationBar/ShopButton"));
    ASSERT_TRUE(app->RunUntil([&] { return app->IsShown("Shop"); }));
    app->PressBack();
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(std::string(exitPopup) + "/Close"); }))
        << "the back key on the shop offers nothing";
    // Here the offer is declined by its button instead, and the player must still be on the shop
    // they came from.
    ASSERT_TRUE(app->Tap(std::string(exitPopup) + "/Close"));
    EXPECT_TRUE(app->RunUntil([&] { return !app->IsShown(exitPopup); }));
    EXPECT_TRUE(app->IsShown("Shop"));
    EXPECT_FALSE(app->Host().IsQuitting());
}

}  // namespace
}  // namespace Korvane::Tallorin::EndToEnd
