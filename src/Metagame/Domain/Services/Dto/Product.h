#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Metagame/PowerUp.h"
#include "Platform/Maybe.h"

namespace Korvane::Tallorin::Metagame::Domain::Services::Dto {

// The platform whose store entry of a product counts: the editor (this desktop build) takes the iOS entry.
enum class StorePlatform { Editor = 0, IOS = 1, Android = 2 };
// The platform the application runs on.
StorePlatform RunningPlatform();

struct ProductItem {
    std::string Id;
    std::int32_t Quantity = 0;
    friend bool operator==(const ProductItem&, const ProductItem&) = default;
};

// A coin price: the payment method's id and the price in coins.
struct Trade {
    std::string Id;
    std::int32_t Quantity = 0;
    friend bool operator==(const Trade&, const Trade&) = default;
};

// A product in a platform's store. The kind tests look at its own id, letter case significant.
struct Iap {
    std::string Id;
    std::string StoreProductId;
    double Price = 0;

    bool IsCoins() const;
    bool IsBundle() const;
    bool IsAdsFree() const;
    friend bool operator==(const Iap&, const Iap&) = default;
};
std::string ToString(const Iap& iap);

// What a product gives; shared, so that the lists derived from one catalogue hold the same sequence.
using ProductItems = std::shared_ptr<const std::vector<ProductItem>>;

// One catalogue entry as the backend sends it.
struct Product {
    std::string Id;
    std::string Name;
    ProductItems Items;  // null when the catalogue leaves the member out
    std::vector<Trade> Trades;
    Maybe<Iap> AndroidIap;
    Maybe<Iap> IOSIap;

    bool IsIAP() const { return AndroidIap.IsPresent() || IOSIap.IsPresent(); }
    // The store entry of the platform, if any.
    const Maybe<Iap>& InAppPurchase(StorePlatform platform) const;
};
std::string ToString(const Product& product);

// The catalogue: a JSON array of products, members in any letter case, absent members absent or 0, unknown
// members ignored. The JSON reader's errors for anything else.
std::vector<Product> ReadCatalogue(std::string_view body);

// The kind markers that product ids carry.
namespace IAPConfiguration {
inline constexpr std::string_view CoinPack = "coinpack";
inline constexpr std::string_view OfferBundlePack = "bundle";
inline constexpr std::string_view InAppMessageBundle = "inappmessage";
inline constexpr std::string_view AdsFree = "ads";

bool IsCoins(std::string_view id);
bool IsBundle(std::string_view id);
bool IsAdsFree(std::string_view id);
}  // namespace IAPConfiguration

// A power-up offered for coins.
struct PowerUpProduct {
    std::string Id;
    std::int32_t Price = 0;     // coins: the first trade's quantity
    std::int32_t Quantity = 0;  // power-ups: the first item's quantity
    std::string PaymentMethod;  // the first trade's id
    friend bool operator==(const PowerUpProduct&, const PowerUpProduct&) = default;
};
std::size_t Hash(const PowerUpProduct& product);
std::string ToString(const PowerUpProduct& product);

// A product bought in the store. Equal when the ids and price are, and the items are the same sequence.
struct IapProduct {
    std::string Id;
    std::string StoreProductId;
    double Price = 0;
    ProductItems Items;

    // The first and the last item's quantity; 0 without items.
    std::int32_t CoinsQuantity() const;
    std::int32_t PowerUpsQuantity() const;
    friend bool operator==(const IapProduct&, const IapProduct&) = default;
};
std::size_t Hash(const IapProduct& product);

// One buy button of the shop's power-up rows.
struct PowerUpBundle {
    std::string Id;
    std::int32_t Price = 0;
    std::int32_t Quantity = 0;
    PowerUp Type = PowerUp::MarkWord;

    PowerUpBundle WithType(PowerUp type) const {
        auto copy = *this;
        copy.Type = type;
        return copy;
    }
    friend bool operator==(const PowerUpBundle&, const PowerUpBundle&) = default;
};

struct CoinsProduct {
    std::string Id;
    std::string BundleId;
    double Price = 0;
    std::int32_t Quantity = 0;
    friend bool operator==(const CoinsProduct&, const CoinsProduct&) = default;
};

struct OfferBundleProduct {
    std::string Id;
    std::string BundleId;
    double Price = 0;
    ProductItems Items;
    std::string CoinsQuantity() const;
    std::string PowerUpsQuantity() const;
    friend bool operator==(const OfferBundleProduct&, const OfferBundleProduct&) = default;
};

// The trade request body: {"productId":…,"paymentMethodId":…}.
struct TradeRequest {
    std::string productId;
    std::string paymentMethodId;
    friend bool operator==(const TradeRequest&, const TradeRequest&) = default;
};
std::string ToJson(const TradeRequest& request);

struct TradeResult {
    std::int32_t markWordsAmount = 0;
    std::int32_t funds = 0;
};

// The shop's lists, derived from one catalogue in catalogue order.
namespace Catalogue {
// Has a first item and a first trade and no store entry for the platform.
Maybe<PowerUpProduct> AsPowerUpProduct(const Product& product, StorePlatform platform);
// Has items (maybe none) and a store entry for the platform that passes the test.
Maybe<IapProduct> AsIapProduct(const Product& product, StorePlatform platform, bool (Iap::*test)() const);

struct Lists {
    std::vector<PowerUpProduct> PowerUps;
    std::vector<IapProduct> Coins;
    std::vector<IapProduct> OfferBundles;
    std::vector<IapProduct> AdsFree;
};
Lists Split(const std::vector<Product>& products, StorePlatform platform);
}  // namespace Catalogue

}  // namespace Korvane::Tallorin::Metagame::Domain::Services::Dto
