/*
 * Claims the daily reward and asks when the next one is due. Both calls send a request for the
 * signed-in user, map HTTP failures through Refused and parse the JSON answer; a claim with
 * nothing due ends empty.
 */
#include "Metagame/Infrastructure/HttpRewardService.h"

#include "Metagame/Infrastructure/RewardTimeText.h"
#include "Metagame/Infrastructure/SignedInRequest.h"

namespace Korvane::Tallorin::Metagame::Infrastructure {

using namespace Requests;

namespace {

// Keeps the answer body as the message, since it is all that the error carries of the refusal.
RewardRequestError Refused(const HttpWebResponseError& error) {
    return RewardRequestError(error.Body());
}
}  // namespace

HttpRewardService::HttpRewardService(
    std::shared_ptr<Tallorin::Services::Infrastructure::AuthenticatedWebClient> webClient,
    std::shared_ptr<Tallorin::Services::CredentialsService> credentials, Tallorin::Services::Infrastructure::Orvu orvu)
    : webClient_(std::move(webClient)), credentials_(std::move(credentials)), orvu_(std::move(orvu)) {}

Rx::Observable<Dto::ClaimedReward> HttpRewardService::GrantReward() {
    auto sent = ForSignedInUser(credentials_, [webClient = webClient_, orvu = orvu_](std::int64_t user) {
        return webClient->Post(orvu.GrantReward(user), "");
    });
    auto granted =
        sent.Select([](const HttpWebResponse& response) { return Dto::ClaimedReward::FromJson(response.Body()); });
    // Has to come before HandleHttpErrors, which would otherwise turn the 601 into a
    // RewardRequestError. Subscribers must expect completion without a value.
    auto noneDue = Extensions::CatchHttpError(granted, NoDailyRewardError, [](const HttpWebResponseError&) {
        return Rx::Observable<Dto::ClaimedReward>::Empty();
    });
    return Mapping::HandleHttpErrors(noneDue, Refused);
}

Rx::Observable<TimeSpan> HttpRewardService::FetchNextRewardTime() {
    auto sent = ForSignedInUser(credentials_, [webClient = webClient_, orvu = orvu_](std::int64_t user) {
        return webClient->Get(orvu.FetchNextRewardTime(user));
    });
    // Errors are mapped before the parsing, so an EconomyReplyError from ParseRewardTime passes on
    // unchanged.
    return Mapping::HandleHttpErrors(sent, Refused).Select([](const HttpWebResponse& response) {
        return ParseRewardTime(Dto::NextRewardTime::FromJson(response.Body()).nextReward);
    });
}

}  // namespace Korvane::Tallorin::Metagame::Infrastructure
