/*
 * Declares the presenter that stands between the authentication screens and the core. Results go
 * out as streams, events come in through observers on its subjects, and the remaining methods
 * switch screens or show errors directly. The streams built in the constructor are kept in
 * members, so the getters can be read as soon as it returns. Between events it remembers only the
 * current screen and the log-out flag.
 */
#pragma once

#include <memory>
#include <string>

#include "Authentication/Delivery/Engine/AuthenticationPopups.h"
#include "Authentication/Delivery/Engine/AuthenticationViews.h"
#include "Authentication/Delivery/Engine/BusyScreenView.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Services/AuthenticationErrors.h"
#include "Services/Dtos/Login.h"
#include "Services/Dtos/User.h"
#include "Shell/Audio/SFXManager.h"
#include "Shell/Navigation/PopupPresenterService.h"
#include "Shell/Registry/DeviceBackService.h"
#include "Shell/Registry/LocalizationService.h"

namespace Korvane::Tallorin::Authentication::Delivery::Presentation {

// The screen presented last, which decides where the back key leads.
enum class AuthenticationScreen { Welcome = 0, Email = 1, Password = 2 };

// Drives the authentication screens: turns clicks into the log-in commands, shows the authentication errors the
// core hands it, and gives navigation the streams and actions of the authentication routes.
class AuthenticationPresenter {
public:
    static constexpr const char* PasswordWaitKey = "TID_kv3_password_wait";
    static constexpr const char* PasswordEmailKey = "TID_kv3_password_email";

    // Every pointer must be set, since it is used without a null check. soundEffects and
    // deviceBack serve the wiring only and get no member.
    AuthenticationPresenter(
        std::shared_ptr<Korvane::Engine::GameObject> authentication,
        std::shared_ptr<Engine::EnterEmailView> enterEmailView,
        std::shared_ptr<Engine::EnterPasswordView> enterPasswordView, std::shared_ptr<Engine::WelcomeView> welcomeView,
        std::shared_ptr<Engine::PasswordPopup> passwordPopup, std::shared_ptr<Engine::ErrorView> errorView,
        std::shared_ptr<Engine::BusyScreenView> busyScreenView, std::shared_ptr<Shell::Audio::SFXManager> soundEffects,
        std::shared_ptr<Shell::Navigation::PopupPresenterService> popups,
        std::shared_ptr<Shell::Registry::DeviceBackService> deviceBack,
        std::shared_ptr<Shell::Registry::LocalizationService> localization, std::string termsAndAgreementUrl);
    ~AuthenticationPresenter();
    // Not copyable: the subscriptions and streams made in the constructor hold this object's
    // address. Outside readers of those streams must therefore let go before it is destroyed.
    AuthenticationPresenter(const AuthenticationPresenter&) = delete;
    AuthenticationPresenter& operator=(const AuthenticationPresenter&) = delete;

    // ---- what the core and navigation read -----------------------------------------------------------------
    Rx::Observable<std::string> CheckUserExist() const { return checkUserExist_; }
    // Not shared: each subscriber builds its own Login and repeats the click sound.
    Rx::Observable<Services::Dtos::Login> OnLogin() const { return onLogin_; }
    Rx::Observable<std::string> OnCreateAccount() const { return onCreateAccount_; }
    Rx::Observable<std::string> OnForgotPassword() const { return onForgotPassword_; }
    Rx::Observable<Rx::Unit> OnFacebookLogin() const { return onFacebookLogin_; }
    Rx::Observable<Rx::Unit> OnAppleLogin() const { return onAppleLogin_; }
    Rx::Observable<Rx::Unit> OnAuthenticated() const { return onAuthenticated_; }
    Rx::Observable<Rx::Unit> OnUserMustLogin() const { return userMustLogin_.AsObservable(); }
    // Fires for a password update only if the log-out flag is set, and clears it, so the next
    // update stays silent until the flag is set again.
    Rx::Observable<Rx::Unit> OnPasswordUpdatedFromLogout() const { return onPasswordUpdatedFromLogout_; }
    // Nothing of the accounts feature pushes into it.
    Rx::Observable<Rx::Unit> OnFacebookError() const { return facebookError_.AsObservable(); }

    // ---- what the context pushes -------------------------------------------------------------------------
    Rx::Observer<Rx::Unit> AskForPassword() const { return askForPassword_.AsObserver(); }
    // Pushing here makes OnCreateAccount yield the e-mail that is in the field at that moment.
    Rx::Observer<Rx::Unit> CreateAccount() const { return createAccount_.AsObserver(); }
    // The user pushed here is not passed on; OnAuthenticated tells only that one arrived.
    Rx::Observer<Services::Dtos::User> Authenticated() const { return authenticated_.AsObserver(); }
    Rx::Observer<Rx::Unit> PasswordUpdated() const { return passwordUpdated_.AsObserver(); }
    Rx::Observer<Rx::Unit> UserMustLogin() const { return userMustLogin_.AsObserver(); }

    // ---- operations -------------------------------------------------------------------------------------
    void Show();
    void HideAllViews();
    void PresentWelcome();
    void PresentEnterEmail();
    void PresentEnterPassword();
    void Close();
    void NavigateOnBack();
    void PresentError(const Services::AuthenticationError& error);
    void PresentForgotPasswordPopUp();
    void PresentPasswordNotificationError();
    // The flag stays set until an update passes through OnPasswordUpdatedFromLogout, which needs a
    // subscriber there.
    void LogoutAfterChangePassword(bool logoutAfterChangePassword) {
        logoutAfterChangePassword_ = logoutAfterChangePassword;
    }
    bool IsLogoutAfterChangePassword() const { return logoutAfterChangePassword_; }
    // Decides whether the OK click on the e-mail screen looks the address up or shows the
    // wrong-e-mail text.
    static bool MailIsValid(const std::string& email);
    void ShowTermsAndAgreement();
    // False as well when a parent of the root object is switched off, not just the root itself.
    bool IsActive() const;
    // Still names the last screen after Close, so ask IsActive whether it is up.
    AuthenticationScreen Screen() const { return screen_; }
    const std::string& TermsAndAgreementUrl() const { return termsAndAgreementUrl_; }

private:
    // The root object of these screens; its host also opens the terms page and quits the
    // application.
    std::shared_ptr<Korvane::Engine::GameObject> authentication_;
    std::shared_ptr<Engine::EnterEmailView> enterEmailView_;
    std::shared_ptr<Engine::EnterPasswordView> enterPasswordView_;
    std::shared_ptr<Engine::WelcomeView> welcomeView_;
    std::shared_ptr<Engine::PasswordPopup> passwordPopup_;
    std::shared_ptr<Engine::ErrorView> errorView_;
    std::shared_ptr<Engine::BusyScreenView> busyScreenView_;
    std::shared_ptr<Shell::Navigation::PopupPresenterService> popups_;
    std::shared_ptr<Shell::Registry::LocalizationService> localization_;
    std::string termsAndAgreementUrl_;

    AuthenticationScreen screen_ = AuthenticationScreen::Welcome;
    bool logoutAfterChangePassword_ = false;

    Rx::Subject<Rx::Unit> askForPassword_, createAccount_, passwordUpdated_, userMustLogin_, facebookError_;
    Rx::Subject<Services::Dtos::User> authenticated_;

    // Filled in the constructor, where the order matters: checkUserExist_ has to be set before the
    // overlay subscribes to it.
    Rx::Observable<std::string> checkUserExist_;
    Rx::Observable<Services::Dtos::Login> onLogin_;
    Rx::Observable<std::string> onCreateAccount_;
    Rx::Observable<std::string> onForgotPassword_;
    Rx::Observable<Rx::Unit> onFacebookLogin_;
    Rx::Observable<Rx::Unit> onAppleLogin_;
    Rx::Observable<Rx::Unit> onAuthenticated_;
    Rx::Observable<Rx::Unit> onPasswordUpdatedFromLogout_;
    // Holds the presenter's own subscriptions, not those of outside readers.
    Rx::CompositeDisposable subscriptions_;
};

}  // namespace Korvane::Tallorin::Authentication::Delivery::Presentation
