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

    // What the registration needs of the catalogue, taken once: records and definitions are immutable, so every
    // subscription may share them.
    struct Plan {
        std::vector<Infrastructure::InAppProductRegistration> registrations;
        // Per product with a store payment method: its definition and its first store method.
        std::vector<std::pair<std::shared_ptr<const ProductDefinition>,
                              std::shared_ptr<const PaymentMethods::IAPPaymentMethod>>>
            priced;
        std::vector<ExchangeProductRecord> exchangeRecords;
    };
    auto plan = std::make_shared<Plan>();
    for (const auto& product : products) {
        for (const auto& id : product.GetStoreProductIds()) {
            plan->registrations.push_back(Infrastructure::InAppProductRegistration::AsConsumableProduct(id));
        }
        auto definition = DefinitionOf(product);
        if (auto method = FirstStoreMethod(product)) plan->priced.emplace_back(definition, std::move(method));
        for (auto& method : product.GetExchangePaymentMethods()) {
            plan->exchangeRecords.emplace_back(definition, std::move(method));
        }
    }

    // Subscribed before the registration starts: the adapter signals inside RegisterProducts when it is ready
    // already or has nothing to register.
    auto ready = Rx::Observable<Rx::Unit>::Defer([store] { return store->OnPurchaseInitialized().Take(1); });
    auto registered = Rx::Observable<Rx::Unit>::Defer(
        [store, userId, plan] { return store->RegisterProducts(userId, plan->registrations); });

    return ready.Zip(registered, [](Rx::Unit, Rx::Unit) { return Rx::unit; })
        .Take(1)
        .SelectMany([registry, prices, plan](Rx::Unit) {
            // Every price is asked first, so that a store id the store does not list leaves the registry as it was.
            std::vector<Rx::Observable<IAPProductRecord>> storeRecords;
            storeRecords.reserve(plan->priced.size());
            for (const auto& entry : plan->priced) {
                // Captured by name: clang 14 cannot capture structured bindings.
                const auto& definition = entry.first;
                const auto& method = entry.second;
                storeRecords.push_back(prices->Localize(method->GetStoreProductId())
                                           .Select([definition, method](const LocalizedPrice& price) {
                                               return IAPProductRecord(definition, method, price);
                                           }));
            }
            return Rx::Observable<IAPProductRecord>::Concat(std::move(storeRecords))
                .ToVector()
                .SelectMany([registry, plan](const std::vector<IAPProductRecord>& records) {
                    return registry->RegisterIapProducts(records)
                        .Concat(registry->RegisterExchangeProducts(plan->exchangeRecords))
                        .IgnoreElements()
                        .Concat(Rx::Observable<Rx::Unit>::Return(Rx::unit));
                });
        });
}

}  // namespace Korvane::Platform::Purchases::Domain::Services
