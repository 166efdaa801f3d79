/*
 * Answers the tutorial queries from one held copy of the account settings and renews that copy
 * from the server's answers. Fetch and the setters both pass their request's stream through Keep,
 * which overwrites the copy when settings arrive and hands the subscriber a bare unit. The queries
 * send nothing, so they report false until a first answer has come in.
 */
#include "Services/Infrastructure/HttpTutorialService.h"

#include "Services/Infrastructure/AccountSettingsCalls.h"
#include "Services/ServiceErrors.h"

namespace Korvane::Tallorin::Services::Infrastructure {

namespace Calls = AccountSettingsCalls;
using Dtos::UserAccountSettings;

// The holder exists from construction on, with an empty Maybe inside, so Keep and Flag dereference
// the pointer without a null check.
HttpTutorialService::HttpTutorialService(std::shared_ptr<AuthenticatedWebClient> webClient,
                                         AccountSettings accountSettings)
    : webClient_(std::move(webClient)),
      accountSettings_(std::move(accountSettings)),
      userAccountSettings_(std::make_shared<Maybe<UserAccountSettings>>()) {}

Rx::Observable<Rx::Unit> HttpTutorialService::Keep(const Rx::Observable<UserAccountSettings>& settings) {
    // Copies the pointer, not the settings: the lambda holds this instead of the service, so a
    // late answer still writes to a live object.
    auto kept = userAccountSettings_;
    return settings.Select([kept](const UserAccountSettings& received) {
        *kept = received;
        return Rx::unit;
    });
}

Rx::Observable<Rx::Unit> HttpTutorialService::Fetch() {
    // The call site is taken while Fetch runs, because the lambda itself runs only once an error
    // arrives.
    return Keep(Calls::Fetch(*webClient_, accountSettings_,
                             [site = CallSite::Of("Fetch")](const Calls::HttpWebResponseError& error) {
                                 return CouldNotFetchTutorialData(error.Body(), site);
                             }));
}

// Nothing is marked locally beforehand; the answer replaces the whole copy, so other flags may
// change along with this one.
Rx::Observable<Rx::Unit> HttpTutorialService::Set(std::string_view flag) {
    return Keep(Calls::Update(*webClient_, accountSettings_, flag));
}

bool HttpTutorialService::Flag(bool UserAccountSettings::*flag) const {
    // The presence test must come first, as it keeps Value from being read while nothing is held.
    return userAccountSettings_->IsPresent() && userAccountSettings_->Value().*flag;
}

// Tells "nothing received yet" apart from "not seen", which Flag both reports as false.
bool HttpTutorialService::HasAccountSettings() const {
    return userAccountSettings_->IsPresent();
}

bool HttpTutorialService::IsGameplayTutorialSeen() const {
    return Flag(&UserAccountSettings::GameplayTutorialSeen);
}
bool HttpTutorialService::IsDoubleBonusTutorialSeen() const {
    return Flag(&UserAccountSettings::DoubleBonusTutorialSeen);
}
bool HttpTutorialService::IsTripleBonusTutorialSeen() const {
    return Flag(&UserAccountSettings::TripleBonusTutorialSeen);
}
bool HttpTutorialService::IsRewardsTutorialSeen() const {
    return Flag(&UserAccountSettings::RewardsTutorialSeen);
}
bool HttpTutorialService::IsQuestTutorialSeen() const {
    return Flag(&UserAccountSettings::QuestTutorialSeen);
}

// The flag travels as text, so the compiler does not tie it to the member that
// IsGameplayTutorialSeen reads.
Rx::Observable<Rx::Unit> HttpTutorialService::SetGameplayTutorialSeen() {
    return Set("GameplayTutorialSeen");
}
Rx::Observable<Rx::Unit> HttpTutorialService::SetDoubleBonusTutorialSeen() {
    return Set("DoubleBonusTutorialSeen");
}
Rx::Observable<Rx::Unit> HttpTutorialService::SetTripleBonusTutorialSeen() {
    return Set("TripleBonusTutorialSeen");
}
Rx::Observable<Rx::Unit> HttpTutorialService::SetQuestTutorialSeen() {
    return Set("QuestTutorialSeen");
}
Rx::Observable<Rx::Unit> HttpTutorialService::SetRewardsTutorialSeen() {
    return Set("RewardsTutorialSeen");
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
