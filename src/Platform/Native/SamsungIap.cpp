/*
 * Plays a store and its buyer's account in memory. The component keeps no state and passes each
 * request to the single SamsungStore, which records it, takes any scripted failure, builds the
 * answer under its mutex and then hands it to Answer. From there the answer goes to the plug-in's
 * thread, which posts it to the main-thread queue, where the listener is called. A payment adds to
 * the owned items, a consumption removes from them, and both have taken effect before the listener
 * hears of it.
 */
#include "Platform/Native/SamsungIap.h"

#include <algorithm>

#include "Platform/Engine/Host.h"

namespace Korvane::Native::Samsung {

namespace {

// A weak pointer, so that being the current component does not keep it alive.
std::weak_ptr<SamsungIAP>& Current() {
    static std::weak_ptr<SamsungIAP> current;
    return current;
}

// Empty parts are skipped and spaces are kept. For "a,,b" the start moves 0, 2, 3, 5 and the parts
// are "a" and "b"; an empty text gives no parts.
std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        if (comma > start) parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return parts;
}

}  // namespace

std::string_view ToString(ItemType type) {
    switch (type) {
        case ItemType::item:
            return "item";
        case ItemType::subscription:
            return "subscription";
        // Leaves the switch for the return below, which also covers a value outside the
        // enumeration.
        case ItemType::all:
            break;
    }
    return "all";
}

// ---- the component ----------------------------------------------------------------------------------------

std::shared_ptr<SamsungIAP> SamsungIAP::Instance() {
    return Current().lock();
}

void SamsungIAP::Awake() {
    // shared_from_this needs the component to be owned by a shared pointer already. A later
    // component that wakes replaces this one.
    Current() = std::static_pointer_cast<SamsungIAP>(shared_from_this());
}

void SamsungIAP::SetOperationMode(OperationMode mode) {
    SamsungStore::Device().SetMode(mode);
}

void SamsungIAP::GetOwnedList(ItemType type, std::function<void(const OwnedProductList&)> listener) {
    SamsungStore::Device().OwnedList(type, std::move(listener));
}

void SamsungIAP::ConsumePurchasedItems(const std::string& purchaseIds,
                                       std::function<void(const ConsumedList&)> listener) {
    SamsungStore::Device().Consume(purchaseIds, std::move(listener));
}

void SamsungIAP::GetProductsDetails(const std::string& itemIds, std::function<void(const ProductInfoList&)> listener) {
    SamsungStore::Device().ProductsDetails(itemIds, std::move(listener));
}

void SamsungIAP::StartPayment(const std::string& itemId, const std::string& passThroughParam,
                              std::function<void(const PurchasedInfo&)> listener) {
    SamsungStore::Device().Payment(itemId, passThroughParam, std::move(listener));
}

// ---- the store --------------------------------------------------------------------------------------------

SamsungStore& SamsungStore::Device() {
    static SamsungStore store;
    return store;
}

void SamsungStore::SetMainThread(std::shared_ptr<Rx::MainThreadQueue> mainThread) {
    std::lock_guard lock(mutex_);
    mainThread_ = std::move(mainThread);
}

void SamsungStore::List(ProductVo product) {
    std::lock_guard lock(mutex_);
    auto found = std::find_if(products_.begin(), products_.end(),
                              [&](const ProductVo& p) { return p.mItemId == product.mItemId; });
    if (found != products_.end()) {
        *found = std::move(product);
    } else {
        products_.push_back(std::move(product));
    }
}

// Needs mutex_ held by the caller. One serial numbers both ids, so the first purchase after a
// Reset is "PAY-1" and "PURCHASE-1" and the next ends in 2. The same item can thus be owned
// several times, each under its own purchase id.
OwnedProductVo SamsungStore::Own(const ProductVo& product, const std::string& passThroughParam) {
    const std::string serial = std::to_string(next_++);
    OwnedProductVo owned{product.mItemId,          product.mItemName,     product.mItemPrice,
                         product.mItemPriceString, product.mCurrencyCode, "PAY-" + serial,
                         "PURCHASE-" + serial,     "2024.01.01 00:00:00", passThroughParam};
    owned_.push_back(owned);
    return owned;
}

// The pointer leads into products_, where a later List can overwrite the product or move the
// storage, so it must not be used after the lock is released.
const ProductVo* SamsungStore::Find(const std::string& itemId) const {
    auto found =
        std::find_if(products_.begin(), products_.end(), [&](const ProductVo& p) { return p.mItemId == itemId; });
    return found != products_.end() ? &*found : nullptr;
}

OwnedProductVo SamsungStore::AddOwned(const std::string& itemId, const std::string& passThroughParam) {
    std::lock_guard lock(mutex_);
    if (const auto* product = Find(itemId)) return Own(*product, passThroughParam);
    // An id the store does not list is still owned, with its name, prices and currency left empty.
    ProductVo unlisted;
    unlisted.mItemId = itemId;
    return Own(unlisted, passThroughParam);
}

void SamsungStore::FailNext(const std::string& method, ErrorVo error) {
    std::lock_guard lock(mutex_);
    failures_.emplace_back(method, std::move(error));
}

std::vector<OwnedProductVo> SamsungStore::Owned() const {
    std::lock_guard lock(mutex_);
    return owned_;
}

std::vector<SdkCall> SamsungStore::Calls() const {
    return recorder_.Calls();
}

std::vector<SdkCall> SamsungStore::CallsOf(std::string_view method) const {
    auto calls = recorder_.Calls();
    std::erase_if(calls, [method](const SdkCall& call) { return call.Method != method; });
    return calls;
}

Maybe<OperationMode> SamsungStore::Mode() const {
    std::lock_guard lock(mutex_);
    return mode_;
}

void SamsungStore::Flush() {
    // Covers the posting only; a listener may still be waiting in the main-thread queue.
    thread_.WaitIdle();
}

void SamsungStore::Reset() {
    // Waits before clearing, so that answers already asked for are posted to the queue they were
    // given.
    thread_.WaitIdle();
    std::lock_guard lock(mutex_);
    recorder_.Reset();
    mainThread_.reset();
    products_.clear();
    owned_.clear();
    failures_.clear();
    mode_ = {};
    next_ = 1;
}

// Needs mutex_ held. The search runs from the front, so several failures scripted for one method
// come out in the order they were added, one for each call, and those of other methods stay in
// place.
ErrorVo SamsungStore::TakeFailure(const std::string& method) {
    auto found = std::find_if(failures_.begin(), failures_.end(), [&](const auto& f) { return f.first == method; });
    if (found == failures_.end()) return {};
    ErrorVo error = std::move(found->second);
    failures_.erase(found);
    return error;
}

// Reads mainThread_, so callers ask before they unlock. It runs on the requesting thread, which
// fixes the queue before the worker takes over.
std::shared_ptr<Rx::MainThreadQueue> SamsungStore::MainThreadLocked() const {
    if (mainThread_) return mainThread_;
    return Engine::Host::Current().MainThread();
}

template <class T>
void SamsungStore::Answer(std::shared_ptr<Rx::MainThreadQueue> mainThread, std::function<void(const T&)> listener,
                          T answer) {
    // Moved, never copied, so that the listener is released on the main thread.
    thread_.Schedule(
        [mainThread = std::move(mainThread), listener = std::move(listener), answer = std::move(answer)]() mutable {
            // The outer lambda is mutable for the sake of these moves: in a const one the captures
            // could only be copied.
            mainThread->Post([listener = std::move(listener), answer = std::move(answer)] {
                if (listener) listener(answer);
            });
        });
}

void SamsungStore::SetMode(OperationMode mode) {
    recorder_.Record({"SetOperationMode", {static_cast<std::int64_t>(mode)}, {}});
    std::lock_guard lock(mutex_);
    mode_ = mode;
}

void SamsungStore::OwnedList(ItemType type, std::function<void(const OwnedProductList&)> listener) {
    recorder_.Record({"GetOwnedList", {std::string(ToString(type))}, {}});
    std::unique_lock lock(mutex_);
    // A scripted failure leaves the results empty. Otherwise they are a copy of the owned items,
    // which later purchases do not change.
    OwnedProductList answer{TakeFailure("GetOwnedList"), {}};
    // The stand-in sells consumable items only.
    if (answer.errorInfo.errorCode == 0 && type != ItemType::subscription) answer.results = owned_;
    auto mainThread = MainThreadLocked();
    // Answer touches no field guarded by the mutex, so the lock need not be held while the work is
    // scheduled.
    lock.unlock();
    Answer(std::move(mainThread), std::move(listener), std::move(answer));
}

void SamsungStore::Consume(const std::string& purchaseIds, std::function<void(const ConsumedList&)> listener) {
    recorder_.Record({"ConsumePurchasedItems", {purchaseIds}, {}});
    std::unique_lock lock(mutex_);
    ConsumedList answer{TakeFailure("ConsumePurchasedItems"), {}};
    if (answer.errorInfo.errorCode == 0) {
        for (const auto& id : SplitCommas(purchaseIds)) {
            const auto before = owned_.size();
            // Each id gets its own status, in the order asked. With "PURCHASE-1" owned,
            // "PURCHASE-1,PURCHASE-1" gives 0 "success" and then 1 "not owned", because the first
            // pass has removed it.
            std::erase_if(owned_, [&](const OwnedProductVo& o) { return o.mPurchaseId == id; });
            const bool consumed = owned_.size() != before;
            answer.results.push_back({id, consumed ? 0 : 1, consumed ? "success" : "not owned"});
        }
    }
    auto mainThread = MainThreadLocked();
    lock.unlock();
    Answer(std::move(mainThread), std::move(listener), std::move(answer));
}

void SamsungStore::ProductsDetails(const std::string& itemIds, std::function<void(const ProductInfoList&)> listener) {
    recorder_.Record({"GetProductsDetails", {itemIds}, {}});
    std::unique_lock lock(mutex_);
    ProductInfoList answer{TakeFailure("GetProductsDetails"), {}};
    if (answer.errorInfo.errorCode == 0) {
        for (const auto& id : SplitCommas(itemIds)) {
            // An id the store does not list is left out without an error, so the results can be
            // fewer than the ids.
            if (const auto* product = Find(id)) answer.results.push_back(*product);
        }
    }
    auto mainThread = MainThreadLocked();
    lock.unlock();
    Answer(std::move(mainThread), std::move(listener), std::move(answer));
}

void SamsungStore::Payment(const std::string& itemId, const std::string& passThroughParam,
                           std::function<void(const PurchasedInfo&)> listener) {
    recorder_.Record({"StartPayment", {itemId, passThroughParam}, {}});
    std::unique_lock lock(mutex_);
    PurchasedInfo answer{TakeFailure("StartPayment"), {}};
    if (answer.errorInfo.errorCode == 0) {
        const auto* product = Find(itemId);
        if (!product) {
            // A refused payment creates no owned item and uses up no serial; the item's id travels
            // in the extra text.
            answer.errorInfo = {ItemUnavailableCode, "The item is not sold in the store", itemId};
        } else {
            const auto owned = Own(*product, passThroughParam);
            answer.results = {owned.mItemId,          owned.mItemName,     owned.mItemPrice,
                              owned.mItemPriceString, owned.mCurrencyCode, owned.mPaymentId,
                              owned.mPurchaseId,      owned.mPurchaseDate, owned.mPassThroughParam};
        }
    }
    auto mainThread = MainThreadLocked();
    lock.unlock();
    Answer(std::move(mainThread), std::move(listener), std::move(answer));
}

}  // namespace Korvane::Native::Samsung
