#pragma once

#include <memory>
#include <string>

#include "Purchases/Actions/Actions.h"
#include "Purchases/Domain/ExchangeResult.h"
#include "Purchases/Domain/Services/ExchangeProcessingService.h"
#include "Purchases/Domain/Services/IShopRegistryService.h"

namespace Korvane::Platform::Purchases::Actions {

// Trades a registered exchange product by barcode at the backend.
class Exchange {
public:
    Exchange() = default;
    Exchange(std::shared_ptr<Domain::Services::IShopRegistryService> registry,
             std::shared_ptr<Domain::Services::ExchangeProcessingService> exchangeProcessing)
        : registry_(std::move(registry)), exchangeProcessing_(std::move(exchangeProcessing)) {}
    virtual ~Exchange() = default;

    // ProductNotFoundException for a barcode the registry does not hold.
    virtual Rx::Observable<Domain::ExchangeResult> Execute(const std::string& userId, const std::string& barcode);

private:
    std::shared_ptr<Domain::Services::IShopRegistryService> registry_;
    std::shared_ptr<Domain::Services::ExchangeProcessingService> exchangeProcessing_;
};

}  // namespace Korvane::Platform::Purchases::Actions
