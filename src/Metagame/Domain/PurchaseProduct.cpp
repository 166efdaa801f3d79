#include "Metagame/Domain/PurchaseProduct.h"

#include <algorithm>
#include <utility>

#include "Foundation/Utilities/ErrorReporter.h"
#include "Metagame/Domain/Services/ShopErrors.h"

namespace Korvane::Tallorin::Metagame::Domain {

namespace {

namespace Reporter = Generic::ErrorReporter;

// An in-app message offer whose store id is not among the offer bundles.
class OfferNotFound final : public Tallorin::Services::ServiceError {
public:
    explicit OfferNotFound(const std::string& storeProductId)
        : ServiceError("No offer bundle for the store product '" + storeProductId + "'") {}
    std::string_view TypeName() const override { return "OfferNotFound"; }
};

}  // namespace

PurchaseProduct::PurchaseProduct(Rx::Observable<IncomingIap> incomingIapPurchase,
                                 Rx::Observable<std::string> purchaseWithBundleId,
                                 Rx::Observable<std::vector<IapProduct>> iapProducts, ErrorBus errorBus,
                                 std::shared_ptr<Services::ShopIAPService> store,
                                 std::shared_ptr<Services::ShopService> shop,
                                 std::shared_ptr<Tallorin::Services::AccountService> account,
                                 std::shared_ptr<Services::ShopMetricsService> metrics,
                                 std::shared_ptr<Services::AdsDisabler> adsDisabler) {
    auto origin = std::make_shared<IapBoughtFrom>(IapBoughtFrom::Shop);

    // In-app message offers: the first offer bundle of that store id; none closes this path for the set-up.
    auto offers = purchaseWithBundleId.WithLatestFrom(
        iapProducts, [](const std::string& storeProductId, const std::vector<IapProduct>& bundles) {
            auto found = std::find_if(bundles.begin(), bundles.end(), [&](const IapProduct& product) {
                return product.StoreProductId == storeProductId;
            });
            if (found == bundles.end()) throw OfferNotFound(storeProductId);
            return IncomingIap::Create(*found, IapBoughtFrom::InAppMessage);
        });
    own_.Add(Reporter::ReportError(offers, errorBus)
                 .Merge(incomingIapPurchase)
                 .Subscribe([origin, store](const IncomingIap& request) {
                     *origin = request.BoughtFrom;
                     store->BuyIAP(request.IapProduct.StoreProductId);
                 }));

    // One redemption per completed purchase, whatever kinds its id names.
    auto redeemed = store->OnPurchaseSucceed().SelectMany([shop, errorBus](const IAPRequest& request) {
        if (!request.IsCoins() && !request.IsBundle() && !request.IsAdsFree()) {
            return Rx::Observable<std::pair<IAPRequest, UserResources>>::Empty();
        }
        auto credited = shop->PurchaseProduct(request).Select(
            [request](const UserResources& balance) { return std::make_pair(request, balance); });
        return Reporter::ReportError(credited, errorBus);
    });
    own_.Add(redeemed.Subscribe([=, own = own_, coins = coins_, bundles = bundles_,
                                 adsFree = adsFree_](const std::pair<IAPRequest, UserResources>& credit) {
        const auto& [request, balance] = credit;
        account->SetUserIsBuyer();
        store->ConfirmPurchase(request);
        const std::string from(Services::Dto::ToString(*origin));
        if (request.IsCoins()) {
            metrics->BuyCoins(request.productId);
            coins.OnNext(balance.Coins);
        }
        if (request.IsBundle()) {
            metrics->BuyBundle(request.productId, from);
            bundles.OnNext(balance);
        }
        if (request.IsAdsFree()) {
            metrics->BuyAdsFree(request.productId, from);
            account->SetUserBuyAdsFree();
            // A failed re-read shows nothing for this purchase; the flag is stored and later purchases work.
            own.Add(adsDisabler->Fetch().Take(1).Subscribe([adsFree](const Rx::Unit&) { adsFree.OnNext(Rx::unit); },
                                                           [](const std::exception_ptr&) {}));
        }
    }));
}

PurchaseProduct::~PurchaseProduct() {
    own_.Dispose();
}

}  // namespace Korvane::Tallorin::Metagame::Domain
