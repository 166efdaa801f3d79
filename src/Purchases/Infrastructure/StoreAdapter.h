#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "Platform/Maybe.h"
#include "Platform/Rx/Rx.h"
#include "Purchases/Domain/InAppPurchasePayload.h"
#include "Purchases/Domain/PurchaseOrder.h"
#include "Purchases/Domain/Services/IShopRegistryService.h"
#include "Purchases/Domain/Services/IShopService.h"
#include "Purchases/Domain/Services/PurchaseResult.h"

namespace Korvane::Platform::Purchases::Infrastructure {

enum class PurchaseState { NotInitialized = 0, Idle = 1, InTransaction = 2 };

// The purchase state machine both store adapters run. Once ready it is Idle, and InTransaction from the start of
// a purchase in the store until that purchase's backend confirmation has ended, and while the confirmation of any
// transaction that nobody in this run asked for (left open by an earlier run, owned before) is under way, so
// that a second purchase can neither take the outcome of one in flight nor clear its order. Each confirmation
// carries its own order, user and observer. Main thread only.
class StoreAdapter {
public:
    PurchaseState GetPurchaseState() const { return state_; }

protected:
    // What one backend confirmation is for.
    struct Confirmation {
        Maybe<Domain::PurchaseOrder> order;
        std::string userId;
        Rx::Observer<Domain::Services::PurchaseResult> observer;
        bool asked = false;  // the purchase this run asked for
    };
    // Builds the proof from the confirmation's order, when the confirmation is subscribed; a throw fails it.
    using ProofBuilder = std::function<Domain::InAppPurchasePayloadPtr(const Maybe<Domain::PurchaseOrder>&)>;
    // Told how a confirmation ended (null on success), before its observer hears of it.
    using Settled = std::function<void(const std::exception_ptr&)>;

    StoreAdapter(std::shared_ptr<Domain::Services::IShopService> shopService,
                 std::shared_ptr<Domain::Services::IShopRegistryService> shopRegistryService,
                 Rx::SchedulerPtr mainThread);
    virtual ~StoreAdapter() = default;

    // The signal of readiness: a unit each time the adapter is ready; once failed it stays failed.
    Rx::Observable<Rx::Unit> ReadySignal() const { return initializerSubject_.AsObservable(); }
    void SignalReady();
    void SignalFailure(const std::exception_ptr& error);
    // The store is ready: Idle, unless a confirmation is still under way.
    void BecomeReady();
    void BecomeNotInitialized();
    void KeepUser(const std::string& userId) { userId_ = userId; }

    // A purchase may start only when Idle; otherwise a stream failing with TransactionInProgressException.
    bool IsIdle() const { return state_ == PurchaseState::Idle; }
    static Rx::Observable<Domain::Services::PurchaseResult> Refused();
    // Keeps the purchase's user, order and observer, when the adapter is Idle at the subscription too (two streams
    // taken while Idle must not both reach the store); otherwise fails the observer with
    // TransactionInProgressException and answers false.
    bool Begin(const std::string& userId, const Domain::PurchaseOrder& order,
               const Rx::Observer<Domain::Services::PurchaseResult>& observer);
    // The store took the purchase: InTransaction until its answer and its confirmation have ended.
    void AwaitStore();
    bool AwaitsStore() const { return awaiting_; }
    // The store refused the purchase it was asked for.
    void FailAwaited(const std::exception_ptr& error);
    // The store's answer for a bought product: the purchase asked for, when it is the product awaited; otherwise
    // a transaction nobody asked for, confirmed for the user kept last with the order the registry gives its
    // store product id, and reported nowhere.
    Confirmation TakeConfirmation(const std::string& storeProductId);
    // The purchase asked for, whatever product the store reports.
    Confirmation TakeAwaited();
    // A transaction nobody asked for: the order the registry gives its store product id (console lines say so).
    Confirmation Unasked(const std::string& storeProductId);

    // Sends the proof to the backend for the confirmation's user; the outcome is observed on the main thread.
    void Confirm(Confirmation confirmation, ProofBuilder proof, Settled settled);

    const std::shared_ptr<Domain::Services::IShopService>& ShopService() const { return shopService_; }
    const std::shared_ptr<Domain::Services::IShopRegistryService>& Registry() const { return shopRegistryService_; }
    const Rx::SchedulerPtr& MainThread() const { return mainThread_; }
    // Expires with the adapter: callbacks that outlive it check it before they touch it.
    std::weak_ptr<bool> Alive() const { return alive_; }

private:
    void Settle();

    std::shared_ptr<Domain::Services::IShopService> shopService_;
    std::shared_ptr<Domain::Services::IShopRegistryService> shopRegistryService_;
    Rx::SchedulerPtr mainThread_;
    Rx::Subject<Rx::Unit> initializerSubject_;
    // Results of purchases nobody asked for go into a subject nobody observes.
    Rx::Subject<Domain::Services::PurchaseResult> unobserved_;
    Rx::Observer<Domain::Services::PurchaseResult> purchaseObserver_;
    std::string userId_;
    std::string purchaseUserId_;
    Maybe<Domain::PurchaseOrder> purchaseOrder_;
    PurchaseState state_ = PurchaseState::NotInitialized;
    bool awaiting_ = false;
    int confirming_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Korvane::Platform::Purchases::Infrastructure
