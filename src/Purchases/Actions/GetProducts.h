#pragma once

#include <vector>

#include "Purchases/Actions/RegistryQuery.h"

namespace Korvane::Platform::Purchases::Actions {

// Everything registered: the exchange products, then the store products.
class GetProducts : public RegistryQuery<std::vector<Domain::PurchasablePtr>,
                                         &Domain::Services::IShopRegistryService::GetPurchasables> {
public:
    using RegistryQuery::RegistryQuery;
};

}  // namespace Korvane::Platform::Purchases::Actions
