/*
 * Joins the feature contexts by subscribing the streams of some to the observers and calls of
 * others. WireOnce makes the lasting subscriptions in once_; an authenticated user then clears
 * user_, has the dashboard set up and is passed to WireUser, which fills user_ again. After a
 * dashboard set-up dashboardSetUp_ signals, and the feeds built on it move to the new streams.
 * Subscribers are served in the order they subscribed, so moving a line here can change what
 * happens first.
 */
#include "Shell/Composition/CoordinatorWiring.h"

#include <memory>
#include <utility>

#include "Foundation/Reactive/PlindraxLanguage/ObservableExtensions.h"

namespace Korvane::Tallorin::Shell::Composition {
namespace {

using Services::Dtos::User;
namespace Extensions = Generic::PlindraxLanguage::ObservableExtensions;

// Copies field by field, so a field added to TurnFinished keeps its default until it is named
// here.
Match::Domain::Dtos::TurnFinished ToTurnFinished(const Game::Domain::RoundSummary& round) {
    return {.Score = round.Score, .Words = round.Words};
}

Game::Domain::Dtos::Board ToBoard(const Match::Domain::Dtos::BoardFetched& board) {
    return Game::Domain::Dtos::Board(board.BoardLetters(), board.WordDictionary());
}

}  // namespace

// Only stores the ports; nothing is subscribed until WireOnce.
CoordinatorWiring::CoordinatorWiring(CoordinatorPorts ports) : ports_(std::move(ports)) {}

// Callbacks in both composites use this object, so they end before its members go. Dispose is
// final, whereas the change of user uses Clear, after which user_ takes new subscriptions.
CoordinatorWiring::~CoordinatorWiring() {
    user_.Dispose();
    once_.Dispose();
}

// Passes on values but neither completion nor error, because the targets outlive a single user's
// wiring. The password feed, for instance, completes at log-out; handed on, that completion would
// close updatePassword for the next user too.
template <class T>
void CoordinatorWiring::Keep(const Rx::Observable<T>& source, Rx::Observer<T> target) {
    KeepUser(source.Subscribe([target = std::move(target)](const T& value) { target.OnNext(value); }));
}

// StartWith makes a new subscriber read the streams of the set-up already made, whose signal has
// passed by then. Each later signal calls the member function again and Switch leaves the former
// stream. With set-up 1 done, a subscriber hears stream 1; a resign leads to set-up 2, and from
// its signal on only stream 2 is heard.
template <class T>
Rx::Observable<T> CoordinatorWiring::OfLatestSetup(
    Rx::Observable<T> (Dashboard::Surface::DashboardContext::*stream)() const) const {
    auto* dashboard = ports_.dashboard;
    return dashboardSetUp_.AsObservable()
        .StartWith(Rx::unit)
        .Select([dashboard, stream](Rx::Unit) { return (dashboard->*stream)(); })
        .Switch();
}

// The signal has to follow Setup: its subscribers answer by reading the dashboard's streams, and
// before Setup they would get the previous ones.
void CoordinatorWiring::SetupDashboard(const User& user) {
    ports_.dashboard->Setup(user);
    dashboardSetUp_.OnNext(Rx::unit);
}

// To be called once, since a second call would double every subscription, and before the
// credentials check, so that the first user is heard.
void CoordinatorWiring::WireOnce() {
    auto& auth = ports_.authentication;
    auto& dashboard = *ports_.dashboard;

    // A round result reaches the match (which posts the turn) before the economy (which reports the round's
    // consumed power-ups).
    const auto turnFinished = ports_.game.onRoundFinished.Select(ToTurnFinished).Share();
    once_.Add(turnFinished.Subscribe(ports_.match.finishTurn));
    once_.Add(turnFinished.Subscribe(
        [finishGame = ports_.metagame.finishGame](const Match::Domain::Dtos::TurnFinished&) {
            finishGame.OnNext(Rx::unit);
        }));
    once_.Add(ports_.game.onMatchResigned.Subscribe(ports_.match.resignMatch));
    once_.Add(ports_.match.matchLanguage.Subscribe(
        [set = ports_.game.SetBoardLanguage](const std::string& language) { set(language); }));
    // These two streams are read a single time, before any user's set-up, so the wiring relies on
    // the dashboard keeping them through later set-ups.
    once_.Add(dashboard.OnFacebookLink().Subscribe(auth.linkFacebook));
    once_.Add(dashboard.OnFacebookUnlink().Subscribe(auth.unLinkFacebook));

    // A log-in, a link and an unlink are treated alike from here on. Share keeps one subscription
    // to the sources and hands each user to the subscribers below in turn.
    const auto authenticated =
        auth.OnUserAuthenticated.Merge(auth.OnUserFacebookLink, auth.OnUserFacebookUnlink).Share();
    // The previous user's wiring ends first of all that a new user starts.
    once_.Add(authenticated.Subscribe([this](const User&) { user_.Clear(); }));
    // The set-up runs inside Select, so it is finished before WireUser receives the user. Share
    // keeps it at one run for each user, however many subscribers there are.
    const auto dashboardReady = authenticated
                                    .Select([this](const User& user) {
                                        SetupDashboard(user);
                                        return user;
                                    })
                                    .Share();
    // Each set-up's log-out stream, until the next set-up.
    once_.Add(dashboardSetUp_.AsObservable()
                  .Select([&dashboard](Rx::Unit) { return dashboard.OnLogOut(); })
                  .Switch()
                  .Subscribe(auth.logOut));
    // This subscription sets the chain going, and it comes after the log-out one because a plain
    // subject does not replay: the first set-up's signal would otherwise be missed.
    once_.Add(dashboardReady.Subscribe([this](const User& user) { WireUser(user); }));
    // A Facebook link or unlink re-runs the per-user wiring while its user is being delivered, so wiring made then
    // would never hear it: the dashboard hears both here, after the wiring they started, on the set-up made for
    // that user. Every link or unlink starts a new wiring, so there is never an earlier one to hear them.
    once_.Add(auth.OnUserFacebookLink.Subscribe(dashboard.LinkFacebook()));
    once_.Add(auth.OnUserFacebookUnlink.Subscribe(dashboard.UnlinkFacebook()));
}

void CoordinatorWiring::WireUser(const User& user) {
    ++userWirings_;
    auto& auth = ports_.authentication;
    auto& dashboard = *ports_.dashboard;
    auto& match = ports_.match;
    auto& metagame = ports_.metagame;
    using Context = Dashboard::Surface::DashboardContext;

    // Both set-ups come first because OnMatchResigned, OnMatchRejected, OnBackWithReloading and
    // OnIAPProductsFetched, called further down, return streams that they make.
    metagame.Setup();
    match.Setup(user);
    KeepUser(OfLatestSetup(&Context::OnChangingPassword).Subscribe(auth.changePassword));
    // The matches are loaded again after a resign, a reject or a return that asks for it.
    KeepUser(match.OnMatchResigned()
                 .Merge(match.OnMatchRejected())
                 .Subscribe([this, user](Rx::Unit) { SetupDashboard(user); }));
    // A reload goes straight to SetupDashboard and not through the authenticated stream, so user_
    // is not cleared and WireUser does not run again. The feeds made with OfLatestSetup follow the
    // new streams by themselves.
    KeepUser(match.OnBackWithReloading().Subscribe([this, user](Rx::Unit) { SetupDashboard(user); }));
    Keep(OfLatestSetup(&Context::OnNewGame), match.onNewGame);
    Keep(OfLatestSetup(&Context::OnMatchLoaded), match.showMatch);
    Keep(OfLatestSetup(&Context::OnPasswordChange).TakeUntil(auth.OnUserDidLogout), auth.updatePassword);
    KeepUser(auth.OnUserPasswordUpdated.Subscribe(dashboard.UpdatePasswordSucceed()));
    KeepUser(auth.OnFacebookError.Subscribe(dashboard.FacebookError()));
    // Turns must arrive with BoardFetched set, as it is dereferenced to build the board. The round
    // starts before the power-ups are checked; for quest games the check comes first.
    KeepUser(match.onNewTurn.Subscribe(
        [start = ports_.game.StartRound, check = metagame.checkPowerUps](const Match::Domain::Dtos::Turn& turn) {
            start(ToBoard(*turn.BoardFetched), turn.Match.Turn());
            check.OnNext(Rx::unit);
        }));
    Keep(OfLatestSetup(&Context::OnShopSelected), metagame.openShop);
    // CombineLatest needs a value from both sides, and StartWith supplies the second one so that
    // the first ready passes alone. A ready gives signal 1, power-ups consumed after it signal 2
    // and another ready signal 3; consumption before any ready gives none.
    Keep(OfLatestSetup(&Context::OnReady).CombineLatest(metagame.powerUpsConsumed.StartWith(Rx::unit),
                                                        [](Rx::Unit, Rx::Unit) { return Rx::unit; }),
         metagame.readyToLoad);
    Keep(OfLatestSetup(&Context::OnBuyOfferBundleProduct), metagame.onBuyOfferBundleFromDashboard);
    Keep(OfLatestSetup(&Context::OnInAppMessagePurchase), metagame.buyInAppMessageOffer);
    // Subscribed before SetUp runs, so that anything the stories emit during it is heard.
    WireStories();
    ports_.stories.SetUp();
    Keep(ports_.stories.onQuestRewardClaimed, metagame.updateResources);
    KeepUser(dashboard.HomeView()
                 .OnSinglePlayer()
                 .Merge(dashboard.WaitingForOpponentPopupView().OnStories())
                 .Subscribe([fetch = ports_.stories.FetchQuests](Rx::Unit) { fetch(); }));
    Keep(metagame.OnIAPProductsFetched(), dashboard.IapProductsFetched());
    Keep(metagame.onOfferBundleTransactionSuccessful, dashboard.OfferBundleTransactionSuccessful());
}

void CoordinatorWiring::WireStories() {
    auto& stories = ports_.stories;
    auto& singlePlayer = ports_.singlePlayer;
    // The league is set before StartGame so that the game begins under its own quest's league.
    KeepUser(stories.onStartGame.Subscribe(
        [check = ports_.metagame.checkPowerUps, singlePlayer](
            const std::pair<Game::Domain::Dtos::Board, Stories::Dtos::Quest>& game) {
            check.OnNext(Rx::unit);
            singlePlayer.SetLeague(game.second.Tag);
            singlePlayer.StartGame(game.first, game.second);
        }));
    KeepUser(stories.onLanguageSelected.Subscribe(
        [set = singlePlayer.SetBoardLanguage](const std::string& language) { set(language); }));
    // Quitting or running out of time does not complete the quest. Subscribed ahead of the merge
    // below, so a finish by score completes the quest before the economy closes the game.
    Keep(singlePlayer.onFinishByScore, stories.questCompleted);
    Keep(Extensions::MergeEvents(singlePlayer.onQuittedGame, singlePlayer.onTimeIsUp, singlePlayer.onFinishByScore),
         ports_.metagame.finishGame);
}

// Asks hold at each tick until it first answers false. If it is true on ticks 1 and 2 and false on
// tick 3, playHome runs on tick 3 and Take ends the subscription, so later answers no longer
// matter. Disposing the result earlier cancels the wait.
Rx::Disposable CoordinatorWiring::StartHomeTheme(const Rx::Observable<float>& timeline, std::function<bool()> hold,
                                                 std::function<void()> playHome) {
    return timeline.Where([hold = std::move(hold)](float) { return !hold(); })
        .Take(1)
        .Subscribe([playHome = std::move(playHome)](float) { playHome(); });
}

}  // namespace Korvane::Tallorin::Shell::Composition
