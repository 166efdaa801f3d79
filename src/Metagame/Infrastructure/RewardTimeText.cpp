/*
 * Parses the backend's text for the next reward time.
 */
#include "Metagame/Infrastructure/RewardTimeText.h"

#include <string>

#include "Foundation/Json/InvariantTimeSpan.h"
#include "Metagame/Domain/Services/ShopErrors.h"

namespace Korvane::Tallorin::Metagame::Infrastructure {

Domain::Services::TimeSpan ParseRewardTime(std::string_view text) {
    try {
        return Json::ParseInvariantTimeSpan(text);
    } catch (const Json::TimeSpanFormatError&) {
        // Rethrown as a domain error that quotes the text, so callers need not know the JSON
        // layer's exception.
        throw Domain::Services::EconomyReplyError("The next reward time '" + std::string(text) + "' is no time span");
    }
}

}  // namespace Korvane::Tallorin::Metagame::Infrastructure
