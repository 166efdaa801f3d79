/*
 * Carries an asked-for purchase from Begin, through the store's answer, to its backend
 * confirmation; transactions nobody asked for join at the confirmation step. Begin fills the
 * purchase fields, AwaitStore marks the wait, then FailAwaited ends it or a Confirmation is taken
 * and handed to Confirm. Settle derives the state from awaiting_ and confirming_, so a change to
 * either needs a Settle after it.
 */
#include "Purchases/Infrastructure/StoreAdapter.h"

#include "Foundation/Logging/Console.h"
#include "Purchases/Domain/Errors/Errors.h"

namespace Korvane::Platform::Purchases::Infrastructure {

using Domain::Services::PurchaseResult;
namespace Console = Generic::Logger::Console;

StoreAdapter::StoreAdapter(std::shared_ptr<Domain::Services::IShopService> shopService,
                           std::shared_ptr<Domain::Services::IShopRegistryService> shopRegistryService,
                           Rx::SchedulerPtr mainThread)
    : shopService_(std::move(shopService)),
      shopRegistryService_(std::move(shopRegistryService)),
      mainThread_(std::move(mainThread)),
      purchaseObserver_(unobserved_.AsObserver()) {}

void StoreAdapter::SignalReady() {
    initializerSubject_.OnNext(Rx::unit);
}

void StoreAdapter::SignalFailure(const std::exception_ptr& error) {
    initializerSubject_.OnError(error);
}

void StoreAdapter::BecomeReady() {
    // Settle returns at once while NotInitialized, so the state must leave that value before the
    // call.
    state_ = PurchaseState::Idle;
    Settle();
}

void StoreAdapter::BecomeNotInitialized() {
    state_ = PurchaseState::NotInitialized;
}

Rx::Observable<PurchaseResult> StoreAdapter::Refused() {
    return Rx::Observable<PurchaseResult>::Throw(Domain::Errors::TransactionInProgressException());
}

bool StoreAdapter::Begin(const std::string& userId, const Domain::PurchaseOrder& order,
                         const Rx::Observer<PurchaseResult>& observer) {
    // The state stays Idle until AwaitStore; a refused call returns before it can overwrite the
    // fields of the purchase in flight.
    if (!IsIdle()) {
        observer.OnError(std::make_exception_ptr(Domain::Errors::TransactionInProgressException()));
        return false;
    }
    userId_ = userId;
    // Kept apart from userId_, which KeepUser may replace while this purchase is still waiting.
    purchaseUserId_ = userId;
    purchaseOrder_ = order;
    purchaseObserver_ = observer;
    return true;
}

void StoreAdapter::AwaitStore() {
    awaiting_ = true;
    Settle();
}

void StoreAdapter::FailAwaited(const std::exception_ptr& error) {
    awaiting_ = false;
    Settle();
    // The observer may buy again from inside OnError, and Begin would then overwrite
    // purchaseObserver_; the copy keeps the one being called intact.
    auto observer = purchaseObserver_;
    observer.OnError(error);
}

StoreAdapter::Confirmation StoreAdapter::TakeAwaited() {
    // No Settle here: the state stays InTransaction until Confirm raises confirming_, which leaves
    // no Idle gap between the store's answer and the confirmation.
    awaiting_ = false;
    return {purchaseOrder_, purchaseUserId_, purchaseObserver_, true};
}

StoreAdapter::Confirmation StoreAdapter::TakeConfirmation(const std::string& storeProductId) {
    if (awaiting_ && purchaseOrder_ && purchaseOrder_->StoreProductId == storeProductId) return TakeAwaited();
    return Unasked(storeProductId);
}

StoreAdapter::Confirmation StoreAdapter::Unasked(const std::string& storeProductId) {
    Console::Log("Processing " + storeProductId);
    // The order starts empty and stays so when the registry lacks the product; the confirmation is
    // returned all the same, and the proof builder then receives an empty order.
    Confirmation confirmation{{}, userId_, unobserved_.AsObserver(), false};
    if (auto record = shopRegistryService_->GetProductByStoreId(storeProductId)) {
        confirmation.order = Domain::PurchaseOrder::From(*record);
    } else {
        Console::LogError("Cannot process purchase " + storeProductId + " , not found in registry");
    }
    return confirmation;
}

void StoreAdapter::Confirm(Confirmation confirmation, ProofBuilder proof, Settled settled) {
    ++confirming_;
    Settle();
    std::weak_ptr<bool> alive = alive_;
    // Shared by the three callbacks below: after a result has called OnCompleted, the stream's own
    // completion finds it true and does not complete the observer twice.
    auto ended = std::make_shared<bool>(false);
    const bool asked = confirmation.asked;
    // Runs once, before the observer hears: the adapter is back to Idle by then, so the observer may buy again.
    auto end = [this, alive, ended, asked, settled](const std::exception_ptr& error) {
        if (*ended) return false;
        *ended = true;
        // With the adapter gone its members must not be touched, but true still lets the observer
        // hear the outcome.
        if (alive.expired()) return true;
        --confirming_;
        // A failed purchase keeps its order until the next Begin replaces it.
        if (asked && !error) purchaseOrder_ = {};
        Settle();
        if (settled) settled(error);
        return true;
    };
    auto observer = confirmation.observer;
    Rx::Observable<PurchaseResult>::Defer(
        [shop = shopService_, proof = std::move(proof), order = confirmation.order, userId = confirmation.userId] {
            return shop->Purchase(userId, proof(order));
        })
        .ObserveOn(mainThread_)
        .Subscribe(
            [end, observer](const PurchaseResult& result) {
                if (!end(nullptr)) return;
                observer.OnNext(result);
                observer.OnCompleted();
            },
            [end, observer](const std::exception_ptr& error) {
                if (end(error)) observer.OnError(error);
            },
            [end, observer] {
                if (end(nullptr)) observer.OnCompleted();
            });
}

void StoreAdapter::Settle() {
    if (state_ == PurchaseState::NotInitialized) return;
    // With two confirmations under way, the first to end leaves confirming_ at 1 and the state
    // InTransaction; the second brings it to 0 and, if nothing is awaited, Idle.
    state_ = awaiting_ || confirming_ > 0 ? PurchaseState::InTransaction : PurchaseState::Idle;
}

}  // namespace Korvane::Platform::Purchases::Infrastructure
