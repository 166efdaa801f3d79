#pragma once

#include <vector>

#include "Game/Domain/Actions/RoundFinish.h"
#include "Game/Domain/GuessSummary.h"
#include "Game/Domain/RoundSummary.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Domain {

// Collects a match round: the screen feeds it the round's totals and accepted words and pushes Quit when the
// round ends, and it answers each Quit with the round's summary.
class MultiplayerCore {
public:
    MultiplayerCore();

    Rx::Observer<Rx::Unit> Quit() const { return quit_.AsObserver(); }
    Rx::Observer<int> UpdateScore() const { return updateScore_.AsObserver(); }
    Rx::Observer<std::vector<GuessSummary>> UpdateGuesses() const { return updateGuesses_.AsObserver(); }

    // Shared: the latest total and words pushed since it was first observed (0 and none before any).
    const Rx::Observable<RoundSummary>& OnRoundFinished() const { return roundFinish_.OnFinish(); }

private:
    Rx::Subject<Rx::Unit> quit_;
    Rx::Subject<int> updateScore_;
    Rx::Subject<std::vector<GuessSummary>> updateGuesses_;
    Actions::RoundFinish roundFinish_;
};

}  // namespace Korvane::Tallorin::Game::Domain
