/*
 * Resolves a barcode to its store product record, buys it through the purchase service and
 * combines order, store answer and record into one result.
 */
#include "Purchases/Actions/Purchase.h"

namespace Korvane::Platform::Purchases::Actions {

Rx::Observable<Domain::InAppPurchaseResult> Purchase::Execute(const std::string& userId, const std::string& barcode) {
    if (!registry_ || !purchaseService_) return WithoutCollaborators<Domain::InAppPurchaseResult>();
    return registry_->GetIapProductRecord(barcode).SelectMany(
        [purchaseService = purchaseService_, userId](const Domain::IAPProductRecord& record) {
            // The order is built once and captured below, so the result describes the very order
            // that was sent.
            const auto order = Domain::PurchaseOrder::From(record);
            return purchaseService->Purchase(userId, order)
                .Select([order, record](const Domain::Services::PurchaseResult& result) {
                    return Domain::InAppPurchaseResult::From(order, result, record);
                });
        });
}

}  // namespace Korvane::Platform::Purchases::Actions
