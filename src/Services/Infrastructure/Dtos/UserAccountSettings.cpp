/*
 * Turns the account settings answer into a UserAccountSettings record: the text is parsed to an
 * object, then each listed field is copied into its member.
 */
#include "Services/Infrastructure/Dtos/UserAccountSettings.h"

#include "Services/Infrastructure/AnswerReading.h"

namespace Korvane::Tallorin::Services::Infrastructure::Dtos {

using AnswerReading::ReadRecord;
using Json::Field;
using S = UserAccountSettings;

// A setting missing from this list would keep its default whatever the backend sends. For example,
// {"AdsFree":true} gives AdsFree true, the other flags false and FreeContinues 0.
UserAccountSettings UserAccountSettings::FromJson(std::string_view text) {
    return ReadRecord<S>(
        AnswerReading::ParseObject(text), "account settings", Field("GameplayTutorialSeen", &S::GameplayTutorialSeen),
        Field("RatedApp", &S::RatedApp), Field("DoubleBonusTutorialSeen", &S::DoubleBonusTutorialSeen),
        Field("TripleBonusTutorialSeen", &S::TripleBonusTutorialSeen),
        Field("QuestTutorialSeen", &S::QuestTutorialSeen), Field("RewardsTutorialSeen", &S::RewardsTutorialSeen),
        Field("AdsFree", &S::AdsFree), Field("MarkWordTutorial", &S::MarkWordTutorial),
        Field("DoubleScoreTutorial", &S::DoubleScoreTutorial), Field("GrantWordsTutorial", &S::GrantWordsTutorial),
        Field("SuggestWordsTutorial", &S::SuggestWordsTutorial), Field("TimeFreezeTutorial", &S::TimeFreezeTutorial),
        Field("FreeContinues", &S::FreeContinues));
}

}  // namespace Korvane::Tallorin::Services::Infrastructure::Dtos
