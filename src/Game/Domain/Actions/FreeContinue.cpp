/*
 * Splits the warnings into two filtered streams, asking the services again for each element and
 * each listener.
 */
#include "Game/Domain/Actions/FreeContinue.h"

namespace Korvane::Tallorin::Game::Domain::Actions {

FreeContinue::FreeContinue(Rx::Observable<Rx::Unit> timeIsUp, std::shared_ptr<Services::AdsDisabler> adsDisabler,
                           std::shared_ptr<Services::FreeContinueService> freeContinueService)
    : freeContinueService_(std::move(freeContinueService)) {
    // The lambdas capture this copy of the pointer instead of the object itself, so the streams do
    // not depend on its lifetime.
    auto service = freeContinueService_;
    onFreeContinue_ = timeIsUp.Where(
        [adsDisabler, service](Rx::Unit) { return adsDisabler->UserHasAdsFree() && service->Amount() > 0; });
    onVideoReward_ = timeIsUp.Where(
        [adsDisabler, service](Rx::Unit) { return !adsDisabler->UserHasAdsFree() || service->Amount() == 0; });
}

}  // namespace Korvane::Tallorin::Game::Domain::Actions
