/*
 * Fetches the account settings and keeps their ads-free flag in a shared cell, which the getter
 * reads without a request.
 */
#include "Services/Infrastructure/EngineAdsDisabler.h"

#include "Services/Infrastructure/AccountSettingsCalls.h"
#include "Services/ServiceErrors.h"

namespace Korvane::Tallorin::Services::Infrastructure {

namespace Calls = AccountSettingsCalls;

EngineAdsDisabler::EngineAdsDisabler(std::shared_ptr<AuthenticatedWebClient> webClient,
                                     AccountSettings accountSettings)
    : webClient_(std::move(webClient)), accountSettings_(std::move(accountSettings)) {}

Rx::Observable<Rx::Unit> EngineAdsDisabler::Fetch() {
    // The stream holds the shared cell and not this object, so an answer arriving after the object
    // is gone still has a valid place to write.
    auto adsFree = adsFree_;
    return Calls::Fetch(*webClient_, accountSettings_,
                        [site = CallSite::Of("Fetch")](const Calls::HttpWebResponseError& error) {
                            return CouldNotFetchAdsFree(error.Body(), site);
                        })
        .Select([adsFree](const Dtos::UserAccountSettings& settings) {
            *adsFree = settings.AdsFree;
            return Rx::unit;
        });
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
