/*
 * Extends the common purchase payload with two optional texts, which are stored as given and not
 * checked here.
 */
#pragma once

#include "Purchases/Domain/InAppPurchasePayload.h"

namespace Korvane::Platform::Purchases::Infrastructure::Payload {

// The mobile store's proof: its purchase data and the signature of that data.
class GooglePlayPayload final : public Domain::InAppPurchasePayload {
public:
    // PlatformInAppPurchaseService fills the last two from the "json" and "signature" members of
    // the store receipt. Both have the same type, so swapping them would still compile.
    GooglePlayPayload(Maybe<std::string> productId, Maybe<std::string> storeProductId, float price,
                      Maybe<std::string> isoCurrencyCode, Maybe<std::string> receipt, Maybe<std::string> signature)
        : InAppPurchasePayload(std::move(productId), std::move(storeProductId), price, std::move(isoCurrencyCode)),
          receipt_(std::move(receipt)),
          signature_(std::move(signature)) {}

    const Maybe<std::string>& Receipt() const { return receipt_; }
    const Maybe<std::string>& Signature() const { return signature_; }

private:
    Maybe<std::string> receipt_;
    Maybe<std::string> signature_;
};

}  // namespace Korvane::Platform::Purchases::Infrastructure::Payload
