/*
 * Fills a store from a JSON file with the products it lists and a function that signs purchase
 * data. Read loads and parses the file, Listings converts the product array, and UseDemoStore
 * joins them with the signing key. The checks that raise DemoStoreError all come before the first
 * change to the store, and that order must stay for a bad file to leave the store untouched.
 */
#include "Platform/Native/DemoStore.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Native/SigningKey.h"

namespace Korvane::Native::Purchasing {

namespace {

using Json = nlohmann::json;

Json Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DemoStoreError("The demo store's file " + file.string() + " cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed text yields a discarded value, which is not an object.
    // The one check below therefore covers both broken JSON and a valid document of another kind,
    // such as an array.
    auto document = Json::parse(text.str(), nullptr, false);
    if (!document.is_object()) throw DemoStoreError("The demo store's file " + file.string() + " is not its JSON");
    return document;
}

std::vector<Listing> Listings(const Json& products, const std::filesystem::path& file) {
    std::vector<Listing> listings;
    // A missing field makes at() throw and a field of the wrong type makes get() throw. Both
    // errors derive from Json::exception, so one handler covers them, and a single bad product
    // rejects the whole list.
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
    std::shared_ptr<const SigningKey> signer;
    try {
        signer = std::make_shared<const SigningKey>(SigningKey::FromPrivatePem(key->get<std::string>()));
    } catch (const std::invalid_argument&) {
        throw DemoStoreError("The demo store's signing key is no private key in PEM form");
    }
    // An empty Products array passes the checks: nothing is listed, yet the signer is still
    // installed.
    for (auto& listing : listings) store.List(std::move(listing));
    // The lambda holds a shared_ptr, so the key lives as long as any copy of the function and
    // copying the function does not copy the key.
    store.SetSigner([signer](const std::string& purchaseData) { return signer->Sign(purchaseData); });
    // Whatever form the device's receipts take, they carry the signed purchase data a backend checks.
    store.SetEnvelopeForAllForms(true);
}

}  // namespace Korvane::Native::Purchasing
