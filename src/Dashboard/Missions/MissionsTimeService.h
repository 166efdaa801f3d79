#pragma once

namespace Korvane::Tallorin::Dashboard::Missions {

// The countdown to the next daily missions. The game screen only hands it on to its daily missions.
class MissionsTimeService {
public:
    virtual ~MissionsTimeService() = default;
};

}  // namespace Korvane::Tallorin::Dashboard::Missions
