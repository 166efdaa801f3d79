#pragma once

#include <string>

#include "Purchases/Domain/Item.h"

namespace Korvane::Platform::Purchases::Domain {

// What a trade granted and took; the library changes no balance itself.
struct ExchangeResult {
    std::string ProductId;
    std::string PaymentMethodId;
    ItemList Items;         // received
    ItemList RemovedItems;  // given
};

}  // namespace Korvane::Platform::Purchases::Domain
