/*
 * Turns timeline ticks into the time left until a reward.
 */
#include "Metagame/Infrastructure/EngineRewardTimeService.h"

#include <cmath>

namespace Korvane::Tallorin::Metagame::Infrastructure {

using Domain::Services::TimeSpan;

Rx::Observable<TimeSpan> EngineRewardTimeService::Update(TimeSpan remaining) {
    // With 3 seconds remaining, one-second ticks yield 2, 1 and 0; the next gives -1, which ends
    // the stream.
    return timeline_.Scan(TimeSpan::zero(), [](TimeSpan elapsed, TimeSpan tick) { return elapsed + tick; })
        .Select([remaining](TimeSpan elapsed) { return TimeSpan(std::trunc((remaining - elapsed).count())); })
        .TakeWhile([](TimeSpan left) { return left.count() >= 0; });
}

}  // namespace Korvane::Tallorin::Metagame::Infrastructure
