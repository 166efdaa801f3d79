#include "Metagame/Infrastructure/HttpResourcesService.h"

#include "Foundation/Utilities/ErrorReporter.h"
#include "Foundation/Web/HttpErrorMapping.h"
#include "Metagame/Domain/Services/ShopErrors.h"

namespace Korvane::Tallorin::Metagame::Infrastructure {

namespace {
namespace Mapping = Generic::Http::HttpExtension;
namespace Extensions = Generic::Http::ReactiveHttpExtensions;
using Generic::Http::HttpWebResponseError;
using Web::Client::HttpWebResponse;
using Tallorin::Services::CallSite;
using Tallorin::Services::SourceLocation;
}  // namespace

HttpResourcesService::HttpResourcesService(
    std::shared_ptr<Tallorin::Services::Infrastructure::AuthenticatedWebClient> webClient,
    std::shared_ptr<Tallorin::Services::CredentialsService> credentials, Tallorin::Services::Infrastructure::Ixtal ixtal,
    Rx::Observer<std::exception_ptr> errorBus)
    : webClient_(std::move(webClient)),
      credentials_(std::move(credentials)),
      ixtal_(std::move(ixtal)),
      errorBus_(std::move(errorBus)) {}

Rx::Observable<Dto::UserResources> HttpResourcesService::FetchUserResources() {
    const auto site = EconomySite(SourceLocation::current());
    auto fetched = Rx::Observable<HttpWebResponse>::Defer(
        [webClient = webClient_, credentials = credentials_, ixtal = ixtal_] {
            return webClient->Get(ixtal.FetchUserResources(credentials->UserId()));
        });
    return Mapping::HandleHttpErrors(fetched, [site](const HttpWebResponseError&) { return CouldNotFetchResources(site); })
        .Select([](const HttpWebResponse& response) { return Dto::UserResources::FromJson(response.Body()); });
}

Rx::Observable<Rx::Unit> HttpResourcesService::ConsumePowerUps(const Dto::ConsumedPowerUps& consumed) {
    return Consume(consumed, EconomySite(SourceLocation::current()));
}

Rx::Observable<Rx::Unit> HttpResourcesService::ConsumeResource(const std::string& resourceId, std::int32_t quantity) {
    const auto site = EconomySite(SourceLocation::current());
    return Generic::ErrorReporter::ReportError(Consume({{{resourceId, quantity}}}, site), errorBus_);
}

Rx::Observable<Rx::Unit> HttpResourcesService::Consume(const Dto::ConsumedPowerUps& consumed, const CallSite& site) {
    auto sent = Rx::Observable<HttpWebResponse>::Defer(
        [webClient = webClient_, credentials = credentials_, ixtal = ixtal_, body = Extensions::ToJson(consumed)] {
            return webClient->Put(ixtal.ConsumePowerUps(credentials->UserId()), body);
        });
    return Mapping::HandleHttpErrors(sent.AsUnit(), [site](const HttpWebResponseError&) {
        return Tallorin::Services::CouldNotConsumeResources(site);
    });
}

}  // namespace Korvane::Tallorin::Metagame::Infrastructure
