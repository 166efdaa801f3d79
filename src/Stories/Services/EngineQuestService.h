#pragma once

#include <memory>

#include "Services/CredentialsService.h"
#include "Services/Infrastructure/AuthenticatedWebClient.h"
#include "Services/Infrastructure/Platform.h"
#include "Stories/Services/QuestService.h"

namespace Korvane::Tallorin::Stories::Services {

// The story quests over the platform's missions family, for the signed-in user (read when a request is made; with
// none stored, the request fails with UserNotLoggedIn). Answers hold every mission of the user: the daily missions
// ("DailyMissions") are left out and the rest become quests in the answer's order. 401: UnauthorizedError; another
// HTTP error: CouldNotFetchQuests (creation and fetch), CouldNotCompleteQuest or CouldNotClaimQuest, each with the
// answer body. A body that cannot be read fails with the reader's error.
class EngineQuestService final : public QuestService {
public:
    EngineQuestService(std::shared_ptr<Tallorin::Services::Infrastructure::AuthenticatedWebClient> webClient,
                       std::shared_ptr<Tallorin::Services::CredentialsService> credentialsService,
                       Tallorin::Services::Infrastructure::Platform platform);

    Rx::Observable<std::vector<Dtos::Quest>> CreateQuests(const std::string& tag) override;
    // An empty body.
    Rx::Observable<Rx::Unit> ClaimReward(const Dtos::Quest& quest) override;
    // The quest's event id and its goal as a JSON text.
    Rx::Observable<Rx::Unit> CompleteQuest(const Dtos::Quest& quest) override;
    Rx::Observable<std::vector<Dtos::Quest>> FetchQuests() override;

    // The quests of a missions answer.
    static std::vector<Dtos::Quest> ReadQuests(const std::string& body);

private:
    std::shared_ptr<Tallorin::Services::Infrastructure::AuthenticatedWebClient> webClient_;
    std::shared_ptr<Tallorin::Services::CredentialsService> credentialsService_;
    Tallorin::Services::Infrastructure::Platform platform_;
};

}  // namespace Korvane::Tallorin::Stories::Services
