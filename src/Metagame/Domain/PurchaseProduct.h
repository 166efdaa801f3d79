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
// message offers looked up by store id in the latest offer-bundle list) start store purchases; every store
// transaction is redeemed once at the backend, however often the store hands it over. Only once the backend has
// credited it are the buyer (and ads-free) flags stored, that transaction confirmed, the purchase events of
// every kind the product id names (or, when it names none, its store entry's id) published and the outputs fed;
// a failed redemption, or a product of no kind, goes onto the error bus and leaves the store transaction open for
// the next start. Runs from construction until destruction, whoever listens.
class PurchaseProduct {
public:
    PurchaseProduct(Rx::Observable<IncomingIap> incomingIapPurchase, Rx::Observable<std::string> purchaseWithBundleId,
                    Rx::Observable<std::vector<IapProduct>> iapProducts, ErrorBus errorBus, ErrorBus ignorableErrorBus,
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
    // After each redeemed ads-free purchase, once the flag was read again; a failed re-read yields nothing here.
    Rx::Observable<Rx::Unit> OnUserAdsFree() const { return adsFree_.AsObservable(); }
    // After each redeemed ads-free purchase whose flag could not be read again (the error goes onto the ignorable
    // bus): nothing is shown for it, but it is no longer awaited.
    Rx::Observable<Rx::Unit> OnUserAdsFreeUnread() const { return adsFreeUnread_.AsObservable(); }

private:
    Rx::Subject<std::int32_t> coins_;
    Rx::Subject<UserResources> bundles_;
    Rx::Subject<Rx::Unit> adsFree_;
    Rx::Subject<Rx::Unit> adsFreeUnread_;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Metagame::Domain
