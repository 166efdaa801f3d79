#pragma once

#include <cstddef>
#include <functional>

namespace Korvane::Platform::Purchases::Domain {

// Folds the hashes of the fields an equality compares into one.
template <class... Fields>
std::size_t HashOf(const Fields&... fields) {
    std::size_t seed = 0;
    ((seed ^= std::hash<Fields>{}(fields) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2)), ...);
    return seed;
}

}  // namespace Korvane::Platform::Purchases::Domain
