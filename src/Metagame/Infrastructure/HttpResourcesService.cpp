/*
 * Reads and spends the signed-in user's resources over HTTP. Each request gets its user id from
 * ForSignedInUser and its path from ixtal_, and HandleHttpErrors turns an HTTP failure into a
 * service error. Both consuming methods share Consume but differ in who hears of a failure:
 * ConsumePowerUps leaves it to the subscriber, ConsumeResource puts it on the error bus.
 */
#include "Metagame/Infrastructure/HttpResourcesService.h"

#include "Foundation/Utilities/ErrorReporter.h"
#include "Metagame/Domain/Services/ShopErrors.h"
#include "Metagame/Infrastructure/SignedInRequest.h"

namespace Korvane::Tallorin::Metagame::Infrastructure {

using namespace Requests;
using Tallorin::Services::CallSite;
using Tallorin::Services::SourceLocation;

HttpResourcesService::HttpResourcesService(
    std::shared_ptr<Tallorin::Services::Infrastructure::AuthenticatedWebClient> webClient,
    std::shared_ptr<Tallorin::Services::CredentialsService> credentials,
    Tallorin::Services::Infrastructure::Ixtal ixtal, Rx::Observer<std::exception_ptr> errorBus)
    : webClient_(std::move(webClient)),
      credentials_(std::move(credentials)),
      ixtal_(std::move(ixtal)),
      errorBus_(std::move(errorBus)) {}

Rx::Observable<Dto::UserResources> HttpResourcesService::FetchUserResources() {
    // Taken here rather than in the error lambda, so that the error names this method as its
    // origin.
    const auto site = EconomySite(SourceLocation::current());
    // The lambda holds copies of the members, not this, so the stream does not depend on the
    // service staying alive.
    auto fetched = ForSignedInUser(credentials_, [webClient = webClient_, ixtal = ixtal_](std::int64_t user) {
        return webClient->Get(ixtal.FetchUserResources(user));
    });
    return Mapping::HandleHttpErrors(fetched,
                                     [site](const HttpWebResponseError&) { return CouldNotFetchResources(site); })
        .Select([](const HttpWebResponse& response) { return Dto::UserResources::FromJson(response.Body()); });
}

Rx::Observable<Rx::Unit> HttpResourcesService::ConsumePowerUps(const Dto::ConsumedPowerUps& consumed) {
    return Consume(consumed, EconomySite(SourceLocation::current()));
}

Rx::Observable<Rx::Unit> HttpResourcesService::ConsumeResource(const std::string& resourceId, std::int32_t quantity) {
    const auto site = EconomySite(SourceLocation::current());
    // The single resource travels as a report with one entry, so it uses the same endpoint as
    // ConsumePowerUps.
    return Generic::ErrorReporter::ReportError(Consume({{{resourceId, quantity}}}, site), errorBus_);
}

// The caller passes its own site, so that an error names the public method and not this helper.
Rx::Observable<Rx::Unit> HttpResourcesService::Consume(const Dto::ConsumedPowerUps& consumed, const CallSite& site) {
    auto sent = ForSignedInUser(
        credentials_, [webClient = webClient_, ixtal = ixtal_, body = Extensions::ToJson(consumed)](std::int64_t user) {
            return webClient->Put(ixtal.ConsumePowerUps(user), body);
        });
    return Mapping::HandleHttpErrors(sent.AsUnit(), [site](const HttpWebResponseError&) {
        return Tallorin::Services::CouldNotConsumeResources(site);
    });
}

}  // namespace Korvane::Tallorin::Metagame::Infrastructure
