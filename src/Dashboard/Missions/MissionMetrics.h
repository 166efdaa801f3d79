#pragma once

namespace Korvane::Tallorin::Dashboard::Missions {

// The analytics events of the daily missions. The game screen only hands it on to its daily missions.
class MissionMetrics {
public:
    virtual ~MissionMetrics() = default;
};

}  // namespace Korvane::Tallorin::Dashboard::Missions
