#pragma once

#include <string>

#include "Platform/Rx/Rx.h"
#include "Purchases/Domain/LocalizedPrice.h"

namespace Korvane::Platform::Purchases::Domain::Services {

class IPriceLocalizationService {
public:
    virtual ~IPriceLocalizationService() = default;
    // The store's price of a store product id; one value.
    virtual Rx::Observable<LocalizedPrice> Localize(const std::string& storeProductId) = 0;
};

}  // namespace Korvane::Platform::Purchases::Domain::Services
