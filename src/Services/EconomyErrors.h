#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "Services/ServiceErrors.h"

// The economy's errors that the error popup and the error routes tell apart. They sit with the services' errors,
// below the shell, so that the shell can name them while the economy, above it, raises them.
namespace Korvane::Tallorin::Services {

namespace EconomyErrorPatterns {
inline constexpr std::string_view Trade = "error trading: {0}/{1} line:{2}. {3}";
inline constexpr std::string_view PurchaseCoins = "error purchasing coins: {0}/{1} line:{2}. {3}";
inline constexpr std::string_view ConsumeResources = "error consuming resources: {0}/{1} line:{2} ";
}  // namespace EconomyErrorPatterns

namespace EconomyErrorNames {
inline constexpr std::string_view CouldNotTrade = "CouldNotTrade";
inline constexpr std::string_view CouldNotPurchaseCoins = "CouldNotPurchaseCoins";
inline constexpr std::string_view CouldNotConsumeResources = "CouldNotConsumeResources";
}  // namespace EconomyErrorNames

// Base of the shop's failures: a message and nothing else. The error routes answer every one with the shop.
class ShopException : public ServiceError {
public:
    explicit ShopException(const std::string& message = {}) : ServiceError(message) {}
    std::string_view TypeName() const override { return "ShopException"; }
};

// A shop failure that names where it was raised ({0} to {2}) and the reply body of the failed request ({3}).
template <const std::string_view& Pattern, const std::string_view& Name>
class LocatedShopError final : public ShopException {
public:
    explicit LocatedShopError(std::string_view body, SourceLocation where = SourceLocation::current())
        : LocatedShopError(body, CallSite::From(where)) {}
    LocatedShopError(std::string_view body, CallSite site)
        : ShopException(site.Stamp(Pattern, body)), site_(std::move(site)) {}
    const CallSite& Site() const { return site_; }
    std::string_view TypeName() const override { return Name; }

private:
    CallSite site_;
};

// A power-up trade failed.
using CouldNotTrade = LocatedShopError<EconomyErrorPatterns::Trade, EconomyErrorNames::CouldNotTrade>;
// A coin pack could not be bought.
using CouldNotPurchaseCoins =
    LocatedShopError<EconomyErrorPatterns::PurchaseCoins, EconomyErrorNames::CouldNotPurchaseCoins>;
// Resources could not be spent (a quest bought with coins, consumed power-ups). Not a shop error.
using CouldNotConsumeResources =
    PlaceError<EconomyErrorPatterns::ConsumeResources, EconomyErrorNames::CouldNotConsumeResources>;

// The platform's store could not buy the product. Not a shop error.
class IAPServiceBuyProductFail final : public ServiceError {
public:
    // The product is unknown to the store or not on sale.
    IAPServiceBuyProductFail() : ServiceError("Unrecognized product") {}
    // The store reported the purchase failed; the reason is the store's name for it (for example UserCancelled).
    IAPServiceBuyProductFail(std::string_view storeProductId, std::string_view reason)
        : ServiceError(fmt::format("Product: '{0}', Reason: {1}", storeProductId, reason)) {}
    std::string_view TypeName() const override { return "IAPServiceBuyProductFail"; }
};

}  // namespace Korvane::Tallorin::Services
