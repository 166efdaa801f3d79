#include "Platform/Native/DemoStore.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <nlohmann/json.hpp>

namespace Korvane::Native::Purchasing {

namespace {

using Json = nlohmann::json;

// Signs with one private key from any thread: each signature takes a context of its own.
class Signer {
public:
    explicit Signer(const std::string& pem) {
        std::unique_ptr<BIO, decltype(&BIO_free)> in(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())),
                                                     BIO_free);
        EVP_PKEY* key = in ? PEM_read_bio_PrivateKey(in.get(), nullptr, nullptr, nullptr) : nullptr;
        if (!key) throw DemoStoreError("The demo store's signing key is no private key in PEM form");
        key_.reset(key);
    }

    std::string Sign(const std::string& data) const {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
        std::size_t length = 0;
        if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key_.get()) != 1 ||
            EVP_DigestSign(context.get(), nullptr, &length, bytes, data.size()) != 1) {
            return {};
        }
        std::vector<unsigned char> signature(length);
        if (EVP_DigestSign(context.get(), signature.data(), &length, bytes, data.size()) != 1) return {};
        std::string text(4 * ((length + 2) / 3), '\0');
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), signature.data(), static_cast<int>(length));
        return text;
    }

private:
    struct Deleter {
        void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    };
    std::unique_ptr<EVP_PKEY, Deleter> key_;
};

Json Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DemoStoreError("The demo store's file " + file.string() + " cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    auto document = Json::parse(text.str(), nullptr, false);
    if (!document.is_object()) throw DemoStoreError("The demo store's file " + file.string() + " is not its JSON");
    return document;
}

std::vector<Listing> Listings(const Json& products, const std::filesystem::path& file) {
    std::vector<Listing> listings;
    try {
        for (const auto& product : products) {
            Listing listing;
            listing.StoreSpecificId = product.at("StoreSpecificId").get<std::string>();
            listing.Metadata.LocalizedTitle = product.at("Title").get<std::string>();
            listing.Metadata.LocalizedPrice = product.at("Price").get<double>();
            listing.Metadata.IsoCurrencyCode = product.at("Currency").get<std::string>();
            listing.Metadata.LocalizedPriceString = product.at("PriceText").get<std::string>();
            listings.push_back(std::move(listing));
        }
    } catch (const Json::exception&) {
        throw DemoStoreError("The demo store's file " + file.string() + " lists a product it does not describe");
    }
    return listings;
}

}  // namespace

void UseDemoStore(Store& store, const std::filesystem::path& file) {
    const auto document = Read(file);
    const auto key = document.find("SigningKey");
    const auto products = document.find("Products");
    if (key == document.end() || !key->is_string() || products == document.end() || !products->is_array()) {
        throw DemoStoreError("The demo store's file " + file.string() + " is not its JSON");
    }
    auto listings = Listings(*products, file);
    auto signer = std::make_shared<const Signer>(key->get<std::string>());
    for (auto& listing : listings) store.List(std::move(listing));
    store.SetSigner([signer](const std::string& purchaseData) { return signer->Sign(purchaseData); });
    // Whatever form the device's receipts take, they carry the signed purchase data a backend checks.
    store.SetEnvelopeForAllForms(true);
}

}  // namespace Korvane::Native::Purchasing
