/*
 * Fetches a player's badge keys and reads the JSON array answer into a list of texts.
 * ReadTextArray also reads the bought quests for HttpQuestAvailabilityService, so a change to what
 * it accepts affects both services.
 */
#include "Stories/Services/HttpBadgeService.h"

#include "Foundation/Json/Errors.h"
#include "Foundation/Web/HttpErrorMapping.h"
#include "Services/Infrastructure/BodyError.h"

namespace Korvane::Tallorin::Stories::Services {

std::vector<std::string> ReadTextArray(const std::string& body) {
    const auto node = Json::ParseNode(body);
    // An empty array passes and gives an empty list; an object or null throws.
    if (!node.is_array()) throw Json::JsonReaderException("the JSON text is not an array");
    std::vector<std::string> texts;
    texts.reserve(node.size());
    for (const auto& element : node) {
        // One wrong element fails the whole answer: ["a", 3] throws and the "a" already collected
        // is discarded.
        if (!element.is_string()) throw Json::JsonSerializationException("An element of the array is not a text");
        texts.push_back(element.get<std::string>());
    }
    return texts;
}

HttpBadgeService::HttpBadgeService(
    std::shared_ptr<Tallorin::Services::Infrastructure::AuthenticatedWebClient> webClient,
    Tallorin::Services::Infrastructure::Ixtal ixtal)
    : webClient_(std::move(webClient)), ixtal_(std::move(ixtal)) {}

Rx::Observable<std::vector<std::string>> HttpBadgeService::FetchBadges(std::int64_t userId) {
    return Generic::Http::HttpExtension::HandleHttpErrors(
               webClient_->Get(ixtal_.FetchBadges(userId)),
               Tallorin::Services::Infrastructure::BodyError)
        .Select([](const Web::Client::HttpWebResponse& response) { return ReadTextArray(response.Body()); });
}

}  // namespace Korvane::Tallorin::Stories::Services
