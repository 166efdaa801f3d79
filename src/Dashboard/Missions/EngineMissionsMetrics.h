/*
 * Declares the MissionMetrics implementation that forwards to a shared MetricsService, so callers
 * can depend on the interface alone.
 */
#pragma once

#include <memory>
#include <string>

#include "Analytics/MetricsService.h"
#include "Dashboard/Missions/MissionMetrics.h"

namespace Korvane::Tallorin::Dashboard::Missions {

class EngineMissionsMetrics final : public MissionMetrics {
public:
    // The service must not be null: MissionClaimed uses it without a check.
    explicit EngineMissionsMetrics(std::shared_ptr<Generic::Metrics::MetricsService> metricsService);

    // "nav_mission_claimed" with "mission_name" = the title.
    void MissionClaimed(const std::string& title) override;

private:
    std::shared_ptr<Generic::Metrics::MetricsService> metricsService_;
};

}  // namespace Korvane::Tallorin::Dashboard::Missions
