#pragma once

#include <string>
#include <vector>

#include "Analytics/Data/Properties.h"

namespace Korvane::Analytics::Event {

// An event key with the property keys it must carry.
struct AnalyticEvent {
    std::string Key;
    std::vector<std::string> RequiredProperties;

    static AnalyticEvent With(std::string key, std::vector<std::string> requiredProperties) {
        return {std::move(key), std::move(requiredProperties)};
    }
    // True when nothing is required or every required key is a key of the map.
    bool HasRequieredProperties(const Data::Properties::Map& map) const;
};

}  // namespace Korvane::Analytics::Event
