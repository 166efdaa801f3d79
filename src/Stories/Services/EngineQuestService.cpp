#include "Stories/Services/EngineQuestService.h"

#include "Foundation/Web/HttpErrorMapping.h"
#include "Stories/Dtos/Missions.h"
#include "Stories/Services/QuestRequests.h"
#include "Stories/Services/QuestErrors.h"

namespace Korvane::Tallorin::Stories::Services {

namespace {

using Generic::Http::HttpWebResponseError;
using Tallorin::Services::CallSite;
using Tallorin::Services::SourceLocation;
using Web::Client::HttpWebResponse;
namespace Extensions = Generic::Http::ReactiveHttpExtensions;
namespace Mapping = Generic::Http::HttpExtension;

constexpr const char* kDailyMissions = "DailyMissions";

// Raises E with the answer body, located at the caller and named after the operation.
template <class E>
auto Raise(const char* member, SourceLocation where = SourceLocation::current()) {
    const CallSite site = CallSite::Of(member, where);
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
    for (const auto& mission : Dtos::Missions::FromJson(body).missions) {
        if (!mission.HasTag(kDailyMissions)) quests.push_back(mission.ToQuest());
    }
    return quests;
}

Rx::Observable<std::vector<Dtos::Quest>> EngineQuestService::CreateQuests(const std::string& tag) {
    const auto url = platform_.CreateQuests(credentialsService_->UserId());
    const auto body = Extensions::ToJson(Requests::CreateQuestsBody{.tags = {tag}});
    return QuestsOf(Mapping::HandleHttpErrors(webClient_->Post(url, body), Raise<CouldNotFetchQuests>("CreateQuests")));
}

Rx::Observable<Rx::Unit> EngineQuestService::ClaimReward(const Dtos::Quest& quest) {
    const auto url = platform_.ClaimQuest(credentialsService_->UserId(), quest.Id);
    return Mapping::HandleHttpErrors(webClient_->Put(url, ""), Raise<CouldNotClaimQuest>("ClaimReward")).AsUnit();
}

Rx::Observable<Rx::Unit> EngineQuestService::CompleteQuest(const Dtos::Quest& quest) {
    const auto url = platform_.CompleteQuest(credentialsService_->UserId());
    const auto body = Extensions::ToJson(Requests::CompleteQuestBody{quest.EventId, {std::to_string(quest.Goal)}});
    return Mapping::HandleHttpErrors(webClient_->Put(url, body), Raise<CouldNotCompleteQuest>("CompleteQuest")).AsUnit();
}

Rx::Observable<std::vector<Dtos::Quest>> EngineQuestService::FetchQuests() {
    const auto url = platform_.FetchQuests(credentialsService_->UserId());
    return QuestsOf(Mapping::HandleHttpErrors(webClient_->Get(url), Raise<CouldNotFetchQuests>("FetchQuests")));
}

}  // namespace Korvane::Tallorin::Stories::Services
