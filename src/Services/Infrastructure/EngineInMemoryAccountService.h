#pragma once

#include <memory>
#include <string>

#include "Platform/Storage/Preferences.h"
#include "Services/AccountService.h"
#include "Services/Infrastructure/UserKeys.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// The device-local account counters and flags, in the preference store under the keys of UserKeys (the
// power-up and coin counts and "UserFtux" under their fixed names). Every getter reads the store when it is
// called; nothing here writes the store to disk. Text flags are read in any case.
class EngineInMemoryAccountService final : public AccountService {
public:
    EngineInMemoryAccountService(std::string prefix, std::shared_ptr<Storage::Preferences> preferences);

    void SaveShowingFacebookName(bool toggle) override;
    void SaveShowingFacebookAvatar(bool toggle) override;
    bool GetTutorialFinished() override;
    // False when the flag was never written (every log-in writes it).
    bool GetIsShowingFacebookName() override;
    bool GetIsShowingFacebookAvatar() override;
    std::string GetMarkPowerUpAmount() override;
    std::string GetDoubleScoreAmount() override;
    std::string GetSuggestWordsAmount() override;
    std::string GetTimeFreezeAmount() override;
    std::string GetGrantWordsAmount() override;
    std::string GetCoinsAmount() override;
    void SetMarkWordPowerUpAmount(std::int32_t value) override;
    void SetDoubleScoreAmount(std::int32_t value) override;
    void SetSuggestWordsAmount(std::int32_t value) override;
    void SetTimeFreezeAmount(std::int32_t value) override;
    void SetGrantWordsAmount(std::int32_t value) override;
    void SetCoinsAmount(std::int32_t value) override;
    Rx::Observable<bool> IsQuestTutorialSeen() override;
    void SeeTutorial(PowerUp powerUp) override;
    // An empty map: the tutorial keys are not read here.
    Rx::Observable<std::map<PowerUp, bool>> FetchPowerupsTutorial() override;
    void SetQuestTutorialSeen() override;
    void SetUserIsBuyer() override;
    bool GetIsUserBuyer() override;
    void SetHasRated() override;
    Rx::Observable<bool> GetHasRated() override;
    // True until switched off.
    bool IsAvailableForPublicMatching() override;
    void ToggleAvailableForPublicMatching(bool toggle) override;
    void SetUserBuyAdsFree() override;
    bool GetUserHasAdsFree() override;

private:
    std::string Amount(std::string_view key) const;
    bool TextFlag(const std::string& key) const;
    bool IsOne(std::string_view key) const;

    UserKeys keys_;
    std::shared_ptr<Storage::Preferences> preferences_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
