/*
 * Sends the account's free-continue requests through the authenticated client and keeps the last
 * fetched count in a shared integer. Fetch is the one request whose answer is read: it copies the
 * count out of the account settings, while the other two reduce their answers to a unit.
 */
#include "Services/Infrastructure/EngineFreeContinue.h"

#include "Services/Infrastructure/AccountSettingsCalls.h"
#include "Services/ServiceErrors.h"

namespace Korvane::Tallorin::Services::Infrastructure {

namespace Calls = AccountSettingsCalls;
namespace Mapping = Generic::Http::HttpExtension;

EngineFreeContinue::EngineFreeContinue(std::shared_ptr<AuthenticatedWebClient> webClient, Orvu orvu,
                                       AccountSettings accountSettings)
    : webClient_(std::move(webClient)), orvu_(std::move(orvu)), accountSettings_(std::move(accountSettings)) {}

Rx::Observable<Rx::Unit> EngineFreeContinue::Consume() {
    return Mapping::HandleHttpErrors(webClient_->Post(accountSettings_.ConsumeFreeContinue(), ""), BodyError)
        .AsUnit();
}

Rx::Observable<Rx::Unit> EngineFreeContinue::Fetch() {
    // The handler below holds the shared count itself, not this object, so an answer arriving
    // after the service is gone still writes to live memory.
    auto amount = amount_;
    return Calls::Fetch(*webClient_, accountSettings_,
                        [site = CallSite::Of("Fetch")](const Calls::HttpWebResponseError&) {
                            // The site was captured when Fetch was called, because this handler
                            // runs later, when the request fails.
                            return CouldNotFetchFreeContinueAmount("", site);
                        })
        .Select([amount](const Dtos::UserAccountSettings& settings) {
            *amount = settings.FreeContinues;
            return Rx::unit;
        });
}

Rx::Observable<Rx::Unit> EngineFreeContinue::CheckAndResetFreeContinue() {
    return Mapping::HandleHttpErrors(webClient_->Get(orvu_.CheckNewFreeContinues()),
                                     [](const Calls::HttpWebResponseError&) { return Korvane::Error(); })
        .AsUnit();
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
