/*
 * Turns a registered trade into an order, sends its ids to the shop and maps the bare success
 * signal to a result. The items reported come from the record, not from the backend's answer. If
 * the exchange fails, the error passes through and no result is made.
 */
#include "Purchases/Domain/Services/ExchangeProcessingService.h"

namespace Korvane::Platform::Purchases::Domain::Services {

ExchangeOrder ExchangeProcessingService::CreateExchangeOrderFor(const ExchangeProductRecord& record) {
    return ExchangeOrder(record.GetItems(), record.GetExchangeItems(), record.GetProductId(),
                         record.GetPaymentMethodId());
}

Rx::Observable<ExchangeResult> ExchangeProcessingService::Process(const std::string& userId,
                                                                  const ExchangeProductRecord& record) const {
    const auto order = CreateExchangeOrderFor(record);
    // The order is captured by copy because the stream may deliver after Process has returned and
    // the caller's record is gone.
    return shopService_->Exchange(userId, order.GetProductId(), order.GetPaymentMethod()).Select([order](Rx::Unit) {
        return ExchangeResult{order.GetProductId(), order.GetPaymentMethod(), order.GetItems(),
                              order.GetExchangeItems()};
    });
}

}  // namespace Korvane::Platform::Purchases::Domain::Services
