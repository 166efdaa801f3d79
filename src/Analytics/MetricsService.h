#pragma once

#include <string>

#include "Analytics/Data/Properties.h"

namespace Korvane::Generic::Metrics {

// Publishes named analytics events with their properties; every feature's metrics class calls it.
class MetricsService {
public:
    virtual ~MetricsService() = default;
    // The event with no properties.
    virtual void PublishMetric(const std::string& key) { PublishMetric(key, Analytics::Data::Properties::Empty()); }
    virtual void PublishMetric(const std::string& key, const Analytics::Data::Properties& properties) = 0;
};

}  // namespace Korvane::Generic::Metrics
