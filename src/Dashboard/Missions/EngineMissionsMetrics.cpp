/*
 * Publishes a claimed mission as a metric event through the shared metrics service.
 */
#include "Dashboard/Missions/EngineMissionsMetrics.h"

#include "Analytics/Metrics/Event.h"
#include "Analytics/Metrics/Property.h"

namespace Korvane::Tallorin::Dashboard::Missions {

EngineMissionsMetrics::EngineMissionsMetrics(std::shared_ptr<Generic::Metrics::MetricsService> metricsService)
    : metricsService_(std::move(metricsService)) {}

void EngineMissionsMetrics::MissionClaimed(const std::string& title) {
    Analytics::Data::Properties properties;
    properties.Add(Generic::Metrics::Property::MissionName, title);
    // The title travels as given, with no translation or check, and an empty one is published too.
    metricsService_->PublishMetric(Generic::Metrics::Event::MissionClaimed, properties);
}

}  // namespace Korvane::Tallorin::Dashboard::Missions
