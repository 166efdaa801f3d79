/*
 * Runs purchases through the Samsung plug-in and has each paid item confirmed by the backend
 * before it is consumed. The constructor asks for the owned items, and RegisterProducts asks for
 * the product details. Whichever answer comes second starts the confirmation of the owned items,
 * with `ownedAtStart_` and `registered_` holding the state between them. A new purchase goes from
 * StartPayment through the plug-in to OnPayment, and from there into the same Confirm step.
 * Plug-in callbacks hold a weak token beside `this` and do nothing once the service is gone.
 */
#include "Purchases/Infrastructure/SamsungInAppPurchaseService.h"

#include <charconv>

#include "Foundation/Logging/Console.h"
#include "Foundation/Web/HttpErrorMapping.h"
#include "Platform/Engine/Host.h"
#include "Platform/Uuid.h"
#include "Purchases/Domain/Errors/Errors.h"
#include "Purchases/Infrastructure/Payload/SamsungPayload.h"
#include "Purchases/Infrastructure/SamsungIAPException.h"
#include "Purchases/Infrastructure/SamsungIAPFactory.h"

namespace Korvane::Json {
// A payment record and an owned item share their members; both are sent whole, under the members' own names.
template <class Vo>
constexpr auto SamsungRecordMembers() {
    // These names become the JSON keys of the receipt sent to the backend, so changing one changes
    // what the backend receives. Both record types must have every member listed.
    return std::make_tuple(Field("mItemId", &Vo::mItemId), Field("mItemName", &Vo::mItemName),
                           Field("mItemPrice", &Vo::mItemPrice), Field("mItemPriceString", &Vo::mItemPriceString),
                           Field("mCurrencyCode", &Vo::mCurrencyCode), Field("mPaymentId", &Vo::mPaymentId),
                           Field("mPurchaseId", &Vo::mPurchaseId), Field("mPurchaseDate", &Vo::mPurchaseDate),
                           Field("mPassThroughParam", &Vo::mPassThroughParam));
}
// Both specialisations have to stand before SamsungProof, whose ToJson call needs the description
// of the record type.
template <>
struct Describe<Korvane::Native::Samsung::PurchaseVo> {
    static constexpr auto Members = SamsungRecordMembers<Korvane::Native::Samsung::PurchaseVo>();
};
template <>
struct Describe<Korvane::Native::Samsung::OwnedProductVo> {
    static constexpr auto Members = SamsungRecordMembers<Korvane::Native::Samsung::OwnedProductVo>();
};
}  // namespace Korvane::Json

namespace Korvane::Platform::Purchases::Infrastructure {

namespace Samsung = Native::Samsung;
namespace Console = Generic::Logger::Console;
using Domain::Services::PurchaseResult;

namespace {

constexpr int Success = 0;
constexpr int Cancelled = 1;

// Accepts the text only if all of it is a number with a decimal point, whatever the locale. "1.99"
// gives 1.99; "1,99" stops at the comma with text left over and throws, as do an empty text and a
// leading space.
float ParsePrice(const std::string& text) {
    float price = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw Korvane::Error("The store's price '" + text + "' is not a number");
    }
    return price;
}

// The proof of a paid item: the record is sent whole, under its members' own names.
template <class Record>
Domain::InAppPurchasePayloadPtr SamsungProof(const Record& record, const std::string& passThroughParam,
                                             const Maybe<Domain::PurchaseOrder>& order) {
    // Without an order there is no catalogue id to send, so the proof can't be built and the item
    // isn't reported to the backend.
    if (!order) throw Korvane::Error("Cannot process purchase " + record.mItemId + " , not found in registry");
    // The ids come from the order, while price, currency and purchase id come from the store's
    // record. The pass-through text is a separate argument because a new payment uses the one
    // generated for it and an owned item the one stored with it.
    return std::make_shared<const Payload::SamsungPayload>(
        order->ProductId, order->StoreProductId, ParsePrice(record.mItemPrice), record.mCurrencyCode, passThroughParam,
        record.mPurchaseId, Generic::Http::ReactiveHttpExtensions::ToJson(record));
}

// The ids "a" and "b" give "a,b", the single text in which GetProductsDetails takes them.
std::string JoinedIds(const std::vector<InAppProductRegistration>& registrations) {
    std::string ids;
    for (const auto& registration : registrations) {
        if (!ids.empty()) ids += ',';
        ids += registration.GetProductId();
    }
    return ids;
}

}  // namespace

SamsungInAppPurchaseService::SamsungInAppPurchaseService(
    std::shared_ptr<Domain::Services::IShopService> shopService,
    std::shared_ptr<Domain::Services::IShopRegistryService> shopRegistryService)
    : StoreAdapter(std::move(shopService), std::move(shopRegistryService),
                   Rx::SchedulerPtr(Engine::Host::Current().MainThread())),
      plugin_(SamsungIAPFactory::CreateInstance()) {
    // The answer may arrive before or after the first registration; OnOwned handles both orders.
    plugin_->GetOwnedList(Samsung::ItemType::item, [this, alive = Alive()](const Samsung::OwnedProductList& owned) {
        if (!alive.expired()) OnOwned(owned);
    });
}

void SamsungInAppPurchaseService::OnOwned(const Samsung::OwnedProductList& owned) {
    if (owned.errorInfo.errorCode != Success) {
        // A failed query is only logged. Registration and new purchases go on, and no owned items
        // are confirmed from it.
        Console::LogError(SamsungIAPException(owned.errorInfo.errorCode, owned.errorInfo.errorString).what());
        return;
    }
    // Leaves `ownedAtStart_` unset, so that OnProductsDetails finds nothing to confirm.
    if (owned.results.empty()) return;
    ownedAtStart_ = owned.results;
    if (registered_) ConfirmOwned();
}

// Needs `ownedAtStart_` to be set, which both callers ensure.
void SamsungInAppPurchaseService::ConfirmOwned() {
    auto owned = std::move(*ownedAtStart_);
    // Emptied before the first Confirm, so the same list can't be confirmed a second time.
    ownedAtStart_ = {};
    for (const auto& item : owned) {
        Confirm(
            Unasked(item.mItemId),
            [item](const Maybe<Domain::PurchaseOrder>& order) {
                return SamsungProof(item, item.mPassThroughParam, order);
            },
            ConsumeWhenConfirmed(item.mPurchaseId));
    }
}

StoreAdapter::Settled SamsungInAppPurchaseService::ConsumeWhenConfirmed(const std::string& purchaseId) {
    // Holds the plug-in itself and not the service, so a confirmation that ends after the service
    // is destroyed can still consume its item.
    return [plugin = plugin_, purchaseId](const std::exception_ptr& error) {
        // A null error means the backend accepted the purchase. After any error but "already
        // processed" the item is left unconsumed.
        if (!error || IsError<Domain::Errors::PurchaseAlreadyProcessedException>(error)) {
            plugin->ConsumePurchasedItems(purchaseId, {});
        }
    };
}

// ---- registration -----------------------------------------------------------------------------------------

Rx::Observable<Rx::Unit> SamsungInAppPurchaseService::OnPurchaseInitialized() {
    return ReadySignal();
}

Rx::Observable<Rx::Unit> SamsungInAppPurchaseService::RegisterProducts(
    const std::string& userId, const std::vector<InAppProductRegistration>& consumableProductIds) {
    // Done before the check for an empty list, so the user changes even when there is nothing to
    // register.
    KeepUser(userId);
    // With no ids the store isn't asked and `registered_` stays as it was. Owned items keep
    // waiting for a registration that reaches OnProductsDetails.
    if (consumableProductIds.empty()) {
        SignalReady();
        return Rx::Observable<Rx::Unit>::Return(Rx::unit);
    }
    // The store is asked at subscription, and again for each further subscription.
    return Rx::Observable<Rx::Unit>::Create(
        [this, alive = Alive(), ids = JoinedIds(consumableProductIds)](const Rx::Observer<Rx::Unit>& observer) {
            if (alive.expired()) return Rx::Disposable();
            plugin_->GetProductsDetails(ids, [this, alive, observer](const Samsung::ProductInfoList& details) {
                if (!alive.expired()) OnProductsDetails(details, observer);
            });
            return Rx::Disposable();
        });
}

void SamsungInAppPurchaseService::OnProductsDetails(const Samsung::ProductInfoList& details,
                                                    const Rx::Observer<Rx::Unit>& observer) {
    // A failure leaves `registered_` and the earlier product details untouched, so a later
    // registration can still succeed and start the owned items.
    if (details.errorInfo.errorCode != Success) {
        observer.OnError(
            std::make_exception_ptr(SamsungIAPException(details.errorInfo.errorCode, details.errorInfo.errorString)));
        return;
    }
    // Stored before anything is signalled, so that a subscriber who reacts to the ready signal can
    // already call Localize.
    samsungProducts_ = details.results;
    BecomeReady();
    SignalReady();
    observer.OnNext(Rx::unit);
    observer.OnCompleted();
    // Later registrations replace the product details, but the owned items are started here only
    // after the first successful one.
    if (registered_) return;
    registered_ = true;
    if (ownedAtStart_) ConfirmOwned();
}

// ---- buying -----------------------------------------------------------------------------------------------

Rx::Observable<PurchaseResult> SamsungInAppPurchaseService::Purchase(const std::string& userId,
                                                                     const Domain::PurchaseOrder& purchaseOrder) {
    // Tested at the call and again by Begin at subscription, since another purchase may have
    // started in between.
    if (!IsIdle()) return Refused();
    return Rx::Observable<PurchaseResult>::Create(
        [this, alive = Alive(), userId, purchaseOrder](const Rx::Observer<PurchaseResult>& observer) {
            if (!alive.expired()) StartPayment(userId, purchaseOrder, observer);
            return Rx::Disposable();
        });
}

void SamsungInAppPurchaseService::StartPayment(const std::string& userId, const Domain::PurchaseOrder& order,
                                               const Rx::Observer<PurchaseResult>& observer) {
    if (!Begin(userId, order, observer)) return;
    AwaitStore();
    // A fresh id for each payment. The callback keeps the same text for the proof, so the backend
    // gets exactly what was handed to the store.
    const std::string passThroughParam = NewUuid();
    plugin_->StartPayment(order.StoreProductId, passThroughParam,
                          [this, alive = Alive(), passThroughParam](const Samsung::PurchasedInfo& info) {
                              if (!alive.expired()) OnPayment(info, passThroughParam);
                          });
}

void SamsungInAppPurchaseService::OnPayment(const Samsung::PurchasedInfo& info, const std::string& passThroughParam) {
    const auto& error = info.errorInfo;
    // Tested before the general error check, because this code also differs from Success and would
    // otherwise be reported as a SamsungIAPException.
    if (error.errorCode == Cancelled) {
        FailAwaited(std::make_exception_ptr(Domain::Errors::PurchaseCanceledException()));
        return;
    }
    if (error.errorCode != Success) {
        FailAwaited(std::make_exception_ptr(SamsungIAPException(error.errorCode, error.errorString)));
        return;
    }
    // Copied because `info` is only a reference for this callback, while the proof and the
    // consumption come later.
    const auto record = info.results;
    Confirm(
        TakeAwaited(),
        [record, passThroughParam](const Maybe<Domain::PurchaseOrder>& order) {
            return SamsungProof(record, passThroughParam, order);
        },
        ConsumeWhenConfirmed(record.mPurchaseId));
}

void SamsungInAppPurchaseService::CompletePurchase(const std::string&) {}

// ---- prices -----------------------------------------------------------------------------------------------

Rx::Observable<Domain::LocalizedPrice> SamsungInAppPurchaseService::Localize(const std::string& storeProductId) {
    // The lookup waits for the subscription, so an observable taken before registration still
    // finds the price if it is subscribed to afterwards. The id must match exactly, and the price
    // given is the store's own display text.
    return Rx::Observable<Domain::LocalizedPrice>::Defer([this, alive = Alive(), storeProductId] {
        if (!alive.expired() && samsungProducts_) {
            for (const auto& product : *samsungProducts_) {
                if (product.mItemId == storeProductId) {
                    return Rx::Observable<Domain::LocalizedPrice>::Return(
                        {product.mCurrencyCode, product.mItemPriceString});
                }
            }
        }
        // An unknown id, details not yet loaded and a destroyed service all end in this same
        // error.
        return Rx::Observable<Domain::LocalizedPrice>::Throw(
            Domain::Errors::IAPProductIdNotRegisteredException(storeProductId));
    });
}

}  // namespace Korvane::Platform::Purchases::Infrastructure
