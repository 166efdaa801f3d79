#pragma once

#include <memory>

#include "Services/DashboardService.h"
#include "Services/Infrastructure/AuthenticatedWebClient.h"
#include "Services/Infrastructure/MatchReader.h"
#include "Services/Infrastructure/Monolith.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// The dashboard's calls through the authenticated client, on the main backend. The match list is read by the
// match feature's parsers (the reader the registry hands in); an answer without "list" fails.
class HttpDashboardService final : public DashboardService {
public:
    HttpDashboardService(std::shared_ptr<AuthenticatedWebClient> authenticatedWebClient, Monolith monolith,
                         std::shared_ptr<const MatchReader> reader);

    Rx::Observable<std::vector<Services::Dtos::MatchFetched>> FetchMatches(std::int64_t player) override;
    Rx::Observable<Services::Dtos::LegacyProfile> FetchSelfProfile(std::int64_t player) override;
    Rx::Observable<Rx::Unit> SetFacebookName(std::int64_t userId, bool show) override;
    Rx::Observable<Rx::Unit> SetFacebookPicture(std::int64_t userId, bool show) override;

private:
    std::shared_ptr<AuthenticatedWebClient> authenticatedWebClient_;
    Monolith monolith_;
    std::shared_ptr<const MatchReader> reader_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
