/*
 * Connects the purchase flow of StoreAdapter to the engine's purchasing module. RegisterProducts
 * configures the store and starts its initialisation, whose callbacks fill the shared handles and
 * signal success or failure. StartPurchase then hands a product to the store, and ProcessPurchase
 * takes what comes back, has it confirmed with a proof and leaves it pending until
 * CompleteTransaction closes it. The handles belong to the process and not to an instance, so all
 * instances see the same store.
 */
#include "Purchases/Infrastructure/PlatformInAppPurchaseService.h"

#include "Foundation/Json/JsonObject.h"
#include "Platform/Engine/Host.h"
#include "Purchases/Domain/Errors/Errors.h"
#include "Purchases/Infrastructure/Payload/GooglePlayPayload.h"

namespace Korvane::Platform::Purchases::Infrastructure {

namespace Store = Native::Purchasing;
using Domain::Services::PurchaseResult;

namespace {

// Both are empty until OnInitialized sets them together.
struct StoreHandles {
    std::shared_ptr<Store::IStoreController> controller;
    std::shared_ptr<Store::IExtensionProvider> extensions;
};

// Built on the first call and kept for the rest of the process, so an initialised store outlasts
// the service that started it.
StoreHandles& Handles() {
    static StoreHandles handles;
    return handles;
}

// The mobile store's proof from the transaction's receipt: {"Payload": "{\"json\": …, \"signature\": …}"}.
Domain::InAppPurchasePayloadPtr GooglePlayProof(const Store::ProductPtr& product, const std::string& receiptText,
                                                const Maybe<Domain::PurchaseOrder>& order) {
    const std::string& storeProductId = product->Definition().Id;
    // The payload needs the order's product id, which the store's product does not supply.
    if (!order) throw Korvane::Error("Cannot process purchase " + storeProductId + " , not found in registry");
    const auto receipt = Json::JsonObject::FromJson(receiptText);
    const auto payload = receipt.GetString("Payload");
    if (!payload) throw Json::Errors::InvalidObjectTypeException("Payload");
    // "Payload" is JSON text inside JSON, hence the second parse. A receipt of {"Payload":
    // "{\"json\": \"a\", \"signature\": \"b\"}"} gives receipt a and signature b.
    const auto inner = Json::JsonObject::FromJson(*payload);
    const auto& metadata = product->Metadata();
    return std::make_shared<const Payload::GooglePlayPayload>(
        order->ProductId, storeProductId, static_cast<float>(metadata.LocalizedPrice), metadata.IsoCurrencyCode,
        inner.GetString("json"), inner.GetString("signature"));
}

}  // namespace

// A null scheduler selects the main thread of the current engine host.
PlatformInAppPurchaseService::PlatformInAppPurchaseService(
    std::shared_ptr<Domain::Services::IShopService> shopService,
    std::shared_ptr<Domain::Services::IShopRegistryService> shopRegistryService, Rx::SchedulerPtr mainThread)
    : StoreAdapter(std::move(shopService), std::move(shopRegistryService),
                   mainThread ? std::move(mainThread) : Rx::SchedulerPtr(Engine::Host::Current().MainThread())) {}

bool PlatformInAppPurchaseService::IsInitialized() {
    return Handles().controller && Handles().extensions;
}

// Null before initialisation and after ForgetStore, so callers test it before use.
std::shared_ptr<Store::IStoreController> PlatformInAppPurchaseService::Controller() {
    return IsInitialized() ? Handles().controller : nullptr;
}

// After this the next RegisterProducts with a non-empty list initialises the store again.
void PlatformInAppPurchaseService::ForgetStore() {
    Handles() = {};
}

// ---- initialisation ---------------------------------------------------------------------------------------

Rx::Observable<Rx::Unit> PlatformInAppPurchaseService::OnPurchaseInitialized() {
    return ReadySignal();
}

Rx::Observable<Rx::Unit> PlatformInAppPurchaseService::RegisterProducts(
    const std::string& userId, const std::vector<InAppProductRegistration>& consumableProductIds) {
    // Comes before the early return, so the user is kept even when the store is already running.
    KeepUser(userId);
    // With no ids, or with a store already up, there is nothing to start and ready is signalled
    // directly. Ids passed to a running store are not added to it.
    if (consumableProductIds.empty() || IsInitialized()) {
        SignalReady();
        return Rx::Observable<Rx::Unit>::Return(Rx::unit);
    }
    // Held weakly so that an initialisation under way does not keep the service alive.
    std::weak_ptr<PlatformInAppPurchaseService> weak = weak_from_this();
    auto mainThread = MainThread();
    return Rx::Observable<Rx::Unit>::Return(Rx::unit)
        .ObserveOn(mainThread)
        .SelectMany([weak, mainThread, registrations = consumableProductIds](Rx::Unit) {
            auto builder = Store::ConfigurationBuilder::Instance(Store::StandardPurchasingModule::Instance());
            for (const auto& registration : registrations) {
                if (registration.IsConsumable()) {
                    builder.AddProduct(registration.GetProductId(), Store::ProductType::Consumable);
                }
            }
            // The services core must finish before purchasing is initialised, and the second
            // ObserveOn brings that step back to the main thread.
            return Store::ServicesCore::InitializeAsync(
                       Store::InitializationOptions().SetEnvironmentName(EnvironmentName))
                .ObserveOn(mainThread)
                .Select([weak, builder](Rx::Unit) {
                    // The outcome arrives through OnInitialized or OnInitializeFailed, so the unit
                    // emitted here does not mean the store is ready. It is emitted even if the
                    // service has gone.
                    if (auto self = weak.lock()) Store::EnginePurchasing::Initialize(self, builder);
                    return Rx::unit;
                });
        });
}

void PlatformInAppPurchaseService::OnInitialized(std::shared_ptr<Store::IStoreController> storeController,
                                                 std::shared_ptr<Store::IExtensionProvider> extensionsProvider) {
    // Set before the signals, so whoever reacts to ready already finds a controller.
    Handles() = {std::move(storeController), std::move(extensionsProvider)};
    BecomeReady();
    SignalReady();
}

// Both forms of OnInitializeFailed end here, so waiting subscribers get the same exception type
// with either.
void PlatformInAppPurchaseService::FailInitialization(const std::string& message) {
    BecomeNotInitialized();
    SignalFailure(std::make_exception_ptr(Domain::Errors::PurchasesInitializationException(message)));
}

void PlatformInAppPurchaseService::OnInitializeFailed(Store::InitializationFailureReason error) {
    FailInitialization("Engine Purchasing Module Initialization Failed:" + std::string(Store::ToString(error)));
}

void PlatformInAppPurchaseService::OnInitializeFailed(Store::InitializationFailureReason error,
                                                      const std::string& msg) {
    FailInitialization("Engine Purchasing Module Initialization Failed:" + std::string(Store::ToString(error)) +
                       " ,with Message" + msg);
}

// ---- buying -----------------------------------------------------------------------------------------------

Rx::Observable<PurchaseResult> PlatformInAppPurchaseService::Purchase(const std::string& userId,
                                                                      const Domain::PurchaseOrder& purchaseOrder) {
    // Tested at the call; Begin can still refuse at subscription, as another purchase may have
    // started in between.
    if (!IsIdle()) return Refused();
    std::weak_ptr<PlatformInAppPurchaseService> weak = weak_from_this();
    // Disposing the subscription does not stop the purchase; the subscriber just hears nothing more.
    return Rx::Observable<PurchaseResult>::Create([weak, userId, purchaseOrder](const Rx::Observer<PurchaseResult>& o) {
        if (auto self = weak.lock()) self->StartPurchase(userId, purchaseOrder, o);
        return Rx::Disposable();
    });
}

void PlatformInAppPurchaseService::StartPurchase(const std::string& userId, const Domain::PurchaseOrder& order,
                                                 const Rx::Observer<PurchaseResult>& observer) {
    if (!Begin(userId, order, observer)) return;
    auto controller = Controller();
    if (!controller) {
        observer.OnError(std::make_exception_ptr(Korvane::Error("BuyProductID FAIL. Not initialized.")));
        return;
    }
    auto product = controller->Products().WithId(order.StoreProductId);
    if (!product || !product->AvailableToPurchase()) {
        observer.OnError(std::make_exception_ptr(Korvane::Error(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase")));
        return;
    }
    // Must precede InitiatePurchase: OnPurchaseFailed drops a failure that nobody awaits, so one
    // reported from within that call would be lost.
    AwaitStore();
    controller->InitiatePurchase(product);
}

void PlatformInAppPurchaseService::OnPurchaseFailed(const Store::ProductPtr&,
                                                    Store::PurchaseFailureReason failureReason) {
    // A failure that arrives while no purchase is waiting for the store has no subscriber to tell.
    if (!AwaitsStore()) return;
    FailAwaited(std::make_exception_ptr(Korvane::Error(std::string(Store::ToString(failureReason)))));
}

Store::PurchaseProcessingResult PlatformInAppPurchaseService::ProcessPurchase(
    const Store::PurchaseEventArgs& purchaseResult) {
    auto product = purchaseResult.PurchasedProduct;
    // The product carries the receipt of whichever of its transactions the store handed over last: this one's is
    // taken now, and its confirmation closes this transaction alone.
    const std::string receipt = product->Receipt().Or(std::string());
    const std::string transactionId = product->TransactionId().Or(std::string());
    // Looked up by the store's own id, while the proof and the completion use the id from the
    // product definition.
    auto confirmation = TakeConfirmation(product->Definition().StoreSpecificId);
    std::weak_ptr<PlatformInAppPurchaseService> weak = weak_from_this();
    const std::string productId = product->Definition().Id;
    Confirm(
        std::move(confirmation),
        [product, receipt](const Maybe<Domain::PurchaseOrder>& order) {
            // Uses the text saved above, as the product may carry another transaction's receipt by
            // the time the proof is built.
            return GooglePlayProof(product, receipt, order);
        },
        [weak, productId, transactionId](const std::exception_ptr& error) {
            // If the service has gone, the transaction stays pending even when the backend
            // accepted it.
            auto self = weak.lock();
            if (!self) return;
            // Closed once the backend has it; any other refusal leaves the transaction open in the store.
            if (!error || IsError<Domain::Errors::PurchaseAlreadyProcessedException>(error)) {
                CompleteTransaction(productId, transactionId);
            }
        });
    // Pending keeps the store from closing the transaction on return; that is left to the callback
    // above, once the outcome is known.
    return Store::PurchaseProcessingResult::Pending;
}

// Passes no transaction id, so the one the product holds at that moment is closed.
void PlatformInAppPurchaseService::CompletePurchase(const std::string& productId) {
    CompleteTransaction(productId, {});
}

void PlatformInAppPurchaseService::CompleteTransaction(const std::string& productId,
                                                       const Maybe<std::string>& transactionId) {
    auto controller = Controller();
    // Without a store, or for a product it does not know, the call does nothing and reports
    // nothing.
    if (!controller) return;
    if (auto product = controller->Products().WithId(productId)) {
        // The product's own id is read only when none was passed. An empty text counts as passed,
        // and ProcessPurchase sends one when the product had no transaction id.
        controller->ConfirmPendingPurchase(
            product, transactionId.Or([&product] { return product->TransactionId().Or(std::string()); }));
    }
}

// ---- prices -----------------------------------------------------------------------------------------------

Rx::Observable<Domain::LocalizedPrice> PlatformInAppPurchaseService::Localize(const std::string& storeProductId) {
    // The store is looked up at subscription, so a stream made before initialisation works if it
    // is subscribed afterwards.
    return Rx::Observable<Domain::LocalizedPrice>::Defer([storeProductId] {
        auto controller = Controller();
        if (!controller) return Rx::Observable<Domain::LocalizedPrice>::Throw(Korvane::Error("Store not initialized"));
        if (auto product = controller->Products().WithStoreSpecificId(storeProductId)) {
            const auto& metadata = product->Metadata();
            return Rx::Observable<Domain::LocalizedPrice>::Return(
                {metadata.IsoCurrencyCode, metadata.LocalizedPriceString});
        }
        // A different error from the one for a missing store, so a caller can tell an unknown
        // product from a store that is not up yet.
        return Rx::Observable<Domain::LocalizedPrice>::Throw(
            Domain::Errors::IAPProductIdNotRegisteredException(storeProductId));
    });
}

}  // namespace Korvane::Platform::Purchases::Infrastructure
