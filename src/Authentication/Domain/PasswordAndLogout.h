#pragma once

#include <memory>
#include <string>

#include "Authentication/Domain/LoginSteps.h"

// The password and log-out rule: an account without a password must set one before it can log out.
namespace Korvane::Tallorin::Authentication::Domain {

// A password reset mailed for each e-mail; one event when the backend took it.
class PasswordForgot {
public:
    PasswordForgot(Rx::Observable<std::string> emails, ErrorObserver errors,
                   std::shared_ptr<Services::UserService> users);
    Rx::Observable<Rx::Unit> PasswordForgotten() const { return passwordForgotten_; }

private:
    Rx::Observable<Rx::Unit> passwordForgotten_;
};

// Each new password set for the latest authenticated user (a password before any user is dropped); on success
// the stored account is marked as having one.
class PasswordUpdated {
public:
    PasswordUpdated(Rx::Observable<std::string> passwords, Rx::Observable<User> authenticated, ErrorObserver errors,
                    std::shared_ptr<Services::UserService> users,
                    std::shared_ptr<Services::CredentialsService> credentials);
    Rx::Observable<Rx::Unit> OnPasswordUpdated() const { return onPasswordUpdated_; }

private:
    Rx::Observable<Rx::Unit> onPasswordUpdated_;
};

// Whether the stored account may log out: it has a password (nothing stored counts as none).
class LogoutUser {
public:
    LogoutUser(Rx::Observable<Rx::Unit> logouts, std::shared_ptr<Services::CredentialsService> credentials);
    Rx::Observable<bool> CanUserLogout() const { return canUserLogout_; }
    // Given the one shared decision stream: the credentials cleared, then one event, for each true decision.
    Rx::Observable<Rx::Unit> UserDidLogout(const Rx::Observable<bool>& decisions) const;
    // One event for each false decision; nothing changes.
    static Rx::Observable<Rx::Unit> UserCannotLogout(const Rx::Observable<bool>& decisions);

private:
    Rx::Observable<bool> canUserLogout_;
    std::shared_ptr<Services::CredentialsService> credentials_;
};

// The stored credentials cleared on request and on every reported failed token renegotiation; the account's
// counters and flags stay.
class ClearUserCredentials {
public:
    ClearUserCredentials(Rx::Observable<Rx::Unit> clears, Rx::Observable<std::exception_ptr> errors,
                         std::shared_ptr<Services::CredentialsService> credentials);
    Rx::Observable<Rx::Unit> OnCredentialsCleared() const { return onCredentialsCleared_; }

private:
    Rx::Observable<Rx::Unit> onCredentialsCleared_;
};

}  // namespace Korvane::Tallorin::Authentication::Domain
