/*
 * Turns each mission operation into a request for the signed-in user, and the reply into mission
 * data, a time span or a bare completion signal. ForUser supplies the user id, platform_ or orvu_
 * builds the address, and Read, Dropped or an inline parser handles the reply. HandleHttpErrors
 * sits outermost in each of these chains, so it sees failures of the request and of the parsing
 * alike. Creating and fetching share one path, from Read through DailyMissions to ToMissionData.
 */
#include "Dashboard/Missions/EngineMissionService.h"

#include "Dashboard/Domain/Actions/Reporting.h"
#include "Foundation/Json/Errors.h"
#include "Foundation/Json/InvariantTimeSpan.h"
#include "Foundation/Web/HttpErrorMapping.h"
#include "Services/Infrastructure/AnswerReading.h"
#include "Stories/Services/MissionErrors.h"

namespace Korvane::Tallorin::Dashboard::Missions {

namespace {

namespace AnswerReading = Services::Infrastructure::AnswerReading;
namespace Errors = Stories::Services;
using Domain::Actions::ForUser;
using Generic::Http::HttpWebResponseError;
using Generic::Http::HttpExtension::HandleHttpErrors;
using Stories::Dtos::MissionData;
using Web::Client::HttpWebResponse;
using MissionList = std::vector<MissionData>;

// Sent when missions are created and matched again when a reply is read, so both sides have to use
// the same tag.
constexpr const char* kDailyTag = "DailyMissions";

// The answer of the next-missions time.
struct NextMissionTime {
    std::string nextMissions;  // a time span
};

// The failed reply's body quoted by the operation's error, the reply kept as its cause.
template <class E>
auto Mapped() {
    // E has to be constructible from the body and an exception_ptr, in that order; the error
    // object is built only when a reply has failed.
    return [](const HttpWebResponseError& error) { return E(error.Body(), std::make_exception_ptr(error)); };
}

// The body is never parsed, so an empty or unexpected one still counts as success.
Rx::Observable<Rx::Unit> Dropped(const Rx::Observable<HttpWebResponse>& answers) {
    return answers.Select([](const HttpWebResponse&) { return Rx::unit; });
}

Rx::Observable<MissionList> Read(const Rx::Observable<HttpWebResponse>& answers) {
    return answers.Select(
        [](const HttpWebResponse& response) { return EngineMissionService::DailyMissions(response.Body()); });
}

}  // namespace

EngineMissionService::EngineMissionService(std::shared_ptr<Services::Infrastructure::AuthenticatedWebClient> webClient,
                                           std::shared_ptr<Services::CredentialsService> credentialsService,
                                           Services::Infrastructure::Platform platform,
                                           Services::Infrastructure::Orvu orvu)
    : webClient_(std::move(webClient)),
      credentialsService_(std::move(credentialsService)),
      platform_(std::move(platform)),
      orvu_(std::move(orvu)) {}

Rx::Observable<MissionList> EngineMissionService::CreateMissions() {
    return ForUser<MissionList>(credentialsService_, [this](std::int64_t user) {
        // The day's three missions, tagged as daily ones alone.
        const Json::Node body = {{"quantity", 3}, {"tags", Json::Node::array({kDailyTag})}, {"strictTag", true}};
        // Three are asked for, but the result can be shorter: DailyMissions drops what the reply
        // does not tag as daily.
        return HandleHttpErrors(Read(webClient_->Post(platform_.CreateMissions(user), Json::WriteNode(body))),
                                Mapped<Errors::CouldNotCreateMissions>());
    });
}

Rx::Observable<MissionList> EngineMissionService::FetchMissions(const std::string& status) {
    return ForUser<MissionList>(credentialsService_, [this, &status](std::int64_t user) {
        // The status goes into the address only; the reply still passes the daily-tag filter, so a
        // mission without that tag is dropped whatever its status.
        return HandleHttpErrors(Read(webClient_->Get(platform_.FetchMissions(user, status))),
                                Mapped<Errors::CouldNotFetchMissions>());
    });
}

Rx::Observable<Rx::Unit> EngineMissionService::ClaimReward(const std::string& missionId) {
    return ForUser<Rx::Unit>(credentialsService_, [this, &missionId](std::int64_t user) {
        return HandleHttpErrors(Dropped(webClient_->Put(platform_.ClaimMission(user, missionId), "")),
                                Mapped<Errors::CouldNotClaimMission>());
    });
}

Rx::Observable<Rx::Unit> EngineMissionService::UpdateMission(const MissionTask& task) {
    return ForUser<Rx::Unit>(credentialsService_, [this, &task](std::int64_t user) {
        Json::Node body = Json::Node::object();
        body["eventId"] = Dashboard::ToString(task.EventId);
        // Without parameters the key stays in the body as null; an amount of 5 puts {"amount": 5}
        // under it.
        body["parameters"] = task.Parameters ? Json::Node{{"amount", task.Parameters->amount}} : Json::Node(nullptr);
        return HandleHttpErrors(Dropped(webClient_->Put(platform_.UpdateMission(user), Json::WriteNode(body))),
                                Mapped<Errors::CouldNotUpdateMission>());
    });
}

Rx::Observable<std::chrono::duration<double>> EngineMissionService::FetchNextMissionsTime() {
    using Span = std::chrono::duration<double>;
    return ForUser<Span>(credentialsService_, [this](std::int64_t user) {
        auto times = webClient_->Get(orvu_.FetchNextMissionTime(user)).Select([](const HttpWebResponse& response) {
            const auto answer = AnswerReading::ReadRecord<NextMissionTime>(
                AnswerReading::ParseObject(response.Body()), "next missions time",
                Json::Field("nextMissions", &NextMissionTime::nextMissions));
            // The result counts seconds as a double, so fractions of a second can be carried.
            return Json::ParseInvariantTimeSpan(answer.nextMissions);
        });
        return HandleHttpErrors(times, Mapped<Errors::CouldNotFetchNextMissionsTime>());
    });
}

Rx::Observable<Rx::Unit> EngineMissionService::SendMissionsWereCreated() {
    return ForUser<Rx::Unit>(credentialsService_, [this](std::int64_t user) {
        return HandleHttpErrors(Dropped(webClient_->Post(orvu_.UpdateNextMissionTime(user), "")),
                                Mapped<Errors::CouldNotSendMissionsWereCreated>());
    });
}

MissionList EngineMissionService::DailyMissions(const std::string& body) {
    const auto answer = AnswerReading::ParseObject(body);
    const auto found = Json::detail::FindMember(answer, "missions");
    // An absent member and a null one are refused alike, while an empty array passes and gives an
    // empty list.
    if (found == answer.end() || found->is_null()) throw Json::Errors::ObjectNotFoundException("missions");
    const auto missions = AnswerReading::ReadArray<Stories::Dtos::Mission>(
        *found, "missions", [](const Json::Node& element) { return Stories::Dtos::Mission::FromJson(element); });
    MissionList daily;
    for (const auto& mission : missions) {
        // Checked before the tag, so a single mission without a definition, daily or not, fails
        // the whole answer and discards those already converted.
        if (!mission.definition) throw Json::Errors::ObjectNotFoundException("definition");
        if (mission.HasTag(kDailyTag)) daily.push_back(ToMissionData(mission));
    }
    return daily;
}

MissionData EngineMissionService::ToMissionData(const Stories::Dtos::Mission& mission) {
    // Repeated from DailyMissions because this method is public and can be called directly with
    // any mission.
    if (!mission.definition) throw Json::Errors::ObjectNotFoundException("definition");
    const auto& definition = *mission.definition;
    if (!definition.task) throw Json::Errors::ObjectNotFoundException("task");
    // Required even though none of its values are copied here; Quantity comes from the task
    // itself.
    if (!definition.task->parameters) throw Json::Errors::ObjectNotFoundException("parameters");
    MissionData data{.Id = mission.id,
                     .Title = definition.title,
                     .Description = definition.description,
                     .Progress = mission.progress,
                     .Quantity = definition.task->quantity,
                     .Status = mission.status};
    for (const auto& reward : definition.rewards) {
        // emplace leaves an existing key alone and returns false: rewards "coins" 10 and "coins" 5
        // throw here, instead of keeping 10 or adding up to 15.
        if (!data.Rewards.emplace(reward.type, reward.amount).second) {
            throw Korvane::Error("An item with the same key has already been added. Key: " + reward.type);
        }
    }
    return data;
}

}  // namespace Korvane::Tallorin::Dashboard::Missions
