#include "backend/World/PlatformShop.h"

#include <memory>
#include <stdexcept>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace Korvane::Backend {

namespace {

using Json = nlohmann::json;

// Standard base64 with padding, as the store writes signatures; absent for anything else.
Maybe<std::string> FromBase64(const std::string& text) {
    if (text.empty() || text.size() % 4 != 0) return {};
    std::string bytes(text.size() / 4 * 3, '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0) return {};
    std::size_t padding = 0;
    for (auto c = text.rbegin(); c != text.rend() && *c == '='; ++c) ++padding;
    if (padding > 2) return {};
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

bool SignatureHolds(EVP_PKEY* key, const std::string& data, const std::string& signatureBase64) {
    const auto signature = FromBase64(signatureBase64);
    if (!signature) return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    return context && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key) == 1 &&
           EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature->data()), signature->size(),
                            reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
}

// A text member, empty when it is missing, null or of another type.
std::string TextOf(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

Refusal InvalidReceipt(const std::string& why) {
    return Refusal(603, "The receipt is not valid: " + why);
}

}  // namespace

void PlatformShop::KeyDeleter::operator()(evp_pkey_st* key) const {
    EVP_PKEY_free(key);
}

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
    std::unique_ptr<BIO, decltype(&BIO_free)> pem(
        BIO_new_mem_buf(publicKeyPem.data(), static_cast<int>(publicKeyPem.size())), BIO_free);
    EVP_PKEY* key = pem ? PEM_read_bio_PUBKEY(pem.get(), nullptr, nullptr, nullptr) : nullptr;
    if (!key) throw std::invalid_argument("The receipt key is no public key in PEM form");
    std::lock_guard lock(world_.Mutex());
    receiptKey_.reset(key);
}

void PlatformShop::SetSamsungCheck(SamsungCheck check) {
    std::lock_guard lock(world_.Mutex());
    samsungCheck_ = std::move(check);
}

void PlatformShop::Grant(std::int64_t user, const std::string& item, std::int64_t quantity) {
    std::lock_guard lock(world_.Mutex());
    inventories_[user][item] += quantity;
}

std::map<std::string, std::int64_t> PlatformShop::Inventory(std::int64_t user) const {
    std::lock_guard lock(world_.Mutex());
    std::map<std::string, std::int64_t> items;
    if (auto found = inventories_.find(user); found != inventories_.end()) {
        for (const auto& [item, quantity] : found->second) {
            if (quantity != 0) items[item] = quantity;
        }
    }
    return items;
}

std::vector<PlatformShop::Confirmation> PlatformShop::Confirmations() const {
    std::lock_guard lock(world_.Mutex());
    return confirmations_;
}

const PlatformShop::Product* PlatformShop::Find(const std::string& productId) const {
    for (const auto& product : products_) {
        if (product.Id == productId) return &product;
    }
    return nullptr;
}

void PlatformShop::Credit(std::int64_t user, const std::vector<Item>& items) {
    for (const auto& item : items) inventories_[user][item.Id] += item.Quantity;
}

// The proof's kind shows in its keys: the mobile store's carries the signature, the second store's its purchase
// id. A proof of any other kind (the ids alone, an unsigned receipt) vouches for nothing the backend can check.
PlatformShop::StoreTransaction PlatformShop::VerifiedTransaction(const Json& body,
                                                                 const std::string& storeProductId) const {
    if (body.contains("signature")) return SignedTransaction(body, storeProductId);
    if (body.contains("purchaseId")) return SamsungTransaction(body, storeProductId);
    throw InvalidReceipt("no store receipt");
}

// The receipt is the store's purchase data text, signed as it stands.
PlatformShop::StoreTransaction PlatformShop::SignedTransaction(const Json& body,
                                                               const std::string& storeProductId) const {
    const std::string receipt = TextOf(body, "receipt");
    if (!receiptKey_ || receipt.empty() || !SignatureHolds(receiptKey_.get(), receipt, TextOf(body, "signature"))) {
        throw InvalidReceipt("the store's signature does not hold");
    }
    const auto data = Json::parse(receipt, nullptr, false);
    if (!data.is_object()) throw InvalidReceipt("the purchase data is not a JSON object");
    if (TextOf(data, "productId") != storeProductId) throw InvalidReceipt("it is of another store product");
    StoreTransaction transaction{TextOf(data, "purchaseToken"), TextOf(data, "orderId")};
    if (transaction.PurchaseToken.empty()) throw InvalidReceipt("it has no purchase token");
    return transaction;
}

// The receipt is the store's purchase record; the store itself vouches for the purchase id.
PlatformShop::StoreTransaction PlatformShop::SamsungTransaction(const Json& body,
                                                                const std::string& storeProductId) const {
    const std::string purchaseId = TextOf(body, "purchaseId");
    const auto record = Json::parse(TextOf(body, "receipt"), nullptr, false);
    if (purchaseId.empty() || !record.is_object() || TextOf(record, "mPurchaseId") != purchaseId ||
        TextOf(record, "mItemId") != storeProductId) {
        throw InvalidReceipt("the purchase record does not match");
    }
    if (!samsungCheck_ || !samsungCheck_(purchaseId, storeProductId)) {
        throw InvalidReceipt("the store knows no such purchase");
    }
    return {"samsung:" + purchaseId, purchaseId};
}

}  // namespace Korvane::Backend
