/*
 * Joins each finish signal with the latest total and then with the latest word list.
 */
#include "Game/Domain/Actions/RoundFinish.h"

namespace Korvane::Tallorin::Game::Domain::Actions {

RoundFinish::RoundFinish(Rx::Observable<Rx::Unit> finish, Rx::Observable<int> score,
                         Rx::Observable<std::vector<GuessSummary>> guesses) {
    // WithLatestFrom drops a finish while its other stream has no value yet; the two starting
    // values keep a round without any accepted word from ending without a summary.
    onFinish_ = finish.WithLatestFrom(score.StartWith(0), [](Rx::Unit, int total) { return total; })
                    .WithLatestFrom(guesses.StartWith(std::vector<GuessSummary>{}),
                                    [](int total, const std::vector<GuessSummary>& words) {
                                        return RoundSummary{total, words};
                                    })
                    .Share();
}

}  // namespace Korvane::Tallorin::Game::Domain::Actions
