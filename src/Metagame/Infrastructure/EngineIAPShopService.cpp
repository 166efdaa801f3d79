/*
 * Connects the engine's purchase module to the shop's purchase streams. LoadProducts fills the
 * process-wide product map and, while the store is not ready, initializes the module with this
 * instance's listener; the controller that the module hands back then serves BuyIAP and
 * ConfirmPurchase. A completed purchase returns through the listener, which looks it up in the map
 * and publishes it as an IAPRequest. Failed purchases are logged and published as values on the
 * error stream. LoadProducts therefore has to come before BuyIAP.
 */
#include "Metagame/Infrastructure/EngineIAPShopService.h"

#include <map>

#include "Foundation/Logging/Console.h"
#include "Foundation/Logging/LogTool.h"
#include "Metagame/Domain/Services/ShopErrors.h"

namespace Korvane::Tallorin::Metagame::Infrastructure {

namespace {

namespace Purchasing = Native::Purchasing;
using Domain::Services::Dto::IAPRequest;
using Domain::Services::Dto::StorePlatform;

// The catalogue product a store product stands for, and its store entry's id.
struct CatalogueEntry {
    std::string productId;
    std::string iapId;
};

// What every instance shares for the life of the process.
struct StoreHandles {
    std::shared_ptr<Purchasing::IStoreController> controller;
    std::shared_ptr<Purchasing::IExtensionProvider> extensions;
    // LoadProducts replaces this map as a whole, and ProcessPurchase finds the catalogue ids of a
    // purchase in it.
    std::map<std::string, CatalogueEntry> products;  // by store product id
    // Both arrive in the same OnInitialized call; until then BuyIAP refuses and LoadProducts keeps
    // trying to initialize.
    bool Ready() const { return controller && extensions; }
};

// Built on first use and returned by reference, so that every instance reads and changes the same
// handles.
StoreHandles& Handles() {
    static StoreHandles handles;
    return handles;
}

// Writes the same line to the console and the log tool, for example "EngineIAPShopService.BuyIAP:
// " and the error's message.
void Log(const std::string& action, const std::string& text) {
    const auto line = "EngineIAPShopService." + action + ": " + text;
    Generic::Logger::Console::Log(line);
    Generic::Logger::LogTool::AddLine(line);
}

}  // namespace

// The module's listener: it holds the subjects, so that the module's answers reach whoever listens to this
// instance.
class EngineIAPShopService::Listener final : public Purchasing::IStoreListener {
public:
    explicit Listener(StorePlatform platform) : platform_(platform) {}

    // Logs the error, then publishes it with OnNext: OnError would end the subject, and later
    // failures would reach nobody.
    void Fail(const std::string& action, std::exception_ptr error) {
        Log(action, ErrorMessage(error));
        errors_.OnNext(error);
    }

    void OnInitialized(std::shared_ptr<Purchasing::IStoreController> controller,
                       std::shared_ptr<Purchasing::IExtensionProvider> extensions) override {
        Handles().controller = std::move(controller);
        Handles().extensions = std::move(extensions);
    }
    // Logged only, with nothing sent to OnPurchaseError. The handles stay unset, so the next
    // LoadProducts initializes again.
    void OnInitializeFailed(Purchasing::InitializationFailureReason reason) override {
        Log("OnInitializeFailed", std::string(Purchasing::ToString(reason)));
    }
    void OnInitializeFailed(Purchasing::InitializationFailureReason reason, const std::string& message) override {
        Log("OnInitializeFailed", std::string(Purchasing::ToString(reason)) + ": " + message);
    }

    // Answers Pending on every path, the failing ones too, because a completed answer would close
    // the transaction before the backend has credited it.
    Purchasing::PurchaseProcessingResult ProcessPurchase(const Purchasing::PurchaseEventArgs& purchase) override {
        const auto& product = purchase.PurchasedProduct;
        const auto& storeId = product->Definition().StoreSpecificId;
        const auto& products = Handles().products;
        const auto entry = products.find(storeId);
        // Without an entry there is no catalogue id to redeem the purchase under, so no request is
        // published.
        if (entry == products.end()) {
            Log("ProcessPurchase", "no catalogue product for the store product '" + storeId + "'; left open");
            return Purchasing::PurchaseProcessingResult::Pending;
        }
        // Whatever is thrown while the receipt is read or subscribers are notified becomes a
        // purchase error instead of escaping into the module.
        try {
            auto request = Request(entry->second.productId, storeId, product->Receipt().Or(std::string()));
            // The product carries its latest transaction's receipt: this one is named, so that its confirmation
            // closes it and no other transaction of the product.
            request.transactionId = product->TransactionId().Or(std::string());
            request.iapId = entry->second.iapId;
            succeeded_.OnNext(request);
        } catch (...) {
            Fail("ProcessPurchase", std::current_exception());
        }
        return Purchasing::PurchaseProcessingResult::Pending;
    }

    // The module may pass a null product; the error then carries an empty store id.
    void OnPurchaseFailed(const Purchasing::ProductPtr& product, Purchasing::PurchaseFailureReason reason) override {
        const std::string storeId = product ? product->Definition().StoreSpecificId : std::string();
        Fail("OnPurchaseFailed", std::make_exception_ptr(Tallorin::Services::IAPServiceBuyProductFail(
                                     storeId, Purchasing::ToString(reason))));
    }

    // The receipt's Payload; on Android the purchase data and signature inside it.
    IAPRequest Request(const std::string& productId, const std::string& storeId, const std::string& receiptText) const {
        const auto payload = Domain::Services::Dto::Receipt::FromJson(receiptText).Payload;
        // Elsewhere the payload goes on whole with an empty signature. On Android the payload is
        // itself JSON text, hence the second parse. ProcessPurchase fills in the transaction and
        // store entry ids afterwards.
        if (platform_ != StorePlatform::Android) return {productId, storeId, payload, ""};
        const auto android = Domain::Services::Dto::AndroidPayload::FromJson(payload);
        return {productId, storeId, android.json, android.signature};
    }

    StorePlatform platform_;
    Rx::Subject<IAPRequest> succeeded_;
    Rx::Subject<std::exception_ptr> errors_;
};

// Held by shared pointer because LoadProducts also hands the listener to the module.
EngineIAPShopService::EngineIAPShopService(StorePlatform platform) : listener_(std::make_shared<Listener>(platform)) {}

EngineIAPShopService::~EngineIAPShopService() = default;

void EngineIAPShopService::ForgetStore() {
    // Clears the controller, the extensions and the map together, so that the next LoadProducts
    // initializes the module again.
    Handles() = {};
}

Rx::Observable<IAPRequest> EngineIAPShopService::OnPurchaseSucceed() const {
    return listener_->succeeded_.AsObservable();
}

Rx::Observable<std::exception_ptr> EngineIAPShopService::OnPurchaseError() const {
    return listener_->errors_.AsObservable();
}

void EngineIAPShopService::LoadProducts(const std::vector<Domain::Services::Dto::Product>& products) {
    std::map<std::string, CatalogueEntry> entries;
    auto builder = Purchasing::ConfigurationBuilder::Instance(Purchasing::StandardPurchasingModule::Instance());
    for (const auto& product : products) {
        const auto& iap = product.InAppPurchase(listener_->platform_);
        // A product with no store entry for this platform is neither mapped nor registered.
        if (!iap) continue;
        // If two products share a store product id, the later one wins: A and then B under "x"
        // leaves "x" mapped to B.
        entries.insert_or_assign(iap->StoreProductId, CatalogueEntry{product.Id, iap->Id});
        builder.AddProduct(iap->StoreProductId, Purchasing::ProductType::Consumable);
    }
    // Set before Initialize, so that a purchase handed over as soon as the module starts already
    // finds its entry.
    Handles().products = std::move(entries);
    if (!Handles().Ready()) Purchasing::EnginePurchasing::Initialize(listener_, builder);
}

void EngineIAPShopService::BuyIAP(const std::string& storeProductId) {
    const auto& handles = Handles();
    if (!handles.Ready()) {
        listener_->Fail("BuyIAP", std::make_exception_ptr(Domain::Services::IAPServiceInitializeFail()));
        return;
    }
    const auto product = handles.controller->Products().WithId(storeProductId);
    // A product the store does not know and one it cannot sell at present end in the same error.
    if (!product || !product->AvailableToPurchase()) {
        listener_->Fail("BuyIAP", std::make_exception_ptr(Tallorin::Services::IAPServiceBuyProductFail()));
        return;
    }
    // The outcome comes through the listener, as ProcessPurchase or OnPurchaseFailed.
    handles.controller->InitiatePurchase(product);
}

void EngineIAPShopService::ConfirmPurchase(const IAPRequest& request) {
    const auto& handles = Handles();
    // With no controller, or no such product below, nothing is confirmed and no error is raised;
    // the transaction stays open.
    if (!handles.controller) return;
    if (auto product = handles.controller->Products().WithStoreSpecificId(request.storeProductId)) {
        handles.controller->ConfirmPendingPurchase(product, request.transactionId);
    }
}

}  // namespace Korvane::Tallorin::Metagame::Infrastructure
