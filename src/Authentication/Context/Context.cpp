#include "Authentication/Context/Context.h"

namespace Korvane::Tallorin::Authentication {

using Services::Dtos::User;
using Unit = Rx::Unit;

namespace {

// Values only: the end of the source never reaches the subject.
template <class T>
Rx::Disposable Feed(const Rx::Observable<T>& source, const Rx::Observer<T>& into) {
    return source.Subscribe([into](const T& value) { into.OnNext(value); });
}

}  // namespace

void Context::Initialize(const Shell::Registry::ServicesProvider& registry) {
    Initialize(AuthenticationServices{.PopupPresenterService = registry.PopupPresenterService(),
                                      .DeviceBackService = registry.DeviceBackService(),
                                      .LocalizationService = registry.LocalizationService(),
                                      .ErrorBus = registry.ErrorBus().AsObserver(),
                                      .UserService = registry.UserService(),
                                      .SocialService = registry.SocialService(),
                                      .CredentialsService = registry.CredentialsService(),
                                      .InstallationIdProvider = registry.InstallationIdProvider(),
                                      .PushNotifications = registry.PushNotifications(),
                                      .LoginService = registry.LoginService(),
                                      .SharedCredentials = registry.SharedCredentials(),
                                      .AppleLoginService = registry.AppleLoginService(),
                                      .AdsDisabler = registry.AdsDisabler(),
                                      .UserMetrics = registry.UserMetrics()});
}

void Context::Initialize(const AuthenticationServices& services) {
    presenter_ = std::make_unique<Delivery::Presentation::AuthenticationPresenter>(
        ObjectPtr(), EnterEmailView, EnterPasswordView, WelcomeView, passwordPopup, ErrorView, BusyScreenView,
        SoundEffects, services.PopupPresenterService, services.DeviceBackService, services.LocalizationService,
        TermsAndAgreementUrl);
    core_ = std::make_unique<Domain::Core>(
        services.ErrorBus, services.UserService, services.SocialService, services.CredentialsService,
        services.InstallationIdProvider, services.PushNotifications, services.LoginService, services.SharedCredentials,
        services.AppleLoginService, services.AdsDisabler);
    auto& presenter = *presenter_;
    auto& core = *core_;
    const auto& life = Lifetime();

    // Whether the e-mail has an account decides between the password screen and a new account; a failed look-up
    // went to the error bus and decides nothing.
    life.Add(presenter.CheckUserExist()
                 .SelectMany([&core](const std::string& email) { return core.DoesUserExist(email); })
                 .Subscribe([ask = presenter.AskForPassword(), create = presenter.CreateAccount()](bool exists) {
                     (exists ? ask : create).OnNext(Rx::unit);
                 }));

    life.Add(Feed<Unit>(linkFacebook_, core.LinkFacebook()));
    life.Add(Feed<std::int64_t>(unLinkFacebook_, core.UnlinkFacebook()));
    life.Add(Feed<std::string>(updatePassword_, core.UpdatePassword()));
    life.Add(Feed<Unit>(checkCredentials_, core.CheckUserCredentials()));

    // A log-out waits for a password when the account has none; a change from the settings does not.
    life.Add(changePassword_.Subscribe([&presenter] { presenter.LogoutAfterChangePassword(false); }));
    life.Add(logOut_.Subscribe([&presenter, logOut = core.LogOut()] {
        presenter.LogoutAfterChangePassword(true);
        logOut.OnNext(Rx::unit);
    }));

    life.Add(Feed<User>(core.OnUserAuthenticated(), presenter.Authenticated()));
    life.Add(core.OnAuthenticationError().Subscribe([&presenter](const std::exception_ptr& error) {
        IfError<Services::AuthenticationError>(
            error, [&presenter](const Services::AuthenticationError& e) { presenter.PresentError(e); });
    }));
    life.Add(core.OnUserCreated().Subscribe(
        [metrics = services.UserMetrics](const User& user) { metrics->NewUserRegister(user); }));
    life.Add(Feed<Unit>(core.OnUserMustLogin(), presenter.UserMustLogin()));
    life.Add(Feed<Unit>(core.OnUserPasswordUpdated(), presenter.PasswordUpdated()));
    life.Add(core.OnUserForgotPassword().Subscribe([&presenter] { presenter.PresentForgotPasswordPopUp(); }));

    // Flows that must run for their side effects alone.
    life.Add(core.OnUserCredentialsCleared().Subscribe());
    life.Add(core.OnAppleUserLoggedIn().Subscribe());

    life.Add(Feed<Unit>(presenter.OnFacebookLogin(), core.LogInWithFacebook()));
    life.Add(Feed<std::string>(presenter.OnCreateAccount(), core.CreateAccount()));
    life.Add(Feed<Services::Dtos::Login>(presenter.OnLogin(), core.LoginAccount()));
    life.Add(Feed<std::string>(presenter.OnForgotPassword(), core.ForgotPassword()));
    life.Add(Feed<Unit>(presenter.OnPasswordUpdatedFromLogout(), core.ClearCredentials()));

    life.Add(OnUserCouldNotLogout().Subscribe());
    life.Add(Feed<Unit>(presenter.OnAppleLogin(), core.LogInWithAppleAccount()));

    // Every social sign-up of the run is counted; the first log-out ends only its own watch, since the dashboard
    // and navigation keep the log-out running from then on.
    life.Add(core.OnSocialUserLoggedIn().Subscribe(
        [metrics = services.UserMetrics](const User& user) { metrics->NewSocialUserRegister(user); }));
    subscriptions_.Add(core.OnUserLoggedOut().Subscribe([subscriptions = subscriptions_] { subscriptions.Dispose(); }));
    life.Add(subscriptions_);
}

void Context::OnDestroy() {
    // The subscriptions go before the presenter and the core they point into.
    Lifetime().Clear();
    presenter_.reset();
    core_.reset();
}

}  // namespace Korvane::Tallorin::Authentication
