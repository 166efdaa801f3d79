#pragma once

#include <cstdint>
#include <memory>

#include "Authentication/Domain/LoginSteps.h"
#include "Services/AppleLoginService.h"
#include "Services/LoginService.h"
#include "Services/SocialService.h"

// The Facebook and Apple log-ins. Each command runs its flow once, however many read the output.
namespace Korvane::Tallorin::Authentication::Domain {

// A log-in with the Facebook account of the device: the identity (any failure of the dialog or the SDK is
// UserCancelLogin), the backend's log-in (saved), the push id and the device registration.
class FacebookLogin {
public:
    FacebookLogin(Rx::Observable<Rx::Unit> logins, ErrorObserver errors,
                  std::shared_ptr<Services::SocialService> social, DeviceSignIn device);
    // Shared.
    Rx::Observable<User> OnLogin() const { return onLogin_; }

private:
    Rx::Observable<User> onLogin_;
};

// Links the device's Facebook account to the signed-in one, or unlinks it; both sign the account in again.
class Facebook {
public:
    Facebook(Rx::Observable<Rx::Unit> links, Rx::Observable<std::int64_t> unlinks, ErrorObserver errors,
             std::shared_ptr<Services::LoginService> login, std::shared_ptr<Services::SocialService> social,
             DeviceSignIn device);
    // The account linked and signed in again by Facebook, with its Facebook picture.
    Rx::Observable<User> OnLink() const { return onLink_; }
    // The account signed in again by installation id after the unlink.
    Rx::Observable<User> OnUnlink() const { return onUnlink_; }

private:
    Rx::Observable<User> onLink_;
    Rx::Observable<User> onUnlink_;
};

// Sign in with Apple. Every failure goes straight to the error bus: the identity (a cancelled sheet too) as
// AppleLinkError, the backend's log-in as AppleLoginError, the registration as RegisterDeviceError. The user of the
// Apple log-in is emitted; the one of the log-in by installation id after it is the one stored.
class AppleLogin {
public:
    AppleLogin(Rx::Observable<Rx::Unit> logins, ErrorObserver errorBus,
               std::shared_ptr<Services::AppleLoginService> apple, std::shared_ptr<Services::LoginService> login,
               DeviceSignIn device);
    // Shared.
    Rx::Observable<User> OnUserAuthenticated() const { return onUserAuthenticated_; }

private:
    Rx::Observable<User> onUserAuthenticated_;
};

}  // namespace Korvane::Tallorin::Authentication::Domain
