/*
 * Drives a RouteTable with screens that only record their calls, and checks which of them close
 * and open, and in what order, for each trigger and error. The actions, the loader and the error
 * presenter all write into one journal, so a single list of strings shows the order across them. A
 * test calls Initialize(), pushes triggers by name or sends errors through one subject, and
 * empties the journal with Taken() between steps. Where an error leads depends on whether a player
 * counts as signed in, so many tests first push the pair "authentication.OnAuthenticated" and
 * "matches.OnReady".
 */
#include "Shell/Composition/RouteTable.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Foundation/Utilities/FeatureToggles.h"
#include "Foundation/Web/Errors.h"
#include "Foundation/Web/UnauthorizedError.h"
#include "Platform/Engine/Host.h"
#include "Services/AuthenticationErrors.h"
#include "Services/EconomyErrors.h"
#include "Services/Infrastructure/ClientErrors.h"
#include "Services/ServiceErrors.h"
#include "Shell/ShellFakes.h"

namespace Korvane::Tallorin::Shell::Composition {
namespace {

using Testing::Journal;
using Testing::Note;
using Strings = std::vector<std::string>;

// Every trigger of the table is a subject under its route name ("home.OnNewGame"), and every action writes its
// name into the journal the loader and the error presenter write into too.
class RouteTableTest : public ::testing::Test {
protected:
    // Also called by tests that want a fresh table for each case. They replace the triggers and
    // the error subject first, so that the new table listens to new ones, while the host and the
    // journal carry over.
    void SetUp() override {
        loader = std::make_shared<Testing::RecordingLoader>(journal);
        presenter = std::make_shared<Testing::RecordingErrorPresenter>(journal);
        auto object = host.CreateObject("Navigation");
        general = host.CreateObject("GeneralCanvas");
        singlePlayer = host.CreateObject("SingleplayerCanvas");
        multiplayer = host.CreateObject("MultiplayerCanvas");
        table = object->AddComponent<RouteTable>();
        // The loader and the canvases have to be set before Initialize(), which already uses them:
        // it puts the splash up and can switch canvases.
        table->Loader = loader;
        table->GeneralCanvas = general;
        table->SingleplayerCanvas = singlePlayer;
        table->MultiplayerCanvas = multiplayer;
    }

    // The map creates the subject on first use and never moves it afterwards, so a later Push with
    // the same name reaches the subject the table subscribed to.
    RouteScreens::Trigger T(const std::string& name) { return triggers[name].AsObservable(); }
    RouteScreens::Action A(const std::string& name) { return Note(journal, name); }

    RouteScreens Screens() {
// TRIGGER(home, OnNewGame) becomes s.home.OnNewGame = T("home.OnNewGame"), so field and journal
// name cannot drift apart. Both macros rely on a local variable called s.
#define TRIGGER(group, field) s.group.field = T(#group "." #field)
#define ROUTE_ACTION(group, field) s.group.field = A(#group "." #field)
        RouteScreens s;
        TRIGGER(authentication, OnUserMustLogin);
        TRIGGER(authentication, OnAuthenticated);
        TRIGGER(authentication, OnPasswordUpdatedFromLogout);
        ROUTE_ACTION(authentication, PresentWelcome);
        ROUTE_ACTION(authentication, Close);
        ROUTE_ACTION(authentication, CheckCredentials);
        TRIGGER(startUp, onMatchSelected);
        TRIGGER(startUp, onPresentDashboardFromNoConnection);
        TRIGGER(startUp, onPresentAuthentication);
        ROUTE_ACTION(startUp, Start);
        // The recovery asks for the screens as the start-up presenter does: by the stored credentials.
        s.startUp.RecoverNoConnection = [this] {
            journal->push_back("startUp.RecoverNoConnection");
            // The trigger fires while the recovery action is still running, so the table has to be
            // listening for it before it calls the action.
            Push(credentialsStored ? "startUp.onPresentDashboardFromNoConnection" : "startUp.onPresentAuthentication");
        };
        ROUTE_ACTION(dashboard, PresentWithHome);
        ROUTE_ACTION(dashboard, PresentWithMatches);
        ROUTE_ACTION(dashboard, PresentWithShop);
        ROUTE_ACTION(dashboard, PresentWithHomeAndResetBGM);
        ROUTE_ACTION(dashboard, Close);
        ROUTE_ACTION(dashboard, CloseAll);
        ROUTE_ACTION(dashboard, CloseShopAndMatches);
        TRIGGER(dashboard, OnHomeSelected);
        TRIGGER(dashboard, OnShopSelected);
        TRIGGER(dashboard, OnMatchesSelected);
        TRIGGER(home, OnLoggedOut);
        TRIGGER(home, OnNewGame);
        TRIGGER(home, OnNewSinglePlayerGame);
        ROUTE_ACTION(opponentSelector, PresentFromDashboard);
        ROUTE_ACTION(opponentSelector, PresentFromMatches);
        ROUTE_ACTION(opponentSelector, Close);
        ROUTE_ACTION(opponentSelector, ClearOpponentSelector);
        TRIGGER(opponentSelector, OnNewGame);
        TRIGGER(opponentSelector, OnStories);
        TRIGGER(opponentSelector, OnBackToMatches);
        TRIGGER(opponentSelector, OnBackToDashboard);
        ROUTE_ACTION(matches, Close);
        TRIGGER(matches, OnMatchSelected);
        TRIGGER(matches, OnNewGame);
        TRIGGER(matches, OnReady);
        ROUTE_ACTION(settings, Present);
        ROUTE_ACTION(settings, Close);
        TRIGGER(topBar, OnHomeProfile);
        TRIGGER(topBar, OnSettings);
        ROUTE_ACTION(dashboardProfile, PresentFromHome);
        ROUTE_ACTION(dashboardProfile, Hide);
        TRIGGER(dashboardProfile, OnProfileFetched);
        TRIGGER(dashboardProfile, OnBackToHome);
        ROUTE_ACTION(match, Present);
        ROUTE_ACTION(match, Close);
        TRIGGER(match, onReady);
        TRIGGER(match, onRematch);
        TRIGGER(match, OnResign);
        TRIGGER(match, OnReject);
        TRIGGER(match, OnDiscard);
        TRIGGER(match, OnBack);
        TRIGGER(match, OnResume);
        TRIGGER(summaryProfiles, OnOpponentProfile);
        TRIGGER(summaryProfiles, OnPlayerProfile);
        ROUTE_ACTION(playerProfile, PresentFromOpponentMatchSummary);
        ROUTE_ACTION(playerProfile, Hide);
        TRIGGER(playerProfile, OnProfileFetched);
        TRIGGER(playerProfile, OnBackToMatchSummary);
        ROUTE_ACTION(opponentProfile, PresentFromPlayerMatchSummary);
        ROUTE_ACTION(opponentProfile, Hide);
        TRIGGER(opponentProfile, OnProfileFetched);
        TRIGGER(opponentProfile, OnBackToMatchSummary);
        ROUTE_ACTION(game, Present);
        ROUTE_ACTION(game, Close);
        TRIGGER(game, onReady);
        TRIGGER(game, OnTimeIsUp);
        TRIGGER(game, OnReadyToLoad);
        TRIGGER(pausePresenter, OnGameQuitting);
        TRIGGER(pausePresenter, OnGameQuitFinished);
        ROUTE_ACTION(tutorialMultiplayerGame, Present);
        ROUTE_ACTION(tutorialMultiplayerGame, PresentRewardsTutorial);
        TRIGGER(tutorialMultiplayerGame, OnCloseRewardsTutorial);
        ROUTE_ACTION(singlePlayerGame, Present);
        ROUTE_ACTION(singlePlayerGame, Close);
        TRIGGER(singlePlayerGame, onReady);
        ROUTE_ACTION(tutorialSinglePlayerGame, PresentQuestTutorial);
        ROUTE_ACTION(stories, Present);
        ROUTE_ACTION(stories, PresentQuests);
        ROUTE_ACTION(stories, Hide);
        TRIGGER(stories, onReady);
        TRIGGER(stories, OnBackToStory);
        TRIGGER(stories, OnBackToQuests);
        TRIGGER(stories, OnQuestSelected);
        TRIGGER(stories, OnBackToHome);
        TRIGGER(stories, OnShop);
#undef TRIGGER
#undef ROUTE_ACTION
        return s;
    }

    // Kept out of SetUp() so that a test can change canvases or feature toggles before the table
    // starts.
    void Initialize() { table->Initialize(Screens(), presenter, errors); }
    // Uses at(), which throws for a name that was never registered, so a misspelt trigger fails
    // the test where operator[] would quietly make a new subject. Before Initialize() no names are
    // registered.
    void Push(const std::string& trigger) { triggers.at(trigger).OnNext(Rx::unit); }
    void Fail(const std::exception_ptr& error) { errors.OnNext(error); }
    // What happened since the last call.
    Strings Taken() {
        // Copies and clears the journal but keeps the object itself, because the loader, the
        // presenter and the actions all write through the same pointer.
        Strings taken = *journal;
        journal->clear();
        return taken;
    }
    // Answers the latest popup as the player would and forgets the others, so after two errors
    // only the second one's accept is run. The list is cleared before the call, and an empty
    // action is allowed. The ASSERT leaves this helper only; the calling test goes on.
    void AcceptError() {
        ASSERT_FALSE(presenter->accepts.empty());
        auto accept = presenter->accepts.back();
        presenter->accepts.clear();
        if (accept) accept();
    }
    // In the order general, single-player, multiplayer, which the expected lists follow.
    std::vector<bool> Canvases() const {
        return {general->ActiveSelf(), singlePlayer->ActiveSelf(), multiplayer->ActiveSelf()};
    }

    // Declared first and so destroyed last, after the fixture's pointers to the objects and the
    // table made from it.
    Engine::Host host;
    Journal journal = Testing::NewJournal();
    std::shared_ptr<Testing::RecordingLoader> loader;
    std::shared_ptr<Testing::RecordingErrorPresenter> presenter;
    Rx::Subject<std::exception_ptr> errors;
    std::map<std::string, Rx::Subject<Rx::Unit>> triggers;
    std::shared_ptr<Engine::GameObject> general, singlePlayer, multiplayer;
    std::shared_ptr<RouteTable> table;
    // Read when the recovery runs, not when the screens are built, so a test may set it after
    // Initialize().
    bool credentialsStored = false;
};

TEST_F(RouteTableTest, TheSplashCoversTheStartAndTheFirstScreenChooserStartsOnceEveryRouteIsThere) {
    Initialize();
    // The start comes last because the chooser may fire a trigger at once, and one fired before
    // its route was registered would go unheard.
    EXPECT_EQ(Taken(), (Strings{"ActivateWelcome", "startUp.Start"}));
    EXPECT_FALSE(table->IsAuthenticated());
}

TEST_F(RouteTableTest, ImmediateRoutesCloseThenOpenInsideTheTrigger) {
    // The expected calls are read straight after the push with no frame run, so the whole route
    // has to finish inside the trigger. None of these lists has a loading call in it.
    struct Case {
        std::string trigger;
        Strings expected;
    };
    const std::string all = "dashboard.CloseAll", settings = "settings.Close", selector = "opponentSelector.Close";
    // Both log-out triggers take the same road. They clear the opponent selector as well as
    // closing it, so the next player does not meet the opponents of the one before.
    const Case cases[] = {
        {"authentication.OnUserMustLogin", {"DeactivateWelcome", "authentication.PresentWelcome"}},
        {"authentication.OnPasswordUpdatedFromLogout",
         {all, settings, selector, "opponentSelector.ClearOpponentSelector", "authentication.PresentWelcome"}},
        {"home.OnLoggedOut",
         {all, settings, selector, "opponentSelector.ClearOpponentSelector", "authentication.PresentWelcome"}},
        {"home.OnNewGame", {"dashboard.Close", "opponentSelector.PresentFromDashboard"}},
        {"topBar.OnSettings", {"settings.Present"}},
        {"matches.OnNewGame", {"matches.Close", "opponentSelector.PresentFromMatches"}},
        {"dashboard.OnHomeSelected", {"dashboard.Close", "dashboard.PresentWithHome"}},
        {"dashboard.OnShopSelected", {"dashboard.Close", "dashboard.PresentWithShop"}},
        {"dashboard.OnMatchesSelected", {"dashboard.Close", "dashboard.PresentWithMatches"}},
        {"opponentSelector.OnStories", {selector, "stories.Present"}},
        {"tutorialMultiplayerGame.OnCloseRewardsTutorial", {"match.Present"}},
        {"singlePlayerGame.onReady", {"tutorialSinglePlayerGame.PresentQuestTutorial"}},
        {"stories.OnBackToStory", {"singlePlayerGame.Close", "stories.Present"}},
        {"stories.OnBackToQuests", {"singlePlayerGame.Close", "stories.PresentQuests"}},
        {"stories.OnShop", {"stories.Hide", "dashboard.PresentWithShop"}},
        {"playerProfile.OnBackToMatchSummary", {"playerProfile.Hide", "match.Present"}},
        {"opponentProfile.OnBackToMatchSummary", {"opponentProfile.Hide", "match.Present"}},
        {"game.onReady", {"tutorialMultiplayerGame.Present"}},
    };
    Initialize();
    // One table serves all the cases, so a route has to work whatever routes ran before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        Taken();
        Push(c.trigger);
        EXPECT_EQ(Taken(), c.expected);
    }
}

TEST_F(RouteTableTest, BackingOutOfTheSelectorTheStoriesOrTheOwnProfileReachesTheDashboardOneFrameLater) {
    struct Case {
        std::string trigger;
        Strings expected;
    };
    const Case cases[] = {
        {"opponentSelector.OnBackToMatches", {"opponentSelector.Close", "dashboard.PresentWithMatches"}},
        {"opponentSelector.OnBackToDashboard", {"opponentSelector.Close", "dashboard.PresentWithHome"}},
        {"stories.OnBackToHome", {"stories.Hide", "dashboard.PresentWithHome"}},
        {"dashboardProfile.OnBackToHome", {"dashboardProfile.Hide", "dashboard.PresentWithHome"}},
    };
    Initialize();
    // Lets a first frame pass before anything is measured; whatever it writes is dropped at the
    // start of the first case.
    host.RunFrame(0.1f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        Taken();
        // Three looks at the journal pin the delay down: nothing inside the trigger, the close and
        // the open in the next frame, and nothing more in the frame after that.
        Push(c.trigger);
        EXPECT_EQ(Taken(), Strings{}) << "not within the trigger";
        host.RunFrame(0.1f);
        EXPECT_EQ(Taken(), c.expected);
        host.RunFrame(0.1f);
        EXPECT_EQ(Taken(), Strings{}) << "once";
    }
}

TEST_F(RouteTableTest, LoadingRoutesOpenWhenTheirScreenIsReady) {
    // The trigger puts the loading panel up, the route waits for the triggers in waits, and then
    // closeAndOpen runs. The last name in that list is the screen that opens, and any before it
    // are the closings.
    struct Case {
        std::string trigger;
        Strings waits;
        Strings closeAndOpen;
        std::vector<bool> canvases;  // empty: left as they were
    };
    const Case cases[] = {
        {"home.OnNewSinglePlayerGame", {"stories.onReady"}, {"dashboard.CloseAll", "stories.Present"}, {}},
        {"topBar.OnHomeProfile",
         {"dashboardProfile.OnProfileFetched"},
         {"dashboard.Close", "dashboardProfile.PresentFromHome"},
         {}},
        {"matches.OnMatchSelected", {"match.onReady"}, {"dashboard.CloseAll", "match.Present"}, {}},
        {"match.OnResign", {"matches.OnReady"}, {"match.Close", "dashboard.PresentWithMatches"}, {}},
        {"match.OnReject", {"matches.OnReady"}, {"match.Close", "dashboard.PresentWithMatches"}, {}},
        {"match.OnDiscard", {"matches.OnReady"}, {"match.Close", "dashboard.PresentWithMatches"}, {}},
        {"match.OnBack", {"matches.OnReady"}, {"match.Close", "dashboard.PresentWithMatches"}, {}},
        {"summaryProfiles.OnOpponentProfile",
         {"opponentProfile.OnProfileFetched"},
         {"opponentProfile.PresentFromPlayerMatchSummary"},
         {}},
        {"summaryProfiles.OnPlayerProfile",
         {"playerProfile.OnProfileFetched"},
         {"playerProfile.PresentFromOpponentMatchSummary"},
         {}},
        {"match.onRematch", {"game.onReady"}, {"match.Close", "game.Present"}, {false, false, true}},
        {"opponentSelector.OnNewGame",
         {"game.onReady"},
         {"dashboard.CloseAll", "opponentSelector.Close", "game.Present"},
         {false, false, true}},
        {"match.OnResume", {"game.onReady"}, {"match.Close", "game.Present"}, {false, false, true}},
        {"stories.OnQuestSelected",
         {"singlePlayerGame.onReady"},
         {"stories.Hide", "singlePlayerGame.Present"},
         {false, true, false}},
    };
    Initialize();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        // All three are switched on first, so a canvas that a route turns off can be told from one
        // it leaves alone.
        for (const auto& canvas : {general, singlePlayer, multiplayer}) canvas->SetActive(true);
        Taken();
        Push(c.trigger);
        EXPECT_EQ(Taken(), Strings{"ActivateLoading"});
        // The four routes into a game switch canvases as soon as loading starts, not when the
        // screen is ready. For the others the list is empty and nothing is checked.
        if (!c.canvases.empty()) {
            EXPECT_EQ(Canvases(), c.canvases) << "before the wait";
        }
        for (const auto& wait : c.waits) Push(wait);
        // The fade goes in just before the last name: "dashboard.CloseAll", "match.Present"
        // becomes "dashboard.CloseAll", "DeactivateLoading", "match.Present". A profile route
        // closes nothing, so there the fade comes first.
        auto expected = c.closeAndOpen;
        // The close action, then the panel's fade, then the screen.
        expected.insert(expected.end() - 1, "DeactivateLoading");
        // A waited-for screen's own route runs as well (the game's tutorial when the game is ready), first, as it
        // was registered before the wait began.
        auto taken = Taken();
        // Drops the multiplayer tutorial after "game.onReady" and the quest tutorial after
        // "singlePlayerGame.onReady". The immediate routes' test checks those calls, and their
        // place relative to this route is not checked here.
        std::erase_if(taken, [](const std::string& call) { return call.starts_with("tutorial"); });
        EXPECT_EQ(taken, expected);
    }
}

TEST_F(RouteTableTest, AValidSessionKeepsTheSplashUntilTheMatchesListIsReady) {
    Initialize();
    Taken();
    Push("authentication.OnAuthenticated");
    EXPECT_EQ(Taken(), Strings{}) << "the splash covers the wait";
    // The player counts as signed in from the trigger on, not from the moment home opens. An error
    // during the wait is therefore already treated as a signed-in player's.
    EXPECT_TRUE(table->IsAuthenticated());
    Push("matches.OnReady");
    // The splash does the work of the loading panel: it fades between the close action and the
    // screen, where a loading route would have "DeactivateLoading".
    EXPECT_EQ(Taken(), (Strings{"authentication.Close", "DeactivateWelcome", "dashboard.PresentWithHome"}));
}

TEST_F(RouteTableTest, AFailedMatchesFetchAtStartUpFadesTheSplashAndLeadsHomeWithTheThemeRestarted) {
    Initialize();
    Push("authentication.OnAuthenticated");
    Taken();
    // The error arrives while the route still waits for the matches list. The route is wound up
    // first, with its close action and the fade of the splash, and then come the closings that
    // belong to the error and its popup.
    Fail(std::make_exception_ptr(Services::FetchMatchesError(std::make_exception_ptr(std::runtime_error("x")))));
    EXPECT_EQ(Taken(), (Strings{"authentication.Close", "DeactivateWelcome", "dashboard.CloseAll",
                                "opponentSelector.Close", "present FetchMatchesError"}));
    Push("matches.OnReady");
    EXPECT_EQ(Taken(), Strings{}) << "the abandoned route stays abandoned";
    // The list becoming ready in the meantime opened nothing, so home is reached by this accept
    // alone.
    AcceptError();
    EXPECT_EQ(Taken(), Strings{"dashboard.PresentWithHomeAndResetBGM"});
}

TEST_F(RouteTableTest, ErrorsAreShownOnceAndNavigateByTheirType) {
    // An error works in two steps: beforePopup holds what closes as soon as it arrives, onAccept
    // what opens once the player has accepted the popup.
    struct Case {
        std::string name;
        std::exception_ptr error;
        Strings beforePopup;
        Strings onAccept;
    };
    const std::string welcome = "authentication.PresentWelcome";
    // Any other error leads home: nothing of the dashboard stays open over it, the opponent selector neither.
    const Case cases[] = {
        {"UnauthorizedError", std::make_exception_ptr(Generic::UnauthorizedError()),
         {"dashboard.CloseAll", "DeactivateWelcome"}, {welcome}},
        {"ShopException", std::make_exception_ptr(Services::ShopException("no")), {}, {"dashboard.PresentWithShop"}},
        {"CouldNotTrade", std::make_exception_ptr(Services::CouldNotTrade("body")), {}, {"dashboard.PresentWithShop"}},
        {"CouldNotPurchaseCoins", std::make_exception_ptr(Services::CouldNotPurchaseCoins("body")), {},
         {"dashboard.PresentWithShop"}},
        {"CouldNotConsumeResources", std::make_exception_ptr(Services::CouldNotConsumeResources()), {},
         {"stories.Present"}},
        {"UserHasPassword", std::make_exception_ptr(Services::UserHasPassword("401")), {}, {welcome}},
        {"UserCancelLogin", std::make_exception_ptr(Services::UserCancelLogin()), {}, {welcome}},
        {"UserCancelLinkWithFacebook", std::make_exception_ptr(Services::UserCancelLinkWithFacebook()),
         {"settings.Close"}, {"dashboard.PresentWithHome"}},
        {"IAPServiceBuyProductFail", std::make_exception_ptr(Services::IAPServiceBuyProductFail()),
         {"dashboard.CloseAll", "opponentSelector.Close"}, {"dashboard.PresentWithHomeAndResetBGM"}},
        {"NetworkException", std::make_exception_ptr(Web::Client::Error::NetworkException("down")),
         {"dashboard.CloseAll", "opponentSelector.Close"}, {"dashboard.PresentWithHomeAndResetBGM"}},
    };
    Initialize();
    // Signs a player in, because the last two cases lead home only then. Without a player the same
    // kind of error takes the start-up road, as later tests show.
    Push("authentication.OnAuthenticated");
    Push("matches.OnReady");
    // The cases share one signed-in table and their order matters. Several of them end on the
    // welcome screen, yet the two at the end still expect home, so reaching the welcome screen
    // through these errors does not end the signed-in state.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Taken();
        Fail(c.error);
        auto expected = c.beforePopup;
        expected.push_back("present " + ErrorTypeName(c.error));
        EXPECT_EQ(Taken(), expected);
        AcceptError();
        EXPECT_EQ(Taken(), c.onAccept);
    }
}

TEST_F(RouteTableTest, AcceptedConnectionProblemsRecoverToHomeTheCredentialCheckOrTheWelcomeScreen) {
    // Two separate facts decide the road. The stored credentials choose which trigger the recovery
    // fires; if that is the dashboard's, the table then opens home only when a player had signed
    // in earlier, and otherwise runs the credential check. On the way to that check the splash is
    // not taken down, because no screen has been chosen yet.
    struct Case {
        std::string name;
        bool authenticatedEarlier;
        bool credentialsStored;
        Strings expected;
    };
    const Case cases[] = {
        {"a user signed in earlier",
         true,
         true,
         {"dashboard.CloseShopAndMatches", "opponentSelector.Close", "DeactivateWelcome", "dashboard.PresentWithHome"}},
        {"credentials but nobody signed in yet",
         false,
         true,
         {"dashboard.CloseAll", "settings.Close", "opponentSelector.Close", "authentication.CheckCredentials"}},
        {"no credentials stored",
         false,
         false,
         {"dashboard.CloseAll", "settings.Close", "opponentSelector.Close", "DeactivateWelcome",
          "authentication.PresentWelcome"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A table of its own for each case.
        triggers.clear();
        // Together with the cleared triggers this cuts the new table off from the one of the case
        // before, which would otherwise hear the same error and write into the same journal.
        errors = Rx::Subject<std::exception_ptr>();
        SetUp();
        Initialize();
        credentialsStored = c.credentialsStored;
        if (c.authenticatedEarlier) {
            Push("authentication.OnAuthenticated");
            Push("matches.OnReady");
        }
        Taken();
        Fail(std::make_exception_ptr(Services::Infrastructure::NoConnectionError("https://example.org/matches")));
        // Nothing closes before the popup: a lost connection leaves the screens as they are until
        // the player accepts.
        EXPECT_EQ(Taken(), Strings{"present NoConnectionError"});
        AcceptError();
        auto expected = c.expected;
        // The recovery writes its own name before it fires its trigger, so it stands ahead of
        // every closing.
        expected.insert(expected.begin(), "startUp.RecoverNoConnection");
        EXPECT_EQ(Taken(), expected);
    }
}

TEST_F(RouteTableTest, AnyOtherErrorBeforeAnyoneWasSignedInTakesTheStartUpRoadAgainNeverAnEmptyHome) {
    // With nobody signed in, an error of no special type goes through the same recovery as a lost
    // connection. Stored credentials lead to the check, none to the welcome screen.
    struct Case {
        std::string name;
        bool credentialsStored;
        Strings onAccept;
    };
    const Case cases[] = {
        {"no credentials stored (an account creation refused)",
         false,
         {"startUp.RecoverNoConnection", "dashboard.CloseAll", "settings.Close", "opponentSelector.Close",
          "DeactivateWelcome", "authentication.PresentWelcome"}},
        {"credentials stored (a start with the backend down)",
         true,
         {"startUp.RecoverNoConnection", "dashboard.CloseAll", "settings.Close", "opponentSelector.Close",
          "authentication.CheckCredentials"}},
    };
    // One table is enough for both cases, since neither signs a player in.
    Initialize();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        credentialsStored = c.credentialsStored;
        Taken();
        const auto error = std::make_exception_ptr(std::runtime_error("HTTP 500"));
        Fail(error);
        EXPECT_EQ(Taken(), Strings{"present " + ErrorTypeName(error)})
            << "nothing of the dashboard is closed: it was never opened";
        AcceptError();
        EXPECT_EQ(Taken(), c.onAccept);
    }
    // The recovery's own ask for the welcome screen is routed only while it runs.
    Push("startUp.onPresentAuthentication");
    EXPECT_EQ(Taken(), Strings{});
}

TEST_F(RouteTableTest, TheStartUpAskingForTheAuthenticationScreensIsNotRouted) {
    Initialize();
    Taken();
    // The same trigger does open the welcome screen when the recovery fires it, so the route
    // depends on who is asking and not on the trigger alone.
    Push("startUp.onPresentAuthentication");
    EXPECT_EQ(Taken(), Strings{}) << "the first screen comes from the credential check";
}

TEST_F(RouteTableTest, ANotificationMatchAtStartUpOpensTheSummaryUnderTheSplash) {
    Initialize();
    Taken();
    Push("startUp.onMatchSelected");
    // No loading panel goes up at the trigger, because the splash is still covering the screen.
    EXPECT_EQ(Taken(), Strings{});
    Push("match.onReady");
    // All the closings wait until the match is ready. The splash then fades just before the
    // summary opens, so no half-closed screen is seen in between.
    EXPECT_EQ(Taken(), (Strings{"dashboard.CloseAll", "settings.Close", "opponentSelector.Close",
                                "DeactivateWelcome", "match.Present"}));
}

TEST_F(RouteTableTest, AFailedDeviceRegistrationFadesTheSplashAndTakesTheStartUpRoadAgainWithTheStoredCredentials) {
    // After the accept the roads are those of a lost connection, chosen by the same two facts.
    // What differs is the moment before the popup, when the splash has to go.
    struct Case {
        std::string name;
        bool signedIn;
        bool credentialsStored;
        Strings onAccept;
    };
    const Case cases[] = {
        {"stored credentials at start-up (an account without a password gets in only so)",
         false,
         true,
         {"dashboard.CloseAll", "settings.Close", "opponentSelector.Close", "authentication.CheckCredentials"}},
        {"nothing stored",
         false,
         false,
         {"dashboard.CloseAll", "settings.Close", "opponentSelector.Close", "DeactivateWelcome",
          "authentication.PresentWelcome"}},
        {"a player signed in (a registration of a Facebook link)",
         true,
         true,
         {"dashboard.CloseShopAndMatches", "opponentSelector.Close", "DeactivateWelcome", "dashboard.PresentWithHome"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        triggers.clear();
        errors = Rx::Subject<std::exception_ptr>();
        SetUp();
        Initialize();
        credentialsStored = c.credentialsStored;
        if (c.signedIn) {
            Push("authentication.OnAuthenticated");
            Push("matches.OnReady");
        }
        Taken();
        Fail(std::make_exception_ptr(Services::RegisterDeviceError()));
        // The fade is asked for in every case, even with a player signed in, whose splash went
        // down when home opened. The popup comes after it, so the splash does not cover the
        // message.
        EXPECT_EQ(Taken(), (Strings{"DeactivateWelcome", "present RegisterDeviceError"}));
        AcceptError();
        auto expected = c.onAccept;
        expected.insert(expected.begin(), "startUp.RecoverNoConnection");
        EXPECT_EQ(Taken(), expected);
    }
}

TEST_F(RouteTableTest, ARefusedSessionAtStartUpTakesTheSplashDownBeforeItsPopupThenShowsTheWelcomeScreen) {
    Initialize();
    Taken();
    Fail(std::make_exception_ptr(Generic::UnauthorizedError()));
    // These are the same calls as for a signed-in player, so for this error the steps before the
    // popup do not depend on who is signed in.
    EXPECT_EQ(Taken(), (Strings{"dashboard.CloseAll", "DeactivateWelcome", "present UnauthorizedError"}));
    AcceptError();
    // Goes straight to the welcome screen without the start-up recovery, whatever credentials are
    // stored.
    EXPECT_EQ(Taken(), Strings{"authentication.PresentWelcome"});
}

TEST_F(RouteTableTest, AfterALogOutNobodyIsSignedInAndAnyOtherErrorTakesTheStartUpRoadNotThePreviousPlayersHome) {
    const std::string logOuts[] = {"home.OnLoggedOut", "authentication.OnPasswordUpdatedFromLogout"};
    Initialize();
    for (const auto& logOut : logOuts) {
        SCOPED_TRACE(logOut);
        // Signs in again in each round, since the log-out of the round before left nobody signed
        // in.
        Push("authentication.OnAuthenticated");
        Push("matches.OnReady");
        // Without this the check after the log-out could pass merely because the sign-in had never
        // taken effect.
        ASSERT_TRUE(table->IsAuthenticated());
        Push(logOut);
        EXPECT_FALSE(table->IsAuthenticated());
        Taken();
        const auto error = std::make_exception_ptr(std::runtime_error("HTTP 500"));
        Fail(error);
        // For a signed-in player the same error closes the dashboard and the selector before its
        // popup; here the popup stands alone.
        EXPECT_EQ(Taken(), Strings{"present " + ErrorTypeName(error)}) << "the dashboard was closed by the log-out";
        AcceptError();
        EXPECT_EQ(Taken(), (Strings{"startUp.RecoverNoConnection", "dashboard.CloseAll", "settings.Close",
                                    "opponentSelector.Close", "DeactivateWelcome", "authentication.PresentWelcome"}));
    }
    // The next player's sign-in leads home again.
    Push("authentication.OnAuthenticated");
    Push("matches.OnReady");
    Taken();
    const auto later = std::make_exception_ptr(std::runtime_error("HTTP 500"));
    Fail(later);
    // The closings before the popup are back, which shows that the signed-in state was set again
    // and not just the screen changed.
    EXPECT_EQ(Taken(), (Strings{"dashboard.CloseAll", "opponentSelector.Close", "present " + ErrorTypeName(later)}));
    AcceptError();
    EXPECT_EQ(Taken(), Strings{"dashboard.PresentWithHomeAndResetBGM"});
}

// The player's requests still on their way at a log-out find nobody signed in: their failures are not shown and
// navigate nothing, while any other error is. Once the next player has signed in, the same failure is theirs again
// and is shown.
TEST_F(RouteTableTest, AfterALogOutARequestThatFindsNobodySignedInIsNotShownUntilTheNextSignIn) {
    const std::string logOuts[] = {"home.OnLoggedOut", "authentication.OnPasswordUpdatedFromLogout"};
    const auto nobody = std::make_exception_ptr(Services::UserNotLoggedIn());
    Initialize();
    for (const auto& logOut : logOuts) {
        SCOPED_TRACE(logOut);
        Push("authentication.OnAuthenticated");
        Push("matches.OnReady");
        Push(logOut);
        Taken();
        // Sent twice, as several requests may be under way at a log-out: each of them has to be
        // dropped, not only the first.
        Fail(nobody);
        Fail(nobody);
        EXPECT_EQ(Taken(), Strings{});
        // The journal alone would not prove it: no popup may be left waiting for an answer either.
        EXPECT_TRUE(presenter->accepts.empty());
        const auto other = std::make_exception_ptr(std::runtime_error("HTTP 500"));
        Fail(other);
        EXPECT_EQ(Taken(), Strings{"present " + ErrorTypeName(other)}) << "other errors are shown as before";
        // Drops the popup unanswered, because accepting it would navigate and mix that road into
        // the next round.
        presenter->accepts.clear();
    }
    Push("authentication.OnAuthenticated");
    Push("matches.OnReady");
    Taken();
    Fail(nobody);
    // With a player signed in the same error is handled like any other, with the closings first
    // and then the popup.
    EXPECT_EQ(Taken(), (Strings{"dashboard.CloseAll", "opponentSelector.Close", "present UserNotLoggedIn"}));
}

// A session whose tokens could not be renewed, while a player is signed in. When the log-in use cases cleared the
// stored credentials, the accept takes the start-up road to the welcome screen, the selector forgets the player's
// opponents, and nobody is signed in from then on: the failures of the player's other requests are not shown, and
// an error on the welcome screen does not lead to a home with nobody behind it. With the credentials still stored,
// the accept opens home.
TEST_F(RouteTableTest, ASessionThatCouldNotBeRenewedLeadsToTheWelcomeScreenOnceTheCredentialsAreCleared) {
    // In both cases the player is signed in when the error arrives. Only the stored credentials
    // differ, and they decide where the accept leads and whether the player still counts as signed
    // in afterwards.
    struct Case {
        std::string name;
        bool credentialsStored;
        Strings onAccept;
        bool signedInAfter;
    };
    const Case cases[] = {
        {"credentials cleared",
         false,
         {"startUp.RecoverNoConnection", "dashboard.CloseAll", "settings.Close", "opponentSelector.Close",
          "DeactivateWelcome", "opponentSelector.ClearOpponentSelector", "authentication.PresentWelcome"},
         false},
        {"credentials still stored",
         true,
         {"startUp.RecoverNoConnection", "dashboard.CloseShopAndMatches", "opponentSelector.Close", "DeactivateWelcome",
          "dashboard.PresentWithHome"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        triggers.clear();
        errors = Rx::Subject<std::exception_ptr>();
        SetUp();
        Initialize();
        Push("authentication.OnAuthenticated");
        Push("matches.OnReady");
        Taken();
        // Set after the sign-in, so the table still counts the player as signed in while the store
        // may already be empty. That mismatch is what the accept has to settle.
        credentialsStored = c.credentialsStored;
        const auto refused = std::make_exception_ptr(Services::Infrastructure::RenegotiateTokenException());
        Fail(refused);
        Fail(refused);  // the web client's report, then the use case's
        // Each report closes the screens and shows a popup of its own; two reports of one failure
        // are not merged.
        EXPECT_EQ(Taken(),
                  (Strings{"dashboard.CloseAll", "opponentSelector.Close", "present RenegotiateTokenException",
                           "dashboard.CloseAll", "opponentSelector.Close", "present RenegotiateTokenException"}));
        // Runs the second popup's accept and drops the first one's. The credentials are looked at
        // now, through the recovery, and not when the error arrived.
        AcceptError();
        EXPECT_EQ(Taken(), c.onAccept);
        EXPECT_EQ(table->IsAuthenticated(), c.signedInAfter);
        // The rest concerns a table with nobody signed in, so the case that keeps its player ends
        // here.
        if (c.signedInAfter) continue;

        Fail(std::make_exception_ptr(Services::UserNotLoggedIn()));
        EXPECT_EQ(Taken(), Strings{}) << "a request of the player who left";
        const auto creation = std::make_exception_ptr(std::runtime_error("HTTP 500"));
        Fail(creation);
        EXPECT_EQ(Taken(), Strings{"present " + ErrorTypeName(creation)});
        AcceptError();
        // Unlike the first accept, this road does not clear the opponent selector: that belongs to
        // the step from signed in to signed out, which has already happened.
        EXPECT_EQ(Taken(), (Strings{"startUp.RecoverNoConnection", "dashboard.CloseAll", "settings.Close",
                                    "opponentSelector.Close", "DeactivateWelcome", "authentication.PresentWelcome"}))
            << "the welcome screen again, never home";
    }
}

TEST_F(RouteTableTest, LeavingAMatchRoundShowsTheSummaryOnceItIsReady) {
    // Leaving a round takes three triggers: start alone shows nothing, loading puts the panel up,
    // and "match.onReady" closes the game and opens what follows.
    struct Case {
        std::string start, loading;
        Strings open;
    };
    // Quitting opens the rewards tutorial and the summary together. When time runs out only the
    // tutorial opens, and the summary follows through the route of
    // "tutorialMultiplayerGame.OnCloseRewardsTutorial".
    const Case cases[] = {
        {"pausePresenter.OnGameQuitting",
         "pausePresenter.OnGameQuitFinished",
         {"tutorialMultiplayerGame.PresentRewardsTutorial", "match.Present"}},
        {"game.OnTimeIsUp", "game.OnReadyToLoad", {"tutorialMultiplayerGame.PresentRewardsTutorial"}},
    };
    Initialize();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        // Sets the canvases as they are during a multiplayer round, with only that one on, so each
        // later change can be seen.
        for (const auto& canvas : {general, singlePlayer, multiplayer}) canvas->SetActive(false);
        multiplayer->SetActive(true);
        Taken();
        Push(c.start);
        EXPECT_EQ(Taken(), Strings{});
        Push(c.loading);
        EXPECT_EQ(Taken(), Strings{"ActivateLoading"});
        EXPECT_EQ(Canvases(), (std::vector<bool>{true, false, true})) << "the general canvas joins";
        Push("match.onReady");
        // The multiplayer canvas goes off only now. Through the whole wait it stayed on together
        // with the general one.
        EXPECT_EQ(Canvases(), (std::vector<bool>{true, false, false}));
        auto expected = Strings{"game.Close", "DeactivateLoading"};
        expected.insert(expected.end(), c.open.begin(), c.open.end());
        EXPECT_EQ(Taken(), expected);
    }
}

TEST_F(RouteTableTest, WithoutTheGameplayCanvasFeatureEveryCanvasIsOnFromTheStart) {
    // Switched off first, so that finding them on afterwards is the table's doing.
    for (const auto& canvas : {general, singlePlayer, multiplayer}) canvas->SetActive(false);
    // The toggle is shared by the whole process, so it is turned back on right after Initialize()
    // to keep other tests unaffected. The canvases have to come on within that call, while the
    // feature is off.
    Generic::FeatureToggles::TurnOff(Generic::Features::GameplayCanvas);
    Initialize();
    Generic::FeatureToggles::TurnOn(Generic::Features::GameplayCanvas);
    EXPECT_EQ(Canvases(), (std::vector<bool>{true, true, true}));
}

}  // namespace
}  // namespace Korvane::Tallorin::Shell::Composition
