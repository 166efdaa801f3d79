#pragma once

#include <exception>
#include <memory>

#include "Metagame/Domain/Services/ResourcesService.h"
#include "Services/CredentialsService.h"
#include "Services/Infrastructure/AuthenticatedWebClient.h"
#include "Services/Infrastructure/Ixtal.h"
#include "Services/ServiceError.h"

namespace Korvane::Tallorin::Metagame::Infrastructure {

using namespace Domain::Services;

// The resources endpoint of the signed-in user: GET the balance, PUT a report of spent resources. 401 is
// UnauthorizedError; any other HTTP error CouldNotFetchResources or CouldNotConsumeResources.
class HttpResourcesService final : public ResourcesService {
public:
    HttpResourcesService(std::shared_ptr<Tallorin::Services::Infrastructure::AuthenticatedWebClient> webClient,
                         std::shared_ptr<Tallorin::Services::CredentialsService> credentials,
                         Tallorin::Services::Infrastructure::Ixtal ixtal, Rx::Observer<std::exception_ptr> errorBus);

    Rx::Observable<Rx::Unit> ConsumePowerUps(const Dto::ConsumedPowerUps& consumed) override;
    // Reports its own failure on the error bus and then ends without a value.
    Rx::Observable<Rx::Unit> ConsumeResource(const std::string& resourceId, std::int32_t quantity) override;
    Rx::Observable<Dto::UserResources> FetchUserResources() override;

private:
    Rx::Observable<Rx::Unit> Consume(const Dto::ConsumedPowerUps& consumed, const Tallorin::Services::CallSite& site);

    std::shared_ptr<Tallorin::Services::Infrastructure::AuthenticatedWebClient> webClient_;
    std::shared_ptr<Tallorin::Services::CredentialsService> credentials_;
    Tallorin::Services::Infrastructure::Ixtal ixtal_;
    Rx::Observer<std::exception_ptr> errorBus_;
};

}  // namespace Korvane::Tallorin::Metagame::Infrastructure
