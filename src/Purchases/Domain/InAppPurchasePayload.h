#pragma once

#include <memory>
#include <string>

#include "Platform/Maybe.h"

namespace Korvane::Platform::Purchases::Domain {

// The proof of a store purchase that a store adapter sends the backend for confirmation. Its texts may be absent
// (the store gave none); the request body writes an absent text as null.
class InAppPurchasePayload {
public:
    virtual ~InAppPurchasePayload() = default;

    // The catalogue product id.
    const Maybe<std::string>& ProductId() const { return productId_; }
    const Maybe<std::string>& StoreProductId() const { return storeProductId_; }
    float Price() const { return price_; }
    const Maybe<std::string>& IsoCurrencyCode() const { return isoCurrencyCode_; }

protected:
    InAppPurchasePayload(Maybe<std::string> productId, Maybe<std::string> storeProductId, float price,
                         Maybe<std::string> isoCurrencyCode)
        : productId_(std::move(productId)),
          storeProductId_(std::move(storeProductId)),
          price_(price),
          isoCurrencyCode_(std::move(isoCurrencyCode)) {}

private:
    Maybe<std::string> productId_;
    Maybe<std::string> storeProductId_;
    float price_;
    Maybe<std::string> isoCurrencyCode_;
};

using InAppPurchasePayloadPtr = std::shared_ptr<const InAppPurchasePayload>;

}  // namespace Korvane::Platform::Purchases::Domain
