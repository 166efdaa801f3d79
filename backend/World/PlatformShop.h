#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Platform/Maybe.h"
#include "backend/World/Routes.h"
#include "backend/World/StoreKey.h"
#include "backend/World/World.h"

namespace Korvane::Backend {

// The platform shop that the store-purchase library talks to: the catalogue (all of it, or what the request's
// restrictions let through), the confirmation of store purchases by their receipts, and trades of items for
// products. Its items are a per-user inventory of its own, apart from the game's economy: a confirmed
// purchase or a trade credits the product's items, a trade takes its price in items. Prices and what a product
// grants come from the catalogue, never from the request.
class PlatformShop final : public Family {
public:
    // The payment types the client knows; a method of another type is listed, and the client leaves it out.
    static constexpr const char* StoreType = "IN_APP_ANDROID";
    static constexpr const char* TradeType = "TRADE";

    struct Item {
        std::string Id;
        int Quantity = 0;
    };
    struct PaymentMethod {
        std::string Type;
        std::string Id;
        std::string StoreProductId;  // a store method's product in the store
        double Price = 0;            // a store method's catalogue price
        std::vector<Item> Items;     // what a trade costs
    };
    struct Product {
        std::string Id;
        std::string Name;
        std::string Description;
        std::vector<std::string> Tags;
        std::vector<Item> Items;  // what the buyer receives
        Maybe<int> Weight;        // left out of the catalogue when absent
        std::vector<PaymentMethod> PaymentMethods;
        // Per category, the values the product is offered for. The restricted catalogue leaves the product out
        // when the request names one of these categories with none of its values; a category the product does
        // not name, or the request does not name, filters nothing.
        std::map<std::string, std::set<std::string>> Restrictions;
    };
    // A store purchase the shop has credited.
    struct Confirmation {
        std::string PurchaseToken;  // the store's identity of the purchase
        std::string OrderId;
        std::int64_t User = 0;
        std::string ProductId;
    };

    explicit PlatformShop(World& world);
    ~PlatformShop() override;
    // The family's routes.
    static void Register(World& world, Routes& routes);

    // ---- commands (thread-safe) --------------------------------------------------------------------------
    // Adds the product, or replaces the one of its id in its place.
    void AddProduct(Product product);
    // The mobile store's public key (PEM, RSA or EC) that it signs purchase data with (SHA-256, the signature
    // in base64): a setting of the backend. Until it is set every such receipt is refused.
    // std::invalid_argument for a text that holds no public key.
    void SetReceiptKey(const std::string& publicKeyPem);
    // Asks the second store whether it knows a paid purchase of that id for that store product (the store's own
    // server check, which the backend cannot make locally). Until it is set every such receipt is refused.
    using SamsungCheck = std::function<bool(const std::string& purchaseId, const std::string& storeProductId)>;
    void SetSamsungCheck(SamsungCheck check);
    void Grant(std::int64_t user, const std::string& item, std::int64_t quantity);
    // The user's items with a balance other than 0.
    std::map<std::string, std::int64_t> Inventory(std::int64_t user) const;
    std::vector<Confirmation> Confirmations() const;

private:
    const Product* Find(const std::string& productId) const;
    struct StoreTransaction {
        std::string PurchaseToken;
        std::string OrderId;
    };
    // The transaction of a receipt the store vouches for, of that store product; refusal 603 otherwise.
    StoreTransaction VerifiedTransaction(const nlohmann::json& body, const std::string& storeProductId) const;
    StoreTransaction SignedTransaction(const nlohmann::json& body, const std::string& storeProductId) const;
    StoreTransaction SamsungTransaction(const nlohmann::json& body, const std::string& storeProductId) const;
    void Credit(std::int64_t user, const std::vector<Item>& items);

    // ---- the calls (PlatformShopRoutes.cpp) ---------------------------------------------------------------
    Reply Catalogue(Call& call);
    Reply RestrictedCatalogue(Call& call);
    Reply ConfirmPurchase(Call& call);
    Reply Trade(Call& call);

    World& world_;
    StoreKey receiptKey_;
    SamsungCheck samsungCheck_;
    std::vector<Product> products_;
    std::map<std::int64_t, std::map<std::string, std::int64_t>> inventories_;
    std::vector<Confirmation> confirmations_;
    std::set<std::string> confirmedTokens_;  // a store's own identity of each confirmed transaction
};

}  // namespace Korvane::Backend
