#pragma once

#include <vector>

#include "Purchases/Actions/RegistryQuery.h"

namespace Korvane::Platform::Purchases::Actions {

// The registered exchange products, one per exchange payment method.
class GetExchangeProducts : public RegistryQuery<std::vector<Domain::ExchangeProduct>,
                                                 &Domain::Services::IShopRegistryService::GetExchangeProducts> {
public:
    using RegistryQuery::RegistryQuery;
};

}  // namespace Korvane::Platform::Purchases::Actions
