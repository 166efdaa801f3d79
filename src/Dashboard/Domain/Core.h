/*
 * Takes commands in as observers and gives results back as observables, so callers never handle
 * the actions in between. A value pushed into an input lands in a private subject, the action
 * built on that subject does the work, and the answer leaves through an output. Some commands have
 * no output, such as the support requests, which end in the support service, and the two toggles.
 * FetchFullMatch stands apart as a plain call that returns its own stream. The order of the
 * private members matters, because actions are built from subjects declared above them.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Dashboard/AppRater.h"
#include "Dashboard/Domain/Actions/AccountActions.h"
#include "Dashboard/Domain/Actions/FriendActions.h"
#include "Dashboard/Domain/Actions/MatchActions.h"
#include "Platform/Rx/Rx.h"
#include "Shell/Registry/RateApp.h"
#include "Shell/Registry/SupportService.h"

namespace Korvane::Tallorin::Dashboard::Domain {

// The dashboard's domain facade, built anew for every signed-in user: one input per command, the actions built
// over them, and their results. Every subscription it needs exists before its first command can arrive.
class Core {
public:
    using ErrorBus = Rx::Observer<std::exception_ptr>;
    using MatchFetched = Tallorin::Services::Dtos::MatchFetched;

    // The account service is the device's one; the error bus is shown to the player, the ignorable one logged.
    Core(std::shared_ptr<Tallorin::Services::DashboardService> dashboardService,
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
         ErrorBus ignorableErrorBus);
    // Stops the subscriptions made by the constructor; the support service gets no more users from
    // this object afterwards.
    ~Core();
    // The actions are wired to this object's subjects and own_ holds its subscriptions, so a copy
    // could not be an independent second core.
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    // ---- inputs ----
    Rx::Observer<Rx::Unit> FetchMatches() const { return fetchMatches_.AsObserver(); }
    // The answer arrives at OnSelfProfileFetched; a failed picture download still produces a
    // profile, with the picture left empty.
    Rx::Observer<Rx::Unit> FetchSelfProfile() const { return fetchSelfProfile_.AsObserver(); }
    // The settings popup closed: both Facebook display flags go to the backend.
    Rx::Observer<Rx::Unit> ToggleFacebookSettings() const { return toggleFacebookSettings_.AsObserver(); }
    // Ends in SupportService::Contact with the user the action supplies; there is no output to
    // wait for.
    Rx::Observer<Rx::Unit> ContactSupport() const { return contactSupport_.AsObserver(); }
    // Like ContactSupport, but ends in SupportService::Request.
    Rx::Observer<Rx::Unit> RequestSupport() const { return requestSupport_.AsObserver(); }
    // The resulting list goes to OnFriendListFetched and also feeds the check behind
    // OnMatchWithFriend.
    Rx::Observer<Rx::Unit> CheckFriendList() const { return checkFriendList_.AsObserver(); }
    // The link comes back through OnFriendInvited; a failure goes onto the ignorable bus, so the
    // player is not shown it.
    Rx::Observer<Rx::Unit> InviteFriend() const { return inviteFriend_.AsObserver(); }
    // A received invite code.
    Rx::Observer<std::string> AddFriendByRequest() const { return addFriendByRequest_.AsObserver(); }
    // Answered by OnGamesDeleted; failures go onto the ignorable bus.
    Rx::Observer<Rx::Unit> DeleteGames() const { return deleteGames_.AsObserver(); }
    // Asks whether the rating prompt is due; the answer, if any, is OnPreAppRaterReady.
    Rx::Observer<Rx::Unit> CheckForAppRater() const { return checkForAppRater_.AsObserver(); }
    // Opens the store page.
    Rx::Observer<Rx::Unit> ShowAppRater() const { return showAppRater_.AsObserver(); }
    // Postpones the rating prompt.
    Rx::Observer<Rx::Unit> ResetAppRater() const { return resetAppRater_.AsObserver(); }
    // The opponent of every new game, 0 for a random one.
    Rx::Observer<std::int64_t> MatchWithUser() const { return matchWithUser_.AsObserver(); }
    // Carries the new setting to the account service. There is no matching output, so a caller
    // can't learn from this class when the change is done.
    Rx::Observer<bool> ToggleAvailableForPublicMatching() const {
        return toggleAvailableForPublicMatching_.AsObserver();
    }
    // The dashboard is ready: the tutorial flags are fetched.
    Rx::Observer<Rx::Unit> Ready() const { return ready_.AsObserver(); }
    // Resets the continues first if they are due, then refreshes the counter and signals
    // OnFreeContinueFetched.
    Rx::Observer<Rx::Unit> FetchFreeContinues() const { return fetchFreeContinues_.AsObserver(); }

    // ---- outputs ----
    const Rx::Observable<std::vector<MatchFetched>>& OnMatchesFetched() const { return onMatchesFetched_; }
    // One value per successful fetch; when the fetch itself fails, the error bus gets the failure
    // and nothing arrives here.
    const Rx::Observable<Tallorin::Services::Dtos::Profile>& OnSelfProfileFetched() const {
        return onSelfProfileFetched_;
    }
    // The same stream that CheckMatchWithFriend is built on.
    const Rx::Observable<Actions::Friends>& OnFriendListFetched() const { return onFriendListFetched_; }
    // The invitation link to share.
    const Rx::Observable<std::string>& OnFriendInvited() const { return onFriendInvited_; }
    // Answers AddFriendByRequest; a failed request is reported on the error bus instead.
    const Rx::Observable<Rx::Unit>& OnAddFriendRequested() const { return onAddFriendRequested_; }
    // Signals without saying which games went, so an observer that shows matches has to fetch them
    // again.
    const Rx::Observable<Rx::Unit>& OnGamesDeleted() const { return onGamesDeleted_; }
    // Comes from the app rater, before ShowAppRater or ResetAppRater is used to answer the prompt.
    const Rx::Observable<Rx::Unit>& OnPreAppRaterReady() const { return onPreAppRaterReady_; }
    // Combines the opponent given to MatchWithUser with the fetched friend list.
    const Rx::Observable<Rx::Unit>& OnMatchWithFriend() const { return onMatchWithFriend_; }
    // Carries no flags: they are in the tutorial service by the time this signals.
    const Rx::Observable<Rx::Unit>& OnTutorialsFetched() const { return onTutorialsFetched_; }
    // A bare signal too; the counter itself is kept by the free continue service.
    const Rx::Observable<Rx::Unit>& OnFreeContinueFetched() const { return onFreeContinueFetched_; }

    // The match with every played round; each call sends its own request, a failure goes onto the error bus.
    Rx::Observable<MatchFetched> FetchFullMatch(std::int64_t matchId) const;

private:
    // The subjects have to stay above the actions. Members are initialized in order of
    // declaration, and each action takes its stream from a subject in the initializer list, so an
    // action moved above its subject would read an unbuilt object.
    Rx::Subject<Rx::Unit> fetchMatches_, fetchSelfProfile_, toggleFacebookSettings_, contactSupport_, requestSupport_,
        checkFriendList_, inviteFriend_;
    Rx::Subject<std::string> addFriendByRequest_;
    Rx::Subject<Rx::Unit> deleteGames_, checkForAppRater_, showAppRater_, resetAppRater_;
    Rx::Subject<std::int64_t> matchWithUser_;
    Rx::Subject<bool> toggleAvailableForPublicMatching_;
    Rx::Subject<Rx::Unit> ready_, fetchFreeContinues_;
    // Kept for FetchFullMatch, which runs after construction; the actions were handed their buses
    // by the constructor.
    ErrorBus errorBus_;
    // Also kept for FetchFullMatch; DeleteGamesAction has its own pointer to the same service.
    std::shared_ptr<Tallorin::Services::MatchService> matchService_;

    // These actions need nothing but subjects, services and buses, so they can be plain members
    // built in the initializer list.
    Actions::FetchMatchesAction fetchMatchesAction_;
    Actions::ToggleFacebookSettingsAction toggleFacebookSettingsAction_;
    Actions::FetchSelfProfileAction fetchSelfProfileAction_;
    Actions::ContactSupportAction contactSupportAction_;
    Actions::RequestSupportAction requestSupportAction_;
    Actions::FetchFriendsAction fetchFriendsAction_;
    Actions::InviteFriendAction inviteFriendAction_;
    Actions::AddFriendByRequestAction addFriendByRequestAction_;
    Actions::DeleteGamesAction deleteGamesAction_;
    // Listens to three subjects at once: the check, the opening of the store page and the
    // postponement.
    AppRater appRater_;

    // Holds the subscriptions for results that have no getter, and for the two support commands.
    Rx::CompositeDisposable own_;
    // The output streams start default-built and get their real source in the constructor's body,
    // so they must not be handed out before it has finished.
    Rx::Observable<std::vector<MatchFetched>> onMatchesFetched_;
    Rx::Observable<Tallorin::Services::Dtos::Profile> onSelfProfileFetched_;
    Rx::Observable<Actions::Friends> onFriendListFetched_;
    Rx::Observable<std::string> onFriendInvited_;
    Rx::Observable<Rx::Unit> onAddFriendRequested_, onGamesDeleted_, onPreAppRaterReady_;
    // A pointer because it is built in the body, once onFriendListFetched_ has been assigned.
    std::unique_ptr<Actions::CheckMatchWithFriend> checkMatchWithFriend_;
    Rx::Observable<Rx::Unit> onMatchWithFriend_;
    // Built in the body as well, and kept so that the action lives as long as this object.
    std::unique_ptr<Actions::TogglePublicMatching> togglePublicMatching_;
    std::unique_ptr<Actions::FetchTutorial> fetchTutorial_;
    Rx::Observable<Rx::Unit> onTutorialsFetched_;
    std::unique_ptr<Actions::FreeContinueAmount> freeContinueAmount_;
    Rx::Observable<Rx::Unit> onFreeContinueFetched_;
};

}  // namespace Korvane::Tallorin::Dashboard::Domain
