#include "Metagame/Domain/PurchaseProduct.h"

#include <algorithm>
#include <set>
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

// A completed purchase whose product is none of the kinds the shop sells through the store.
class UnknownPurchaseKind final : public Tallorin::Services::ServiceError {
public:
    explicit UnknownPurchaseKind(const std::string& productId)
        : ServiceError("The product '" + productId + "' is no coin pack, bundle or removal of ads") {}
    std::string_view TypeName() const override { return "UnknownPurchaseKind"; }
};

// What a redemption feeds: the kinds its catalogue id names or, for an id that names none, the kinds of the store
// entry the shop listed the product by.
struct Paths {
    bool coins = false;
    bool bundle = false;
    bool adsFree = false;
    bool Any() const { return coins || bundle || adsFree; }
};

Paths PathsOf(const IAPRequest& request) {
    const Paths named{request.IsCoins(), request.IsBundle(), request.IsAdsFree()};
    if (named.Any()) return named;
    namespace Kind = Services::Dto::IAPConfiguration;
    return {Kind::IsCoins(request.iapId), Kind::IsBundle(request.iapId), Kind::IsAdsFree(request.iapId)};
}

}  // namespace

PurchaseProduct::PurchaseProduct(Rx::Observable<IncomingIap> incomingIapPurchase,
                                 Rx::Observable<std::string> purchaseWithBundleId,
                                 Rx::Observable<std::vector<IapProduct>> iapProducts, ErrorBus errorBus,
                                 ErrorBus ignorableErrorBus, std::shared_ptr<Services::ShopIAPService> store,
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

    // One redemption per store transaction, however often the store hands it over (every initialisation hands
    // over what is open) and whatever kinds its product is: a transaction is taken while its redemption is on its
    // way and once it is credited; a failed one may be redeemed when it comes again.
    auto taken = std::make_shared<std::set<std::string>>();
    using Credit = std::pair<IAPRequest, UserResources>;
    auto redeemed = store->OnPurchaseSucceed().SelectMany([shop, errorBus, taken](const IAPRequest& request) {
        const auto& transaction = request.transactionId;
        if (!transaction.empty() && !taken->insert(transaction).second) return Rx::Observable<Credit>::Empty();
        if (!PathsOf(request).Any()) {
            return Reporter::ReportError(Rx::Observable<Credit>::Throw(UnknownPurchaseKind(request.productId)),
                                         errorBus);
        }
        auto credited = shop->PurchaseProduct(request)
                            .Select([request](const UserResources& balance) { return Credit(request, balance); })
                            .Do([](const Credit&) {},
                                [taken, transaction](const std::exception_ptr&) { taken->erase(transaction); }, [] {});
        return Reporter::ReportError(credited, errorBus);
    });
    own_.Add(redeemed.Subscribe([=, own = own_, coins = coins_, bundles = bundles_, adsFree = adsFree_,
                                 adsFreeUnread = adsFreeUnread_](const Credit& credit) {
        const auto& [request, balance] = credit;
        const auto paths = PathsOf(request);
        account->SetUserIsBuyer();
        store->ConfirmPurchase(request);
        const std::string from(Services::Dto::ToString(*origin));
        if (paths.coins) {
            metrics->BuyCoins(request.productId);
            coins.OnNext(balance.Coins);
        }
        if (paths.bundle) {
            metrics->BuyBundle(request.productId, from);
            bundles.OnNext(balance);
        }
        if (paths.adsFree) {
            metrics->BuyAdsFree(request.productId, from);
            account->SetUserBuyAdsFree();
            // A failed re-read shows nothing for this purchase but ends its wait; the flag is stored and later
            // purchases work.
            own.Add(adsDisabler->Fetch().Take(1).Subscribe(
                [adsFree](const Rx::Unit&) { adsFree.OnNext(Rx::unit); },
                [ignorableErrorBus, adsFreeUnread](const std::exception_ptr& error) {
                    ignorableErrorBus.OnNext(error);
                    adsFreeUnread.OnNext(Rx::unit);
                }));
        }
    }));
}

PurchaseProduct::~PurchaseProduct() {
    own_.Dispose();
}

}  // namespace Korvane::Tallorin::Metagame::Domain
