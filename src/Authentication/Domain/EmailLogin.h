#pragma once

#include <memory>
#include <string>

#include "Authentication/Domain/LoginSteps.h"
#include "Services/Dtos/Login.h"
#include "Services/LoginService.h"

// The log-ins of the e-mail screens.
namespace Korvane::Tallorin::Authentication::Domain {

// An existing account with e-mail and password: the e-mail must match the log-in pattern (EmailError, and nothing
// sent, otherwise); the user is saved and the device registered.
class LoginUser {
public:
    LoginUser(Rx::Observable<Services::Dtos::Login> logins, ErrorObserver errors,
              std::shared_ptr<Services::LoginService> login, DeviceSignIn device);
    Rx::Observable<User> OnLogin() const { return onLogin_; }

private:
    Rx::Observable<User> onLogin_;
};

// A new account from an e-mail alone (a mail address, EmailError otherwise): created and saved, the device
// registered, then signed in by installation id, that user saved in its place and emitted.
class UserCreated {
public:
    UserCreated(Rx::Observable<std::string> emails, ErrorObserver errors, std::shared_ptr<Services::LoginService> login,
                DeviceSignIn device);
    Rx::Observable<User> OnUserCreated() const { return onUserCreated_; }

private:
    Rx::Observable<User> onUserCreated_;
};

}  // namespace Korvane::Tallorin::Authentication::Domain
