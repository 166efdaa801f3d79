#pragma once

#include <memory>

#include "Dashboard/Domain/Actions/Reporting.h"
#include "Platform/Rx/Rx.h"
#include "Services/AccountService.h"
#include "Services/CredentialsService.h"
#include "Services/DashboardService.h"
#include "Services/Dtos/User.h"

// The settings popup's account choices and the two support entry points. None of their results is shared.
namespace Korvane::Tallorin::Dashboard::Domain::Actions {

// Sends the picture flag, then, once the backend took it, the name flag, each read from the device's account
// store as it is sent. Failures are only logged.
class ToggleFacebookSettingsAction {
public:
    ToggleFacebookSettingsAction(const Rx::Observable<Rx::Unit>& trigger, ErrorBus ignorableErrorBus,
                                 std::shared_ptr<Tallorin::Services::DashboardService> dashboardService,
                                 std::shared_ptr<Tallorin::Services::CredentialsService> credentialsService,
                                 std::shared_ptr<Tallorin::Services::AccountService> accountService);
    const Rx::Observable<Rx::Unit>& OnFacebookSettingsToggled() const { return onFacebookSettingsToggled_; }

private:
    Rx::Observable<Rx::Unit> onFacebookSettingsToggled_;
};

// Stores each public-matching choice on the device; nothing goes to the backend.
class TogglePublicMatching {
public:
    TogglePublicMatching(const Rx::Observable<bool>& toggles,
                         std::shared_ptr<Tallorin::Services::AccountService> accountService);
    const Rx::Observable<Rx::Unit>& OnTogglePublicMatching() const { return onTogglePublicMatching_; }

private:
    Rx::Observable<Rx::Unit> onTogglePublicMatching_;
};

// The stored user for each trigger; nothing when none is stored.
Rx::Observable<Tallorin::Services::Dtos::User> StoredUser(
    const Rx::Observable<Rx::Unit>& trigger, std::shared_ptr<Tallorin::Services::CredentialsService> credentials);

// The help desk's contact form for the stored user.
class ContactSupportAction {
public:
    ContactSupportAction(const Rx::Observable<Rx::Unit>& trigger,
                         std::shared_ptr<Tallorin::Services::CredentialsService> credentialsService)
        : onSupportContacted_(StoredUser(trigger, std::move(credentialsService))) {}
    const Rx::Observable<Tallorin::Services::Dtos::User>& OnSupportContacted() const { return onSupportContacted_; }

private:
    Rx::Observable<Tallorin::Services::Dtos::User> onSupportContacted_;
};

// The help centre's request form for the stored user (the rating prompt's dislike).
class RequestSupportAction {
public:
    RequestSupportAction(const Rx::Observable<Rx::Unit>& trigger,
                         std::shared_ptr<Tallorin::Services::CredentialsService> credentialsService)
        : onSupportRequested_(StoredUser(trigger, std::move(credentialsService))) {}
    const Rx::Observable<Tallorin::Services::Dtos::User>& OnSupportRequested() const { return onSupportRequested_; }

private:
    Rx::Observable<Tallorin::Services::Dtos::User> onSupportRequested_;
};

}  // namespace Korvane::Tallorin::Dashboard::Domain::Actions
