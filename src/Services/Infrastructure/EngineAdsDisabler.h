#pragma once

#include <memory>

#include "Common/Metagame/AdsDisabler.h"
#include "Services/Infrastructure/AccountSettings.h"
#include "Services/Infrastructure/AuthenticatedWebClient.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// The ads-free flag of the account settings, kept from the last fetch that succeeded (false before one). One
// object serves the round and the economy.
class EngineAdsDisabler final : public Metagame::Domain::Services::AdsDisabler {
public:
    EngineAdsDisabler(std::shared_ptr<AuthenticatedWebClient> webClient, AccountSettings accountSettings);

    // 401: UnauthorizedError; another HTTP error: CouldNotFetchAdsFree with the answer body. A failure keeps the
    // flag.
    Rx::Observable<Rx::Unit> Fetch() override;
    bool UserHasAdsFree() const override { return *adsFree_; }

private:
    std::shared_ptr<AuthenticatedWebClient> webClient_;
    AccountSettings accountSettings_;
    std::shared_ptr<bool> adsFree_ = std::make_shared<bool>(false);
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
