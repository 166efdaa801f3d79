#pragma once

#include <chrono>

#include "Metagame/Domain/Services/Dto/Reward.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Metagame::Domain::Services {

using TimeSpan = std::chrono::duration<double>;

// The daily reward on the backend. Both streams are cold: every subscription sends the request again.
class RewardService {
public:
    virtual ~RewardService() = default;
    // One reward and completion, or completion alone when no reward is due.
    virtual Rx::Observable<Dto::ClaimedReward> GrantReward() = 0;
    // The time left until the next reward.
    virtual Rx::Observable<TimeSpan> FetchNextRewardTime() = 0;
};

// The countdown to the next reward.
class RewardTimeService {
public:
    virtual ~RewardTimeService() = default;
    // The remaining time once a tick, while it is zero or more.
    virtual Rx::Observable<TimeSpan> Update(TimeSpan remaining) = 0;
};

}  // namespace Korvane::Tallorin::Metagame::Domain::Services
