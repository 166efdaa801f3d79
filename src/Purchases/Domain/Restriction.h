#pragma once

#include <string>
#include <vector>

namespace Korvane::Platform::Purchases::Domain {

// A filter of the catalogue request: a category and the values it allows.
struct Restriction {
    std::string Category;
    std::vector<std::string> Values;
    friend bool operator==(const Restriction&, const Restriction&) = default;
};

}  // namespace Korvane::Platform::Purchases::Domain
