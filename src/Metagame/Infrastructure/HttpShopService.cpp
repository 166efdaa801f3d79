/*
 * Carries the shop's trades, catalogue and store redemptions over HTTP. Trades and redemptions are
 * posted for the user that ForSignedInUser supplies, and both answers are read as the new balance;
 * the catalogue is fetched without a user id. Each method maps HTTP failures to its own error,
 * holding the answer body and the calling site, before it parses the answer.
 */
#include "Metagame/Infrastructure/HttpShopService.h"

#include "Foundation/Utilities/FeatureToggles.h"
#include "Metagame/Domain/Services/ShopErrors.h"
#include "Metagame/Infrastructure/SignedInRequest.h"

namespace Korvane::Tallorin::Metagame::Infrastructure {

using namespace Requests;
using Tallorin::Services::SourceLocation;

namespace {

// Shared by Trade and PurchaseProduct, whose answers both hold the user's resources.
Dto::UserResources Balance(const HttpWebResponse& response) {
    return Dto::UserResources::FromJson(response.Body());
}
}  // namespace

HttpShopService::HttpShopService(std::shared_ptr<Tallorin::Services::Infrastructure::AuthenticatedWebClient> webClient,
                                 std::shared_ptr<Tallorin::Services::CredentialsService> credentials,
                                 Tallorin::Services::Infrastructure::Ixtal ixtal, std::string device)
    : webClient_(std::move(webClient)),
      credentials_(std::move(credentials)),
      ixtal_(std::move(ixtal)),
      device_(std::move(device)) {}

std::string HttpShopService::RunningDevice() {
    // The arguments stand for the editor, iOS and Android in that order, so the editor redeems as
    // "ios".
    return Generic::FeatureToggles::ChooseForPlatform(std::string("ios"), std::string("ios"), std::string("android"));
}

Rx::Observable<Dto::UserResources> HttpShopService::Trade(const Dto::TradeRequest& request) {
    const auto site = EconomySite(SourceLocation::current());
    // The body is serialized during the call, so the stream does not refer to the caller's request
    // afterwards.
    auto sent =
        ForSignedInUser(credentials_, [webClient = webClient_, ixtal = ixtal_, body = Dto::ToJson(request)](
                                          std::int64_t user) { return webClient->Post(ixtal.ShopTrade(user), body); });
    return Mapping::HandleHttpErrors(
               sent,
               [site](const HttpWebResponseError& e) { return Tallorin::Services::CouldNotTrade(e.Body(), site); })
        .Select(Balance);
}

Rx::Observable<std::vector<Dto::Product>> HttpShopService::FetchProducts() {
    const auto site = EconomySite(SourceLocation::current());
    // The catalogue path takes no user id, so this request skips ForSignedInUser.
    return Mapping::HandleHttpErrors(
               webClient_->Get(ixtal_.FetchProducts()),
               [site](const HttpWebResponseError& e) { return CouldNotFetchProducts(e.Body(), site); })
        .Select([](const HttpWebResponse& response) { return Dto::ReadCatalogue(response.Body()); });
}

Rx::Observable<Dto::UserResources> HttpShopService::PurchaseProduct(const Dto::IAPRequest& request) {
    const auto site = EconomySite(SourceLocation::current());
    // The device tag goes into the path beside the user id, while the purchase itself travels in
    // the body.
    auto sent = ForSignedInUser(credentials_,
                                [webClient = webClient_, ixtal = ixtal_, device = device_, body = Dto::ToJson(request)](
                                    std::int64_t user) { return webClient->Post(ixtal.ShopIAP(user, device), body); });
    return Mapping::HandleHttpErrors(
               sent, [site](const HttpWebResponseError& e) { return CouldNotPurchaseProduct(e.Body(), site); })
        .Select(Balance);
}

}  // namespace Korvane::Tallorin::Metagame::Infrastructure
