/*
 * Translates between event types and their names through one table, read by index in one direction
 * and searched in the other. FromName builds an event on top of that search and throws when the
 * name is unknown.
 */
#include "Ads/Library/Domain/AdSpaceEvent.h"

#include <array>

namespace Korvane::Zupo::Scripts::Domain {
namespace {

// The position must equal the enum's number: FailedLoad is 3 and stands at index 3. Add a new type
// at the same place in both.
constexpr std::array<std::string_view, 18> kNames = {
    "Requested",  "Prebid",        "Loaded",    "FailedLoad", "StatusNotReady", "StatusReady",
    "Show",       "FailedShow",    "Click",     "Canceled",   "Closed",         "Completed",
    "Impression", "IntentionShow", "Relocated", "NotReady",   "Hidden",         "NetworkImpression",
};

}  // namespace

std::string_view Name(AdSpaceEventType type) {
    // A number outside the table gives an empty name instead of reading past the end.
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

Maybe<AdSpaceEventType> EventTypeOfName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<AdSpaceEventType>(i);
    }
    return {};
}

AdSpaceEvent AdSpaceEvent::FromName(std::string_view name, std::string space) {
    auto type = EventTypeOfName(name);
    if (!type) throw UnknownAdSpaceEventType(name);
    return AdSpaceEvent(*type, std::move(space));
}

bool AdSpaceEvent::Is(std::initializer_list<AdSpaceEventType> types) const {
    for (auto type : types) {
        if (type == type_) return true;
    }
    return false;
}

}  // namespace Korvane::Zupo::Scripts::Domain
