/*
 * Builds the shop's reactive pipelines. LoadShop turns each trigger into a catalogue fetch,
 * registers the result with the store and splits it into lists; TradePowerUp turns each request
 * into a backend trade followed by an analytics event. The constructors only connect the streams;
 * the requests start once someone subscribes and a trigger arrives.
 */
#include "Metagame/Domain/ShopUseCases.h"

#include "Foundation/Utilities/ErrorReporter.h"

namespace Korvane::Tallorin::Metagame::Domain {

namespace Reporter = Generic::ErrorReporter;
namespace Catalogue = Services::Dto::Catalogue;

LoadShop::LoadShop(Rx::Observable<Rx::Unit> loadShop, ErrorBus errorBus, std::shared_ptr<Services::ShopService> shop,
                   std::shared_ptr<Services::ShopIAPService> store, StorePlatform platform) {
    // Shared, so that lists subscribed together come from one fetch and one LoadProducts call;
    // unshared, each subscription would repeat both.
    auto lists = loadShop
                     .SelectMany([shop, errorBus](const Rx::Unit&) {
                         // Reported inside SelectMany, because an error that reached the outer
                         // stream would end it for later triggers.
                         return Reporter::ReportError(shop->FetchProducts(), errorBus);
                     })
                     .Select([store, platform](const std::vector<Services::Dto::Product>& products) {
                         store->LoadProducts(products);
                         return std::make_shared<const Catalogue::Lists>(Catalogue::Split(products, platform));
                     })
                     .Share();
    using ListsPtr = std::shared_ptr<const Catalogue::Lists>;
    powerUps_ = lists.Select([](const ListsPtr& l) { return l->PowerUps; });
    coins_ = lists.Select([](const ListsPtr& l) { return l->Coins; });
    offerBundles_ = lists.Select([](const ListsPtr& l) { return l->OfferBundles; }).Share();
    adsFree_ = lists.Select([](const ListsPtr& l) { return l->AdsFree; }).Share();
}

TradePowerUp::TradePowerUp(Rx::Observable<TradeRequest> tradePowerUp, ErrorBus errorBus,
                           std::shared_ptr<Services::ShopService> shop,
                           std::shared_ptr<Services::ShopMetricsService> metrics)
    : onTraded_(tradePowerUp
                    .SelectMany([shop, metrics, errorBus](const TradeRequest& request) {
                        // Do sits on the backend's answer, so the event goes out before listeners
                        // get the balance.
                        auto traded = shop->Trade(request).Do([metrics, request](const UserResources& balance) {
                            metrics->Trade(request.productId, request.paymentMethodId, balance.Coins);
                        });
                        return Reporter::ReportError(traded, errorBus);
                    })
                    .Share()) {}

}  // namespace Korvane::Tallorin::Metagame::Domain
