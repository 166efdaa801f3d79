#pragma once

#include <chrono>

#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Dashboard::Missions {

// The countdown to the next daily missions.
class MissionsTimeService {
public:
    using TimeSpan = std::chrono::duration<double>;

    virtual ~MissionsTimeService() = default;
    // The time left, once a second, in whole seconds (the fraction cut toward zero, days kept); it ends with its
    // first value at or below zero, which a start at or below zero gives at once.
    virtual Rx::Observable<TimeSpan> Update(TimeSpan time) = 0;
};

}  // namespace Korvane::Tallorin::Dashboard::Missions
