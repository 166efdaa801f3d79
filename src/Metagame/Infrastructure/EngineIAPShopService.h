#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Metagame/Domain/Services/ShopIAPService.h"
#include "Platform/Native/StorePurchasing.h"

namespace Korvane::Tallorin::Metagame::Infrastructure {

// The store adapter over the engine's purchase module. The store counts as ready once the module has handed
// over its controller and extensions; that, and the map from store product ids to catalogue ids, is shared by
// every instance for the life of the process. A purchase the store completes is answered Pending: it stays
// open in the store until the backend has credited it (ConfirmPurchase, which closes the transaction the request
// names), so a purchase whose redemption failed is delivered again at the next start. One whose store id maps to
// no catalogue product is logged and left open.
class EngineIAPShopService final : public Domain::Services::ShopIAPService {
public:
    explicit EngineIAPShopService(
        Domain::Services::Dto::StorePlatform platform = Domain::Services::Dto::RunningPlatform());
    ~EngineIAPShopService() override;
    EngineIAPShopService(const EngineIAPShopService&) = delete;
    EngineIAPShopService& operator=(const EngineIAPShopService&) = delete;

    // Fails with IAPServiceInitializeFail before the store is ready, IAPServiceBuyProductFail ("Unrecognized
    // product") for a product the store does not sell.
    void BuyIAP(const std::string& storeProductId) override;
    Rx::Observable<Domain::Services::Dto::IAPRequest> OnPurchaseSucceed() const override;
    Rx::Observable<std::exception_ptr> OnPurchaseError() const override;
    void LoadProducts(const std::vector<Domain::Services::Dto::Product>& products) override;
    void ConfirmPurchase(const Domain::Services::Dto::IAPRequest& request) override;

    // Forgets the process-wide store handles and map (a new run of the process, for tests).
    static void ForgetStore();

private:
    class Listener;
    std::shared_ptr<Listener> listener_;
};

}  // namespace Korvane::Tallorin::Metagame::Infrastructure
