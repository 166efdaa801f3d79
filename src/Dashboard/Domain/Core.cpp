/*
 * Wires each command subject to the action that serves it and publishes the actions' results. A
 * command enters through a subject, passes through its action and comes out of a stored stream
 * that the header's getters hand out. Where a result is not offered outside, the constructor
 * subscribes itself and keeps that subscription in own_ until destruction. Failures travel on the
 * bus each action was given, so the result streams carry successes.
 */
#include "Dashboard/Domain/Core.h"

namespace Korvane::Tallorin::Dashboard::Domain {

// The members are built in the order of their declaration: the subjects first, then the actions in the order
// they must exist; the body makes the subscriptions and builds the actions that stand on other results.
Core::Core(std::shared_ptr<Tallorin::Services::DashboardService> dashboardService,
           std::shared_ptr<Tallorin::Services::SocialService> socialService,
           std::shared_ptr<Tallorin::Services::MatchService> matchService,
           std::shared_ptr<Tallorin::Services::AccountService> accountService,
           std::shared_ptr<Services::FreeContinueService> freeContinueService,
           std::shared_ptr<Tallorin::Services::CredentialsService> credentialsService,
           std::shared_ptr<Shell::Registry::SupportService> supportService,
           std::shared_ptr<Tallorin::Services::Friends::FriendLinkService> friendLinkService,
           std::shared_ptr<Tallorin::Services::FriendsService> friendsService,
           std::shared_ptr<Tallorin::Services::UserService> userService,
           std::shared_ptr<Stories::Services::BadgeService> badgeService,
           std::shared_ptr<Shell::Registry::RateApp> rateApp,
           std::shared_ptr<Tallorin::Services::TutorialService> tutorialService, ErrorBus errorBus,
           ErrorBus ignorableErrorBus)
    : errorBus_(errorBus),
      matchService_(matchService),
      fetchMatchesAction_(fetchMatches_.AsObservable(), errorBus, ignorableErrorBus, dashboardService, socialService,
                          credentialsService),
      toggleFacebookSettingsAction_(toggleFacebookSettings_.AsObservable(), ignorableErrorBus, dashboardService,
                                    credentialsService, accountService),
      fetchSelfProfileAction_(fetchSelfProfile_.AsObservable(), errorBus, ignorableErrorBus, dashboardService,
                              socialService, badgeService, credentialsService),
      contactSupportAction_(contactSupport_.AsObservable(), credentialsService),
      requestSupportAction_(requestSupport_.AsObservable(), credentialsService),
      fetchFriendsAction_(checkFriendList_.AsObservable(), ignorableErrorBus, userService, friendsService,
                          credentialsService, socialService),
      inviteFriendAction_(inviteFriend_.AsObservable(), ignorableErrorBus, credentialsService, friendLinkService,
                          friendsService),
      addFriendByRequestAction_(addFriendByRequest_.AsObservable(), errorBus, credentialsService, friendsService),
      deleteGamesAction_(deleteGames_.AsObservable(), ignorableErrorBus, matchService),
      appRater_(checkForAppRater_.AsObservable(), showAppRater_.AsObservable(), resetAppRater_.AsObservable(),
                rateApp) {
    // Results are stored as members so that the getters can return references that stay valid as
    // long as this object does.
    onMatchesFetched_ = fetchMatchesAction_.MatchesFetched();
    // No getter offers this result, so the empty subscription is what keeps the action listening;
    // without it a closed settings popup would send nothing.
    own_.Add(toggleFacebookSettingsAction_.OnFacebookSettingsToggled().Subscribe([](Rx::Unit) {}));
    onSelfProfileFetched_ = fetchSelfProfileAction_.SelfProfileFetched();

    // The action supplies the user and the support service does the rest. The lambda holds its own
    // shared pointer, because the constructor's parameter is gone by the time a command arrives.
    own_.Add(contactSupportAction_.OnSupportContacted().Subscribe(
        [supportService](const Tallorin::Services::Dtos::User& user) { supportService->Contact(user); }));
    // Same path as above, but ending in Request instead of Contact.
    own_.Add(requestSupportAction_.OnSupportRequested().Subscribe(
        [supportService](const Tallorin::Services::Dtos::User& user) { supportService->Request(user); }));

    onFriendListFetched_ = fetchFriendsAction_.FriendsFetched();
    onFriendInvited_ = inviteFriendAction_.FriendInvited();
    onAddFriendRequested_ = addFriendByRequestAction_.OnFriendAdded();
    onGamesDeleted_ = deleteGamesAction_.GamesDeleted();
    onPreAppRaterReady_ = appRater_.OnShowPreAppRater();

    // Has to follow the assignment of onFriendListFetched_: the check takes that stream as an
    // input, and before the assignment it would receive a default-built one. This is why the
    // action is a pointer made here and not a member of the initializer list.
    checkMatchWithFriend_ =
        std::make_unique<Actions::CheckMatchWithFriend>(matchWithUser_.AsObservable(), onFriendListFetched_);
    onMatchWithFriend_ = checkMatchWithFriend_->OnMatchWithFriend();

    // Takes the account service alone, with neither error bus nor credentials.
    togglePublicMatching_ = std::make_unique<Actions::TogglePublicMatching>(
        toggleAvailableForPublicMatching_.AsObservable(), accountService);
    // As with the Facebook settings, nobody outside can observe this result, so the subscription
    // here makes the toggle run.
    own_.Add(togglePublicMatching_->OnTogglePublicMatching().Subscribe([](Rx::Unit) {}));

    // Driven by ready_, so the flags are requested when the dashboard reports itself ready and not
    // during construction.
    fetchTutorial_ =
        std::make_unique<Actions::FetchTutorial>(ready_.AsObservable(), ignorableErrorBus, tutorialService);
    onTutorialsFetched_ = fetchTutorial_->OnTutorialsFetched();
    // Uses the error bus, unlike the tutorial fetch above, whose failures go onto the ignorable
    // one.
    freeContinueAmount_ = std::make_unique<Actions::FreeContinueAmount>(fetchFreeContinues_.AsObservable(), errorBus,
                                                                        freeContinueService);
    onFreeContinueFetched_ = freeContinueAmount_->OnFetched();
}

// Ends the constructor's subscriptions before any member is destroyed. Members go in reverse order
// of declaration, so togglePublicMatching_ would otherwise disappear while own_ still held a
// subscription to its result.
Core::~Core() {
    own_.Dispose();
}

// Goes straight to the match service without a subject or an action, so the answer belongs to this
// caller alone. After a failure the returned stream ends without a value, so a caller has to be
// ready for completion with no match.
Rx::Observable<Core::MatchFetched> Core::FetchFullMatch(std::int64_t matchId) const {
    return Generic::ErrorReporter::ReportError(matchService_->FetchFullMatch(matchId), errorBus_);
}

}  // namespace Korvane::Tallorin::Dashboard::Domain
