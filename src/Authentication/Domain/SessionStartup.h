#pragma once

#include <memory>

#include "Authentication/Domain/LoginSteps.h"
#include "Authentication/Platform/SharedAccount/SharedCredentials.h"
#include "Services/InstallationIdProvider.h"
#include "Services/LoginService.h"

// The four answers to the start-up check; for any state of the stored credentials and the shared account exactly
// one of them answers. Each decides on the stores as they are when the check arrives.
namespace Korvane::Tallorin::Authentication::Domain {

using Checks = Rx::Observable<Rx::Unit>;

// Credentials stored and not expired: the device is registered again (with a fresh push id, not stored) and the
// stored user goes on.
class UserAlreadyLogged {
public:
    UserAlreadyLogged(Checks checks, ErrorObserver errors, DeviceSignIn device);
    Rx::Observable<User> OnUserAlreadyLogged() const { return onUserAlreadyLogged_; }

private:
    Rx::Observable<User> onUserAlreadyLogged_;
};

// Credentials stored but expired: the device is registered with the expired user, then the account logs in again
// by e-mail and installation id and the new user is saved.
class ReloginUser {
public:
    ReloginUser(Checks checks, ErrorObserver errors, std::shared_ptr<Services::LoginService> login,
                DeviceSignIn device);
    Rx::Observable<User> OnRelogin() const { return onRelogin_; }

private:
    Rx::Observable<User> onRelogin_;
};

// Nothing stored, a shared account on the device: a silent log-in with its e-mail and the other app's
// installation id, under which the device is registered too.
class KorvaneLogin {
public:
    KorvaneLogin(Checks checks, ErrorObserver errors, std::shared_ptr<Services::CredentialsService> credentials,
                 std::shared_ptr<Korvane::Credentials::SharedCredentials> shared,
                 std::shared_ptr<Services::LoginService> login, std::shared_ptr<Services::UserService> users,
                 std::shared_ptr<Services::PushNotifications> push);
    Rx::Observable<User> OnLogin() const { return onLogin_; }

private:
    Rx::Observable<User> onLogin_;
};

// Nothing stored and no shared account: the welcome screen must be shown. A shared store that cannot be read
// counts as no shared account (the shared-account log-in reports the failure).
class UserMustLogin {
public:
    UserMustLogin(Checks checks, std::shared_ptr<Services::CredentialsService> credentials,
                  std::shared_ptr<Korvane::Credentials::SharedCredentials> shared);
    Rx::Observable<Rx::Unit> OnUserMustLogin() const { return onUserMustLogin_; }

private:
    Rx::Observable<Rx::Unit> onUserMustLogin_;
};

}  // namespace Korvane::Tallorin::Authentication::Domain
