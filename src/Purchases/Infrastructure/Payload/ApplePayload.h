/*
 * Adds one optional text, the receipt, to the ids, price and currency that it passes to the common
 * purchase payload.
 */
#pragma once

#include "Purchases/Domain/InAppPurchasePayload.h"

namespace Korvane::Platform::Purchases::Infrastructure::Payload {

class ApplePayload final : public Domain::InAppPurchasePayload {
public:
    ApplePayload(Maybe<std::string> productId, Maybe<std::string> storeProductId, float price,
                 Maybe<std::string> isoCurrencyCode, Maybe<std::string> receipt)
        : InAppPurchasePayload(std::move(productId), std::move(storeProductId), price, std::move(isoCurrencyCode)),
          receipt_(std::move(receipt)) {}

    // Empty when no receipt was given; the reference is good only while the payload lives.
    const Maybe<std::string>& Receipt() const { return receipt_; }

private:
    Maybe<std::string> receipt_;
};

}  // namespace Korvane::Platform::Purchases::Infrastructure::Payload
