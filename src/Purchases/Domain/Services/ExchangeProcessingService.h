#pragma once

#include <memory>
#include <string>

#include "Platform/Rx/Rx.h"
#include "Purchases/Domain/ExchangeOrder.h"
#include "Purchases/Domain/ExchangeProductRecord.h"
#include "Purchases/Domain/ExchangeResult.h"
#include "Purchases/Domain/Services/IShopService.h"

namespace Korvane::Platform::Purchases::Domain::Services {

// Performs a trade at the backend and reports what it granted and took.
class ExchangeProcessingService {
public:
    explicit ExchangeProcessingService(std::shared_ptr<IShopService> shopService)
        : shopService_(std::move(shopService)) {}

    // One result once the backend has made the trade.
    Rx::Observable<ExchangeResult> Process(const std::string& userId, const ExchangeProductRecord& record) const;
    static ExchangeOrder CreateExchangeOrderFor(const ExchangeProductRecord& record);

private:
    std::shared_ptr<IShopService> shopService_;
};

}  // namespace Korvane::Platform::Purchases::Domain::Services
