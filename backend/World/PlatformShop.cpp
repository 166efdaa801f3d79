/*
 * Holds the shop's products, what each user owns, and the checks a purchase proof must pass before
 * it is turned into a StoreTransaction. VerifiedTransaction chooses the check by the keys of the
 * request: a signed receipt is tested against the receipt key, a Samsung purchase through the
 * SamsungCheck callback. Either path ends in a transaction with a non-empty token or throws a
 * refusal. The public commands lock the world's mutex; Find, Credit and the verification methods
 * do not.
 */
#include "backend/World/PlatformShop.h"

#include <memory>
#include <stdexcept>

namespace Korvane::Backend {

namespace {

using Json = nlohmann::json;

// A text member, empty when it is missing, null or of another type.
std::string TextOf(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Every failed proof gets the same code, so only the text tells the reasons apart.
Refusal InvalidReceipt(const std::string& why) {
    return Refusal(603, "The receipt is not valid: " + why);
}

}  // namespace

PlatformShop::PlatformShop(World& world) : world_(world) {}

PlatformShop::~PlatformShop() = default;

void PlatformShop::AddProduct(Product product) {
    std::lock_guard lock(world_.Mutex());
    for (auto& existing : products_) {
        if (existing.Id == product.Id) {
            existing = std::move(product);
            return;
        }
    }
    products_.push_back(std::move(product));
}

void PlatformShop::SetReceiptKey(const std::string& publicKeyPem) {
    std::lock_guard lock(world_.Mutex());
    receiptKey_.Set(publicKeyPem);
}

void PlatformShop::SetSamsungCheck(SamsungCheck check) {
    std::lock_guard lock(world_.Mutex());
    samsungCheck_ = std::move(check);
}

void PlatformShop::Grant(std::int64_t user, const std::string& item, std::int64_t quantity) {
    std::lock_guard lock(world_.Mutex());
    // A missing user or item starts at 0. The quantity is added as given, so a negative one takes
    // items away, with no floor at zero.
    inventories_[user][item] += quantity;
}

std::map<std::string, std::int64_t> PlatformShop::Inventory(std::int64_t user) const {
    std::lock_guard lock(world_.Mutex());
    std::map<std::string, std::int64_t> items;
    if (auto found = inventories_.find(user); found != inventories_.end()) {
        for (const auto& [item, quantity] : found->second) {
            // Items that were used up keep an entry of 0 in the store; they are left out here, so
            // 5 granted and 5 taken away shows as nothing.
            if (quantity != 0) items[item] = quantity;
        }
    }
    return items;
}

std::vector<PlatformShop::Confirmation> PlatformShop::Confirmations() const {
    std::lock_guard lock(world_.Mutex());
    return confirmations_;
}

// The pointer leads into products_ and must not be kept across an AddProduct.
const PlatformShop::Product* PlatformShop::Find(const std::string& productId) const {
    for (const auto& product : products_) {
        if (product.Id == productId) return &product;
    }
    return nullptr;
}

void PlatformShop::Credit(std::int64_t user, const std::vector<Item>& items) {
    // Adds line by line, so an item listed twice is credited with the sum of both.
    for (const auto& item : items) inventories_[user][item.Id] += item.Quantity;
}

// The proof's kind shows in its keys: the mobile store's carries the signature, the second store's its purchase
// id. A proof of any other kind (the ids alone, an unsigned receipt) vouches for nothing the backend can check.
PlatformShop::StoreTransaction PlatformShop::VerifiedTransaction(const Json& body,
                                                                 const std::string& storeProductId) const {
    // Tested first, so a body carrying both keys is judged by its signature alone. The key's
    // presence decides, whatever its value.
    if (body.contains("signature")) return SignedTransaction(body, storeProductId);
    if (body.contains("purchaseId")) return SamsungTransaction(body, storeProductId);
    throw InvalidReceipt("no store receipt");
}

// The receipt is the store's purchase data text, signed as it stands.
PlatformShop::StoreTransaction PlatformShop::SignedTransaction(const Json& body,
                                                               const std::string& storeProductId) const {
    const std::string receipt = TextOf(body, "receipt");
    // The signature covers the exact text, so it is checked before parsing; JSON written out again
    // could differ in spacing or key order and no longer match.
    if (receipt.empty() || !receiptKey_.Holds(receipt, TextOf(body, "signature"))) {
        throw InvalidReceipt("the store's signature does not hold");
    }
    // With exceptions turned off, broken JSON gives a discarded value, which the object test below
    // refuses.
    const auto data = Json::parse(receipt, nullptr, false);
    if (!data.is_object()) throw InvalidReceipt("the purchase data is not a JSON object");
    // The signature shows that the receipt is genuine, not what it is for; this ties it to the
    // product being bought.
    if (TextOf(data, "productId") != storeProductId) throw InvalidReceipt("it is of another store product");
    StoreTransaction transaction{TextOf(data, "purchaseToken"), TextOf(data, "orderId")};
    // The token is required, while the order id may be empty.
    if (transaction.PurchaseToken.empty()) throw InvalidReceipt("it has no purchase token");
    return transaction;
}

// The receipt is the store's purchase record; the store itself vouches for the purchase id.
PlatformShop::StoreTransaction PlatformShop::SamsungTransaction(const Json& body,
                                                                const std::string& storeProductId) const {
    const std::string purchaseId = TextOf(body, "purchaseId");
    const auto record = Json::parse(TextOf(body, "receipt"), nullptr, false);
    // The empty test matters because TextOf also gives an empty text for a missing "mPurchaseId",
    // and two empty texts would compare as equal.
    if (purchaseId.empty() || !record.is_object() || TextOf(record, "mPurchaseId") != purchaseId ||
        TextOf(record, "mItemId") != storeProductId) {
        throw InvalidReceipt("the purchase record does not match");
    }
    // The record carries no signature, so matching fields prove nothing by themselves. Until a
    // check is set, every purchase of this kind is refused.
    if (!samsungCheck_ || !samsungCheck_(purchaseId, storeProductId)) {
        throw InvalidReceipt("the store knows no such purchase");
    }
    // The prefix keeps this id from being taken for an equal purchase token of the signed kind.
    return {"samsung:" + purchaseId, purchaseId};
}

}  // namespace Korvane::Backend
