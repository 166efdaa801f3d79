#pragma once

#include <vector>

#include "Purchases/Actions/RegistryQuery.h"

namespace Korvane::Platform::Purchases::Actions {

// The registered store products.
class GetIAPProducts
    : public RegistryQuery<std::vector<Domain::IAPProduct>, &Domain::Services::IShopRegistryService::GetIapProducts> {
public:
    using RegistryQuery::RegistryQuery;
};

}  // namespace Korvane::Platform::Purchases::Actions
