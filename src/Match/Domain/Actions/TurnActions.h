#pragma once

#include <cstdint>
#include <exception>
#include <memory>

#include "Match/Domain/Dtos/Turn.h"
#include "Match/Domain/Services/TurnService.h"
#include "Platform/Rx/Rx.h"
#include "Services/Dtos/MatchFetched.h"
#include "Services/Dtos/MatchInfo.h"
#include "Services/Dtos/RoundFetched.h"
#include "Services/MatchService.h"

// The use cases that carry a match round from its start to its posting. A backend call reported to the error bus
// ends that one attempt quietly: the action goes on serving later commands.
namespace Korvane::Tallorin::Match::Domain::Actions {

using ErrorBus = Rx::Observer<std::exception_ptr>;

// Creates a match (a random opponent for id 0 or the random flag) and fetches the board of its current round.
class FirstTurnAction {
public:
    FirstTurnAction(const Rx::Observable<Tallorin::Services::Dtos::MatchInfo>& startFirstTurn, ErrorBus errorBus,
                    std::shared_ptr<Tallorin::Services::MatchService> matchService,
                    std::shared_ptr<Services::TurnService> turnService);

    Rx::Observable<Dtos::Turn> FirstTurnStarted() const { return firstTurnStarted_; }
    Rx::Observable<Tallorin::Services::Dtos::MatchFetched> MatchStarted() const { return matchStarted_; }

private:
    Rx::Observable<Dtos::Turn> firstTurnStarted_;
    Rx::Observable<Tallorin::Services::Dtos::MatchFetched> matchStarted_;
};

// Starts the turn of an existing match from its current state: the match is fetched again first, since the record
// pushed in may be older than the match (a summary's record of before the last posted round), and its current round's
// board is fetched. A match whose current round is not the player's to play starts nothing and reports
// TurnNotPlayableError.
class StartTurnAction {
public:
    StartTurnAction(const Rx::Observable<Tallorin::Services::Dtos::MatchFetched>& startTurn, ErrorBus errorBus,
                    std::shared_ptr<Tallorin::Services::MatchService> matchService,
                    std::shared_ptr<Services::TurnService> turnService);

    Rx::Observable<Dtos::Turn> RegularTurnStarted() const { return regularTurnStarted_; }

private:
    Rx::Observable<Dtos::Turn> regularTurnStarted_;
};

// Posts every played round against the last started turn and fetches the match again. It runs from its
// construction on, whether or not anybody reads its results, and keeps the started-turn stream running with it.
class FinishTurnAction {
public:
    FinishTurnAction(const Rx::Observable<Dtos::TurnFinished>& finishTurn,
                     const Rx::Observable<Dtos::Turn>& lastStartedTurn, ErrorBus errorBus,
                     std::shared_ptr<Tallorin::Services::MatchService> matchService,
                     std::shared_ptr<Services::TurnService> turnService);
    ~FinishTurnAction();
    FinishTurnAction(const FinishTurnAction&) = delete;
    FinishTurnAction& operator=(const FinishTurnAction&) = delete;

    // Every match fetched after a posted turn; an ended one also on OnMatchFinished, after this.
    Rx::Observable<Tallorin::Services::Dtos::MatchFetched> OnTurnFinished() const {
        return onTurnFinished_.AsObservable();
    }
    Rx::Observable<Tallorin::Services::Dtos::MatchFetched> OnMatchFinished() const {
        return onMatchFinished_.AsObservable();
    }

private:
    Rx::Subject<Tallorin::Services::Dtos::MatchFetched> onTurnFinished_;
    Rx::Subject<Tallorin::Services::Dtos::MatchFetched> onMatchFinished_;
    Rx::CompositeDisposable subscriptions_;
};

// One round of the selected match, by its number from 1. Nothing without a selected match or for a number
// outside its rounds.
class SelectRoundAction {
public:
    SelectRoundAction(const Rx::Observable<std::int32_t>& selectRound,
                      std::shared_ptr<Tallorin::Services::MatchService> matchService);

    Rx::Observable<Tallorin::Services::Dtos::RoundFetched> OnRoundSelected() const { return onRoundSelected_; }

private:
    Rx::Observable<Tallorin::Services::Dtos::RoundFetched> onRoundSelected_;
};

}  // namespace Korvane::Tallorin::Match::Domain::Actions
