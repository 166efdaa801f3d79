#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Ads/Library/Domain/AdProperties.h"

// Readers of the JSON texts the native libraries send. Neither ever fails: text they cannot read gives nothing.
namespace Korvane::Zupo::Scripts::Infrastructure {

struct PropertiesFormatter {
    // A JSON object as a properties map, members in order, arrays as lists; empty for blank text, for anything
    // that is not a JSON object and for text that does not parse.
    static Domain::AdProperties deserialize(std::string_view jsonProperties);
};

struct ToggleFormatter {
    // A JSON array of texts as a list; empty for blank text and for anything else.
    static std::vector<std::string> deserialize(std::string_view toggleJson);
};

}  // namespace Korvane::Zupo::Scripts::Infrastructure
