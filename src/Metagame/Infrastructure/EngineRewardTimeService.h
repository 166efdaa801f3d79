#pragma once

#include "Metagame/Domain/Services/RewardService.h"

namespace Korvane::Tallorin::Metagame::Infrastructure {

// The reward countdown over the registry's shared one-second timeline: at every tick the given time less the
// ticks summed since the countdown began, its fraction of a second cut toward zero (whole days stay), while it
// is zero or more. The first tick can come less than a second after the start.
class EngineRewardTimeService final : public Domain::Services::RewardTimeService {
public:
    explicit EngineRewardTimeService(Rx::Observable<Domain::Services::TimeSpan> timeline)
        : timeline_(std::move(timeline)) {}

    Rx::Observable<Domain::Services::TimeSpan> Update(Domain::Services::TimeSpan remaining) override;

private:
    Rx::Observable<Domain::Services::TimeSpan> timeline_;
};

}  // namespace Korvane::Tallorin::Metagame::Infrastructure
