#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Common/Metagame/PowerUp.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Services {

// The account's counters and flags. Two implementations stand side by side: the device-local one (power-up and
// coin counts, tutorial, buyer, rating, matching, ads-removed and Facebook display flags in the preference store)
// and the backend-kept one (the power-up tutorials and the rating); each caller holds the one its operations
// need. Amounts are handed out as decimal text by both.
class AccountService {
public:
    using PowerUp = Metagame::Domain::Services::Dto::PowerUp;

    virtual ~AccountService() = default;

    virtual void SaveShowingFacebookName(bool toggle) = 0;
    virtual void SaveShowingFacebookAvatar(bool toggle) = 0;
    virtual bool GetTutorialFinished() = 0;
    virtual bool GetIsShowingFacebookName() = 0;
    virtual bool GetIsShowingFacebookAvatar() = 0;
    virtual std::string GetMarkPowerUpAmount() = 0;
    virtual std::string GetDoubleScoreAmount() = 0;
    virtual std::string GetSuggestWordsAmount() = 0;
    virtual std::string GetTimeFreezeAmount() = 0;
    virtual std::string GetGrantWordsAmount() = 0;
    virtual std::string GetCoinsAmount() = 0;
    virtual void SetMarkWordPowerUpAmount(std::int32_t value) = 0;
    virtual void SetDoubleScoreAmount(std::int32_t value) = 0;
    virtual void SetSuggestWordsAmount(std::int32_t value) = 0;
    virtual void SetTimeFreezeAmount(std::int32_t value) = 0;
    virtual void SetGrantWordsAmount(std::int32_t value) = 0;
    virtual void SetCoinsAmount(std::int32_t value) = 0;
    // One boolean.
    virtual Rx::Observable<bool> IsQuestTutorialSeen() = 0;
    // Records that the power-up's tutorial was seen; nothing comes back to the caller.
    virtual void SeeTutorial(PowerUp powerUp) = 0;
    // One map of power-ups to whether their tutorial was seen.
    virtual Rx::Observable<std::map<PowerUp, bool>> FetchPowerupsTutorial() = 0;
    virtual void SetQuestTutorialSeen() = 0;
    virtual void SetUserIsBuyer() = 0;
    virtual bool GetIsUserBuyer() = 0;
    virtual void SetHasRated() = 0;
    // One boolean.
    virtual Rx::Observable<bool> GetHasRated() = 0;
    virtual bool IsAvailableForPublicMatching() = 0;
    virtual void ToggleAvailableForPublicMatching(bool toggle) = 0;
    virtual void SetUserBuyAdsFree() = 0;
    virtual bool GetUserHasAdsFree() = 0;
};

}  // namespace Korvane::Tallorin::Services
