#pragma once

#include <cstdint>
#include <string_view>

#include "Foundation/Json/Serializer.h"

namespace Korvane::Tallorin::Services::Infrastructure::Dtos {

// The account's settings as the backend keeps them: tutorials seen, the rating, the removal of ads and the free
// continues left. Members are matched in any letter case; absent ones keep false or 0, unknown ones are ignored.
struct UserAccountSettings {
    bool GameplayTutorialSeen = false;
    bool RatedApp = false;
    bool DoubleBonusTutorialSeen = false;
    bool TripleBonusTutorialSeen = false;
    bool QuestTutorialSeen = false;
    bool RewardsTutorialSeen = false;
    bool AdsFree = false;
    bool MarkWordTutorial = false;
    bool DoubleScoreTutorial = false;
    bool GrantWordsTutorial = false;
    bool SuggestWordsTutorial = false;
    bool TimeFreezeTutorial = false;
    std::int32_t FreeContinues = 0;

    // JsonReaderException for text that is not a JSON object, JsonSerializationException for a member of the
    // wrong kind.
    static UserAccountSettings FromJson(std::string_view text);
    friend bool operator==(const UserAccountSettings&, const UserAccountSettings&) = default;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure::Dtos
