/*
 * Offers the match commands as observers to push into and their outcomes as observables to
 * subscribe to. A caller sends a value to a command, the action built over that subject works
 * through the services, and the outcome arrives on a separate result stream. The two error buses
 * given to the constructor are passed on to the actions.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <memory>

#include "Match/Domain/Actions/MatchActions.h"
#include "Match/Domain/Actions/TurnActions.h"
#include "Match/Domain/Dtos/Turn.h"
#include "Match/Domain/Services/TurnService.h"
#include "Platform/Rx/Rx.h"
#include "Services/CredentialsService.h"
#include "Services/Dtos/MatchFetched.h"
#include "Services/Dtos/MatchInfo.h"
#include "Services/Dtos/Profile.h"
#include "Services/Dtos/RoundFetched.h"
#include "Services/MatchService.h"
#include "Services/SocialService.h"
#include "Stories/Services/BadgeService.h"

namespace Korvane::Tallorin::Match::Domain {

// The match domain's facade: one command subject per command, the actions built over them once, and their results.
// It keeps no state of a user: the signed-in player's id is read from the credentials whenever it is needed.
class Core {
public:
    using ErrorBus = Actions::ErrorBus;

    // errorBus goes to the turn, resign, reject and profile actions and also takes a failed read
    // of the signed-in id. ignorableErrorBus goes to the two profile actions and to match
    // selection. Round selection gets neither.
    Core(ErrorBus errorBus, ErrorBus ignorableErrorBus, std::shared_ptr<Tallorin::Services::MatchService> matchService,
         std::shared_ptr<Services::TurnService> turnService,
         std::shared_ptr<Tallorin::Services::SocialService> socialService,
         std::shared_ptr<Tallorin::Services::CredentialsService> credentialsService,
         std::shared_ptr<Stories::Services::BadgeService> badgeService);
    // The actions are wired to this object's own subjects and held by unique_ptr, so a Core stays
    // where it was built. Deleting the copies also leaves it without implicit moves.
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    // The commands.
    Rx::Observer<Tallorin::Services::Dtos::MatchInfo> StartFirstTurn() const { return startFirstTurn_; }
    // Its results arrive on OnTurnStarted, together with those of StartFirstTurn.
    Rx::Observer<Tallorin::Services::Dtos::MatchFetched> StartTurn() const { return startTurn_; }
    // Carries the score and words alone; the match and round belong to the started turn, which the
    // action receives through onTurnStarted_.
    Rx::Observer<Dtos::TurnFinished> FinishTurn() const { return finishTurn_; }
    Rx::Observer<Tallorin::Services::Dtos::MatchFetched> SelectMatch() const { return selectMatch_; }
    Rx::Observer<std::int32_t> SelectRound() const { return selectRound_; }  // from 1
    Rx::Observer<Rx::Unit> ResignMatch() const { return resignMatch_; }
    Rx::Observer<Rx::Unit> RejectMatch() const { return rejectMatch_; }
    Rx::Observer<Rx::Unit> FetchProfile() const { return fetchProfile_; }  // the signed-in player's
    Rx::Observer<std::int64_t> FetchOpponentProfile() const { return fetchOpponentProfile_; }

    // The results.
    Rx::Observable<Dtos::Turn> OnTurnStarted() const { return onTurnStarted_; }
    Rx::Observable<Tallorin::Services::Dtos::MatchFetched> OnMatchStarted() const;
    // Each value here also goes into match selection, as if it had been sent to SelectMatch.
    Rx::Observable<Tallorin::Services::Dtos::MatchFetched> OnTurnFinished() const;
    // Comes from the same action as OnTurnFinished, but is not fed into match selection.
    Rx::Observable<Tallorin::Services::Dtos::MatchFetched> OnMatchFinished() const;
    Rx::Observable<Tallorin::Services::Dtos::MatchFetched> OnMatchSelected() const;
    Rx::Observable<Tallorin::Services::Dtos::RoundFetched> OnRoundSelected() const;
    Rx::Observable<Rx::Unit> OnMatchResigned() const;  // not shared
    Rx::Observable<Rx::Unit> OnMatchRejected() const;  // not shared
    Rx::Observable<Tallorin::Services::Dtos::Profile> OnProfileFetched() const;
    Rx::Observable<Tallorin::Services::Dtos::Profile> OnOpponentProfileFetched() const;

private:
    // The subjects are declared before the actions, so they are constructed first and destroyed
    // after the actions that use them.
    Rx::Subject<Tallorin::Services::Dtos::MatchInfo> startFirstTurn_;
    Rx::Subject<Tallorin::Services::Dtos::MatchFetched> startTurn_;
    Rx::Subject<Dtos::TurnFinished> finishTurn_;
    Rx::Subject<Tallorin::Services::Dtos::MatchFetched> selectMatch_;
    Rx::Subject<std::int32_t> selectRound_;
    Rx::Subject<Rx::Unit> resignMatch_;
    Rx::Subject<Rx::Unit> rejectMatch_;
    Rx::Subject<Rx::Unit> fetchProfile_;
    Rx::Subject<std::int64_t> fetchOpponentProfile_;

    std::unique_ptr<Actions::FirstTurnAction> firstTurn_;
    std::unique_ptr<Actions::StartTurnAction> startTurnAction_;
    // Set in the constructor once the two actions above exist and before finishTurnAction_, which
    // takes it.
    Rx::Observable<Dtos::Turn> onTurnStarted_;
    std::unique_ptr<Actions::FinishTurnAction> finishTurnAction_;
    std::unique_ptr<Actions::FetchProfileAction> fetchUserProfile_;
    std::unique_ptr<Actions::FetchProfileAction> fetchOpponentProfileAction_;
    std::unique_ptr<Actions::SelectRoundAction> selectRoundAction_;
    std::unique_ptr<Actions::ResignMatchAction> resignMatchAction_;
    std::unique_ptr<Actions::RejectMatchAction> rejectMatchAction_;
    std::unique_ptr<Actions::SelectMatchAction> selectMatchAction_;
};

}  // namespace Korvane::Tallorin::Match::Domain
