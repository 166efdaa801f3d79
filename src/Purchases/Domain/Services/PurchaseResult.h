#pragma once

namespace Korvane::Platform::Purchases::Domain::Services {

// The backend's answer to a confirmed store purchase.
struct PurchaseResult {
    double Price = 0;
    double LocalizedPrice = 0;
    double ConversionRate = 0;
    friend bool operator==(const PurchaseResult&, const PurchaseResult&) = default;
};

}  // namespace Korvane::Platform::Purchases::Domain::Services
