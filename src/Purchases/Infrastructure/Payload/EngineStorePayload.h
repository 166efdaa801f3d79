#pragma once

#include "Purchases/Domain/InAppPurchasePayload.h"

namespace Korvane::Platform::Purchases::Infrastructure::Payload {

// Only the two ids; its price is 0 and its currency "USD".
class EngineStorePayload final : public Domain::InAppPurchasePayload {
public:
    EngineStorePayload(Maybe<std::string> productId, Maybe<std::string> storeProductId)
        : InAppPurchasePayload(std::move(productId), std::move(storeProductId), 0.0f, std::string("USD")) {}
};

}  // namespace Korvane::Platform::Purchases::Infrastructure::Payload
