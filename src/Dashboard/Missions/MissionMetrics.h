#pragma once

#include <string>

namespace Korvane::Tallorin::Dashboard::Missions {

// The analytics events of the daily missions.
class MissionMetrics {
public:
    virtual ~MissionMetrics() = default;
    // A mission was claimed; the title is its translation id.
    virtual void MissionClaimed(const std::string& title) = 0;
};

}  // namespace Korvane::Tallorin::Dashboard::Missions
