#pragma once

#include <string_view>

#include "Metagame/Domain/Services/RewardService.h"

namespace Korvane::Tallorin::Metagame::Infrastructure {

// The next reward's time-span text in the invariant form; EconomyReplyError for any other text.
Domain::Services::TimeSpan ParseRewardTime(std::string_view text);

}  // namespace Korvane::Tallorin::Metagame::Infrastructure
