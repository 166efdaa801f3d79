#include "Shell/Composition/RouteTable.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "Foundation/Utilities/FeatureToggles.h"
#include "Foundation/Web/UnauthorizedError.h"
#include "Platform/Engine/Host.h"
#include "Services/AuthenticationErrors.h"
#include "Services/EconomyErrors.h"
#include "Services/Infrastructure/ClientErrors.h"
#include "Services/ServiceErrors.h"
#include "Shell/Navigation/ErrorPresenter.h"

namespace Korvane::Tallorin::Shell::Composition {
namespace {

using Action = RouteScreens::Action;
using Trigger = RouteScreens::Trigger;
namespace Toggles = Generic::FeatureToggles;
using Generic::Features;

// The actions in their order; a part the screens left unset does nothing.
Action Sequence(std::initializer_list<Action> parts) {
    return [parts = std::vector<Action>(parts)] {
        for (const auto& part : parts) {
            if (part) part();
        }
    };
}

Trigger When(const Trigger& trigger, std::function<bool()> condition) {
    return trigger.Where([condition = std::move(condition)](Rx::Unit) { return condition(); });
}

}  // namespace

void RouteTable::Initialize(RouteScreens screens, std::shared_ptr<Audio::UIParticleSystem> particles,
                            Rx::Subject<std::exception_ptr> errorBus,
                            std::shared_ptr<Navigation::UserMetrics> userMetrics,
                            std::shared_ptr<Navigation::PopupPresenterService> popups) {
    auto presenter = std::make_shared<Navigation::ErrorPresenter>(Error, std::move(particles), std::move(userMetrics),
                                                                  SoundEffects, std::move(popups));
    Initialize(std::move(screens), std::move(presenter), std::move(errorBus));
}

void RouteTable::Initialize(RouteScreens screens, std::shared_ptr<Navigation::ErrorPresentation> errorPresenter,
                            Rx::Subject<std::exception_ptr> errorBus) {
    screens_ = std::move(screens);
    errorPresenter_ = std::move(errorPresenter);
    errorBus_ = std::move(errorBus);
    // A development aid: the space key raises a connection problem.
    Toggles::Choose(Features::EditorMode, [this] {
        own_.Add(Host().Timeline().Subscribe([this](float) {
            if (Host().Input().GetKeyDown(Korvane::Engine::KeyCode::Space)) {
                errorBus_.OnNext(std::make_exception_ptr(Services::Infrastructure::NoConnectionError("test")));
            }
        }));
    });
    CreateNavigation();
    own_.Add(screens_.authentication.OnAuthenticated.Subscribe([this](Rx::Unit) { session_ = Session::SignedIn; }));
    // After a log-out nobody is behind home any more: the recoveries take the start-up road again, as before the
    // first sign-in.
    for (const auto& loggedOut : {screens_.home.OnLoggedOut, screens_.authentication.OnPasswordUpdatedFromLogout}) {
        own_.Add(loggedOut.Subscribe([this](Rx::Unit) { session_ = Session::Left; }));
    }
}

void RouteTable::OnDestroy() {
    own_.Dispose();
    navigator_.reset();
}

RouteScreens::Trigger RouteTable::OneFrameLater(const RouteScreens::Trigger& trigger) const {
    auto& host = Host();
    return trigger.SelectMany([&host](Rx::Unit) {
        const auto frame = host.Time().FrameCount();
        return host.Timeline()
            .Where([&host, frame](float) { return host.Time().FrameCount() > frame; })
            .Take(1)
            .AsUnit();
    });
}

bool RouteTable::Shown(const std::exception_ptr& error) const {
    return session_ != Session::Left || !IsError<Services::UserNotLoggedIn>(error);
}

void RouteTable::CreateNavigation() {
    // The errors the player is not shown are logged and counted all the same: the logger reads the bus first.
    auto shown = errorBus_.AsObservable().Where([this](const std::exception_ptr& error) { return Shown(error); });
    navigator_ = std::make_unique<Coordination::Navigator>(Loader, errorPresenter_, std::move(shown),
                                                           std::vector<Coordination::Navigator::Canvas>{
                                                               GeneralCanvas, SingleplayerCanvas, MultiplayerCanvas});
    RegisterStartUp();
    RegisterScreens();
    screens_.startUp.Start();
    Toggles::Choose(Features::GameplayCanvas, [] {}, [this] {
        for (const auto& canvas : {GeneralCanvas, SingleplayerCanvas, MultiplayerCanvas}) {
            if (canvas) canvas->SetActive(true);
        }
    });
}

void RouteTable::RegisterStartUp() {
    const auto& s = screens_;
    auto& nav = *navigator_;
    const Action closeAllDashboardScreens = Sequence({s.dashboard.CloseAll, s.settings.Close, s.opponentSelector.Close});
    const Action closeAllExceptHome = Sequence({s.dashboard.CloseShopAndMatches, s.opponentSelector.Close});

    nav.NavigateFromSplash(s.startUp.onMatchSelected, s.match.Present, closeAllDashboardScreens, s.match.onReady)
        .NavigateFromSplash(s.authentication.OnUserMustLogin, s.authentication.PresentWelcome, Action{})
        .NavigateFromSplash(s.authentication.OnAuthenticated, s.dashboard.PresentWithHome, s.authentication.Close,
                            s.matches.OnReady)
        .NavigateFromSplash(When(s.startUp.onPresentDashboardFromNoConnection, [this] { return IsAuthenticated(); }),
                            s.dashboard.PresentWithHome, closeAllExceptHome)
        // While nobody is signed in, stored credentials are the start-up's to use: the check runs again (under the
        // splash, when it is still up), so that a player whose account has no password gets in.
        .Navigate(When(s.startUp.onPresentDashboardFromNoConnection, [this] { return !IsAuthenticated(); }),
                  s.authentication.CheckCredentials, closeAllDashboardScreens)
        // The recovery from a no-connection error without stored credentials asks for the authentication screens:
        // the welcome screen, as when it asks for the dashboard before any user was authenticated. With nothing
        // stored nobody is signed in any more (the credentials were cleared when the session could not be
        // renewed): a player signed in until now left, as by a log-out, and the selector forgets their opponents.
        .NavigateFromSplash(
            When(s.startUp.onPresentAuthentication, [this] { return recovering_; }),
            [this, welcome = s.authentication.PresentWelcome, clear = s.opponentSelector.ClearOpponentSelector] {
                if (IsAuthenticated()) {
                    session_ = Session::Left;
                    if (clear) clear();
                }
                if (welcome) welcome();
            },
            closeAllDashboardScreens);
}

void RouteTable::RegisterScreens() {
    const auto& s = screens_;
    auto& nav = *navigator_;
    const Action closeDashboard = s.dashboard.CloseAll;
    const Action closeOpponentSelector = s.opponentSelector.Close;
    const Action closeDashboardAndOpponentSelector = Sequence({s.dashboard.CloseAll, s.opponentSelector.Close});
    const Action closeAllDashboardScreensAndClearOpponents = Sequence(
        {s.dashboard.CloseAll, s.settings.Close, s.opponentSelector.Close, s.opponentSelector.ClearOpponentSelector});
    const Action presentSummaryFromGame = Sequence({s.tutorialMultiplayerGame.PresentRewardsTutorial, s.match.Present});

    // Authentication.
    nav.Navigate(s.authentication.OnPasswordUpdatedFromLogout, s.authentication.PresentWelcome,
                 closeAllDashboardScreensAndClearOpponents);
    // Home.
    nav.Navigate(s.home.OnLoggedOut, s.authentication.PresentWelcome, closeAllDashboardScreensAndClearOpponents)
        .Navigate(s.home.OnNewGame, s.opponentSelector.PresentFromDashboard, s.dashboard.Close)
        .Navigate(s.home.OnNewSinglePlayerGame, s.stories.Present, s.dashboard.CloseAll, {s.stories.onReady});
    // Top bar.
    nav.Navigate(s.topBar.OnHomeProfile, s.dashboardProfile.PresentFromHome, s.dashboard.Close,
                 {s.dashboardProfile.OnProfileFetched})
        .Navigate(s.topBar.OnSettings, s.settings.Present);
    // Matches list.
    nav.Navigate(s.matches.OnMatchSelected, s.match.Present, closeDashboard, {s.match.onReady})
        .Navigate(s.matches.OnNewGame, s.opponentSelector.PresentFromMatches, s.matches.Close);
    // Match summary.
    nav.Navigate(s.match.onRematch, s.game.Present, s.match.Close, s.game.onReady, MultiplayerCanvas);
    for (const auto& back : {s.match.OnResign, s.match.OnReject, s.match.OnDiscard, s.match.OnBack}) {
        nav.Navigate(back, s.dashboard.PresentWithMatches, s.match.Close, {s.matches.OnReady});
    }
    nav.Navigate(s.summaryProfiles.OnOpponentProfile, s.opponentProfile.PresentFromPlayerMatchSummary,
                 s.opponentProfile.OnProfileFetched)
        .Navigate(s.summaryProfiles.OnPlayerProfile, s.playerProfile.PresentFromOpponentMatchSummary,
                  s.playerProfile.OnProfileFetched);
    // Navigation bar.
    nav.Navigate(s.dashboard.OnHomeSelected, s.dashboard.PresentWithHome, s.dashboard.Close)
        .Navigate(s.dashboard.OnShopSelected, s.dashboard.PresentWithShop, s.dashboard.Close)
        .Navigate(s.dashboard.OnMatchesSelected, s.dashboard.PresentWithMatches, s.dashboard.Close);
    // Opponent selector.
    nav.Navigate(OneFrameLater(s.opponentSelector.OnBackToMatches), s.dashboard.PresentWithMatches,
                 closeOpponentSelector)
        .Navigate(OneFrameLater(s.opponentSelector.OnBackToDashboard), s.dashboard.PresentWithHome,
                  closeOpponentSelector)
        .Navigate(s.opponentSelector.OnStories, s.stories.Present, closeOpponentSelector);
    // Leaving a match round from the pause menu.
    nav.Navigate(s.pausePresenter.OnGameQuitting, s.pausePresenter.OnGameQuitFinished, s.match.onReady,
                 presentSummaryFromGame, s.game.Close, GeneralCanvas);
    // The end of a match round by time, and the rewards tutorial before the summary.
    nav.Navigate(s.game.OnTimeIsUp, s.game.OnReadyToLoad, s.match.onReady,
                 s.tutorialMultiplayerGame.PresentRewardsTutorial, s.game.Close, GeneralCanvas)
        .Navigate(s.tutorialMultiplayerGame.OnCloseRewardsTutorial, s.match.Present);
    // Single-player game.
    nav.Navigate(s.singlePlayerGame.onReady, s.tutorialSinglePlayerGame.PresentQuestTutorial)
        .Navigate(s.stories.OnBackToStory, s.stories.Present, s.singlePlayerGame.Close, GeneralCanvas)
        .Navigate(s.stories.OnBackToQuests, s.stories.PresentQuests, s.singlePlayerGame.Close, GeneralCanvas);
    // Stories.
    nav.Navigate(s.stories.OnQuestSelected, s.singlePlayerGame.Present, s.stories.Hide, s.singlePlayerGame.onReady,
                 SingleplayerCanvas)
        .Navigate(OneFrameLater(s.stories.OnBackToHome), s.dashboard.PresentWithHome, s.stories.Hide)
        .Navigate(s.stories.OnShop, s.dashboard.PresentWithShop, s.stories.Hide);
    // Own profile.
    nav.Navigate(OneFrameLater(s.dashboardProfile.OnBackToHome), s.dashboard.PresentWithHome, s.dashboardProfile.Hide);
    // Profiles of the match summary.
    nav.Navigate(s.playerProfile.OnBackToMatchSummary, s.match.Present, s.playerProfile.Hide)
        .Navigate(s.opponentProfile.OnBackToMatchSummary, s.match.Present, s.opponentProfile.Hide);
    RegisterErrors();
    // Multiplayer game.
    nav.Navigate(s.opponentSelector.OnNewGame, s.game.Present, closeDashboardAndOpponentSelector, s.game.onReady,
                 MultiplayerCanvas)
        .Navigate(s.game.onReady, s.tutorialMultiplayerGame.Present)
        .Navigate(s.match.OnResume, s.game.Present, s.match.Close, s.game.onReady, MultiplayerCanvas);
}

void RouteTable::RegisterErrors() {
    const auto& s = screens_;
    const auto welcome = s.authentication.PresentWelcome;
    const Action recover = [this] {
        recovering_ = true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{recovering_};
        if (screens_.startUp.RecoverNoConnection) screens_.startUp.RecoverNoConnection();
    };
    const Action fadeSplash = [loader = Loader] {
        if (loader) loader->DeactivateWelcome();
    };
    // The opponent selector goes with the dashboard: left open (its friends load cut off by a transport failure,
    // say) it would lie over the home that the accept opens.
    const Action closeDashboardWhenSignedIn = [this,
                                               closeAll = Sequence({s.dashboard.CloseAll, s.opponentSelector.Close})] {
        if (IsAuthenticated()) closeAll();
    };
    // A failed device registration leaves the stored credentials as they were: the start-up road is taken again,
    // so that they are checked anew (an account without a password has no other way in); the welcome screen shows
    // only when none are stored.
    navigator_->OnError<Services::RegisterDeviceError>(recover, fadeSplash)
        .OnError<Services::Infrastructure::NoConnectionError>(recover)
        // At start-up the splash still covers the screens: it goes, so that the welcome screen can be seen.
        .OnError<Generic::UnauthorizedError>(welcome, Sequence({s.dashboard.CloseAll, fadeSplash}))
        .OnError<Services::ShopException>(s.dashboard.PresentWithShop)
        .OnError<Services::CouldNotConsumeResources>(s.stories.Present)
        .OnError<Services::UserHasPassword>(welcome)
        .OnError<Services::UserCancelLogin>(welcome)
        .OnError<Services::UserCancelLinkWithFacebook>(s.dashboard.PresentWithHome, s.settings.Close)
        // A session that could not be renewed: the log-in use cases cleared the stored credentials, so the start-up
        // road leads to the welcome screen, as after a log-out (home had nobody behind it, and every request would
        // fail). With the credentials still stored it leads home, as any other error does.
        .OnError<Services::Infrastructure::RenegotiateTokenException>(recover, closeDashboardWhenSignedIn)
        // Home has nobody behind it before a user signed in or after a log-out: the start-up road is taken again
        // instead, as after a connection problem (the check again with stored credentials, the welcome screen
        // without).
        .OnOtherError(
            [this, home = s.dashboard.PresentWithHomeAndResetBGM, recover] {
                if (!IsAuthenticated()) return recover();
                if (home) home();
            },
            closeDashboardWhenSignedIn);
}

}  // namespace Korvane::Tallorin::Shell::Composition
