#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Metagame/Domain/Services/ShopService.h"
#include "Services/CredentialsService.h"
#include "Services/Infrastructure/AuthenticatedWebClient.h"
#include "Services/Infrastructure/Ixtal.h"

namespace Korvane::Tallorin::Metagame::Infrastructure {

using namespace Domain::Services;

// The shop's endpoints: trades and store redemptions of the signed-in user, and the catalogue. 401 is
// UnauthorizedError; any other HTTP error CouldNotTrade, CouldNotFetchProducts or CouldNotPurchaseProduct with
// the answer body. The device tag names the store in the redemption path: "ios" in the editor and on iOS,
// "android" on Android.
class HttpShopService final : public ShopService {
public:
    HttpShopService(std::shared_ptr<Tallorin::Services::Infrastructure::AuthenticatedWebClient> webClient,
                    std::shared_ptr<Tallorin::Services::CredentialsService> credentials,
                    Tallorin::Services::Infrastructure::Ixtal ixtal, std::string device);

    // The device tag of the running platform.
    static std::string RunningDevice();

    Rx::Observable<Dto::UserResources> Trade(const Dto::TradeRequest& request) override;
    Rx::Observable<std::vector<Dto::Product>> FetchProducts() override;
    Rx::Observable<Dto::UserResources> PurchaseProduct(const Dto::IAPRequest& request) override;

private:
    std::shared_ptr<Tallorin::Services::Infrastructure::AuthenticatedWebClient> webClient_;
    std::shared_ptr<Tallorin::Services::CredentialsService> credentials_;
    Tallorin::Services::Infrastructure::Ixtal ixtal_;
    std::string device_;
};

}  // namespace Korvane::Tallorin::Metagame::Infrastructure
