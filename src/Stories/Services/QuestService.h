#pragma once

#include <string>
#include <vector>

#include "Platform/Rx/Rx.h"
#include "Stories/Dtos/Quest.h"

namespace Korvane::Tallorin::Stories::Services {

// The story quests, which the backend keeps as missions of the signed-in user. Every operation is a cold stream
// of one value: each subscription sends its request again.
class QuestService {
public:
    virtual ~QuestService() = default;
    // Creates the quests of the story tag; the quests of the answer.
    virtual Rx::Observable<std::vector<Dtos::Quest>> CreateQuests(const std::string& tag) = 0;
    virtual Rx::Observable<Rx::Unit> ClaimReward(const Dtos::Quest& quest) = 0;
    // Reports the quest's goal reached.
    virtual Rx::Observable<Rx::Unit> CompleteQuest(const Dtos::Quest& quest) = 0;
    // Every quest of the user, the daily missions left out.
    virtual Rx::Observable<std::vector<Dtos::Quest>> FetchQuests() = 0;
};

}  // namespace Korvane::Tallorin::Stories::Services
