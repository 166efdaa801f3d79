#pragma once

#include <string>

#include "Analytics/Data/Properties.h"

namespace Korvane::Generic::Metrics {

// Publishes named analytics events with their properties.
class MetricsService {
public:
    virtual ~MetricsService() = default;
    virtual void PublishMetric(const std::string& name, const Analytics::Data::Properties& properties) = 0;
};

}  // namespace Korvane::Generic::Metrics
