/*
 * Wires the match commands to the actions that carry them out and hands out the actions' results.
 * The constructor passes each command subject, or a stream derived from it, to an action, and the
 * methods after it each forward one result stream. Results also flow between actions: started
 * turns go into the finishing of a turn, and a finished turn goes into match selection. The order
 * of construction therefore matters.
 */
#include "Match/Domain/Core.h"

#include <utility>

namespace Korvane::Tallorin::Match::Domain {

using Tallorin::Services::Dtos::MatchFetched;

Core::Core(ErrorBus errorBus, ErrorBus ignorableErrorBus,
           std::shared_ptr<Tallorin::Services::MatchService> matchService,
           std::shared_ptr<Services::TurnService> turnService,
           std::shared_ptr<Tallorin::Services::SocialService> socialService,
           std::shared_ptr<Tallorin::Services::CredentialsService> credentialsService,
           std::shared_ptr<Stories::Services::BadgeService> badgeService) {
    // The first turn and regular turns have separate commands and actions. Both actions must exist
    // before their results are merged into onTurnStarted_.
    firstTurn_ = std::make_unique<Actions::FirstTurnAction>(startFirstTurn_, errorBus, matchService, turnService);
    startTurnAction_ = std::make_unique<Actions::StartTurnAction>(startTurn_, errorBus, matchService, turnService);
    // Both kinds of started turn become one stream, which the finishing action needs at its
    // construction. Sharing lets that action and the subscribers of OnTurnStarted use one
    // subscription to the merge.
    onTurnStarted_ = firstTurn_->FirstTurnStarted().Merge(startTurnAction_->RegularTurnStarted()).Share();
    finishTurnAction_ =
        std::make_unique<Actions::FinishTurnAction>(finishTurn_, onTurnStarted_, errorBus, matchService, turnService);

    // The signed-in player's id at the moment of each request. Without a signed-in player the request is reported
    // and dropped, so that the command stays open for the next one.
    const auto userProfile = fetchProfile_.AsObservable().SelectMany([credentialsService, errorBus](Rx::Unit) {
        // Whatever UserId throws goes to the bus as a value; left uncaught, it would end the
        // stream built by SelectMany.
        try {
            return Rx::Observable<std::int64_t>::Return(credentialsService->UserId());
        } catch (...) {
            errorBus.OnNext(std::current_exception());
            return Rx::Observable<std::int64_t>::Empty();
        }
    });
    fetchUserProfile_ = std::make_unique<Actions::FetchProfileAction>(userProfile, errorBus, ignorableErrorBus,
                                                                      socialService, badgeService);
    // Same action type as for the player's own profile, but fed with ids given by the caller. A
    // second instance keeps the opponent's results apart from the player's.
    fetchOpponentProfileAction_ = std::make_unique<Actions::FetchProfileAction>(
        fetchOpponentProfile_, errorBus, ignorableErrorBus, socialService, badgeService);

    selectRoundAction_ = std::make_unique<Actions::SelectRoundAction>(selectRound_, matchService);
    resignMatchAction_ = std::make_unique<Actions::ResignMatchAction>(resignMatch_, errorBus, matchService);
    rejectMatchAction_ = std::make_unique<Actions::RejectMatchAction>(rejectMatch_, errorBus, matchService);
    // A match fetched again after a posted turn is selected like one picked on the dashboard.
    const auto selected = selectMatch_.AsObservable().Merge(finishTurnAction_->OnTurnFinished()).Share();
    // Gets the ignorable bus alone, unlike the turn actions, which get errorBus.
    selectMatchAction_ =
        std::make_unique<Actions::SelectMatchAction>(selected, ignorableErrorBus, matchService, socialService);
}

Rx::Observable<MatchFetched> Core::OnMatchStarted() const {
    return firstTurn_->MatchStarted();
}
Rx::Observable<MatchFetched> Core::OnTurnFinished() const {
    return finishTurnAction_->OnTurnFinished();
}
Rx::Observable<MatchFetched> Core::OnMatchFinished() const {
    return finishTurnAction_->OnMatchFinished();
}
Rx::Observable<MatchFetched> Core::OnMatchSelected() const {
    return selectMatchAction_->OnMatchSelected();
}
Rx::Observable<Tallorin::Services::Dtos::RoundFetched> Core::OnRoundSelected() const {
    return selectRoundAction_->OnRoundSelected();
}
Rx::Observable<Rx::Unit> Core::OnMatchResigned() const {
    return resignMatchAction_->OnRoundResigned();
}
Rx::Observable<Rx::Unit> Core::OnMatchRejected() const {
    return rejectMatchAction_->OnMatchRejected();
}
Rx::Observable<Tallorin::Services::Dtos::Profile> Core::OnProfileFetched() const {
    return fetchUserProfile_->OnProfileFetched();
}
Rx::Observable<Tallorin::Services::Dtos::Profile> Core::OnOpponentProfileFetched() const {
    return fetchOpponentProfileAction_->OnProfileFetched();
}

}  // namespace Korvane::Tallorin::Match::Domain
