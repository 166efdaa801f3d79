#pragma once

#include <memory>

#include "Metagame/Domain/Services/RewardService.h"
#include "Services/CredentialsService.h"
#include "Services/Infrastructure/AuthenticatedWebClient.h"
#include "Services/Infrastructure/Orvu.h"
#include "Services/ServiceError.h"

namespace Korvane::Tallorin::Metagame::Infrastructure {

using namespace Domain::Services;

// The daily reward of the signed-in user on the rewards service. A claim answered 601 means none is due and
// ends without a value; 401 is UnauthorizedError; any other HTTP error a plain error holding the answer body.
class HttpRewardService final : public RewardService {
public:
    static constexpr std::int32_t NoDailyRewardError = 601;

    HttpRewardService(std::shared_ptr<Tallorin::Services::Infrastructure::AuthenticatedWebClient> webClient,
                      std::shared_ptr<Tallorin::Services::CredentialsService> credentials,
                      Tallorin::Services::Infrastructure::Orvu orvu);

    Rx::Observable<Dto::ClaimedReward> GrantReward() override;
    // EconomyReplyError for a time text that does not parse.
    Rx::Observable<TimeSpan> FetchNextRewardTime() override;

private:
    std::shared_ptr<Tallorin::Services::Infrastructure::AuthenticatedWebClient> webClient_;
    std::shared_ptr<Tallorin::Services::CredentialsService> credentials_;
    Tallorin::Services::Infrastructure::Orvu orvu_;
};

// A reward request the backend refused: its message is the answer body.
class RewardRequestError final : public Tallorin::Services::ServiceError {
public:
    explicit RewardRequestError(const std::string& body) : ServiceError(body) {}
    std::string_view TypeName() const override { return "RewardRequestError"; }
};

}  // namespace Korvane::Tallorin::Metagame::Infrastructure
