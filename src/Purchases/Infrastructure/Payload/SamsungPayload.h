/*
 * Extends the common purchase payload with three optional texts, which are stored as given and
 * handed out by reference.
 */
#pragma once

#include "Purchases/Domain/InAppPurchasePayload.h"

namespace Korvane::Platform::Purchases::Infrastructure::Payload {

// The second store's proof: the value passed through the payment, the store's purchase id and the whole
// purchase record.
class SamsungPayload final : public Domain::InAppPurchasePayload {
public:
    // The last three parameters share one type, so a wrong order compiles without complaint; keep
    // calls in the order pass-through value, purchase id, receipt.
    SamsungPayload(Maybe<std::string> productId, Maybe<std::string> storeProductId, float price,
                   Maybe<std::string> isoCurrencyCode, Maybe<std::string> passThroughParam,
                   Maybe<std::string> purchaseId, Maybe<std::string> receipt)
        : InAppPurchasePayload(std::move(productId), std::move(storeProductId), price, std::move(isoCurrencyCode)),
          passThroughParam_(std::move(passThroughParam)),
          purchaseId_(std::move(purchaseId)),
          receipt_(std::move(receipt)) {}

    // This and the two getters below return references into the payload, which must outlive their
    // use.
    const Maybe<std::string>& PassThroughParam() const { return passThroughParam_; }
    const Maybe<std::string>& PurchaseId() const { return purchaseId_; }
    const Maybe<std::string>& Receipt() const { return receipt_; }

private:
    Maybe<std::string> passThroughParam_;
    Maybe<std::string> purchaseId_;
    Maybe<std::string> receipt_;
};

}  // namespace Korvane::Platform::Purchases::Infrastructure::Payload
