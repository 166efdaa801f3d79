#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "Metagame/Domain/Services/Dto/Product.h"
#include "Metagame/Domain/Services/ShopIAPService.h"
#include "Metagame/Domain/Services/ShopMetricsService.h"
#include "Metagame/Domain/Services/ShopService.h"
#include "Platform/Rx/Rx.h"

// The use cases of the catalogue and the trades.
namespace Korvane::Tallorin::Metagame::Domain {

using Services::Dto::IapProduct;
using Services::Dto::PowerUpProduct;
using Services::Dto::StorePlatform;
using Services::Dto::TradeRequest;
using Services::Dto::UserResources;
using ErrorBus = Rx::Observer<std::exception_ptr>;

// One catalogue fetch per trigger (a failure goes onto the error bus and ends that trigger alone); each fetched
// catalogue is handed to the store once, then split into the shop's four lists.
class LoadShop {
public:
    LoadShop(Rx::Observable<Rx::Unit> loadShop, ErrorBus errorBus, std::shared_ptr<Services::ShopService> shop,
             std::shared_ptr<Services::ShopIAPService> store,
             StorePlatform platform = Services::Dto::RunningPlatform());

    const Rx::Observable<std::vector<PowerUpProduct>>& OnPowerUpsProductsFetched() const { return powerUps_; }
    const Rx::Observable<std::vector<IapProduct>>& OnCoinsIapFetched() const { return coins_; }
    const Rx::Observable<std::vector<IapProduct>>& OnOfferBundleIapFetched() const { return offerBundles_; }
    const Rx::Observable<std::vector<IapProduct>>& OnAdsFreeIapFetched() const { return adsFree_; }

private:
    Rx::Observable<std::vector<PowerUpProduct>> powerUps_;
    Rx::Observable<std::vector<IapProduct>> coins_;
    Rx::Observable<std::vector<IapProduct>> offerBundles_;
    Rx::Observable<std::vector<IapProduct>> adsFree_;
};

// One trade request per value; a success publishes "ecn_buy_powerup", then yields the new balance. A failure
// goes onto the error bus, publishes nothing and leaves later trades working.
class TradePowerUp {
public:
    TradePowerUp(Rx::Observable<TradeRequest> tradePowerUp, ErrorBus errorBus,
                 std::shared_ptr<Services::ShopService> shop, std::shared_ptr<Services::ShopMetricsService> metrics);
    const Rx::Observable<UserResources>& OnTradePowerUp() const { return onTraded_; }

private:
    Rx::Observable<UserResources> onTraded_;
};

}  // namespace Korvane::Tallorin::Metagame::Domain
