#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Platform/Maybe.h"
#include "Platform/Native/SdkCall.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Rx/WorkerPoolScheduler.h"

// The engine's in-app purchase module and the services core it is started with, as a scriptable stand-in that
// records every call. The game side configures consumable products and initialises the module with a store
// listener; the store controller lists the products the store knows (availability, localized price text, ISO
// currency code, decimal price, the receipt of the latest transaction), starts purchases and confirms pending
// ones, each confirmation naming its transaction. A transaction the listener answers Pending stays open in the
// store, across runs of the application, and is delivered again after every initialisation until it is
// confirmed. The store answers on a thread of its own; every answer reaches the listener through the main-thread
// queue, on the main thread. Tests play the store through `Store::Device()`.
namespace Korvane::Native::Purchasing {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

enum class InitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

// What the listener answers for a bought product: Complete finishes the transaction at once, Pending leaves it
// open until the product's purchase is confirmed.
enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

// The member names, as the module prints them.
std::string_view ToString(InitializationFailureReason reason);
std::string_view ToString(PurchaseFailureReason reason);
std::string_view ToString(ProductType type);

struct ProductDefinition {
    std::string Id;
    std::string StoreSpecificId;  // the id in the store; the same as Id unless configured otherwise
    ProductType Type = ProductType::Consumable;
    friend bool operator==(const ProductDefinition&, const ProductDefinition&) = default;
};

struct ProductMetadata {
    std::string LocalizedPriceString;  // as the store formats it for display, "$0.99"
    std::string LocalizedTitle;
    std::string LocalizedDescription;
    std::string IsoCurrencyCode;  // ISO 4217, "USD"
    double LocalizedPrice = 0;    // the decimal price in that currency
    friend bool operator==(const ProductMetadata&, const ProductMetadata&) = default;
};

class StoreController;

// One product of the store controller. Main thread only.
class Product {
public:
    Product(ProductDefinition definition, ProductMetadata metadata, bool available)
        : definition_(std::move(definition)), metadata_(std::move(metadata)), available_(available) {}

    const ProductDefinition& Definition() const { return definition_; }
    const ProductMetadata& Metadata() const { return metadata_; }
    bool AvailableToPurchase() const { return available_; }
    // The receipt of the product's latest transaction: {"Store":…,"TransactionID":…,"Payload":…}.
    bool HasReceipt() const { return receipt_.IsPresent(); }
    const Maybe<std::string>& Receipt() const { return receipt_; }
    const Maybe<std::string>& TransactionId() const { return transactionId_; }

private:
    friend class StoreController;
    ProductDefinition definition_;
    ProductMetadata metadata_;
    bool available_;
    Maybe<std::string> receipt_;
    Maybe<std::string> transactionId_;
};

using ProductPtr = std::shared_ptr<Product>;

class ProductCollection {
public:
    ProductCollection() = default;
    explicit ProductCollection(std::vector<ProductPtr> products);
    // By definition id; null when absent.
    ProductPtr WithId(std::string_view id) const;
    // The first product of that store-specific id; null when absent.
    ProductPtr WithStoreSpecificId(std::string_view storeSpecificId) const;
    const std::vector<ProductPtr>& All() const { return products_; }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Index = std::unordered_map<std::string, ProductPtr, TextHash, std::equal_to<>>;
    static ProductPtr Find(const Index& index, std::string_view id);

    std::vector<ProductPtr> products_;
    Index byId_;
    Index byStoreSpecificId_;
};

class IStoreController {
public:
    virtual ~IStoreController() = default;
    virtual const ProductCollection& Products() const = 0;
    virtual void InitiatePurchase(const ProductPtr& product) = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Closes the product's open transaction of that id (the product's TransactionId() when it was handed over),
    // whichever transaction the product carries by now; an id that is not open for the product closes nothing.
    virtual void ConfirmPendingPurchase(const ProductPtr& product, const std::string& transactionId) = 0;
};

// The store-specific extensions; nothing here uses one beyond keeping it.
class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
};

struct PurchaseEventArgs {
    ProductPtr PurchasedProduct;
};

// What the module calls back, always on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(std::shared_ptr<IStoreController> controller,
                               std::shared_ptr<IExtensionProvider> extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) = 0;
    virtual void OnPurchaseFailed(const ProductPtr& product, PurchaseFailureReason reason) = 0;
};

class IPurchasingModule {
public:
    virtual ~IPurchasingModule() = default;
};

// The module of the platform's own store.
class StandardPurchasingModule final : public IPurchasingModule {
public:
    static std::shared_ptr<StandardPurchasingModule> Instance();
};

class ConfigurationBuilder {
public:
    static ConfigurationBuilder Instance(std::shared_ptr<IPurchasingModule> module);
    ConfigurationBuilder& AddProduct(std::string id, ProductType type);
    const std::vector<ProductDefinition>& Products() const { return products_; }

private:
    explicit ConfigurationBuilder(std::shared_ptr<IPurchasingModule> module) : module_(std::move(module)) {}
    std::shared_ptr<IPurchasingModule> module_;
    std::vector<ProductDefinition> products_;
};

// The module's entry point: connects to the store and answers through the listener, which it does not keep
// alive (a listener gone before the answer hears nothing, and its transactions stay open).
namespace EnginePurchasing {
void Initialize(const std::shared_ptr<IStoreListener>& listener, const ConfigurationBuilder& builder);
}

class InitializationOptions {
public:
    InitializationOptions& SetEnvironmentName(std::string name) {
        environmentName_ = std::move(name);
        return *this;
    }
    const std::string& EnvironmentName() const { return environmentName_; }

private:
    std::string environmentName_;
};

// The engine's services core, which the module needs started first.
namespace ServicesCore {
// Cold: each subscription starts it; one unit on the main thread when done, or the scripted failure.
Rx::Observable<Rx::Unit> InitializeAsync(InitializationOptions options);
}  // namespace ServicesCore

// How the store writes a receipt's "Payload": the mobile form is a JSON text {"json": purchase data,
// "signature": its signature}; the other forms are the purchase data text itself.
enum class ReceiptForm { GooglePlay, AppleAppStore, Editor };

// What the store lists for a store product id.
struct Listing {
    std::string StoreSpecificId;
    ProductMetadata Metadata;
    bool Available = true;
};

// A paid transaction as the store keeps it.
struct Transaction {
    std::string TransactionId;
    std::string StoreSpecificId;
    std::string PurchaseData;  // the signed purchase data text
    std::string Signature;
    std::string Receipt;  // the receipt text the product carries
    friend bool operator==(const Transaction&, const Transaction&) = default;
};

// The store and the module's state on the device. Script it from the main thread; it answers on its own thread
// through the main-thread queue.
class Store {
public:
    static Store& Device();

    // ---- what the store knows ------------------------------------------------------------------------------
    // Where answers are posted; unless set, the running host's main-thread queue at the time of the call.
    void SetMainThread(std::shared_ptr<Rx::MainThreadQueue> mainThread);
    // Adds or replaces the store's listing of a product.
    void List(Listing listing);
    void SetAvailable(const std::string& storeSpecificId, bool available);
    void SetReceiptForm(ReceiptForm form);
    // Signs the purchase data of every new transaction (no signature until set).
    void SetSigner(std::function<std::string(const std::string& purchaseData)> signer);
    // The other forms' Payload is the mobile form's signed envelope too, as a signed receipt that a backend can
    // check (off until set: the purchase data itself).
    void SetEnvelopeForAllForms(bool envelope);

    // ---- scripted answers ----------------------------------------------------------------------------------
    // The next initialisation fails with the reason (and the message, when given).
    void FailNextInitialization(InitializationFailureReason reason, Maybe<std::string> message = {});
    // The next start of the services core fails with the error.
    void FailNextServicesStart(std::exception_ptr error);
    // The next purchase fails with the reason; later ones succeed again.
    void FailNextPurchase(PurchaseFailureReason reason);
    // A transaction an earlier run paid for and left open.
    Transaction AddOpenTransaction(const std::string& storeSpecificId);
    // The store hands the initialised listener a paid transaction this run did not start (a payment approved
    // later, a purchase made in the store itself).
    Transaction DeliverPurchase(const std::string& storeSpecificId);

    // ---- what happened -------------------------------------------------------------------------------------
    // Every call of the game side: "ServicesCore.InitializeAsync" (environment name), "Initialize" (the
    // configured ids, then their types), "InitiatePurchase" (product id), "ConfirmPendingPurchase" (product id,
    // transaction id).
    std::vector<SdkCall> Calls() const;
    std::vector<SdkCall> CallsOf(std::string_view method) const;
    std::vector<Transaction> OpenTransactions() const;
    std::vector<Transaction> FinishedTransactions() const;
    // Waits until the store's thread has posted everything asked of it so far.
    void Flush();

    // A new run of the application: the module forgets its initialisation and its controller goes dead; the
    // store keeps its listings and its open transactions.
    void Restart();
    // Forgets everything: listings, scripts, transactions, calls.
    void Reset();

    // ---- the module's side (through the types above) -------------------------------------------------------
    void Initialize(const std::shared_ptr<IStoreListener>& listener, std::vector<ProductDefinition> products);
    Rx::Observable<Rx::Unit> StartServices(const InitializationOptions& options);
    void InitiatePurchase(const std::shared_ptr<StoreController>& controller, const ProductPtr& product,
                          const std::string& productId);
    void ConfirmPendingPurchase(const std::shared_ptr<StoreController>& controller, const ProductPtr& product,
                                const std::string& transactionId);

private:
    Store();
    friend class StoreController;

    struct Outcome {
        Maybe<PurchaseFailureReason> failure;
        Transaction transaction;
    };

    std::shared_ptr<Rx::MainThreadQueue> MainThreadLocked() const;
    // Runs `onMain` on the main thread after a hop through the store's thread.
    void Answer(std::shared_ptr<Rx::MainThreadQueue> mainThread, std::function<void()> onMain);
    Transaction NewTransaction(const std::string& storeSpecificId);
    // Hands an open transaction to the listener; finishes it when the listener answers Complete.
    void Deliver(const std::shared_ptr<StoreController>& controller, const Transaction& transaction);
    // Finishes the open transaction of that id, when it is one of the store product.
    void Finish(const std::string& transactionId, const std::string& storeSpecificId);
    bool IsCurrent(const StoreController& controller) const;
    // The controller of the latest successful initialisation of this run.
    std::weak_ptr<StoreController> current_;

    mutable std::mutex mutex_;
    SdkRecorder recorder_;
    std::shared_ptr<Rx::MainThreadQueue> mainThread_;
    std::vector<Listing> listings_;
    ReceiptForm receiptForm_ = ReceiptForm::GooglePlay;
    std::function<std::string(const std::string&)> signer_;
    bool envelopeForAllForms_ = false;
    Maybe<InitializationFailureReason> initializationFailure_;
    Maybe<std::string> initializationFailureMessage_;
    std::exception_ptr servicesFailure_;
    Maybe<PurchaseFailureReason> purchaseFailure_;
    std::vector<Transaction> open_;
    std::vector<Transaction> finished_;
    std::uint64_t generation_ = 0;
    // Transaction ids are "TXN-" and this run's random part, then a count: a store's ids never repeat, across runs
    // of the game and across devices, as a backend that redeems each once needs.
    std::string run_;
    std::uint64_t nextTransaction_ = 1;
    Rx::WorkerPoolScheduler thread_{1};
};

// The controller the module hands to its listener after a successful initialisation.
class StoreController final : public IStoreController, public std::enable_shared_from_this<StoreController> {
public:
    StoreController(ProductCollection products, std::weak_ptr<IStoreListener> listener, std::uint64_t generation)
        : products_(std::move(products)), listener_(std::move(listener)), generation_(generation) {}

    const ProductCollection& Products() const override { return products_; }
    void InitiatePurchase(const ProductPtr& product) override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const ProductPtr& product, const std::string& transactionId) override;

    std::shared_ptr<IStoreListener> Listener() const { return listener_.lock(); }
    std::uint64_t Generation() const { return generation_; }
    // Puts the transaction's receipt on its product.
    static void Attach(const ProductPtr& product, const Transaction& transaction);

private:
    ProductCollection products_;
    std::weak_ptr<IStoreListener> listener_;
    std::uint64_t generation_;
};

}  // namespace Korvane::Native::Purchasing
