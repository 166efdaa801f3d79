#include "Metagame/Infrastructure/HttpRewardService.h"

#include "Foundation/Web/HttpErrorMapping.h"
#include "Metagame/Domain/Services/ShopErrors.h"
#include "Metagame/Infrastructure/RewardTimeText.h"

namespace Korvane::Tallorin::Metagame::Infrastructure {

namespace {
namespace Mapping = Generic::Http::HttpExtension;
namespace Extensions = Generic::Http::ReactiveHttpExtensions;
using Generic::Http::HttpWebResponseError;
using Web::Client::HttpWebResponse;

RewardRequestError Refused(const HttpWebResponseError& error) {
    return RewardRequestError(error.Body());
}
}  // namespace

HttpRewardService::HttpRewardService(
    std::shared_ptr<Tallorin::Services::Infrastructure::AuthenticatedWebClient> webClient,
    std::shared_ptr<Tallorin::Services::CredentialsService> credentials, Tallorin::Services::Infrastructure::Orvu orvu)
    : webClient_(std::move(webClient)), credentials_(std::move(credentials)), orvu_(std::move(orvu)) {}

Rx::Observable<Dto::ClaimedReward> HttpRewardService::GrantReward() {
    auto sent = Rx::Observable<HttpWebResponse>::Defer([webClient = webClient_, credentials = credentials_, orvu = orvu_] {
        return webClient->Post(orvu.GrantReward(credentials->UserId()), "");
    });
    auto granted = sent.Select([](const HttpWebResponse& response) { return Dto::ClaimedReward::FromJson(response.Body()); });
    auto noneDue = Extensions::CatchHttpError(granted, NoDailyRewardError, [](const HttpWebResponseError&) {
        return Rx::Observable<Dto::ClaimedReward>::Empty();
    });
    return Mapping::HandleHttpErrors(noneDue, Refused);
}

Rx::Observable<TimeSpan> HttpRewardService::FetchNextRewardTime() {
    auto sent = Rx::Observable<HttpWebResponse>::Defer([webClient = webClient_, credentials = credentials_, orvu = orvu_] {
        return webClient->Get(orvu.FetchNextRewardTime(credentials->UserId()));
    });
    return Mapping::HandleHttpErrors(sent, Refused).Select([](const HttpWebResponse& response) {
        return ParseRewardTime(Dto::NextRewardTime::FromJson(response.Body()).nextReward);
    });
}

}  // namespace Korvane::Tallorin::Metagame::Infrastructure
