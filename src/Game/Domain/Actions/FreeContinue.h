#pragma once

#include <memory>

#include "Game/Domain/Services/AdsDisabler.h"
#include "Game/Domain/Services/FreeContinueService.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Domain::Actions {

// Which continue a round offers at its warning: a free one to an ads-free player who has any left, the
// rewarded video to everyone else. Both read the services at the moment of the warning.
class FreeContinue {
public:
    FreeContinue(Rx::Observable<Rx::Unit> timeIsUp, std::shared_ptr<Services::AdsDisabler> adsDisabler,
                 std::shared_ptr<Services::FreeContinueService> freeContinueService);

    const Rx::Observable<Rx::Unit>& OnFreeContinue() const { return onFreeContinue_; }
    // Also for an ads-free player without free continues. An ads-free player with a negative amount is offered
    // neither, and the round runs on to its limit.
    const Rx::Observable<Rx::Unit>& OnVideoReward() const { return onVideoReward_; }

    bool HasFreeContinues() const { return freeContinueService_->Amount() > 0; }
    bool HasNoFreeContinues() const { return freeContinueService_->Amount() == 0; }

private:
    std::shared_ptr<Services::FreeContinueService> freeContinueService_;
    Rx::Observable<Rx::Unit> onFreeContinue_;
    Rx::Observable<Rx::Unit> onVideoReward_;
};

}  // namespace Korvane::Tallorin::Game::Domain::Actions
