/*
 * Connects the settings choices and support requests to the account store, the stored credentials
 * and the backend. Each action builds its stream in its constructor, and nothing runs until
 * someone subscribes. As the streams are unshared, every subscriber repeats the work, so a second
 * one would send or store the same choice again.
 */
#include "Dashboard/Domain/Actions/AccountActions.h"

namespace Korvane::Tallorin::Dashboard::Domain::Actions {

using Generic::ErrorReporter::ReportError;
using Tallorin::Services::Dtos::User;

ToggleFacebookSettingsAction::ToggleFacebookSettingsAction(
    const Rx::Observable<Rx::Unit>& trigger, ErrorBus ignorableErrorBus,
    std::shared_ptr<Tallorin::Services::DashboardService> dashboardService,
    std::shared_ptr<Tallorin::Services::CredentialsService> credentialsService,
    std::shared_ptr<Tallorin::Services::AccountService> accountService) {
    const auto both = [=](std::int64_t user) {
        return ReportError(dashboardService->SetFacebookPicture(user, accountService->GetIsShowingFacebookAvatar()),
                           ignorableErrorBus)
            .SelectMany([=](Rx::Unit) {
                // The name flag is read after the picture request has succeeded, so a name choice
                // changed while that request was under way goes out with its newer value.
                return ReportError(Rx::Observable<Rx::Unit>::Defer([=] {
                                       return dashboardService->SetFacebookName(
                                           user, accountService->GetIsShowingFacebookName());
                                   }),
                                   ignorableErrorBus);
            });
    };
    onFacebookSettingsToggled_ =
        trigger.SelectMany([=](Rx::Unit) { return ForUser<Rx::Unit>(credentialsService, ignorableErrorBus, both); });
}

TogglePublicMatching::TogglePublicMatching(const Rx::Observable<bool>& toggles,
                                           std::shared_ptr<Tallorin::Services::AccountService> accountService)
    : onTogglePublicMatching_(
          toggles.Do([accountService](bool on) { accountService->ToggleAvailableForPublicMatching(on); }).AsUnit()) {}

Rx::Observable<User> StoredUser(const Rx::Observable<Rx::Unit>& trigger,
                                std::shared_ptr<Tallorin::Services::CredentialsService> credentials) {
    // Credentials are read at each trigger rather than at construction, so a later sign-in is
    // picked up. Empty ends just that trigger's inner stream; later triggers still work.
    return trigger.SelectMany([credentials](Rx::Unit) {
        const auto user = credentials->Credentials();
        return user.IsPresent() ? Rx::Observable<User>::Return(user.Value()) : Rx::Observable<User>::Empty();
    });
}

}  // namespace Korvane::Tallorin::Dashboard::Domain::Actions
