/*
 * Keeps each kind of record in a vector, with a map from barcode to position beside it, and
 * answers queries from the two. Registering clears and refills both together, so a position found
 * in the map fits the vector. The streams capture the shared storage instead of the registry and
 * do their work on subscription, while GetProductByStoreId reads at once.
 */
#include "Purchases/Infrastructure/InMemoryRegistry.h"

#include "Platform/Uuid.h"
#include "Purchases/Domain/Errors/Errors.h"

namespace Korvane::Platform::Purchases::Infrastructure {

using Domain::ExchangeProduct;
using Domain::ExchangeProductRecord;
using Domain::IAPProduct;
using Domain::IAPProductRecord;

// Nothing changes until the stream is subscribed. The captured records are copied in, not moved,
// so a second subscription registers the same records again under new barcodes.
template <class Record>
Rx::Observable<Rx::Unit> InMemoryRegistry::Register(const std::shared_ptr<Kind<Record>>& kind,
                                                    std::vector<Record> records) {
    return Rx::Observable<Rx::Unit>::Defer([kind, records = std::move(records)] {
        kind->entries.clear();
        kind->index.clear();
        kind->entries.reserve(records.size());
        for (const auto& record : records) {
            auto barcode = NewUuid();
            // The size before the append is the new record's position: 0 for the first, 1 for the
            // second. This must come before the next line, which moves the barcode away.
            kind->index.emplace(barcode, kind->entries.size());
            kind->entries.emplace_back(std::move(barcode), record);
        }
        return Rx::Observable<Rx::Unit>::Return(Rx::unit);
    });
}

template <class Record>
Rx::Observable<Record> InMemoryRegistry::Find(const std::shared_ptr<Kind<Record>>& kind, const std::string& barcode) {
    // The barcode is captured by value, since the caller's string may be gone when the stream is
    // subscribed.
    return Rx::Observable<Record>::Defer([kind, barcode] {
        auto found = kind->index.find(barcode);
        // Barcodes from before the latest registration end here too, because the index was cleared
        // with the entries.
        if (barcode.empty() || found == kind->index.end()) {
            return Rx::Observable<Record>::Throw(Domain::Errors::ProductNotFoundException());
        }
        return Rx::Observable<Record>::Return(kind->entries[found->second].second);
    });
}

// The views carry the barcodes, which is how a caller learns the key that GetIapProductRecord
// takes.
std::vector<IAPProduct> InMemoryRegistry::IapViews(const Kind<IAPProductRecord>& kind) {
    std::vector<IAPProduct> views;
    views.reserve(kind.entries.size());
    for (const auto& [barcode, record] : kind.entries) {
        views.emplace_back(barcode, record.GetProductId(), record.GetProductTitle(), record.GetProductDescription(),
                           record.GetTags(), record.GetItems(), record.GetWeight(), record.GetStoreProductId(),
                           record.GetPrice(), record.GetLocalizedPrice());
    }
    return views;
}

// As IapViews, but with the exchange items in place of the store id and the prices.
std::vector<ExchangeProduct> InMemoryRegistry::ExchangeViews(const Kind<ExchangeProductRecord>& kind) {
    std::vector<ExchangeProduct> views;
    views.reserve(kind.entries.size());
    for (const auto& [barcode, record] : kind.entries) {
        views.emplace_back(barcode, record.GetProductId(), record.GetProductTitle(), record.GetProductDescription(),
                           record.GetTags(), record.GetItems(), record.GetWeight(), record.GetExchangeItems());
    }
    return views;
}

// Replaces the store products only; the exchange products stay until their own registration is
// subscribed.
Rx::Observable<Rx::Unit> InMemoryRegistry::RegisterIapProducts(std::vector<IAPProductRecord> iapProducts) {
    return Register(iap_, std::move(iapProducts));
}

Rx::Observable<Rx::Unit> InMemoryRegistry::RegisterExchangeProducts(
    std::vector<ExchangeProductRecord> exchangeProducts) {
    return Register(exchange_, std::move(exchangeProducts));
}

Rx::Observable<std::vector<Domain::PurchasablePtr>> InMemoryRegistry::GetPurchasables() {
    return Rx::Observable<std::vector<Domain::PurchasablePtr>>::Defer([iap = iap_, exchange = exchange_] {
        std::vector<Domain::PurchasablePtr> all;
        all.reserve(iap->entries.size() + exchange->entries.size());
        // Exchange products come first, then store products, each in registration order: with two
        // and three of them, the store products take positions 2 to 4.
        for (auto& view : ExchangeViews(*exchange))
            all.push_back(std::make_shared<const ExchangeProduct>(std::move(view)));
        for (auto& view : IapViews(*iap)) all.push_back(std::make_shared<const IAPProduct>(std::move(view)));
        return Rx::Observable<std::vector<Domain::PurchasablePtr>>::Return(std::move(all));
    });
}

// Each kind has its own index, so the barcode of a store product is not found here.
Rx::Observable<ExchangeProductRecord> InMemoryRegistry::GetExchangeProductRecord(const std::string& barcode) {
    return Find(exchange_, barcode);
}

Rx::Observable<IAPProductRecord> InMemoryRegistry::GetIapProductRecord(const std::string& barcode) {
    return Find(iap_, barcode);
}

Rx::Observable<std::vector<ExchangeProduct>> InMemoryRegistry::GetExchangeProducts() {
    return Rx::Observable<std::vector<ExchangeProduct>>::Defer([exchange = exchange_] {
        return Rx::Observable<std::vector<ExchangeProduct>>::Return(ExchangeViews(*exchange));
    });
}

Rx::Observable<std::vector<IAPProduct>> InMemoryRegistry::GetIapProducts() {
    return Rx::Observable<std::vector<IAPProduct>>::Defer(
        [iap = iap_] { return Rx::Observable<std::vector<IAPProduct>>::Return(IapViews(*iap)); });
}

// Searches in registration order, so when several products share a store id the first one
// registered is returned. The result is empty when none matches.
Maybe<IAPProductRecord> InMemoryRegistry::GetProductByStoreId(const std::string& storeProductId) {
    for (const auto& [barcode, record] : iap_->entries) {
        if (record.GetStoreProductId() == storeProductId) return record;
    }
    return {};
}

}  // namespace Korvane::Platform::Purchases::Infrastructure
