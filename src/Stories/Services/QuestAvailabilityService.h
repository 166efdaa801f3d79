#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Stories::Services {

// Which quests the signed-in player has bought, and buying one with coins.
class QuestAvailabilityService {
public:
    virtual ~QuestAvailabilityService() = default;
    // The ids of the bought quests.
    virtual Rx::Observable<std::vector<std::string>> FetchQuests() = 0;
    virtual Rx::Observable<Rx::Unit> UnlockQuest(const std::string& questId, std::int32_t price) = 0;
};

}  // namespace Korvane::Tallorin::Stories::Services
