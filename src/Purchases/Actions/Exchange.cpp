/*
 * Looks up the exchange record for a barcode and passes it on to be processed for the user.
 */
#include "Purchases/Actions/Exchange.h"

namespace Korvane::Platform::Purchases::Actions {

Rx::Observable<Domain::ExchangeResult> Exchange::Execute(const std::string& userId, const std::string& barcode) {
    if (!registry_ || !exchangeProcessing_) return WithoutCollaborators<Domain::ExchangeResult>();
    // The lambda holds its own service pointer and user id, so it does not depend on this action's
    // lifetime.
    return registry_->GetExchangeProductRecord(barcode).SelectMany(
        [processing = exchangeProcessing_, userId](const Domain::ExchangeProductRecord& record) {
            return processing->Process(userId, record);
        });
}

}  // namespace Korvane::Platform::Purchases::Actions
