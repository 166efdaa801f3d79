#include "Metagame/Infrastructure/RewardTimeText.h"

#include <string>

#include "Foundation/Json/Serializer.h"
#include "Metagame/Domain/Services/ShopErrors.h"

namespace Korvane::Tallorin::Metagame::Infrastructure {

Domain::Services::TimeSpan ParseRewardTime(std::string_view text) {
    auto span = Json::ParseTimeSpan(text);
    if (!span)
        throw Domain::Services::EconomyReplyError("The next reward time '" + std::string(text) + "' is no time span");
    return *span;
}

}  // namespace Korvane::Tallorin::Metagame::Infrastructure
