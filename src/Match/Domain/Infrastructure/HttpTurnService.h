#pragma once

#include <memory>
#include <string>

#include "Match/Domain/Services/TurnService.h"
#include "Platform/Storage/Preferences.h"
#include "Services/AccountService.h"
#include "Services/CredentialsService.h"
#include "Services/Infrastructure/AuthenticatedWebClient.h"
#include "Services/Infrastructure/Matches.h"
#include "Services/Infrastructure/Monolith.h"

namespace Korvane::Tallorin::Match::Domain::Infrastructure {

// The turn calls through the authenticated client, for the signed-in user. A played round goes to the matches
// service's play-turn path of its round (the match id travels in the body); a round's board comes from the main
// backend, its escaped letters replaced before it is read. No HTTP error is mapped.
class HttpTurnService final : public Services::TurnService {
public:
    HttpTurnService(std::shared_ptr<Tallorin::Services::Infrastructure::AuthenticatedWebClient> authenticatedWebClient,
                    std::shared_ptr<Tallorin::Services::CredentialsService> credentialsService,
                    std::shared_ptr<Tallorin::Services::AccountService> accountService,
                    Tallorin::Services::Infrastructure::Monolith monolith,
                    Tallorin::Services::Infrastructure::Matches matches,
                    std::shared_ptr<Storage::Preferences> preferences);

    Rx::Observable<Rx::Unit> Play(const std::vector<Game::Domain::GuessSummary>& words, std::int64_t matchId,
                                  std::int32_t score, std::int32_t round) override;
    Rx::Observable<Domain::Dtos::BoardFetchedPtr> FetchBoard(std::int64_t matchId, std::int32_t round,
                                                             const std::string& language) override;

    // The player's board language: the stored "BoardLanguage" as stored, else the device's board language in
    // upper case.
    std::string GetLanguage() const;

private:
    std::shared_ptr<Tallorin::Services::Infrastructure::AuthenticatedWebClient> authenticatedWebClient_;
    std::shared_ptr<Tallorin::Services::CredentialsService> credentialsService_;
    std::shared_ptr<Tallorin::Services::AccountService> accountService_;
    Tallorin::Services::Infrastructure::Monolith monolith_;
    Tallorin::Services::Infrastructure::Matches matches_;
    std::shared_ptr<Storage::Preferences> preferences_;
};

}  // namespace Korvane::Tallorin::Match::Domain::Infrastructure
