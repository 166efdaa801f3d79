/*
 * Plays a mobile store inside the process. Initializations, service starts, purchases and
 * confirmations reach one Store, which records them and reads its scripted state under mutex_;
 * answers travel through its own thread to the main-thread queue. A purchase becomes an open
 * transaction, goes to the listener, and is finished when the listener reports Complete or
 * confirms it later. Each controller carries the generation it was made in; Restart and Reset
 * raise the store's number, so answers for older controllers are dropped. Listeners are called
 * with mutex_ released, because they may call the store again.
 */
#include "Platform/Native/StorePurchasing.h"

#include <algorithm>
#include <chrono>
#include <set>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Host.h"
#include "Platform/Uuid.h"

namespace Korvane::Native::Purchasing {

namespace {

class ExtensionProvider final : public IExtensionProvider {};

std::string_view StoreName(ReceiptForm form) {
    switch (form) {
        case ReceiptForm::GooglePlay:
            return "GooglePlay";
        case ReceiptForm::AppleAppStore:
            return "AppleAppStore";
        case ReceiptForm::Editor:
            break;
    }
    return "Editor";
}

// Sixteen hexadecimal digits of a fresh random UUID, without its hyphens.
std::string RunPart() {
    std::string digits = NewUuid();
    std::erase(digits, '-');
    return digits.substr(0, 16);
}

std::int64_t NowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

std::string_view ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    return "Unknown";
}

std::string_view ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            break;
    }
    return "Unknown";
}

std::string_view ToString(ProductType type) {
    switch (type) {
        case ProductType::Consumable:
            return "Consumable";
        case ProductType::NonConsumable:
            return "NonConsumable";
        case ProductType::Subscription:
            break;
    }
    return "Subscription";
}

// ---- module objects ---------------------------------------------------------------------------------------

ProductCollection::ProductCollection(std::vector<ProductPtr> products) : products_(std::move(products)) {
    for (const auto& product : products_) {
        // emplace keeps the first entry, so of two products with the same id a lookup finds the
        // earlier one, while products_ still holds both.
        byId_.emplace(product->Definition().Id, product);
        byStoreSpecificId_.emplace(product->Definition().StoreSpecificId, product);
    }
}

ProductPtr ProductCollection::Find(const Index& index, std::string_view id) {
    auto found = index.find(id);
    return found != index.end() ? found->second : nullptr;
}

ProductPtr ProductCollection::WithId(std::string_view id) const {
    return Find(byId_, id);
}

ProductPtr ProductCollection::WithStoreSpecificId(std::string_view storeSpecificId) const {
    return Find(byStoreSpecificId_, storeSpecificId);
}

std::shared_ptr<StandardPurchasingModule> StandardPurchasingModule::Instance() {
    static const auto module = std::make_shared<StandardPurchasingModule>();
    return module;
}

ConfigurationBuilder ConfigurationBuilder::Instance(std::shared_ptr<IPurchasingModule> module) {
    return ConfigurationBuilder(std::move(module));
}

ConfigurationBuilder& ConfigurationBuilder::AddProduct(std::string id, ProductType type) {
    // Copied first because id is moved from in the next line; both ids of the product are thus the
    // same text.
    std::string storeSpecificId = id;
    products_.push_back({std::move(id), std::move(storeSpecificId), type});
    return *this;
}

void EnginePurchasing::Initialize(const std::shared_ptr<IStoreListener>& listener,
                                  const ConfigurationBuilder& builder) {
    Store::Device().Initialize(listener, builder.Products());
}

Rx::Observable<Rx::Unit> ServicesCore::InitializeAsync(InitializationOptions options) {
    // Deferred, so nothing is recorded and no scripted failure is used up until someone
    // subscribes; each subscription starts the services anew.
    return Rx::Observable<Rx::Unit>::Defer(
        [options = std::move(options)] { return Store::Device().StartServices(options); });
}

void StoreController::InitiatePurchase(const ProductPtr& product) {
    // shared_from_this needs a controller owned by a shared_ptr, as Initialize makes it. A null
    // product goes on with an empty id and is answered as ProductUnavailable.
    Store::Device().InitiatePurchase(shared_from_this(), product, product ? product->Definition().Id : std::string());
}

void StoreController::InitiatePurchase(const std::string& productId) {
    // An unknown id gives a null product here, so the id is passed along as well for the record
    // and the failure answer.
    Store::Device().InitiatePurchase(shared_from_this(), products_.WithId(productId), productId);
}

void StoreController::ConfirmPendingPurchase(const ProductPtr& product, const std::string& transactionId) {
    Store::Device().ConfirmPendingPurchase(shared_from_this(), product, transactionId);
}

void StoreController::Attach(const ProductPtr& product, const Transaction& transaction) {
    // Overwrites what an earlier transaction left, so a product shows only the latest one
    // delivered; confirming an older one takes its own transaction id.
    product->receipt_ = transaction.Receipt;
    product->transactionId_ = transaction.TransactionId;
}

// ---- the store --------------------------------------------------------------------------------------------

Store::Store() : run_(RunPart()) {}

Store& Store::Device() {
    static Store store;
    return store;
}

void Store::SetMainThread(std::shared_ptr<Rx::MainThreadQueue> mainThread) {
    std::lock_guard lock(mutex_);
    mainThread_ = std::move(mainThread);
}

void Store::List(Listing listing) {
    std::lock_guard lock(mutex_);
    auto found = std::find_if(listings_.begin(), listings_.end(),
                              [&](const Listing& l) { return l.StoreSpecificId == listing.StoreSpecificId; });
    // At most one listing exists for a store-specific id: a second one replaces the first in its
    // place.
    if (found != listings_.end()) {
        *found = std::move(listing);
    } else {
        listings_.push_back(std::move(listing));
    }
}

void Store::SetAvailable(const std::string& storeSpecificId, bool available) {
    std::lock_guard lock(mutex_);
    for (auto& listing : listings_) {
        // Initialize reads this flag when it builds its products. An id that is not listed changes
        // nothing.
        if (listing.StoreSpecificId == storeSpecificId) listing.Available = available;
    }
}

void Store::SetReceiptForm(ReceiptForm form) {
    std::lock_guard lock(mutex_);
    receiptForm_ = form;
}

void Store::SetSigner(std::function<std::string(const std::string&)> signer) {
    std::lock_guard lock(mutex_);
    // The signer is called with mutex_ held, so it must not call store methods that lock it.
    // Without a signer the signatures stay empty.
    signer_ = std::move(signer);
}

void Store::SetEnvelopeForAllForms(bool envelope) {
    std::lock_guard lock(mutex_);
    envelopeForAllForms_ = envelope;
}

void Store::FailNextInitialization(InitializationFailureReason reason, Maybe<std::string> message) {
    std::lock_guard lock(mutex_);
    // Used up by the next Initialize call, whichever listener makes it; setting it again before
    // then replaces reason and message.
    initializationFailure_ = reason;
    initializationFailureMessage_ = std::move(message);
}

void Store::FailNextServicesStart(std::exception_ptr error) {
    std::lock_guard lock(mutex_);
    servicesFailure_ = std::move(error);
}

void Store::FailNextPurchase(PurchaseFailureReason reason) {
    std::lock_guard lock(mutex_);
    // Waits for a purchase of an available product; one that fails as ProductUnavailable does not
    // use it up.
    purchaseFailure_ = reason;
}

Transaction Store::AddOpenTransaction(const std::string& storeSpecificId) {
    std::lock_guard lock(mutex_);
    auto transaction = NewTransaction(storeSpecificId);
    // Nobody is told now: the listener gets this transaction after the next successful Initialize,
    // if its product is known there.
    open_.push_back(transaction);
    return transaction;
}

Transaction Store::DeliverPurchase(const std::string& storeSpecificId) {
    std::unique_lock lock(mutex_);
    auto transaction = NewTransaction(storeSpecificId);
    // Opened before looking for a controller, so with none alive the purchase is not lost and a
    // later Initialize hands it over.
    open_.push_back(transaction);
    auto controller = current_.lock();
    auto mainThread = MainThreadLocked();
    lock.unlock();
    if (controller) {
        Answer(std::move(mainThread), [this, controller, transaction] {
            // Checked again on the main thread, since the store may have been restarted between
            // the scheduling and this point.
            if (IsCurrent(*controller)) Deliver(controller, transaction);
        });
    }
    return transaction;
}

std::vector<SdkCall> Store::Calls() const {
    return recorder_.Calls();
}

std::vector<SdkCall> Store::CallsOf(std::string_view method) const {
    auto calls = recorder_.Calls();
    std::erase_if(calls, [method](const SdkCall& call) { return call.Method != method; });
    return calls;
}

std::vector<Transaction> Store::OpenTransactions() const {
    std::lock_guard lock(mutex_);
    return open_;
}

std::vector<Transaction> Store::FinishedTransactions() const {
    std::lock_guard lock(mutex_);
    return finished_;
}

void Store::Flush() {
    // Waits only for the store's own thread, which posts the answers; running them is still up to
    // the main-thread queue.
    thread_.WaitIdle();
}

void Store::Restart() {
    // Waits before locking, so scheduled answers are already posted; those for an initialization
    // or a purchase then find the new generation and do nothing. Listings and open transactions
    // stay, so the next Initialize hands over what was not finished.
    thread_.WaitIdle();
    std::lock_guard lock(mutex_);
    ++generation_;
}

void Store::Reset() {
    thread_.WaitIdle();
    std::lock_guard lock(mutex_);
    // Raised rather than set back to zero: a restarted count could match the number of an old
    // controller, which current_ may still lead to.
    ++generation_;
    recorder_.Reset();
    mainThread_.reset();
    listings_.clear();
    receiptForm_ = ReceiptForm::GooglePlay;
    signer_ = nullptr;
    envelopeForAllForms_ = false;
    initializationFailure_ = {};
    initializationFailureMessage_ = {};
    servicesFailure_ = nullptr;
    purchaseFailure_ = {};
    open_.clear();
    finished_.clear();
    // The new run part keeps transaction ids distinct from the earlier ones although the counter
    // starts at 1 again.
    run_ = RunPart();
    nextTransaction_ = 1;
}

// The caller holds mutex_. The queue is picked when a request is made, so a later SetMainThread
// does not redirect an answer under way. A queue that was set wins over the host's.
std::shared_ptr<Rx::MainThreadQueue> Store::MainThreadLocked() const {
    if (mainThread_) return mainThread_;
    return Engine::Host::Current().MainThread();
}

void Store::Answer(std::shared_ptr<Rx::MainThreadQueue> mainThread, std::function<void()> onMain) {
    // Moved, never copied, so that what the answer holds is released on the main thread.
    thread_.Schedule([mainThread = std::move(mainThread), onMain = std::move(onMain)]() mutable {
        // The lambda is mutable because onMain would otherwise be const here, and this move would
        // quietly become a copy.
        mainThread->Post(std::move(onMain));
    });
}

// The caller holds mutex_, which guards the counter, the signer and the receipt form. The
// transaction is only built here; adding it to open_ is left to the caller.
Transaction Store::NewTransaction(const std::string& storeSpecificId) {
    Transaction transaction;
    // With run_ "0123456789abcdef" and the counter at 1, the id is "TXN-0123456789abcdef-1" and
    // the counter moves on to 2.
    transaction.TransactionId = "TXN-" + run_ + "-" + std::to_string(nextTransaction_++);
    transaction.StoreSpecificId = storeSpecificId;
    nlohmann::ordered_json data = {{"orderId", transaction.TransactionId},
                                   {"productId", storeSpecificId},
                                   {"purchaseTime", NowMillis()},
                                   {"purchaseToken", NewUuid()}};
    // Serialized once: the signature covers exactly these bytes, and the same text goes into the
    // receipt. Building it again with other key order or spacing would no longer match the
    // signature.
    transaction.PurchaseData = data.dump();
    if (signer_) transaction.Signature = signer_(transaction.PurchaseData);
    std::string payload = transaction.PurchaseData;
    // The envelope puts JSON text inside JSON text, so a reader parses the receipt, then Payload,
    // then its json field. Without it, Payload is the purchase data itself and the receipt carries
    // no signature.
    if (receiptForm_ == ReceiptForm::GooglePlay || envelopeForAllForms_) {
        payload =
            nlohmann::ordered_json{{"json", transaction.PurchaseData}, {"signature", transaction.Signature}}.dump();
    }
    transaction.Receipt = nlohmann::ordered_json{
        {"Store", StoreName(receiptForm_)},
        {"TransactionID", transaction.TransactionId},
        {"Payload", payload}}.dump();
    return transaction;
}

bool Store::IsCurrent(const StoreController& controller) const {
    // Locks mutex_ itself, so a caller that already holds it must compare the generations
    // directly, as InitiatePurchase does.
    std::lock_guard lock(mutex_);
    return controller.Generation() == generation_;
}

void Store::Finish(const std::string& transactionId, const std::string& storeSpecificId) {
    std::lock_guard lock(mutex_);
    auto found = std::find_if(open_.begin(), open_.end(), [&](const Transaction& t) {
        // Both ids must match, so a transaction id given with the wrong product finishes nothing.
        return t.TransactionId == transactionId && t.StoreSpecificId == storeSpecificId;
    });
    // Finishing twice is harmless to the lists: the second call finds nothing open, for example
    // when a listener confirms inside ProcessPurchase and then returns Complete.
    if (found == open_.end()) return;
    finished_.push_back(std::move(*found));
    open_.erase(found);
}

// Call this without mutex_, since the listener may use the store and both Finish and IsCurrent
// lock it.
void Store::Deliver(const std::shared_ptr<StoreController>& controller, const Transaction& transaction) {
    auto product = controller->Products().WithStoreSpecificId(transaction.StoreSpecificId);
    auto listener = controller->Listener();
    // With the product unknown to this controller or the listener gone, the transaction stays open
    // for a later Initialize.
    if (!product || !listener) return;
    // Attached before the listener is called, so that it can read the receipt and the transaction
    // id from the product.
    StoreController::Attach(product, transaction);
    // Any other result leaves the transaction open until ConfirmPendingPurchase names it.
    if (listener->ProcessPurchase({product}) == PurchaseProcessingResult::Complete) {
        Finish(transaction.TransactionId, transaction.StoreSpecificId);
    }
}

void Store::Initialize(const std::shared_ptr<IStoreListener>& listener, std::vector<ProductDefinition> products) {
    SdkCall call{"Initialize", {}, {}};
    for (const auto& product : products) {
        call.Arguments.emplace_back(product.Id);
        call.Values.emplace_back(product.Id, std::string(ToString(product.Type)));
    }
    recorder_.Record(std::move(call));

    std::unique_lock lock(mutex_);
    const auto generation = generation_;
    // The scripted failure is taken out at the time of the call, so it hits this initialization
    // only, even when another begins before the answer runs.
    auto failure = std::exchange(initializationFailure_, {});
    auto message = std::exchange(initializationFailureMessage_, {});
    auto mainThread = MainThreadLocked();
    lock.unlock();

    // Held weakly, so a pending answer does not keep the listener alive; if it is gone by then,
    // nothing is answered.
    std::weak_ptr<IStoreListener> weak = listener;
    Answer(std::move(mainThread), [this, weak, generation, failure, message, products = std::move(products)] {
        auto target = weak.lock();
        if (!target) return;
        std::vector<ProductPtr> known;
        std::vector<Transaction> open;
        {
            std::lock_guard guard(mutex_);
            // After a restart the listener hears neither success nor failure of this call.
            if (generation != generation_) return;
            std::set<std::string> seen;
            for (const auto& definition : products) {
                // The first definition of an id wins: "gems" added as Consumable and again as
                // NonConsumable gives one consumable product.
                if (!seen.insert(definition.Id).second) continue;
                auto listing = std::find_if(listings_.begin(), listings_.end(), [&](const Listing& l) {
                    return l.StoreSpecificId == definition.StoreSpecificId;
                });
                // A product without a listing is left out, while a listed but unavailable one is
                // kept and fails only when bought.
                if (listing == listings_.end()) continue;
                known.push_back(std::make_shared<Product>(definition, listing->Metadata, listing->Available));
            }
            // Copied, because delivering a transaction can erase it from open_ while the loop
            // below is still running.
            open = open_;
        }
        // Comes before the check for products, so a scripted reason is reported even when nothing
        // is listed.
        if (failure) {
            if (message) {
                target->OnInitializeFailed(*failure, *message);
            } else {
                target->OnInitializeFailed(*failure);
            }
            return;
        }
        if (known.empty()) {
            target->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
            return;
        }
        auto controller = std::make_shared<StoreController>(ProductCollection(std::move(known)), weak, generation);
        {
            std::lock_guard guard(mutex_);
            // Set before OnInitialized, so a DeliverPurchase made from within that callback
            // already finds this controller.
            current_ = controller;
        }
        target->OnInitialized(controller, std::make_shared<ExtensionProvider>());
        // Open transactions come after the listener knows the store, as the store hands them over again.
        for (const auto& transaction : open) {
            // Checked for each transaction, because the listener may cause a new generation while
            // handling the one before.
            if (IsCurrent(*controller)) Deliver(controller, transaction);
        }
    });
}

Rx::Observable<Rx::Unit> Store::StartServices(const InitializationOptions& options) {
    return Rx::Observable<Rx::Unit>::Create([this, name = options.EnvironmentName()](const Rx::Observer<Rx::Unit>& o) {
        recorder_.Record({"ServicesCore.InitializeAsync", {name}, {}});
        std::unique_lock lock(mutex_);
        // Taken per subscription: the first one after FailNextServicesStart gets the error, and
        // the next one succeeds.
        auto failure = std::exchange(servicesFailure_, nullptr);
        auto mainThread = MainThreadLocked();
        lock.unlock();
        // No generation check here: the start of the services belongs to no controller, so it is
        // answered after a restart too.
        Answer(std::move(mainThread), [o, failure] {
            if (failure) {
                o.OnError(failure);
                return;
            }
            o.OnNext(Rx::unit);
            o.OnCompleted();
        });
        return Rx::Disposable();
    });
}

void Store::InitiatePurchase(const std::shared_ptr<StoreController>& controller, const ProductPtr& product,
                             const std::string& productId) {
    recorder_.Record({"InitiatePurchase", {productId}, {}});
    std::unique_lock lock(mutex_);
    // A controller from before a restart has its call recorded but gets no answer. The generation
    // is compared directly because mutex_ is held and IsCurrent would lock it again.
    if (controller->Generation() != generation_) return;
    auto mainThread = MainThreadLocked();
    Maybe<PurchaseFailureReason> failure;
    ProductPtr target = product;
    if (!target) {
        // A placeholder with the requested id in both fields, so that OnPurchaseFailed still has a
        // product to name.
        target = std::make_shared<Product>(ProductDefinition{productId, productId}, ProductMetadata{}, false);
        failure = PurchaseFailureReason::ProductUnavailable;
    } else if (!target->AvailableToPurchase()) {
        failure = PurchaseFailureReason::ProductUnavailable;
    } else {
        failure = std::exchange(purchaseFailure_, {});
    }
    Maybe<Transaction> paid;
    if (!failure) {
        paid = NewTransaction(target->Definition().StoreSpecificId);
        // Opened when bought, not when answered: if the store restarts in between, the answer is
        // dropped but the paid transaction waits for the next Initialize.
        open_.push_back(*paid);
    }
    lock.unlock();

    // The captured controller stays alive until the answer has run, even if the caller lets go of
    // it.
    Answer(std::move(mainThread), [this, controller, target, failure, paid] {
        if (!IsCurrent(*controller)) return;
        if (failure) {
            if (auto listener = controller->Listener()) listener->OnPurchaseFailed(target, *failure);
            return;
        }
        Deliver(controller, *paid);
    });
}

void Store::ConfirmPendingPurchase(const std::shared_ptr<StoreController>& controller, const ProductPtr& product,
                                   const std::string& transactionId) {
    recorder_.Record(
        {"ConfirmPendingPurchase", {product ? product->Definition().Id : std::string(), transactionId}, {}});
    // A null product or an outdated controller finishes nothing, though the call is already
    // recorded, with an empty id for the null product.
    if (!product || !IsCurrent(*controller)) return;
    Finish(transactionId, product->Definition().StoreSpecificId);
}

}  // namespace Korvane::Native::Purchasing
