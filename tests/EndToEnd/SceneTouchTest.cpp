/*
 * Boots the headless app and checks that a touch at a button's centre reaches that button, and
 * that whatever covers a screen takes the touch instead. Two of the tests walk the sign-in screens
 * from a fresh boot; the others start from a signed-up player's home and switch parts of the scene
 * on and off by hand. Reveal and Conceal change the one live scene of the running app, so what a
 * step leaves on is still there for the next step of the same test. The checks then ask the app
 * which buttons cannot be reached, or what lies at a given point. Order matters throughout: a
 * cover left on would make the checks after it fail or look at the wrong thing.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "EndToEnd/ElementPaths.h"
#include "EndToEnd/EndToEndFixture.h"
#include "Game/Delivery/Engine/Board.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/EventSystem.h"
#include "backend/World/Accounts.h"

namespace Korvane::Tallorin::EndToEnd {
namespace {

// The program's scene, with screens and popups switched on by hand where no touch of this test leads to them.
class SceneTouchTest : public EndToEndFixture {
protected:
    // Switches the element and every element above it on, as its screen shows it, then runs a frame.
    void Reveal(const std::string& path) {
        // Holding the found pointer in a local keeps the element alive while the loop below walks
        // on raw pointers.
        const auto found = app->Find(path);
        // A fatal assertion returns from this helper only, so the calling test goes on after a
        // missing path; the path in the message tells which step failed.
        ASSERT_NE(found, nullptr) << path;
        // The walk goes up from the element to the root and touches no siblings or children.
        // Revealing "SettingsPopup/ChangePassword" therefore also turns "SettingsPopup" on, while
        // a concealed "SettingsPopup/Main" stays off.
        for (auto* object = found.get(); object; object = object->Parent()) object->SetActive(true);
        app->Frame();
    }
    // Not the full reverse of Reveal: only the named element goes off, and the parents that Reveal
    // switched on stay on. A caller that wants a whole canvas gone has to name the canvas itself.
    void Conceal(const std::string& path) {
        const auto found = app->Find(path);
        ASSERT_NE(found, nullptr) << path;
        found->SetActive(false);
        app->Frame();
    }
    void ExpectEveryButtonReached(const std::string& path) {
        // Matching the list against IsEmpty, rather than testing a flag, prints the unreachable
        // buttons on failure. The check is not fatal, so a loop over screens carries on to the
        // next one.
        EXPECT_THAT(app->UnreachableButtons(path), ::testing::IsEmpty()) << path;
    }
};

// Taps the e-mail OK twice in a row and shows that the second tap lands on the busy overlay, so
// the address is signed up once and no error follows.
TEST_F(SceneTouchTest, TheBusyOverlayTakesAnImpatientSecondTapOnTheEmailOk) {
    Boot();
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(welcomeButton); }));
    ASSERT_TRUE(app->Tap(welcomeButton));
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(emailOk); }));
    ASSERT_TRUE(app->Type("Authentication/EnterEmail/Email", "impatient@example.com"));
    // Read before the first tap, while the OK is known to be on top. The second tap needs a bare
    // point, because it must go to whatever lies there and not to the button by its path.
    const auto okCentre = Ui::EventSystem::ScreenCenter(*app->Find(emailOk));
    ASSERT_TRUE(app->Tap(emailOk));

    // The test runs no frames of its own between the first tap and this check, so the overlay has
    // to be up by the time Tap returns; otherwise a quick second tap would still find the OK.
    EXPECT_NE(app->WhatIsAt(okCentre).find("BusyScreen"), std::string::npos)
        << "while the account is asked for, the OK's place shows " << app->WhatIsAt(okCentre);
    // Sent straight to the event system, without the harness looking up an element first, as a
    // finger would hit the same spot again.
    app->Events().Tap(okCentre);
    ASSERT_TRUE(RunUntilHome());
    // An error popup from a second request could come after home has opened; these frames give it
    // time to show before its absence is checked.
    app->RunFrames(60);

    EXPECT_FALSE(app->IsShown("Overlay/ErrorPopup")) << "a second account was asked for";
    EXPECT_TRUE(world.Accounts().UserByEmail("impatient@example.com").IsPresent());
}

TEST_F(SceneTouchTest, TheButtonsOfTheAuthenticationScreensAndPopupsTakeATouchAtTheirCentre) {
    // Added before the app starts, so that this address leads to the password screen further down
    // instead of creating an account.
    world.Accounts().AddUser({.Email = "known@example.com", .Password = std::string("secret-9")});
    Boot();
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(welcomeButton); }));
    ExpectEveryButtonReached("Authentication/Welcome");
    ASSERT_TRUE(app->Tap(welcomeButton));
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(emailOk); }));
    ExpectEveryButtonReached("Authentication/EnterEmail");
    // The welcome screen's button took a tap a moment ago, so its refusal now comes from the
    // screen that opened over it.
    EXPECT_FALSE(app->IsTouchable(welcomeButton)) << "the welcome screen's buttons lie under the e-mail screen";

    // The account-creation popup lies over the e-mail screen.
    const std::string creation = "Authentication/EnterEmail/CreateAccountPopup";
    // Switched on by hand, since no touch in this test opens it.
    Reveal(creation);
    ExpectEveryButtonReached(creation);
    EXPECT_FALSE(app->IsTouchable(emailOk)) << "the e-mail screen's buttons lie under the popup";
    // Has to go before the typing and the OK below: the check just above shows that the popup
    // keeps touches from the OK.
    Conceal(creation);

    // A known address asks for its password; a forgotten one is sent a reset, which a popup says.
    ASSERT_TRUE(app->Type("Authentication/EnterEmail/Email", "known@example.com"));
    ASSERT_TRUE(app->Tap(emailOk));
    const std::string forgot = "Authentication/EnterPassword/ForgotPassword";
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(forgot); }));
    ExpectEveryButtonReached("Authentication/EnterPassword");
    ASSERT_TRUE(app->Tap(forgot));
    // This local name hides the shared accept constant of ElementPaths.h, which names the button
    // of the error popup and not the one of this password popup.
    const std::string accept = "Authentication/PasswordPopup/Panel/AcceptButton";
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(accept); }));
    ExpectEveryButtonReached("Authentication/PasswordPopup");
    EXPECT_FALSE(app->IsTouchable(forgot)) << "the password screen's buttons lie under the popup";
}

// Every screen and popup of the program's scene shown in turn over a signed-in player's home, each checked for a
// button that a player's touch does not reach.
class SceneLayoutTest : public SceneTouchTest {
protected:
    // The base set-up comes first because it wipes the device that Boot then starts on. If the
    // sign-up fails, the fatal assertion makes GoogleTest skip the test body, so the bodies can
    // count on a running app at home.
    void SetUp() override {
        SceneTouchTest::SetUp();
        Boot();
        ASSERT_TRUE(SignUp("layout@example.com"));
        app->RunFrames(60);
    }
};

TEST_F(SceneLayoutTest, EveryButtonOfEveryScreenAndPopupTakesATouchAtItsCentre) {
    // One row of the walk through the scene. Rows are not independent: an empty `after` leaves the
    // row's screen on for the rows that follow. "new game", for instance, leaves the opponent
    // selector up, "waiting for an opponent" is checked over it, and that row then switches both
    // off.
    struct Screen {
        const char* name;
        std::vector<std::string> conceal;  // switched off first
        std::vector<std::string> reveal;   // then switched on, in order
        std::string check;                 // whose buttons are touched
        std::vector<std::string> after;    // switched off after the check
    };
    // The trailing slash lets element names be appended directly. The rows for the match round and
    // the quest round also pass the bare prefix as a path, so the lookup has to accept it with the
    // slash on.
    const std::string match = "MultiplayerCanvas/GameScreen/";
    const std::string quest = "SingleplayerCanvas/GameScreen/";
    // Moving or removing a row can break later ones. "quest won" turns the single-player canvas on
    // through Reveal and switches off only its own panel; the canvas goes off at the end of "quest
    // lost". Likewise "pause" leaves its popup open for "pause with the sounds off", which closes
    // it.
    const std::vector<Screen> screens = {
        {"home with its top bar and navigation bar", {}, {}, "Dashboard/Dashboard", {}},
        {"settings", {}, {"SettingsPopup"}, "SettingsPopup", {}},
        // The sound buttons of each kind share a place: one of the two shows.
        {"settings with the sounds on",
         {"SettingsPopup/Main/UnmuteSfx", "SettingsPopup/Main/UnmuteMusic"},
         {"SettingsPopup/Main/MuteSfx", "SettingsPopup/Main/MuteMusic"},
         "SettingsPopup",
         {}},
        {"settings with the sounds off",
         {"SettingsPopup/Main/MuteSfx", "SettingsPopup/Main/MuteMusic"},
         {"SettingsPopup/Main/UnmuteSfx", "SettingsPopup/Main/UnmuteMusic"},
         "SettingsPopup",
         {}},
        {"change of password",
         {"SettingsPopup/Main"},
         {"SettingsPopup/ChangePassword"},
         "SettingsPopup",
         {"SettingsPopup/ChangePassword", "SettingsPopup"}},
        {"missions", {}, {"MissionsPopup"}, "MissionsPopup", {"MissionsPopup"}},
        {"rating prompt", {}, {"AppRaterPopup/Elements"}, "AppRaterPopup", {"AppRaterPopup/Elements"}},
        {"offer bundle", {}, {"OfferBundlePopup/PopUp"}, "OfferBundlePopup", {"OfferBundlePopup/PopUp"}},
        {"leave-the-app popup", {}, {"ExitPopup"}, "ExitPopup", {"ExitPopup"}},
        {"matches tab", {"Dashboard/Dashboard/Home"}, {"Dashboard/Dashboard/Matches"}, "Dashboard/Dashboard", {}},
        {"deleting finished games", {}, {"DeleteGamesPopup"}, "DeleteGamesPopup", {"DeleteGamesPopup"}},
        {"new game", {"Dashboard/Dashboard"}, {"OpponentSelector"}, "OpponentSelector", {}},
        {"waiting for an opponent",
         {},
         {"WaitingForOpponentPopup"},
         "WaitingForOpponentPopup",
         {"WaitingForOpponentPopup", "OpponentSelector"}},
        {"profile", {}, {"DashboardProfile"}, "DashboardProfile", {"DashboardProfile"}},
        {"story selector", {}, {"Stories/Stories/StorySelectorPanel"}, "Stories/Stories", {}},
        {"quests",
         {"Stories/Stories/StorySelectorPanel"},
         {"Stories/Stories/QuestsPanel"},
         "Stories/Stories",
         {"Stories/Stories/QuestsPanel"}},
        {"story rewards", {}, {"StoryRewardsPopup"}, "StoryRewardsPopup", {"StoryRewardsPopup"}},
        {"completed story", {}, {"CompleteStoryPopupPirate"}, "CompleteStoryPopupPirate", {"CompleteStoryPopupPirate"}},
        // The quest's end screen lies over the quest game, on the single-player canvas.
        {"quest won",
         {},
         {"SingleplayerCanvas/QuestEnd/WinPanel"},
         "SingleplayerCanvas/QuestEnd",
         {"SingleplayerCanvas/QuestEnd/WinPanel"}},
        {"quest lost",
         {},
         {"SingleplayerCanvas/QuestEnd/LosePanel"},
         "SingleplayerCanvas/QuestEnd",
         {"SingleplayerCanvas/QuestEnd/LosePanel", "SingleplayerCanvas", "Stories/Stories"}},
        {"match summary", {}, {"Match/MatchSummary"}, "Match/MatchSummary", {}},
        // The end-match buttons share their places: one of each row shows.
        {"match summary's play and resign",
         {},
         {"Match/MatchSummary/Play", "Match/MatchSummary/Resign"},
         "Match/MatchSummary",
         {"Match/MatchSummary/Play", "Match/MatchSummary/Resign"}},
        {"match summary's rematch and reject",
         {},
         {"Match/MatchSummary/Rematch", "Match/MatchSummary/Reject"},
         "Match/MatchSummary",
         {"Match/MatchSummary/Rematch", "Match/MatchSummary/Reject"}},
        {"match summary's greyed play and discard",
         {},
         {"Match/MatchSummary/DisabledPlay", "Match/MatchSummary/Discard"},
         "Match/MatchSummary",
         {"Match/MatchSummary/DisabledPlay", "Match/MatchSummary/Discard"}},
        {"round words",
         {},
         {"Match/RoundWords/BackgroundInput", "Match/RoundWords/Panel/ExitButton"},
         "Match/RoundWords",
         {"Match/RoundWords"}},
        {"resigning", {}, {"Match/ResignPopUp"}, "Match/ResignPopUp", {"Match/ResignPopUp"}},
        {"rejecting", {}, {"Match/RejectPopUp"}, "Match/RejectPopUp", {"Match/RejectPopUp"}},
        {"discarding", {}, {"Match/DiscardPopup"}, "Match/DiscardPopup", {"Match/DiscardPopup"}},
        {"player's profile", {}, {"Match/Profile"}, "Match/Profile", {"Match/Profile"}},
        {"opponent's profile",
         {},
         {"Match/OpponentProfile"},
         "Match/OpponentProfile",
         {"Match/OpponentProfile", "Match/MatchSummary"}},
        {"match round", {"GeneralCanvas"}, {match}, match, {}},
        {"match round's score header", {match + "Header"}, {match + "ScoreHeader"}, match, {match + "ScoreHeader"}},
        {"power-ups tutorial",
         {},
         {match + "PowerUpsTutorial/Slides"},
         match + "PowerUpsTutorial/Slides",
         {match + "PowerUpsTutorial/Slides"}},
        {"pause", {}, {match + "Pause/PopUp"}, match + "Pause/PopUp", {}},
        {"pause with the sounds off",
         {match + "Pause/PopUp/MuteSfx", match + "Pause/PopUp/MuteMusic"},
         {match + "Pause/PopUp/UnmuteSfx", match + "Pause/PopUp/UnmuteMusic"},
         match + "Pause/PopUp",
         {match + "Pause/PopUp"}},
        {"free continue",
         {},
         {match + "FreeContinue/PopUp"},
         match + "FreeContinue/PopUp",
         {match + "FreeContinue/PopUp"}},
        {"video continue",
         {},
         {match + "VideoContinue/PopUp"},
         match + "VideoContinue/PopUp",
         {match + "VideoContinue/PopUp"}},
        // On the overlay, over the game screen during a round and over the summary after it; one page at a time.
        {"double bonus tutorial",
         {},
         {"Overlay/RoundTutorials/TutorialPanel/DoubleBonusTutorial"},
         "Overlay/RoundTutorials/TutorialPanel",
         {"Overlay/RoundTutorials/TutorialPanel/DoubleBonusTutorial"}},
        {"triple bonus tutorial",
         {},
         {"Overlay/RoundTutorials/TutorialPanel/TripleBonusTutorial"},
         "Overlay/RoundTutorials/TutorialPanel",
         {"Overlay/RoundTutorials/TutorialPanel/TripleBonusTutorial"}},
        {"rewards tutorial",
         {},
         {"Overlay/RoundTutorials/TutorialPanel/RewardsTutorial"},
         "Overlay/RoundTutorials/TutorialPanel",
         {"Overlay/RoundTutorials/TutorialPanel/RewardsTutorial"}},
        {"round tutorial",
         {},
         {"Overlay/RoundTutorials/TutorialPanel/GameplayTutorial"},
         "Overlay/RoundTutorials/TutorialPanel",
         {"Overlay/RoundTutorials/TutorialPanel", "MultiplayerCanvas"}},
        {"quest round", {}, {quest}, quest, {}},
        {"quest's rotate buttons",
         {},
         {quest + "Rotate/RotateStoryPirateBronze", quest + "Rotate/RotateStoryKingBronze",
          quest + "Rotate/RotateStoryQueenBronze", quest + "Rotate/RotateStoryNinjaBronze",
          quest + "Rotate/RotateStoryWizardBronze"},
         quest,
         {quest + "Rotate"}},
        // Before a quest, on the quest game's own screen.
        {"quest tutorial",
         {},
         {quest + "RoundTutorials/TutorialPanel/QuestTutorial"},
         quest + "RoundTutorials/TutorialPanel",
         {quest + "RoundTutorials/TutorialPanel"}},
        {"quest pause", {}, {quest + "Pause/PopUp"}, quest + "Pause/PopUp", {quest + "Pause/PopUp"}},
        {"error", {}, {"Overlay/ErrorPopup"}, "Overlay/ErrorPopup", {"Overlay/ErrorPopup"}},
        {"error over the busy overlay",
         {},
         {"Overlay/BusyScreen", "Overlay/ErrorPopup"},
         "Overlay/ErrorPopup",
         {"Overlay/ErrorPopup", "Overlay/BusyScreen"}},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        // Concealing comes before revealing so that buttons sharing a place are not both on when
        // the check runs. A revealed path must not lie below one concealed in the same row, as
        // Reveal would switch that parent on again.
        for (const auto& path : screen.conceal) Conceal(path);
        for (const auto& path : screen.reveal) Reveal(path);
        ExpectEveryButtonReached(screen.check);
        for (const auto& path : screen.after) Conceal(path);
    }
}

// Compares the same six controls before and after each offer opens, which ties the loss of touch
// to the offer and not to a control that was never reachable.
TEST_F(SceneLayoutTest, AContinueOfferTakesTheTouchesOfThePowerUpsAndThePauseUnderIt) {
    Conceal("GeneralCanvas");
    Reveal("MultiplayerCanvas/GameScreen");
    const std::vector<std::string> under = {"PowerUps/MarkWord",   "PowerUps/DoubleScore", "PowerUps/SuggestWord",
                                            "PowerUps/TimeFreeze", "PowerUps/GrantWords",  "PauseButton"};
    for (const char* offer : {"FreeContinue", "VideoContinue"}) {
        SCOPED_TRACE(offer);
        const std::string screen = "MultiplayerCanvas/GameScreen/";
        // On the second pass this also proves that concealing the first offer gave the controls
        // back.
        for (const auto& control : under) EXPECT_TRUE(app->IsTouchable(screen + control)) << control << " before";
        Reveal(screen + offer + "/PopUp");
        for (const auto& control : under) {
            const auto centre = Ui::EventSystem::ScreenCenter(*app->Find(screen + control));
            // Searches for the offer's own name with its popup, such as "FreeContinue/PopUp", so
            // any part of that popup may take the touch, but the other offer or the control itself
            // fails the check.
            EXPECT_NE(app->WhatIsAt(centre).find(std::string(offer) + "/PopUp"), std::string::npos)
                << control << " lies under " << app->WhatIsAt(centre);
        }
        Conceal(screen + offer + "/PopUp");
    }
}

TEST_F(SceneLayoutTest, TheLoadingPanelAndTheBusyOverlayTakeTheTouchesOfTheScreenUnderThem) {
    const std::string newGame = "Dashboard/Dashboard/Home/Content/NewGame";
    ASSERT_TRUE(app->IsTouchable(newGame));
    // The button does not move while covered, so one point serves both covers.
    const auto centre = Ui::EventSystem::ScreenCenter(*app->Find(newGame));
    for (const std::string cover : {"Overlay/LoadingPanel", "Overlay/BusyScreen"}) {
        SCOPED_TRACE(cover);
        Reveal(cover);
        EXPECT_NE(app->WhatIsAt(centre).find(cover), std::string::npos)
            << "the new-game button lies under " << app->WhatIsAt(centre);
        Conceal(cover);
        // Shows that the cover alone blocked the button, and that the second cover starts from an
        // open screen.
        EXPECT_TRUE(app->IsTouchable(newGame));
    }
}

// Fills the board by hand, without a match being played, and checks that no tile's centre is
// covered by a neighbour or by another part of the game screen.
TEST_F(SceneLayoutTest, EverySixteenTilesOfTheBoardTakeATouchAtTheirCentre) {
    Conceal("GeneralCanvas");
    Reveal("MultiplayerCanvas/GameScreen");
    auto board = app->Find("MultiplayerCanvas/GameScreen/Board")->GetComponent<Game::Delivery::Engine::Board>();
    ASSERT_NE(board, nullptr);
    for (int y = 0; y < 4; ++y) {
        // x and y each run from 0 to 3, giving 16 distinct places; the other arguments are the
        // same for each tile, as only the position matters here.
        for (int x = 0; x < 4; ++x) board->AddTile({x, y}, "A", 1, Game::Domain::Bonus::None);
    }
    app->RunFrames(2);
    // Fatal on purpose of the loop below: with no tiles it would run zero times and the test would
    // pass without checking anything.
    ASSERT_EQ(board->TileViews().size(), 16u);
    for (const auto& tile : board->TileViews()) {
        const auto centre = Ui::EventSystem::ScreenCenter(tile->TouchArea());
        // Compares the object hit with this tile's own touch area by address. A text search would
        // not do, since a neighbouring tile overlapping this centre could read much the same.
        EXPECT_EQ(app->Events().Raycast(centre).get(), &tile->TouchArea())
            << "the tile at (" << centre.x << ", " << centre.y << ") lies under " << app->WhatIsAt(centre);
    }
}

// Follows the language list through closed, open and closed again, with the selector's own buttons
// checked while it is closed.
TEST_F(SceneLayoutTest, TheBoardLanguageListOpensOnlyWhenItsHeaderIsTappedAndThenTakesTheTouches) {
    Conceal("Dashboard/Dashboard");
    Reveal("OpponentSelector");
    const std::string chooser = "OpponentSelector/LanguageSelector";
    EXPECT_FALSE(app->IsTouchable(chooser + "/Languages/FR")) << "open before its header is tapped";
    EXPECT_TRUE(app->IsTouchable("OpponentSelector/RandomOpponent"));
    EXPECT_TRUE(app->IsTouchable("OpponentSelector/Play"));

    ASSERT_TRUE(app->Tap(chooser + "/Header"));
    // Checked while the list is open, so its entries must lie above whatever part of the selector
    // shares their place.
    ExpectEveryButtonReached(chooser + "/Languages");
    ASSERT_TRUE(app->Tap(chooser + "/Languages/FR"));
    // Looks at a different entry from the one tapped, so the whole list must have closed and not
    // just the chosen line.
    EXPECT_FALSE(app->IsTouchable(chooser + "/Languages/ES")) << "a choice closes the list";
    EXPECT_EQ(app->TextOf(chooser + "/Header"), "FR");
    EXPECT_TRUE(app->IsTouchable("OpponentSelector/Play"));
}

TEST_F(SceneLayoutTest, ADragEndingOverATabPutsItsLookBackWhenItIsNotTheCurrentTab) {
    const auto shop = app->Find("Dashboard/NavigationBar/ShopButton");
    ASSERT_NE(shop, nullptr);
    auto look = shop->GetComponent<Ui::Animator>();
    // Drops the triggers recorded while the app booted and home opened, so the count below covers
    // this drag alone.
    look->ClearHistory();
    const auto centre = Ui::EventSystem::ScreenCenter(*shop);
    // Lifted off the bar: a drag, not a tap of the tab.
    app->Events().Swipe(centre, {centre.x, centre.y + 400});
    app->Frame();
    // Exactly one: zero would leave the tab in its pressed look, and more would mean that the drag
    // was handled repeatedly.
    EXPECT_EQ(look->TriggerCount("Normal"), 1);

    // Home is still the current tab only because the drag on the shop did not count as a tap; had
    // it switched tabs, the expectation below would no longer describe the current one.
    auto home = app->Find("Dashboard/NavigationBar/HomeButton")->GetComponent<Ui::Animator>();
    home->ClearHistory();
    const auto homeCentre = Ui::EventSystem::ScreenCenter(home->Object());
    // The same gesture as on the shop tab, straight along y with x unchanged, so the differing
    // trigger counts come from which tab is current.
    app->Events().Swipe(homeCentre, {homeCentre.x, homeCentre.y + 400});
    app->Frame();
    EXPECT_EQ(home->TriggerCount("Normal"), 0) << "home is the current tab";
}

}  // namespace
}  // namespace Korvane::Tallorin::EndToEnd
