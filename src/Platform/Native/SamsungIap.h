#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Maybe.h"
#include "Platform/Native/SdkCall.h"
#include "Platform/Rx/Scheduler.h"
#include "Platform/Rx/WorkerPoolScheduler.h"

// The second store's in-app purchase plug-in as a scriptable stand-in that records every call: an engine
// component reached through `SamsungIAP::Instance()` once it sits on an object, with the operation mode, the
// owned items, their consumption, product details and payments. Every request is answered through its listener,
// from the plug-in's own thread by way of the main-thread queue, on the main thread. An error info of code 0 is a
// success and code 1 a payment the buyer cancelled. Tests play the store through `SamsungStore::Device()`.
namespace Korvane::Native::Samsung {

enum class OperationMode { OPERATION_MODE_TEST_FAILURE = 0, OPERATION_MODE_PRODUCTION = 1, OPERATION_MODE_TEST = 2 };

enum class ItemType { item = 0, subscription = 1, all = 2 };

std::string_view ToString(ItemType type);

struct ErrorVo {
    int errorCode = 0;
    std::string errorString;
    std::string extraString;
    friend bool operator==(const ErrorVo&, const ErrorVo&) = default;
};

// A product as the store sells it.
struct ProductVo {
    std::string mItemId;
    std::string mItemName;
    std::string mItemPrice;        // the price as a decimal text, "0.99"
    std::string mItemPriceString;  // the price for display, "$0.99"
    std::string mCurrencyCode;
    std::string mItemDesc;
    friend bool operator==(const ProductVo&, const ProductVo&) = default;
};

// An item the account has paid for and not consumed.
struct OwnedProductVo {
    std::string mItemId;
    std::string mItemName;
    std::string mItemPrice;
    std::string mItemPriceString;
    std::string mCurrencyCode;
    std::string mPaymentId;
    std::string mPurchaseId;
    std::string mPurchaseDate;
    std::string mPassThroughParam;
    friend bool operator==(const OwnedProductVo&, const OwnedProductVo&) = default;
};

// The record of one payment.
struct PurchaseVo {
    std::string mItemId;
    std::string mItemName;
    std::string mItemPrice;
    std::string mItemPriceString;
    std::string mCurrencyCode;
    std::string mPaymentId;
    std::string mPurchaseId;
    std::string mPurchaseDate;
    std::string mPassThroughParam;
    friend bool operator==(const PurchaseVo&, const PurchaseVo&) = default;
};

struct ConsumeVo {
    std::string mPurchaseId;
    int mStatusCode = 0;
    std::string mStatusString;
    friend bool operator==(const ConsumeVo&, const ConsumeVo&) = default;
};

struct ProductInfoList {
    ErrorVo errorInfo;
    std::vector<ProductVo> results;
};

struct OwnedProductList {
    ErrorVo errorInfo;
    std::vector<OwnedProductVo> results;
};

struct PurchasedInfo {
    ErrorVo errorInfo;
    PurchaseVo results;
};

struct ConsumedList {
    ErrorVo errorInfo;
    std::vector<ConsumeVo> results;
};

// The plug-in's component.
class SamsungIAP final : public Engine::Component {
public:
    // The component that woke last, while it lives; null before.
    static std::shared_ptr<SamsungIAP> Instance();

    void SetOperationMode(OperationMode mode);
    void GetOwnedList(ItemType type, std::function<void(const OwnedProductList&)> listener);
    // `purchaseIds` joined by commas.
    void ConsumePurchasedItems(const std::string& purchaseIds, std::function<void(const ConsumedList&)> listener);
    // `itemIds` joined by commas.
    void GetProductsDetails(const std::string& itemIds, std::function<void(const ProductInfoList&)> listener);
    void StartPayment(const std::string& itemId, const std::string& passThroughParam,
                      std::function<void(const PurchasedInfo&)> listener);

protected:
    void Awake() override;
};

// The store and the account on the device. Script it from the main thread.
class SamsungStore {
public:
    // The code with which a payment for an item the store does not sell is refused.
    static constexpr int ItemUnavailableCode = 100;

    static SamsungStore& Device();

    // Where answers are posted; unless set, the running host's main-thread queue at the time of the call.
    void SetMainThread(std::shared_ptr<Rx::MainThreadQueue> mainThread);
    // Adds or replaces a product the store sells.
    void List(ProductVo product);
    // An item of a listed product the account already owns (paid in an earlier run, not consumed).
    OwnedProductVo AddOwned(const std::string& itemId, const std::string& passThroughParam = {});
    // The next call of the member ("GetOwnedList", "GetProductsDetails", "StartPayment",
    // "ConsumePurchasedItems") is answered with the error.
    void FailNext(const std::string& method, ErrorVo error);

    std::vector<OwnedProductVo> Owned() const;
    std::vector<SdkCall> Calls() const;
    std::vector<SdkCall> CallsOf(std::string_view method) const;
    Maybe<OperationMode> Mode() const;
    // Waits until the plug-in's thread has posted every answer asked for so far.
    void Flush();
    void Reset();

    // ---- the component's side ---------------------------------------------------------------------------
    void SetMode(OperationMode mode);
    void OwnedList(ItemType type, std::function<void(const OwnedProductList&)> listener);
    void Consume(const std::string& purchaseIds, std::function<void(const ConsumedList&)> listener);
    void ProductsDetails(const std::string& itemIds, std::function<void(const ProductInfoList&)> listener);
    void Payment(const std::string& itemId, const std::string& passThroughParam,
                 std::function<void(const PurchasedInfo&)> listener);

private:
    SamsungStore() = default;
    // The error scripted for the member, consumed; code 0 when none.
    ErrorVo TakeFailure(const std::string& method);
    std::shared_ptr<Rx::MainThreadQueue> MainThreadLocked() const;
    template <class T>
    void Answer(std::shared_ptr<Rx::MainThreadQueue> mainThread, std::function<void(const T&)> listener, T answer);
    OwnedProductVo Own(const ProductVo& product, const std::string& passThroughParam);
    // The product the store sells under that id; null when none. Under the lock.
    const ProductVo* Find(const std::string& itemId) const;

    mutable std::mutex mutex_;
    SdkRecorder recorder_;
    std::shared_ptr<Rx::MainThreadQueue> mainThread_;
    std::vector<ProductVo> products_;
    std::vector<OwnedProductVo> owned_;
    std::vector<std::pair<std::string, ErrorVo>> failures_;
    Maybe<OperationMode> mode_;
    std::uint64_t next_ = 1;
    Rx::WorkerPoolScheduler thread_{1};
};

}  // namespace Korvane::Native::Samsung
