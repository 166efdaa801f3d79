/*
 * Reads which quests the signed-in user has bought and sends the purchase of a quest. The list and
 * the purchase take their paths from different backends, orvu_ and ixtal_. Only FetchQuests goes
 * through ForSignedInUser, because only its path needs the user id.
 */
#include "Stories/Services/HttpQuestAvailabilityService.h"

#include "Common/Metagame/ConsumedPowerUps.h"
#include "Foundation/Web/HttpErrorMapping.h"
#include "Services/Infrastructure/BodyError.h"
#include "Services/SignedInUser.h"
#include "Stories/Services/HttpBadgeService.h"

namespace Korvane::Tallorin::Stories::Services {

namespace {

using Tallorin::Services::Infrastructure::BodyError;
using Web::Client::HttpWebResponse;
namespace Extensions = Generic::Http::ReactiveHttpExtensions;
namespace Mapping = Generic::Http::HttpExtension;
namespace Dto = Metagame::Domain::Services::Dto;

}  // namespace

HttpQuestAvailabilityService::HttpQuestAvailabilityService(
    std::shared_ptr<Tallorin::Services::Infrastructure::AuthenticatedWebClient> webClient,
    std::shared_ptr<Tallorin::Services::CredentialsService> credentialsService,
    Tallorin::Services::Infrastructure::Orvu orvu, Tallorin::Services::Infrastructure::Ixtal ixtal)
    : webClient_(std::move(webClient)),
      credentialsService_(std::move(credentialsService)),
      orvu_(std::move(orvu)),
      ixtal_(std::move(ixtal)) {}

Rx::Observable<std::vector<std::string>> HttpQuestAvailabilityService::FetchQuests() {
    // The lambda owns copies of the client pointer and orvu_, so it stays valid without this
    // object.
    return Tallorin::Services::ForSignedInUser(
        credentialsService_, [client = webClient_, orvu = orvu_](std::int64_t user) {
            return Mapping::HandleHttpErrors(client->Get(orvu.FetchQuests(user)), BodyError)
                .Select([](const HttpWebResponse& response) { return ReadTextArray(response.Body()); });
        });
}

Rx::Observable<Rx::Unit> HttpQuestAvailabilityService::UnlockQuest(const std::string& questId, std::int32_t price) {
    // A price of 50 gives a single "coins" entry of 50. The price is sent as passed in; the
    // comparison with the player's coins belongs to Quest::SetCanBeBought.
    const auto body = Extensions::ToJson(Dto::ConsumedPowerUps{{{"coins", price}}});
    return Mapping::HandleHttpErrors(webClient_->Put(ixtal_.UnlockQuest(questId), body), BodyError).AsUnit();
}

}  // namespace Korvane::Tallorin::Stories::Services
