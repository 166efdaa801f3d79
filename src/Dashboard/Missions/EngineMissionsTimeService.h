#pragma once

#include "Dashboard/Missions/MissionsTimeService.h"

namespace Korvane::Tallorin::Dashboard::Missions {

// Counts down on the registry's shared one-second timeline, the one the daily reward's countdown counts on too.
class EngineMissionsTimeService final : public MissionsTimeService {
public:
    // One second, once a second, on the main thread.
    explicit EngineMissionsTimeService(Rx::Observable<TimeSpan> oneSecondTimeline);

    // Cold: each subscription counts from its own start; the first tick comes within a second (the timeline
    // already runs).
    Rx::Observable<TimeSpan> Update(TimeSpan time) override;

private:
    Rx::Observable<TimeSpan> timeline_;
};

}  // namespace Korvane::Tallorin::Dashboard::Missions
