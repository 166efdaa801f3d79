#pragma once

#include <cstddef>
#include <functional>

namespace Korvane::Rx {

// The value of a stream whose values carry no data.
struct Unit {
    friend constexpr bool operator==(Unit, Unit) { return true; }
};

inline constexpr Unit unit{};

}  // namespace Korvane::Rx

template <>
struct std::hash<Korvane::Rx::Unit> {
    std::size_t operator()(Korvane::Rx::Unit) const noexcept { return 0; }
};
