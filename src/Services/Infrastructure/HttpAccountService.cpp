/*
 * Reads and writes the tutorial and rating flags kept in the account settings on the backend. Each
 * read fetches the settings anew and picks out its flags, since nothing is cached here; each write
 * sends an update naming one flag and returns without a result. A read made right after a write
 * may therefore still see the old value.
 */
#include "Services/Infrastructure/HttpAccountService.h"

#include "Services/Infrastructure/AccountSettingsCalls.h"

namespace Korvane::Tallorin::Services::Infrastructure {

namespace Calls = AccountSettingsCalls;
using Dtos::UserAccountSettings;

HttpAccountService::HttpAccountService(std::shared_ptr<AuthenticatedWebClient> webClient,
                                       AccountSettings accountSettings)
    : webClient_(std::move(webClient)), accountSettings_(std::move(accountSettings)) {}

// Gives the name SeeTutorial sends in its update; each name matches the settings member that
// FetchPowerupsTutorial reads for the same power-up, so a new power-up needs an entry in both.
std::string_view HttpAccountService::TutorialFlag(PowerUp powerUp) {
    switch (powerUp) {
        case PowerUp::MarkWord:
            return "MarkWordTutorial";
        case PowerUp::DoubleScore:
            return "DoubleScoreTutorial";
        case PowerUp::SuggestWords:
            return "SuggestWordsTutorial";
        case PowerUp::TimeFreeze:
            return "TimeFreezeTutorial";
        case PowerUp::GrantWords:
            return "GrantWordsTutorial";
    }
    // Reached by a value without a case above, such as one cast from an unlisted number; the
    // message carries that number.
    throw std::out_of_range("No tutorial flag for power-up " + std::to_string(static_cast<int>(powerUp)));
}

Rx::Observable<bool> HttpAccountService::IsQuestTutorialSeen() {
    return Calls::Fetch(*webClient_, accountSettings_, BodyError).Select([](const UserAccountSettings& s) {
        return s.QuestTutorialSeen;
    });
}

// The flag name is worked out before the request is built, so a power-up without a flag throws
// straight to the caller and nothing is sent.
void HttpAccountService::SeeTutorial(PowerUp powerUp) {
    Calls::FireAndForget(Calls::Update(*webClient_, accountSettings_, TutorialFlag(powerUp)));
}

Rx::Observable<std::map<HttpAccountService::PowerUp, bool>> HttpAccountService::FetchPowerupsTutorial() {
    return Calls::Fetch(*webClient_, accountSettings_, BodyError).Select([](const UserAccountSettings& s) {
        // All five power-ups are present in the map whatever their flags, so an unseen tutorial
        // shows as false and not as a missing entry.
        return std::map<PowerUp, bool>{{PowerUp::MarkWord, s.MarkWordTutorial},
                                       {PowerUp::DoubleScore, s.DoubleScoreTutorial},
                                       {PowerUp::GrantWords, s.GrantWordsTutorial},
                                       {PowerUp::SuggestWords, s.SuggestWordsTutorial},
                                       {PowerUp::TimeFreeze, s.TimeFreezeTutorial}};
    });
}

void HttpAccountService::SetQuestTutorialSeen() {
    Calls::FireAndForget(Calls::Update(*webClient_, accountSettings_, "QuestTutorialSeen"));
}

void HttpAccountService::SetHasRated() {
    Calls::FireAndForget(Calls::Update(*webClient_, accountSettings_, "RatedApp"));
}

Rx::Observable<bool> HttpAccountService::GetHasRated() {
    return Calls::Fetch(*webClient_, accountSettings_, BodyError).Select([](const UserAccountSettings& s) {
        return s.RatedApp;
    });
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
