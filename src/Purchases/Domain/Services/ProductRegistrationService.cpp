#include "Purchases/Domain/Services/ProductRegistrationService.h"

#include "Purchases/Domain/PaymentMethods/IAPPaymentMethod.h"

namespace Korvane::Platform::Purchases::Domain::Services {

namespace {

std::shared_ptr<const ProductDefinition> DefinitionOf(const Product& product) {
    return std::make_shared<const ProductDefinition>(product.Id(), product.Title(), product.Description(),
                                                     product.Tags(), product.Items(), product.Weight());
}

std::shared_ptr<const PaymentMethods::IAPPaymentMethod> FirstStoreMethod(const Product& product) {
    for (const auto& method : Elements(product.PaymentMethods())) {
        if (auto store = std::dynamic_pointer_cast<const PaymentMethods::IAPPaymentMethod>(method)) return store;
    }
    return nullptr;
}

}  // namespace

ProductRegistrationService::ProductRegistrationService(
    std::shared_ptr<IInAppPurchaseService> inAppPurchaseService,
    std::shared_ptr<IShopRegistryService> shopRegistryService,
    std::shared_ptr<IPriceLocalizationService> priceLocalizationService)
    : inAppPurchaseService_(std::move(inAppPurchaseService)),
      shopRegistryService_(std::move(shopRegistryService)),
      priceLocalizationService_(std::move(priceLocalizationService)) {}

Rx::Observable<Rx::Unit> ProductRegistrationService::Execute(const std::string& userId,
                                                             const std::vector<Product>& products) const {
    auto store = inAppPurchaseService_;
    auto registry = shopRegistryService_;
    auto prices = priceLocalizationService_;

    std::vector<Infrastructure::InAppProductRegistration> registrations;
    for (const auto& product : products) {
        for (const auto& id : product.GetStoreProductIds()) {
            registrations.push_back(Infrastructure::InAppProductRegistration::AsConsumableProduct(id));
        }
    }

    // Subscribed before the registration starts: the adapter signals inside RegisterProducts when it is ready
    // already or has nothing to register.
    auto ready = Rx::Observable<Rx::Unit>::Defer([store] { return store->OnPurchaseInitialized().Take(1); });
    auto registered = Rx::Observable<Rx::Unit>::Defer(
        [store, userId, registrations] { return store->RegisterProducts(userId, registrations); });

    auto catalogue = std::make_shared<const std::vector<Product>>(products);
    return ready.Zip(registered, [](Rx::Unit, Rx::Unit) { return Rx::unit; })
        .Take(1)
        .SelectMany([registry, prices, catalogue](Rx::Unit) {
            const auto& products = *catalogue;
            // Every price is asked first, so that a store id the store does not list leaves the registry as it was.
            std::vector<Rx::Observable<IAPProductRecord>> storeRecords;
            for (const auto& product : products) {
                auto method = FirstStoreMethod(product);
                if (!method) continue;
                auto definition = DefinitionOf(product);
                storeRecords.push_back(prices->Localize(method->GetStoreProductId())
                                           .Select([definition, method](const LocalizedPrice& price) {
                                               return IAPProductRecord(definition, method, price);
                                           }));
            }
            std::vector<ExchangeProductRecord> exchangeRecords;
            for (const auto& product : products) {
                for (auto& method : product.GetExchangePaymentMethods()) {
                    exchangeRecords.emplace_back(DefinitionOf(product), std::move(method));
                }
            }
            return Rx::Observable<IAPProductRecord>::Concat(std::move(storeRecords))
                .ToVector()
                .SelectMany([registry, exchangeRecords](const std::vector<IAPProductRecord>& records) {
                    return registry->RegisterIapProducts(records)
                        .Concat(registry->RegisterExchangeProducts(exchangeRecords))
                        .IgnoreElements()
                        .Concat(Rx::Observable<Rx::Unit>::Return(Rx::unit));
                });
        });
}

}  // namespace Korvane::Platform::Purchases::Domain::Services
