/*
 * Turns account commands into result streams: callers push into observers and listen on
 * observables, and the two sides meet only inside the object. Each command has a private subject
 * behind it, and the result streams are members that the accessors hand out. Calling an inline
 * accessor therefore starts nothing by itself; work begins with a value sent to an observer or a
 * subscription to a result. Authentication errors travel as ordinary values on a stream of their
 * own, so a listener handles them in its value callback and can go on to receive the next one.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "Authentication/Domain/EmailLogin.h"
#include "Authentication/Domain/PasswordAndLogout.h"
#include "Authentication/Domain/SessionStartup.h"
#include "Authentication/Domain/SocialLogin.h"
#include "Common/Metagame/AdsDisabler.h"

namespace Korvane::Tallorin::Authentication::Domain {

// The accounts feature's facade: one subject per command, every log-in and account use case built on them, the
// users of all log-ins turned into one stream of authenticated users (after the ads-free flag and the Facebook
// pictures), and the use cases' errors split: authentication errors to the screens, every other one to the error
// bus.
class Core {
public:
    // The services come in as shared pointers taken by value, so that the streams built from them
    // can hold their own references and keep a service alive for as long as a stream may call it.
    Core(ErrorObserver errorBus, std::shared_ptr<Services::UserService> users,
         std::shared_ptr<Services::SocialService> social, std::shared_ptr<Services::CredentialsService> credentials,
         std::shared_ptr<Services::InstallationIdProvider> installationId,
         std::shared_ptr<Services::PushNotifications> push, std::shared_ptr<Services::LoginService> login,
         std::shared_ptr<Korvane::Credentials::SharedCredentials> shared,
         std::shared_ptr<Services::AppleLoginService> apple,
         std::shared_ptr<Metagame::Domain::Services::AdsDisabler> adsDisabler);
    ~Core();
    // With copying deleted and no move operations declared, the object can be neither copied nor
    // moved. It has one identity: a command sent through an accessor reaches the same subjects for
    // as long as the object lives.
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    // ---- commands -----------------------------------------------------------------------------------------
    Rx::Observer<Rx::Unit> CheckUserCredentials() const { return checkUserCredentials_.AsObserver(); }
    Rx::Observer<Rx::Unit> ClearCredentials() const { return clearCredentials_.AsObserver(); }
    // A command that needs data carries it as its element, so the trigger and its input arrive
    // together; commands that need none take Rx::Unit.
    Rx::Observer<Services::Dtos::Login> LoginAccount() const { return loginAccount_.AsObserver(); }
    Rx::Observer<std::string> CreateAccount() const { return createAccount_.AsObserver(); }
    Rx::Observer<std::string> UpdatePassword() const { return updatePassword_.AsObserver(); }
    Rx::Observer<std::string> ForgotPassword() const { return forgotPassword_.AsObserver(); }
    Rx::Observer<Rx::Unit> LogOut() const { return logOut_.AsObserver(); }
    Rx::Observer<Rx::Unit> LogInWithFacebook() const { return logInWithFacebook_.AsObserver(); }
    Rx::Observer<Rx::Unit> LinkFacebook() const { return linkFacebook_.AsObserver(); }
    Rx::Observer<std::int64_t> UnlinkFacebook() const { return unlinkFacebook_.AsObserver(); }
    Rx::Observer<Rx::Unit> LogInWithAppleAccount() const { return logInWithAppleAccount_.AsObserver(); }

    // ---- results, each shared ---------------------------------------------------------------------------
    Rx::Observable<User> OnUserAuthenticated() const { return onUserAuthenticated_; }
    Rx::Observable<Rx::Unit> OnUserMustLogin() const { return onUserMustLogin_; }
    Rx::Observable<Rx::Unit> OnUserPasswordUpdated() const { return onUserPasswordUpdated_; }
    Rx::Observable<User> OnUserCreated() const { return onUserCreated_; }
    Rx::Observable<Rx::Unit> OnUserLoggedOut() const { return onUserLoggedOut_; }
    Rx::Observable<Rx::Unit> OnUserCouldNotLogOut() const { return onUserCouldNotLogOut_; }
    Rx::Observable<User> OnSocialUserLoggedIn() const { return onSocialUserLoggedIn_; }
    Rx::Observable<Rx::Unit> OnUserForgotPassword() const { return onUserForgotPassword_; }
    Rx::Observable<User> OnUserFacebookLink() const { return onUserFacebookLink_; }
    Rx::Observable<User> OnUserFacebookUnlink() const { return onUserFacebookUnlink_; }
    Rx::Observable<Rx::Unit> OnUserCredentialsCleared() const { return onUserCredentialsCleared_; }
    Rx::Observable<User> OnAppleUserLoggedIn() const { return onAppleUserLoggedIn_; }
    // Only errors that are Services::AuthenticationError.
    Rx::Observable<std::exception_ptr> OnAuthenticationError() const { return onAuthenticationError_; }

    // One boolean: whether an account uses the e-mail; a failure goes to the error bus.
    Rx::Observable<bool> DoesUserExist(const std::string& email) const;

private:
    // Kept after construction together with users_, because DoesUserExist is asked on demand and
    // needs both the service and a place for its failure.
    ErrorObserver errorBus_;
    std::shared_ptr<Services::UserService> users_;

    // A plain subject passes a value only to those subscribed at that moment. A command sent
    // before its use case listens is lost, not queued.
    Rx::Subject<Rx::Unit> checkUserCredentials_, clearCredentials_, logOut_, logInWithFacebook_, linkFacebook_,
        logInWithAppleAccount_;
    Rx::Subject<Services::Dtos::Login> loginAccount_;
    Rx::Subject<std::string> createAccount_, updatePassword_, forgotPassword_;
    Rx::Subject<std::int64_t> unlinkFacebook_;
    // Errors are elements here, not the subject's own termination. An exception pointer sent with
    // OnNext leaves the subject open for later errors, while OnError would end it for every
    // subscriber.
    Rx::Subject<std::exception_ptr> coreErrors_;
    // Members are destroyed in reverse order of declaration, so the result streams go first, then
    // this, then the subjects. Keep it below the subjects, so that they still exist while it is
    // torn down.
    Rx::CompositeDisposable own_;

    // Members are initialised in the order they are declared, whatever order an initialiser list
    // uses. The result streams may therefore draw on the subjects above, but not on a result
    // stream declared below them.
    Rx::Observable<User> onUserAuthenticated_, onUserCreated_, onSocialUserLoggedIn_, onUserFacebookLink_,
        onUserFacebookUnlink_, onAppleUserLoggedIn_;
    Rx::Observable<Rx::Unit> onUserMustLogin_, onUserPasswordUpdated_, onUserLoggedOut_, onUserCouldNotLogOut_,
        onUserForgotPassword_, onUserCredentialsCleared_;
    Rx::Observable<std::exception_ptr> onAuthenticationError_;
};

}  // namespace Korvane::Tallorin::Authentication::Domain
