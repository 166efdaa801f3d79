#pragma once

#include <functional>

#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Shell::Composition {

// Every presenter event and call the route table uses, grouped by the presenter that owns it, under the names the
// routes give them. The route table reads nothing else of the features, so it is tested on subjects and journals;
// `ScreensOf` (ContextScreens.h) fills it from the feature contexts.
struct RouteScreens {
    using Action = std::function<void()>;
    using Trigger = Rx::Observable<Rx::Unit>;

    struct Authentication {
        Trigger OnUserMustLogin, OnAuthenticated, OnPasswordUpdatedFromLogout;
        // CheckCredentials runs the start-up's check of the stored credentials again.
        Action PresentWelcome, Close, CheckCredentials;
    };
    struct StartUp {
        Trigger onMatchSelected, onPresentDashboardFromNoConnection, onPresentAuthentication;
        Action Start, RecoverNoConnection;
    };
    struct Dashboard {
        Action PresentWithHome, PresentWithMatches, PresentWithShop, PresentWithHomeAndResetBGM, Close, CloseAll,
            CloseShopAndMatches;
        Trigger OnHomeSelected, OnShopSelected, OnMatchesSelected;
    };
    struct Home {
        Trigger OnLoggedOut, OnNewGame, OnNewSinglePlayerGame;
    };
    struct OpponentSelector {
        Action PresentFromDashboard, PresentFromMatches, Close, ClearOpponentSelector;
        Trigger OnNewGame, OnStories, OnBackToMatches, OnBackToDashboard;
    };
    struct Matches {
        Action Close;
        Trigger OnMatchSelected, OnNewGame, OnReady;
    };
    struct Settings {
        Action Present, Close;
    };
    struct TopBar {
        Trigger OnHomeProfile, OnSettings;
    };
    // The own profile (dashboard) and the two profiles of the match summary.
    struct Profile {
        Action PresentFromHome, PresentFromOpponentMatchSummary, PresentFromPlayerMatchSummary, Hide;
        Trigger OnProfileFetched, OnBackToHome, OnBackToMatchSummary;
    };
    struct MatchSummary {
        Action Present, Close;
        Trigger onReady, onRematch, OnResign, OnReject, OnDiscard, OnBack, OnResume;
    };
    struct SummaryProfiles {
        Trigger OnOpponentProfile, OnPlayerProfile;
    };
    // The match game's and the quest game's screens.
    struct Game {
        Action Present, Close;
        Trigger onReady, OnTimeIsUp, OnReadyToLoad;
    };
    struct Pause {
        Trigger OnGameQuitting, OnGameQuitFinished;
    };
    struct Tutorial {
        Action Present, PresentRewardsTutorial, PresentQuestTutorial;
        Trigger OnCloseRewardsTutorial;
    };
    struct Stories {
        Action Present, PresentQuests, Hide;
        Trigger onReady, OnBackToStory, OnBackToQuests, OnQuestSelected, OnBackToHome, OnShop;
    };

    Authentication authentication;
    StartUp startUp;
    Dashboard dashboard;
    Home home;
    OpponentSelector opponentSelector;
    Matches matches;
    Settings settings;
    TopBar topBar;
    Profile dashboardProfile;
    MatchSummary match;
    SummaryProfiles summaryProfiles;
    Profile playerProfile, opponentProfile;
    Game game;
    Pause pausePresenter;
    Tutorial tutorialMultiplayerGame;
    Game singlePlayerGame;
    Tutorial tutorialSinglePlayerGame;
    Stories stories;
};

}  // namespace Korvane::Tallorin::Shell::Composition
