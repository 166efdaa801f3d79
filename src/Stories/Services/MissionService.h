#pragma once

#include "Dashboard/Missions/MissionTask.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Stories::Services {

// The user's missions on the backend, as far as the game screen reports to them.
class MissionService {
public:
    virtual ~MissionService() = default;
    // Cold: reports one mission event on every subscription and yields one unit.
    virtual Rx::Observable<Rx::Unit> UpdateMission(const Dashboard::Missions::MissionTask& task) = 0;
};

}  // namespace Korvane::Tallorin::Stories::Services
