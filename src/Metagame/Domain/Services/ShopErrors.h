#pragma once

#include <string>
#include <string_view>

#include "Services/EconomyErrors.h"
#include "Services/ServiceErrors.h"

// The economy's errors besides those the shell tells apart (Services/EconomyErrors.h). Where a message names
// the raising place, the file is given below src/ without its extension.
namespace Korvane::Tallorin::Metagame::Domain::Services {

using Tallorin::Services::CallSite;
using Tallorin::Services::SourceLocation;

// The raising place, its file without the extension.
CallSite EconomySite(const SourceLocation& where);

namespace ErrorPatterns {
inline constexpr std::string_view FetchResources = "error fetching resources: {0}/{1} line:{2} ";
inline constexpr std::string_view FetchProducts = "error fetching products: {0}/{1} line:{2}. {3}";
inline constexpr std::string_view PurchaseProduct = "error purchasing product: {0}/{1} line:{2}. {3}";
}  // namespace ErrorPatterns

namespace ErrorNames {
inline constexpr std::string_view CouldNotFetchResources = "CouldNotFetchResources";
inline constexpr std::string_view CouldNotFetchProducts = "CouldNotFetchProducts";
inline constexpr std::string_view CouldNotPurchaseProduct = "CouldNotPurchaseProduct";
}  // namespace ErrorNames

// The balance could not be read. Not a shop error.
using CouldNotFetchResources =
    Tallorin::Services::PlaceError<ErrorPatterns::FetchResources, ErrorNames::CouldNotFetchResources>;
// The catalogue could not be read. Not a shop error.
using CouldNotFetchProducts =
    Tallorin::Services::MessageError<ErrorPatterns::FetchProducts, ErrorNames::CouldNotFetchProducts>;
// A store purchase could not be redeemed at the backend. Not a shop error.
using CouldNotPurchaseProduct =
    Tallorin::Services::MessageError<ErrorPatterns::PurchaseProduct, ErrorNames::CouldNotPurchaseProduct>;

// The store was not ready when a purchase was asked for.
class IAPServiceInitializeFail final : public Tallorin::Services::ServiceError {
public:
    IAPServiceInitializeFail() : ServiceError("Store not initialized") {}
    std::string_view TypeName() const override { return "IAPServiceInitializeFail"; }
};

// A bad balance, catalogue, receipt or reward text of the backend or the store.
class EconomyReplyError final : public Tallorin::Services::ServiceError {
public:
    explicit EconomyReplyError(const std::string& message) : ServiceError(message) {}
    std::string_view TypeName() const override { return "EconomyReplyError"; }
};

}  // namespace Korvane::Tallorin::Metagame::Domain::Services
