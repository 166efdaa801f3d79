#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Native/SamsungIap.h"
#include "Purchases/Domain/Services/IInAppPurchaseService.h"
#include "Purchases/Domain/Services/IPriceLocalizationService.h"
#include "Purchases/Infrastructure/StoreAdapter.h"

namespace Korvane::Platform::Purchases::Infrastructure {

// The adapter to the second store's plug-in, with the purchase state machine of the engine adapter. An item is
// consumed in the store only once the backend has confirmed it (or reports it confirmed before), so a paid item
// the backend has not credited stays owned. What the account owned at construction is confirmed at the backend
// like a bought item after the first registration, for the user registered, and consumed then. Main thread only.
class SamsungInAppPurchaseService final : public Domain::Services::IInAppPurchaseService,
                                          public Domain::Services::IPriceLocalizationService,
                                          public StoreAdapter {
public:
    // Makes the plug-in in the operation mode of the settings and asks what the account owns.
    SamsungInAppPurchaseService(std::shared_ptr<Domain::Services::IShopService> shopService,
                                std::shared_ptr<Domain::Services::IShopRegistryService> shopRegistryService);

    Rx::Observable<Rx::Unit> OnPurchaseInitialized() override;
    Rx::Observable<Domain::Services::PurchaseResult> Purchase(const std::string& userId,
                                                              const Domain::PurchaseOrder& purchaseOrder) override;
    // Keeps the user id at every call.
    Rx::Observable<Rx::Unit> RegisterProducts(
        const std::string& userId, const std::vector<InAppProductRegistration>& consumableProductIds) override;
    // Nothing to do: an item is consumed once the backend has it.
    void CompletePurchase(const std::string& productId) override;
    Rx::Observable<Domain::LocalizedPrice> Localize(const std::string& storeProductId) override;

private:
    void OnOwned(const Native::Samsung::OwnedProductList& owned);
    void OnProductsDetails(const Native::Samsung::ProductInfoList& details, const Rx::Observer<Rx::Unit>& observer);
    void StartPayment(const std::string& userId, const Domain::PurchaseOrder& order,
                      const Rx::Observer<Domain::Services::PurchaseResult>& observer);
    void OnPayment(const Native::Samsung::PurchasedInfo& info, const std::string& passThroughParam);
    void ConfirmOwned();
    // Consumes the item once the backend has it.
    Settled ConsumeWhenConfirmed(const std::string& purchaseId);

    std::shared_ptr<Native::Samsung::SamsungIAP> plugin_;
    Maybe<std::vector<Native::Samsung::ProductVo>> samsungProducts_;
    Maybe<std::vector<Native::Samsung::OwnedProductVo>> ownedAtStart_;
    bool registered_ = false;
};

}  // namespace Korvane::Platform::Purchases::Infrastructure
