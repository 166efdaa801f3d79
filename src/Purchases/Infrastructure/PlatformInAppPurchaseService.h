#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Maybe.h"
#include "Platform/Native/StorePurchasing.h"
#include "Purchases/Domain/Services/IInAppPurchaseService.h"
#include "Purchases/Domain/Services/IPriceLocalizationService.h"
#include "Purchases/Infrastructure/StoreAdapter.h"

namespace Korvane::Platform::Purchases::Infrastructure {

// The adapter to the engine's in-app purchase module: registers the catalogue's store products and initialises
// the module, buys one product at a time, has every bought product confirmed at the backend and closes the
// store transaction only once the backend accepted it or reports it processed before; any other refusal leaves
// the transaction open in the store, which hands it over again at the next start. Each confirmation closes the
// transaction it confirmed, also while a later transaction of the same product is in flight. Answers localized prices
// from the store. The store handles are kept for the whole process, shared by every instance. Hold it in a shared_ptr:
// the module calls it back as its store listener. Main thread only.
class PlatformInAppPurchaseService final : public Domain::Services::IInAppPurchaseService,
                                           public Domain::Services::IPriceLocalizationService,
                                           public Native::Purchasing::IStoreListener,
                                           public StoreAdapter,
                                           public std::enable_shared_from_this<PlatformInAppPurchaseService> {
public:
    static constexpr const char* EnvironmentName = "production";

    // `mainThread`: where the set-up runs and backend outcomes are observed; the running host's queue unless given.
    PlatformInAppPurchaseService(std::shared_ptr<Domain::Services::IShopService> shopService,
                                 std::shared_ptr<Domain::Services::IShopRegistryService> shopRegistryService,
                                 Rx::SchedulerPtr mainThread = nullptr);

    // ---- the store listener -------------------------------------------------------------------------------
    void OnInitializeFailed(Native::Purchasing::InitializationFailureReason error, const std::string& msg) override;
    Native::Purchasing::PurchaseProcessingResult ProcessPurchase(
        const Native::Purchasing::PurchaseEventArgs& purchaseResult) override;
    void OnPurchaseFailed(const Native::Purchasing::ProductPtr& product,
                          Native::Purchasing::PurchaseFailureReason failureReason) override;
    void OnInitialized(std::shared_ptr<Native::Purchasing::IStoreController> storeController,
                       std::shared_ptr<Native::Purchasing::IExtensionProvider> extensionsProvider) override;
    void OnInitializeFailed(Native::Purchasing::InitializationFailureReason error) override;

    // ---- the purchase and price services ------------------------------------------------------------------
    Rx::Observable<Rx::Unit> OnPurchaseInitialized() override;
    Rx::Observable<Domain::Services::PurchaseResult> Purchase(const std::string& userId,
                                                              const Domain::PurchaseOrder& purchaseOrder) override;
    // Keeps the user id at every call, so that transactions the store hands over are confirmed for the player
    // registered last.
    Rx::Observable<Rx::Unit> RegisterProducts(
        const std::string& userId, const std::vector<InAppProductRegistration>& consumableProductIds) override;
    // Closes the transaction of the product that the store handed over last.
    void CompletePurchase(const std::string& productId) override;
    Rx::Observable<Domain::LocalizedPrice> Localize(const std::string& storeProductId) override;

    // Forgets the process's store handles, as a new run of the application starts without them.
    static void ForgetStore();

private:
    static bool IsInitialized();
    static std::shared_ptr<Native::Purchasing::IStoreController> Controller();
    void StartPurchase(const std::string& userId, const Domain::PurchaseOrder& order,
                       const Rx::Observer<Domain::Services::PurchaseResult>& observer);
    void FailInitialization(const std::string& message);
    // Closes the one transaction a confirmation was for, whichever the product carries by now (with no id, the
    // transaction the store handed over last).
    static void CompleteTransaction(const std::string& productId, const Maybe<std::string>& transactionId);
};

}  // namespace Korvane::Platform::Purchases::Infrastructure
