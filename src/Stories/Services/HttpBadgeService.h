#pragma once

#include <memory>

#include "Services/Infrastructure/AuthenticatedWebClient.h"
#include "Services/Infrastructure/Ixtal.h"
#include "Stories/Services/BadgeService.h"

namespace Korvane::Tallorin::Stories::Services {

// The badges of any player from the resources service. The answer is a JSON array of badge keys. 401:
// UnauthorizedError; another HTTP error: a plain error carrying the answer body.
class HttpBadgeService final : public BadgeService {
public:
    HttpBadgeService(std::shared_ptr<Tallorin::Services::Infrastructure::AuthenticatedWebClient> webClient,
                     Tallorin::Services::Infrastructure::Ixtal ixtal);

    Rx::Observable<std::vector<std::string>> FetchBadges(std::int64_t userId) override;

private:
    std::shared_ptr<Tallorin::Services::Infrastructure::AuthenticatedWebClient> webClient_;
    Tallorin::Services::Infrastructure::Ixtal ixtal_;
};

// The texts of a JSON array answer: JsonReaderException for text that is not a JSON array,
// JsonSerializationException for an element that is not a text.
std::vector<std::string> ReadTextArray(const std::string& body);

}  // namespace Korvane::Tallorin::Stories::Services
