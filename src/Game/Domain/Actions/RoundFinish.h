#pragma once

#include <vector>

#include "Game/Domain/GuessSummary.h"
#include "Game/Domain/RoundSummary.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Domain::Actions {

// Turns the end of a round into its result: the latest total and the latest accepted words.
class RoundFinish {
public:
    RoundFinish(Rx::Observable<Rx::Unit> finish, Rx::Observable<int> score,
                Rx::Observable<std::vector<GuessSummary>> guesses);

    // Shared: one summary per finish element; 0 and no words until the first values arrive.
    const Rx::Observable<RoundSummary>& OnFinish() const { return onFinish_; }

private:
    Rx::Observable<RoundSummary> onFinish_;
};

}  // namespace Korvane::Tallorin::Game::Domain::Actions
