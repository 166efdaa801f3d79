/*
 * Creates, fetches, completes and claims story quests over HTTP for the signed-in user. Each
 * request method prepares its error factory, and its body if it has one, then gives
 * ForSignedInUser a lambda that builds the request from the user id. Those lambdas capture copies
 * of the client pointer and the platform instead of this, so they do not depend on the service
 * object staying alive. Answers with missions go through ReadQuests, while claiming and completing
 * drop theirs.
 */
#include "Stories/Services/EngineQuestService.h"

#include "Foundation/Web/HttpErrorMapping.h"
#include "Services/SignedInUser.h"
#include "Stories/Dtos/Missions.h"
#include "Stories/Services/QuestRequests.h"
#include "Stories/Services/QuestErrors.h"

namespace Korvane::Tallorin::Stories::Services {

namespace {

using Generic::Http::HttpWebResponseError;
using Tallorin::Services::CallSite;
using Tallorin::Services::ForSignedInUser;
using Tallorin::Services::SourceLocation;
using Web::Client::HttpWebResponse;
namespace Extensions = Generic::Http::ReactiveHttpExtensions;
namespace Mapping = Generic::Http::HttpExtension;

constexpr const char* kDailyMissions = "DailyMissions";

// Raises E with the answer body, located at the caller and named after the operation.
template <class E>
auto Raise(const char* member, SourceLocation where = SourceLocation::current()) {
    // The default argument of where is evaluated at the call of Raise, so Raise has to be called
    // directly in the service method, not in a helper, for the site to point there.
    const CallSite site = CallSite::Of(member, where);
    // The site is captured by value because the returned function runs after Raise has ended.
    return [site](const HttpWebResponseError& error) { return E(error.Body(), site); };
}

Rx::Observable<std::vector<Dtos::Quest>> QuestsOf(const Rx::Observable<HttpWebResponse>& answers) {
    return answers.Select([](const HttpWebResponse& response) { return EngineQuestService::ReadQuests(response.Body()); });
}

}  // namespace

EngineQuestService::EngineQuestService(
    std::shared_ptr<Tallorin::Services::Infrastructure::AuthenticatedWebClient> webClient,
    std::shared_ptr<Tallorin::Services::CredentialsService> credentialsService,
    Tallorin::Services::Infrastructure::Platform platform)
    : webClient_(std::move(webClient)), credentialsService_(std::move(credentialsService)), platform_(std::move(platform)) {}

std::vector<Dtos::Quest> EngineQuestService::ReadQuests(const std::string& body) {
    std::vector<Dtos::Quest> quests;
    // The loop's reference to the missions member keeps the temporary Missions object alive until
    // the loop ends.
    for (const auto& mission : Dtos::Missions::FromJson(body).missions) {
        // The tag is tested before the conversion, so a daily mission without a score cannot make
        // ToQuest throw. A remaining mission that ToQuest rejects ends the whole reading, and no
        // partial list is returned.
        if (!mission.HasTag(kDailyMissions)) quests.push_back(mission.ToQuest());
    }
    return quests;
}

Rx::Observable<std::vector<Dtos::Quest>> EngineQuestService::CreateQuests(const std::string& tag) {
    const auto body = Extensions::ToJson(Requests::CreateQuestsBody{.tags = {tag}});
    const auto raise = Raise<CouldNotFetchQuests>("CreateQuests");
    return ForSignedInUser(
        credentialsService_, [client = webClient_, platform = platform_, body, raise](std::int64_t user) {
            return QuestsOf(Mapping::HandleHttpErrors(client->Post(platform.CreateQuests(user), body), raise));
        });
}

Rx::Observable<Rx::Unit> EngineQuestService::ClaimReward(const Dtos::Quest& quest) {
    const auto raise = Raise<CouldNotClaimQuest>("ClaimReward");
    // The lambda holds a copy of the id, since the quest reference may no longer be valid when it
    // runs.
    return ForSignedInUser(
        credentialsService_, [client = webClient_, platform = platform_, id = quest.Id, raise](std::int64_t user) {
            return Mapping::HandleHttpErrors(client->Put(platform.ClaimQuest(user, id), ""), raise).AsUnit();
        });
}

Rx::Observable<Rx::Unit> EngineQuestService::CompleteQuest(const Dtos::Quest& quest) {
    // Sends the goal, not the score the player reached, and turns it back into the text form it
    // was read from: 1500 becomes "1500".
    const auto body = Extensions::ToJson(Requests::CompleteQuestBody{quest.EventId, {std::to_string(quest.Goal)}});
    const auto raise = Raise<CouldNotCompleteQuest>("CompleteQuest");
    return ForSignedInUser(
        credentialsService_, [client = webClient_, platform = platform_, body, raise](std::int64_t user) {
            return Mapping::HandleHttpErrors(client->Put(platform.CompleteQuest(user), body), raise).AsUnit();
        });
}

Rx::Observable<std::vector<Dtos::Quest>> EngineQuestService::FetchQuests() {
    const auto raise = Raise<CouldNotFetchQuests>("FetchQuests");
    return ForSignedInUser(credentialsService_, [client = webClient_, platform = platform_, raise](std::int64_t user) {
        return QuestsOf(Mapping::HandleHttpErrors(client->Get(platform.FetchQuests(user)), raise));
    });
}

}  // namespace Korvane::Tallorin::Stories::Services
