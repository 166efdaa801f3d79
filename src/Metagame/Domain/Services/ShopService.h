#pragma once

#include <vector>

#include "Metagame/Domain/Services/Dto/Product.h"
#include "Metagame/Domain/Services/Dto/Purchase.h"
#include "Metagame/Domain/Services/Dto/Resources.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Metagame::Domain::Services {

// The shop's backend. Every stream is cold and yields one value; the service reports nothing itself.
class ShopService {
public:
    virtual ~ShopService() = default;
    // Coins for power-ups, priced by the backend; the balance after the trade.
    virtual Rx::Observable<Dto::UserResources> Trade(const Dto::TradeRequest& request) = 0;
    virtual Rx::Observable<std::vector<Dto::Product>> FetchProducts() = 0;
    // Redeems a completed store purchase; the balance after it.
    virtual Rx::Observable<Dto::UserResources> PurchaseProduct(const Dto::IAPRequest& request) = 0;
};

}  // namespace Korvane::Tallorin::Metagame::Domain::Services
