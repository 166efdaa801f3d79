#pragma once

#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Services {

// The dashboard's tutorial flags of the account, as last received from the backend.
class TutorialService {
public:
    virtual ~TutorialService() = default;

    // Fetches the settings and keeps them: one unit once they are kept.
    virtual Rx::Observable<Rx::Unit> Fetch() = 0;
    // Whether any settings were kept yet, by a fetch or an update's answer.
    virtual bool HasAccountSettings() const = 0;
    // The kept flags, at once and without a request; false before any settings arrived.
    virtual bool IsGameplayTutorialSeen() const = 0;
    virtual bool IsDoubleBonusTutorialSeen() const = 0;
    virtual bool IsTripleBonusTutorialSeen() const = 0;
    virtual bool IsRewardsTutorialSeen() const = 0;
    virtual bool IsQuestTutorialSeen() const = 0;
    // Each records the flag on the backend: one unit once the backend's answer is kept.
    virtual Rx::Observable<Rx::Unit> SetGameplayTutorialSeen() = 0;
    virtual Rx::Observable<Rx::Unit> SetDoubleBonusTutorialSeen() = 0;
    virtual Rx::Observable<Rx::Unit> SetTripleBonusTutorialSeen() = 0;
    virtual Rx::Observable<Rx::Unit> SetQuestTutorialSeen() = 0;
    virtual Rx::Observable<Rx::Unit> SetRewardsTutorialSeen() = 0;
};

}  // namespace Korvane::Tallorin::Services
