#pragma once

#include <memory>

#include "Services/CredentialsService.h"
#include "Services/Infrastructure/AuthenticatedWebClient.h"
#include "Services/Infrastructure/Ixtal.h"
#include "Services/Infrastructure/Orvu.h"
#include "Stories/Services/QuestAvailabilityService.h"

namespace Korvane::Tallorin::Stories::Services {

// The bought quests of the signed-in user (the rewards service; the user read when the request is made,
// UserNotLoggedIn without one) and the purchase of one (the resources service, whose path names only the quest: the
// backend charges the user of the token). 401: UnauthorizedError; another HTTP error: a plain error carrying the
// answer body.
class HttpQuestAvailabilityService final : public QuestAvailabilityService {
public:
    HttpQuestAvailabilityService(std::shared_ptr<Tallorin::Services::Infrastructure::AuthenticatedWebClient> webClient,
                                 std::shared_ptr<Tallorin::Services::CredentialsService> credentialsService,
                                 Tallorin::Services::Infrastructure::Orvu orvu,
                                 Tallorin::Services::Infrastructure::Ixtal ixtal);

    // The answer is a JSON array of texts.
    Rx::Observable<std::vector<std::string>> FetchQuests() override;
    // Sends the consumed-resources record of one "coins" entry of the price; the answer is ignored.
    Rx::Observable<Rx::Unit> UnlockQuest(const std::string& questId, std::int32_t price) override;

private:
    std::shared_ptr<Tallorin::Services::Infrastructure::AuthenticatedWebClient> webClient_;
    std::shared_ptr<Tallorin::Services::CredentialsService> credentialsService_;
    Tallorin::Services::Infrastructure::Orvu orvu_;
    Tallorin::Services::Infrastructure::Ixtal ixtal_;
};

}  // namespace Korvane::Tallorin::Stories::Services
