#pragma once

#include <memory>

#include "Services/AccountService.h"
#include "Services/Infrastructure/AccountSettings.h"
#include "Services/Infrastructure/AuthenticatedWebClient.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// The account service the backend keeps: the power-up tutorials and the rating, from the account settings. Every
// other member is inert (counters the empty text, flags false, public matching true, setters do nothing). The
// fire-and-forget updates send at once and report to no one. HTTP errors: 401 UnauthorizedError, any other a plain
// error carrying the answer body.
class HttpAccountService final : public AccountService {
public:
    HttpAccountService(std::shared_ptr<AuthenticatedWebClient> webClient, AccountSettings accountSettings);

    void SaveShowingFacebookName(bool) override {}
    void SaveShowingFacebookAvatar(bool) override {}
    bool GetTutorialFinished() override { return false; }
    bool GetIsShowingFacebookName() override { return false; }
    bool GetIsShowingFacebookAvatar() override { return false; }
    std::string GetMarkPowerUpAmount() override { return {}; }
    std::string GetDoubleScoreAmount() override { return {}; }
    std::string GetSuggestWordsAmount() override { return {}; }
    std::string GetTimeFreezeAmount() override { return {}; }
    std::string GetGrantWordsAmount() override { return {}; }
    std::string GetCoinsAmount() override { return {}; }
    void SetMarkWordPowerUpAmount(std::int32_t) override {}
    void SetDoubleScoreAmount(std::int32_t) override {}
    void SetSuggestWordsAmount(std::int32_t) override {}
    void SetTimeFreezeAmount(std::int32_t) override {}
    void SetGrantWordsAmount(std::int32_t) override {}
    void SetCoinsAmount(std::int32_t) override {}
    Rx::Observable<bool> IsQuestTutorialSeen() override;
    void SeeTutorial(PowerUp powerUp) override;
    // MarkWord, DoubleScore, GrantWords, SuggestWords and TimeFreeze from their settings flags.
    Rx::Observable<std::map<PowerUp, bool>> FetchPowerupsTutorial() override;
    void SetQuestTutorialSeen() override;
    void SetUserIsBuyer() override {}
    bool GetIsUserBuyer() override { return false; }
    void SetHasRated() override;
    Rx::Observable<bool> GetHasRated() override;
    bool IsAvailableForPublicMatching() override { return true; }
    void ToggleAvailableForPublicMatching(bool) override {}
    void SetUserBuyAdsFree() override {}
    bool GetUserHasAdsFree() override { return false; }

    // The settings flag of a power-up's tutorial.
    static std::string_view TutorialFlag(PowerUp powerUp);

private:
    std::shared_ptr<AuthenticatedWebClient> webClient_;
    AccountSettings accountSettings_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
