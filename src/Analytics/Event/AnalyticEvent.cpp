/*
 * Checks an event's properties by searching the map for each required key; only the key counts, so
 * an entry without a value passes.
 */
#include "Analytics/Event/AnalyticEvent.h"

#include <algorithm>

namespace Korvane::Analytics::Event {

bool AnalyticEvent::HasRequieredProperties(const Data::Properties::Map& map) const {
    return std::all_of(RequiredProperties.begin(), RequiredProperties.end(), [&](const std::string& key) {
        return std::any_of(map.begin(), map.end(), [&](const auto& entry) { return entry.first == key; });
    });
}

}  // namespace Korvane::Analytics::Event
