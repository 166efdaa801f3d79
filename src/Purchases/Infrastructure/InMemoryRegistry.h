#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Purchases/Domain/Services/IShopRegistryService.h"

namespace Korvane::Platform::Purchases::Infrastructure {

// The registry in memory: per kind, the records in registration order under fresh random barcodes. Each
// registration replaces the whole kind, so earlier barcodes become unknown. Streams are cold and synchronous: a
// query sees the content at the moment it is subscribed. Main thread only.
class InMemoryRegistry final : public Domain::Services::IShopRegistryService {
public:
    InMemoryRegistry() = default;

    Rx::Observable<Rx::Unit> RegisterIapProducts(std::vector<Domain::IAPProductRecord> iapProducts) override;
    Rx::Observable<Rx::Unit> RegisterExchangeProducts(
        std::vector<Domain::ExchangeProductRecord> exchangeProducts) override;
    Rx::Observable<std::vector<Domain::PurchasablePtr>> GetPurchasables() override;
    Rx::Observable<Domain::ExchangeProductRecord> GetExchangeProductRecord(const std::string& barcode) override;
    Rx::Observable<Domain::IAPProductRecord> GetIapProductRecord(const std::string& barcode) override;
    Rx::Observable<std::vector<Domain::ExchangeProduct>> GetExchangeProducts() override;
    Rx::Observable<std::vector<Domain::IAPProduct>> GetIapProducts() override;
    Maybe<Domain::IAPProductRecord> GetProductByStoreId(const std::string& storeProductId) override;

private:
    template <class Record>
    struct Kind {
        std::vector<std::pair<std::string, Record>> entries;
        std::unordered_map<std::string, std::size_t> index;
    };

    template <class Record>
    static Rx::Observable<Rx::Unit> Register(const std::shared_ptr<Kind<Record>>& kind, std::vector<Record> records);
    template <class Record>
    static Rx::Observable<Record> Find(const std::shared_ptr<Kind<Record>>& kind, const std::string& barcode);
    static std::vector<Domain::IAPProduct> IapViews(const Kind<Domain::IAPProductRecord>& kind);
    static std::vector<Domain::ExchangeProduct> ExchangeViews(const Kind<Domain::ExchangeProductRecord>& kind);

    // Held apart so that a stream outliving the registry still reads and writes something that exists.
    std::shared_ptr<Kind<Domain::IAPProductRecord>> iap_ = std::make_shared<Kind<Domain::IAPProductRecord>>();
    std::shared_ptr<Kind<Domain::ExchangeProductRecord>> exchange_ =
        std::make_shared<Kind<Domain::ExchangeProductRecord>>();
};

}  // namespace Korvane::Platform::Purchases::Infrastructure
