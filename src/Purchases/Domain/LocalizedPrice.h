#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "Purchases/Domain/Hashing.h"

namespace Korvane::Platform::Purchases::Domain {

// A price as the store shows it.
struct LocalizedPrice {
    std::string IsoCurrency;  // the ISO 4217 code the store reports
    std::string Price;        // the price as the store formats it for display
    friend bool operator==(const LocalizedPrice&, const LocalizedPrice&) = default;
};

}  // namespace Korvane::Platform::Purchases::Domain

template <>
struct std::hash<Korvane::Platform::Purchases::Domain::LocalizedPrice> {
    std::size_t operator()(const Korvane::Platform::Purchases::Domain::LocalizedPrice& price) const {
        return Korvane::Platform::Purchases::Domain::HashOf(price.IsoCurrency, price.Price);
    }
};
