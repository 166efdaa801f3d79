/*
 * Wires the log-in, account, password and log-out use cases together. Commands go in through
 * subjects, results come out as streams held in members, and errors put into coreErrors_ are split
 * between the screens and the error bus. The log-in streams are merged into one, where a user has
 * the ads-free flag fetched and the Facebook pictures added before coming out as authenticated.
 * The constructor does all the wiring, and its order counts, because later streams are built from
 * earlier ones.
 */
#include "Authentication/Domain/Core.h"

#include "Foundation/Web/UnauthorizedError.h"
#include "Services/AuthenticationErrors.h"
#include "Services/Infrastructure/ClientErrors.h"

namespace Korvane::Tallorin::Authentication::Domain {

using Services::Dtos::Bytes;

namespace {

// The ads-free flag fetched again; its failure goes to the error bus. A refused session (401, or tokens that
// could not be renewed) drops the user; any other failure (the backend's error, no network) lets the log-in go
// on with the flag as it was, since the user's credentials are already saved.
Rx::Observable<User> WithAdsFreeFetched(const User& user,
                                        const std::shared_ptr<Metagame::Domain::Services::AdsDisabler>& adsDisabler,
                                        const ErrorObserver& errorBus) {
    // Errors are caught inside this inner stream, so a failed fetch does not end the merged log-in
    // stream it runs in.
    return adsDisabler->Fetch()
        .Take(1)
        .Select([](Rx::Unit) { return true; })
        .CatchAll([errorBus](const std::exception_ptr& error) {
            errorBus.OnNext(error);
            const bool refused = IsError<Generic::UnauthorizedError>(error) ||
                                 IsError<Services::Infrastructure::RenegotiateTokenException>(error);
            // A refused session gives false, which Where drops, so that user does not come out at
            // all. DefaultIfEmpty has to stay before Where: after it, the emptied stream would be
            // filled with true and the user let through.
            return Rx::Observable<bool>::Return(!refused);
        })
        .DefaultIfEmpty(true)
        .Where([](bool goOn) { return goOn; })
        .Select([user](bool) { return user; });
}

// The last picture the request yields, or none; its failures are swallowed.
Rx::Observable<Bytes> Picture(const Rx::Observable<Bytes>& request) {
    // Yields exactly one value once the request ends: pictures A then B give B, A then an error
    // gives A, and an error alone gives empty Bytes.
    return request.CatchAll([](const std::exception_ptr&) { return Rx::Observable<Bytes>::Empty(); })
        .LastOrDefault(Bytes{});
}

}  // namespace

Core::Core(ErrorObserver errorBus, std::shared_ptr<Services::UserService> users,
           std::shared_ptr<Services::SocialService> social, std::shared_ptr<Services::CredentialsService> credentials,
           std::shared_ptr<Services::InstallationIdProvider> installationId,
           std::shared_ptr<Services::PushNotifications> push, std::shared_ptr<Services::LoginService> login,
           std::shared_ptr<Korvane::Credentials::SharedCredentials> shared,
           std::shared_ptr<Services::AppleLoginService> apple,
           std::shared_ptr<Metagame::Domain::Services::AdsDisabler> adsDisabler)
    : errorBus_(std::move(errorBus)), users_(users) {
    const ErrorObserver errors = coreErrors_.AsObserver();

    // Authentication errors go to the screens; every other error to the error bus, from now on.
    const auto isAuthentication = [](const std::exception_ptr& error) {
        return IsError<Services::AuthenticationError>(error);
    };
    onAuthenticationError_ = coreErrors_.AsObservable().Where(isAuthentication).Share();
    // Kept in own_ for the life of the core; it holds the bus itself, not this object.
    own_.Add(coreErrors_.AsObservable()
                 .Where([isAuthentication](const std::exception_ptr& error) { return !isAuthentication(error); })
                 .Subscribe([bus = errorBus_](const std::exception_ptr& error) { bus.OnNext(error); }));

    // The use cases, each on its command.
    const DeviceSignIn device{users, credentials, installationId, push};
    const FacebookLogin facebookLogin(logInWithFacebook_, errors, social, device);
    const LoginUser loginUser(loginAccount_, errors, login, device);
    const ReloginUser reloginUser(checkUserCredentials_, errors, login, device);
    const UserAlreadyLogged userAlreadyLogged(checkUserCredentials_, errors, device);
    const UserMustLogin userMustLogin(checkUserCredentials_, credentials, shared);
    const KorvaneLogin korvaneLogin(checkUserCredentials_, errors, credentials, shared, login, users, push);
    const UserCreated userCreated(createAccount_, errors, login, device);
    const PasswordForgot passwordForgot(forgotPassword_, errors, users);
    const Facebook facebook(linkFacebook_, unlinkFacebook_, errors, login, social, device);
    // Is handed the error bus itself, not coreErrors_, so what it reports there does not go
    // through the split above.
    const AppleLogin appleLogin(logInWithAppleAccount_, errorBus_, apple, login, device);

    onAppleUserLoggedIn_ = appleLogin.OnUserAuthenticated();
    onUserFacebookLink_ = facebook.OnLink().Share();
    onUserFacebookUnlink_ = facebook.OnUnlink().Share();
    onUserMustLogin_ = userMustLogin.OnUserMustLogin().Share();
    // Shared because it is both handed out and merged into onUserAuthenticated_ below; one
    // creation then serves both.
    onUserCreated_ = userCreated.OnUserCreated().Share();
    onSocialUserLoggedIn_ = facebookLogin.OnLogin();

    // Users of different log-ins are handled side by side.
    onUserAuthenticated_ =
        Rx::Observable<User>::Merge({loginUser.OnLogin(), onSocialUserLoggedIn_, onUserCreated_, korvaneLogin.OnLogin(),
                                     userAlreadyLogged.OnUserAlreadyLogged(), reloginUser.OnRelogin(),
                                     onAppleUserLoggedIn_})
            .SelectMany([adsDisabler, social, bus = errorBus_](const User& user) {
                return WithAdsFreeFetched(user, adsDisabler, bus).SelectMany([social](const User& fetched) {
                    // The pictures load one after the other: the landscape is asked for once the
                    // avatar request has completed or failed. A request that does neither holds
                    // the user back.
                    return Picture(social->FetchFacebookAvatar(fetched.FacebookId))
                        .SelectMany([=](const Bytes& avatar) {
                            return Picture(social->FetchFacebookLandscape(fetched.FacebookId))
                                .Select([=](const Bytes& landscape) {
                                    // Runs after the enclosing lambdas have returned, hence the
                                    // captures by value.
                                    return fetched.With({.FacebookAvatar = avatar, .FacebookLandscape = landscape});
                                });
                        });
                });
            })
            .Share();

    // Takes onUserAuthenticated_ as an input, so it must be built after it.
    onUserPasswordUpdated_ =
        PasswordUpdated(updatePassword_, onUserAuthenticated_, errors, users, credentials).OnPasswordUpdated().Share();

    // One decision per log-out event, read once, for both answers.
    const LogoutUser logoutUser(logOut_, credentials);
    const auto decisions = logoutUser.CanUserLogout().Share();
    onUserLoggedOut_ = logoutUser.UserDidLogout(decisions).Share();
    onUserCouldNotLogOut_ = LogoutUser::UserCannotLogout(decisions).Share();
    onUserForgotPassword_ = passwordForgot.PasswordForgotten().Share();

    // Listens to the whole of coreErrors_, authentication errors included, besides its own
    // command.
    onUserCredentialsCleared_ =
        ClearUserCredentials(clearCredentials_, coreErrors_.AsObservable(), credentials).OnCredentialsCleared();
}

Core::~Core() {
    own_.Dispose();
}

// A direct question, not a command: Take(1) ends the stream at the first answer, and Reported gets
// the error bus rather than coreErrors_.
Rx::Observable<bool> Core::DoesUserExist(const std::string& email) const {
    return Reported(users_->UserExists(email).Take(1), errorBus_);
}

}  // namespace Korvane::Tallorin::Authentication::Domain
