#pragma once

#include <memory>

#include "Platform/Maybe.h"
#include "Services/Infrastructure/AccountSettings.h"
#include "Services/Infrastructure/AuthenticatedWebClient.h"
#include "Services/Infrastructure/Dtos/UserAccountSettings.h"
#include "Services/TutorialService.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// The dashboard's tutorial flags from the account settings: the last settings received (by a fetch or as the
// answer of an update) are kept and answer the queries. HTTP errors: 401 UnauthorizedError; the fetch's other
// ones CouldNotFetchTutorialData with the answer body, the updates' a plain error carrying it. A failed update
// keeps the settings as they were.
class HttpTutorialService final : public TutorialService {
public:
    HttpTutorialService(std::shared_ptr<AuthenticatedWebClient> webClient, AccountSettings accountSettings);

    Rx::Observable<Rx::Unit> Fetch() override;
    bool HasAccountSettings() const override;
    bool IsGameplayTutorialSeen() const override;
    bool IsDoubleBonusTutorialSeen() const override;
    bool IsTripleBonusTutorialSeen() const override;
    bool IsRewardsTutorialSeen() const override;
    bool IsQuestTutorialSeen() const override;
    Rx::Observable<Rx::Unit> SetGameplayTutorialSeen() override;
    Rx::Observable<Rx::Unit> SetDoubleBonusTutorialSeen() override;
    Rx::Observable<Rx::Unit> SetTripleBonusTutorialSeen() override;
    Rx::Observable<Rx::Unit> SetQuestTutorialSeen() override;
    Rx::Observable<Rx::Unit> SetRewardsTutorialSeen() override;

private:
    Rx::Observable<Rx::Unit> Keep(const Rx::Observable<Dtos::UserAccountSettings>& settings);
    Rx::Observable<Rx::Unit> Set(std::string_view flag);
    bool Flag(bool Dtos::UserAccountSettings::*flag) const;

    std::shared_ptr<AuthenticatedWebClient> webClient_;
    AccountSettings accountSettings_;
    // The last settings received; shared with the streams, which may outlive a call.
    std::shared_ptr<Maybe<Dtos::UserAccountSettings>> userAccountSettings_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
