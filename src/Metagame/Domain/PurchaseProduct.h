#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Common/Metagame/AdsDisabler.h"
#include "Metagame/Domain/Services/Dto/Purchase.h"
#include "Metagame/Domain/Services/ShopIAPService.h"
#include "Metagame/Domain/Services/ShopMetricsService.h"
#include "Metagame/Domain/Services/ShopService.h"
#include "Platform/Rx/Rx.h"
#include "Services/AccountService.h"

namespace Korvane::Tallorin::Metagame::Domain {

using Services::Dto::IapBoughtFrom;
using Services::Dto::IapProduct;
using Services::Dto::IAPRequest;
using Services::Dto::IncomingIap;
using Services::Dto::UserResources;
using ErrorBus = Rx::Observer<std::exception_ptr>;

// Store purchases from the request to the backend's credit. Purchase requests (from the screens, and in-app
// message offers looked up by store id in the latest offer-bundle list) start store purchases; every purchase
// the store completes is redeemed once at the backend. Only once the backend has credited it are the buyer
// (and ads-free) flags stored, the store transaction confirmed, the purchase events of every kind the product
// id names published and the outputs fed; a failed redemption goes onto the error bus and leaves the store
// transaction open for the next start. Runs from construction until destruction, whoever listens.
class PurchaseProduct {
public:
    PurchaseProduct(Rx::Observable<IncomingIap> incomingIapPurchase, Rx::Observable<std::string> purchaseWithBundleId,
                    Rx::Observable<std::vector<IapProduct>> iapProducts, ErrorBus errorBus,
                    std::shared_ptr<Services::ShopIAPService> store, std::shared_ptr<Services::ShopService> shop,
                    std::shared_ptr<Tallorin::Services::AccountService> account,
                    std::shared_ptr<Services::ShopMetricsService> metrics,
                    std::shared_ptr<Services::AdsDisabler> adsDisabler);
    ~PurchaseProduct();
    PurchaseProduct(const PurchaseProduct&) = delete;
    PurchaseProduct& operator=(const PurchaseProduct&) = delete;

    // The coins after each redeemed coin pack.
    Rx::Observable<std::int32_t> OnUserCoinsUpdated() const { return coins_.AsObservable(); }
    // The balance after each redeemed bundle.
    Rx::Observable<UserResources> OnUserResourcesUpdated() const { return bundles_.AsObservable(); }
    // After each redeemed ads-free purchase, once the flag was read again; a failed re-read yields nothing.
    Rx::Observable<Rx::Unit> OnUserAdsFree() const { return adsFree_.AsObservable(); }

private:
    Rx::Subject<std::int32_t> coins_;
    Rx::Subject<UserResources> bundles_;
    Rx::Subject<Rx::Unit> adsFree_;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Metagame::Domain
