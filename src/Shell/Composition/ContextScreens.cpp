/*
 * Fills the route table's record of screens from the presenters of the feature contexts. Each
 * group pairs calls, wrapped in lambdas that refer to a presenter, with the streams that presenter
 * exposes, which are read once while the record is built. The record owns no presenter, so whoever
 * keeps it must let go of it before the contexts go. The match game's groups come from the same
 * two helpers that a caller uses for the quest game.
 */
#include "Shell/Composition/ContextScreens.h"

namespace Korvane::Tallorin::Shell::Composition {
namespace {

// Turns a stream that carries a value into a bare signal, for routes that act on the moment and
// not on the value. T is deduced from the argument, so the calls below need not name a presenter's
// payload type.
template <class T>
RouteScreens::Trigger Events(const Rx::Observable<T>& stream) {
    return stream.AsUnit();
}

// Serves both the player's and the opponent's profile, which have one presenter type, so the two
// records differ only in the presenter they refer to. Capturing the reference parameter binds the
// lambdas to the presenter itself and not to this call's frame, so they stay good after the return
// for as long as the presenter lives.
RouteScreens::Profile MatchProfileScreens(Match::Delivery::Presentation::ProfilePresenter& presenter) {
    // Designated initialisers have to follow the order in which RouteScreens declares its members,
    // here and in every group below, so a new member goes in at its declared place.
    return {.PresentFromHome = [&presenter] { presenter.PresentFromHome(); },
            .PresentFromOpponentMatchSummary = [&presenter] { presenter.PresentFromOpponentMatchSummary(); },
            .PresentFromPlayerMatchSummary = [&presenter] { presenter.PresentFromPlayerMatchSummary(); },
            .Hide = [&presenter] { presenter.Hide(); },
            .OnProfileFetched = presenter.OnProfileFetched(),
            .OnBackToHome = presenter.OnBackToHome(),
            .OnBackToMatchSummary = presenter.OnBackToMatchSummary()};
}

}  // namespace

// The calls reach the presenter when a route runs them, but the three streams are taken now: a
// stream the presenter made later in place of one of these would not be heard by the routes.
RouteScreens::Game GameScreens(Game::Delivery::Presentation::GamePresenter& presenter) {
    return {.Present = [&presenter] { presenter.Present(); },
            .Close = [&presenter] { presenter.Close(); },
            .onReady = presenter.OnReady(),
            .OnTimeIsUp = presenter.OnTimeIsUp(),
            .OnReadyToLoad = presenter.OnReadyToLoad()};
}

// Only the rewards tutorial reports its closing to the routes; the other two tutorials are started
// through this group and give nothing back.
RouteScreens::Tutorial TutorialScreens(Dashboard::Delivery::Presentation::TutorialPresenter& presenter) {
    return {.Present = [&presenter] { presenter.Present(); },
            .PresentRewardsTutorial = [&presenter] { presenter.PresentRewardsTutorial(); },
            .PresentQuestTutorial = [&presenter] { presenter.PresentQuestTutorial(); },
            .OnCloseRewardsTutorial = presenter.OnCloseRewardsTutorial()};
}

// Reads the presenters during the call, so it runs after the contexts are initialised. The
// coordinator completes the returned record with the quest game's two groups before it moves it
// into the route table.
RouteScreens ScreensOf(Authentication::Context& authentication, Dashboard::Surface::DashboardContext& dashboard,
                       Match::Context& match, Game::Context& game, Stories::StoriesContext& stories) {
    RouteScreens s;
    // Bound with auto&, as are the presenters below, so that the lambdas refer to the context's
    // own object; a copy would end with this function and leave them dangling.
    auto& auth = authentication.AuthenticationPresenter();
    // The credentials check is an input of the context and not of its presenter, so that lambda
    // holds the context and pushes one unit into its observer at each call.
    s.authentication = {.OnUserMustLogin = auth.OnUserMustLogin(),
                        .OnAuthenticated = auth.OnAuthenticated(),
                        .OnPasswordUpdatedFromLogout = auth.OnPasswordUpdatedFromLogout(),
                        .PresentWelcome = [&auth] { auth.PresentWelcome(); },
                        .Close = [&auth] { auth.Close(); },
                        .CheckCredentials = [&authentication] { authentication.CheckCredentials().OnNext(Rx::unit); }};

    auto& startUp = dashboard.StartUpPresenter();
    s.startUp = {.onMatchSelected = startUp.OnMatchSelected(),
                 .onPresentDashboardFromNoConnection = startUp.OnPresentDashboardFromNoConnection(),
                 .onPresentAuthentication = startUp.OnPresentAuthentication(),
                 .Start = [&startUp] { startUp.Start(); },
                 .RecoverNoConnection = [&startUp] { startUp.RecoverNoConnection(); }};

    auto& frame = dashboard.DashboardPresenter();
    s.dashboard = {.PresentWithHome = [&frame] { frame.PresentWithHome(); },
                   .PresentWithMatches = [&frame] { frame.PresentWithMatches(); },
                   .PresentWithShop = [&frame] { frame.PresentWithShop(); },
                   .PresentWithHomeAndResetBGM = [&frame] { frame.PresentWithHomeAndResetBGM(); },
                   .Close = [&frame] { frame.Close(); },
                   .CloseAll = [&frame] { frame.CloseAll(); },
                   .CloseShopAndMatches = [&frame] { frame.CloseShopAndMatches(); },
                   .OnHomeSelected = frame.OnHomeSelected(),
                   .OnShopSelected = frame.OnShopSelected(),
                   .OnMatchesSelected = frame.OnMatchesSelected()};

    // Only streams are taken from this presenter: the route table hears from it but gets no call
    // through this group to show or hide it.
    auto& home = dashboard.HomePresenter();
    s.home = {.OnLoggedOut = home.OnLoggedOut(),
              .OnNewGame = home.OnNewGame(),
              .OnNewSinglePlayerGame = home.OnNewSinglePlayerGame()};

    // The new game's value is dropped here because the routes need only the moment. The data
    // itself goes to the match through CoordinatorWiring, from the dashboard context's own
    // OnNewGame stream.
    auto& selector = dashboard.OpponentSelectorPresenter();
    s.opponentSelector = {.PresentFromDashboard = [&selector] { selector.PresentFromDashboard(); },
                          .PresentFromMatches = [&selector] { selector.PresentFromMatches(); },
                          .Close = [&selector] { selector.Close(); },
                          .ClearOpponentSelector = [&selector] { selector.ClearOpponentSelector(); },
                          .OnNewGame = Events(selector.OnNewGame()),
                          .OnStories = selector.OnStories(),
                          .OnBackToMatches = selector.OnBackToMatches(),
                          .OnBackToDashboard = selector.OnBackToDashboard()};

    auto& matches = dashboard.MatchesPresenter();
    s.matches = {.Close = [&matches] { matches.Close(); },
                 .OnMatchSelected = matches.OnMatchSelected(),
                 .OnNewGame = matches.OnNewGame(),
                 .OnReady = matches.OnReady()};

    auto& settings = dashboard.SettingsPresenter();
    s.settings = {.Present = [&settings] { settings.Present(); }, .Close = [&settings] { settings.Close(); }};

    auto& topBar = dashboard.TopBarPresenter();
    s.topBar = {.OnHomeProfile = topBar.OnHomeProfile(), .OnSettings = topBar.OnSettings()};

    // This profile is opened from home alone, so its group lacks the match summary entries and
    // returns that MatchProfileScreens fills for the other two.
    auto& own = dashboard.ProfilePresenter();
    s.dashboardProfile = {.PresentFromHome = [&own] { own.PresentFromHome(); },
                          .Hide = [&own] { own.Hide(); },
                          .OnProfileFetched = own.OnProfileFetched(),
                          .OnBackToHome = own.OnBackToHome()};

    auto& summary = match.MatchSummaryPresenter();
    s.match = {.Present = [&summary] { summary.Present(); },
               .Close = [&summary] { summary.Close(); },
               .onReady = summary.OnReady(),
               .onRematch = summary.OnRematch(),
               .OnResign = summary.OnResign(),
               .OnReject = summary.OnReject(),
               .OnDiscard = summary.OnDiscard(),
               .OnBack = summary.OnBack(),
               .OnResume = summary.OnResume()};
    // The opponent's event carries a value and goes through Events; the player's stream already
    // carries units and is assigned as it is.
    auto& profiles = match.SummaryProfilesPresenter();
    s.summaryProfiles = {.OnOpponentProfile = Events(profiles.OnOpponentProfile()),
                         .OnPlayerProfile = profiles.OnPlayerProfile()};
    s.playerProfile = MatchProfileScreens(match.PlayerProfilePresenter());
    s.opponentProfile = MatchProfileScreens(match.OpponentProfilePresenter());

    // The game context hands out its presenters through pointers, which are dereferenced here, so
    // its Initialize must have made them. The record keeps references only and does not prolong
    // their lives.
    s.game = GameScreens(*game.GamePresenter());
    auto& pause = *game.PausePresenter();
    s.pausePresenter = {.OnGameQuitting = pause.OnGameQuitting(), .OnGameQuitFinished = pause.OnGameQuitFinished()};
    s.tutorialMultiplayerGame = TutorialScreens(*game.TutorialPresenter());

    // The selected quest's value is dropped as well: the board and the quest reach the quest game
    // through the onStartGame port.
    auto& story = stories.StoriesPresenter();
    s.stories = {.Present = [&story] { story.Present(); },
                 .PresentQuests = [&story] { story.PresentQuests(); },
                 .Hide = [&story] { story.Hide(); },
                 .onReady = story.OnReady(),
                 .OnBackToStory = story.OnBackToStory(),
                 .OnBackToQuests = story.OnBackToQuests(),
                 .OnQuestSelected = Events(story.OnQuestSelected()),
                 .OnBackToHome = story.OnBackToHome(),
                 .OnShop = story.OnShop()};
    return s;
}

}  // namespace Korvane::Tallorin::Shell::Composition
