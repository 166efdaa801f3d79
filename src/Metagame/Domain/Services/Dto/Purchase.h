#pragma once

#include <string>
#include <string_view>

#include "Metagame/Domain/Services/Dto/Product.h"

namespace Korvane::Tallorin::Metagame::Domain::Services::Dto {

// Where a purchase was started; the name is the purchase events' "from".
enum class IapBoughtFrom { Shop = 0, Dashboard = 1, InAppMessage = 2 };
std::string_view ToString(IapBoughtFrom from);

// A store purchase the screens ask for.
struct IncomingIap {
    Dto::IapProduct IapProduct;
    IapBoughtFrom BoughtFrom = IapBoughtFrom::Shop;

    static IncomingIap Create(Dto::IapProduct product, IapBoughtFrom boughtFrom) {
        return {std::move(product), boughtFrom};
    }
    friend bool operator==(const IncomingIap&, const IncomingIap&) = default;
};

// The redemption of a completed store purchase at the backend. The kind tests look at the catalogue id.
struct IAPRequest {
    std::string productId;
    std::string storeProductId;
    std::string receipt;
    std::string signature;
    // Not sent: the store transaction redeemed, and the id of the catalogue's store entry, whose kind markers
    // the shop listed the product by.
    std::string transactionId = {};
    std::string iapId = {};

    bool IsCoins() const { return IAPConfiguration::IsCoins(productId); }
    bool IsBundle() const { return IAPConfiguration::IsBundle(productId); }
    bool IsAdsFree() const { return IAPConfiguration::IsAdsFree(productId); }
    friend bool operator==(const IAPRequest&, const IAPRequest&) = default;
};
// The four texts, then the three kind tests as booleans.
std::string ToJson(const IAPRequest& request);
// For logs: the receipt and the signature cut as the request log cuts secrets.
std::string ToString(const IAPRequest& request);

// The receipt the store hands over for a purchase: {"Store","TransactionID","Payload"}, any letter case.
struct Receipt {
    std::string Store;
    std::string TransactionID;
    std::string Payload;
    // EconomyReplyError for a text that is no such object.
    static Receipt FromJson(std::string_view text);
};

// The mobile store's Payload: {"json": purchase data, "signature": its signature}.
struct AndroidPayload {
    std::string json;
    std::string signature;
    static AndroidPayload FromJson(std::string_view text);
};

}  // namespace Korvane::Tallorin::Metagame::Domain::Services::Dto
