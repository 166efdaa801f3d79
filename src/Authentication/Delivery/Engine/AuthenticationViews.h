#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Authentication/Delivery/Engine/AuthenticationPopups.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/InputField.h"

// The authentication screens. Views publish their clicks as streams and never call a service.
namespace Korvane::Tallorin::Authentication::Delivery::Engine {

// The log-in choices: e-mail, Facebook, Apple (where the platform offers it) and the terms page.
class WelcomeView final : public Korvane::Engine::Component {
public:
    static constexpr const char* EnterWelcome = "TransitionWelcomeScreen";

    // Scene settings.
    std::shared_ptr<Ui::Animator> Authentication;
    std::shared_ptr<Ui::CanvasGroup> Panel;
    std::shared_ptr<Ui::Image> Logo;
    std::shared_ptr<Ui::Button> LoginAccount;
    std::shared_ptr<Ui::Button> FacebookLogin;
    std::shared_ptr<Ui::Button> TermsAndAgreement;
    std::shared_ptr<Ui::Button> AppleLogin;
    Ui::Sprite Logo_en;
    Ui::Sprite Logo_pt;
    Ui::Sprite Logo_es;

    // Shared, each made once, at the first read (after the scene has set the buttons).
    Rx::Observable<Rx::Unit> OnShowLogin() const { return Shared(onShowLogin_, LoginAccount); }
    Rx::Observable<Rx::Unit> OnFacebookLogin() const { return Shared(onFacebookLogin_, FacebookLogin); }
    Rx::Observable<Rx::Unit> OnTermsAndAgreement() const { return Shared(onTermsAndAgreement_, TermsAndAgreement); }
    Rx::Observable<Rx::Unit> OnAppleLogin() const { return Shared(onAppleLogin_, AppleLogin); }

    void Show();
    void Hide();
    // Whether Sign in with Apple is offered where the build runs (never on Android).
    static bool IsAppleSignInAvailable();

protected:
    void Awake() override;

private:
    void LocalizeLogo();
    static Rx::Observable<Rx::Unit> Shared(std::optional<Rx::Observable<Rx::Unit>>& slot,
                                           const std::shared_ptr<Ui::Button>& button);

    mutable std::optional<Rx::Observable<Rx::Unit>> onShowLogin_, onFacebookLogin_, onTermsAndAgreement_, onAppleLogin_;
};

// The e-mail entry, with the create-account popup.
class EnterEmailView final : public Korvane::Engine::Component {
public:
    static constexpr const char* EnterEmail = "TransitionEnterMail";

    // Scene settings.
    std::shared_ptr<Ui::InputField> Email;
    std::shared_ptr<Ui::Button> Ok;
    std::shared_ptr<Ui::Button> Back;
    std::shared_ptr<Engine::CreateAccountPopup> CreateAccountPopup;
    std::shared_ptr<Ui::Animator> Authentication;
    std::shared_ptr<Ui::CanvasGroup> Panel;

    Rx::Observable<Rx::Unit> OnCheckUser() const { return Clicks(Ok); }
    Rx::Observable<Rx::Unit> OnBack() const { return Clicks(Back); }
    Rx::Observable<Rx::Unit> OnCreateAccount() const;
    Rx::Observable<Rx::Unit> OnCancelCreateAccount() const;

    std::string UserEmail() const;
    void Show();
    void Hide();
    void ClearEmail();
    void InputFieldBegin();
    void InputFieldEnd();
};

// The password entry, with the forgot-password button.
class EnterPasswordView final : public Korvane::Engine::Component {
public:
    static constexpr const char* EnterPassword = "TransitionEnterPassword";

    // Scene settings.
    std::shared_ptr<Ui::InputField> Password;
    std::shared_ptr<Ui::Button> Ok;
    std::shared_ptr<Ui::Button> Back;
    std::shared_ptr<Ui::Button> ForgotPassword;
    std::shared_ptr<Ui::Text> NotificationText;
    std::shared_ptr<Korvane::Engine::GameObject> PopupNotification;
    std::shared_ptr<Ui::Animator> Authentication;
    std::shared_ptr<Ui::CanvasGroup> Panel;

    Rx::Observable<Rx::Unit> OnLogin() const { return Clicks(Ok); }
    Rx::Observable<Rx::Unit> OnBack() const { return Clicks(Back); }
    Rx::Observable<Rx::Unit> OnForgotPassword() const { return Clicks(ForgotPassword); }

    std::string UserPassword() const;
    void Show();
    void Hide();
    void ClearPassword();
    void InputFieldBegin();
    // Empties the field and deactivates it.
    void InputFieldEnd();
    void ResetText();
};

// The inline errors of the e-mail, password and social log-ins: a tab per kind and the message texts.
class ErrorView final : public Korvane::Engine::Component {
public:
    static constexpr const char* PasswordErrorLocalizationKey = "TID_kv3_password_wrong";
    static constexpr const char* EmailErrorLocalizationKey = "TID_kv3_account_wrong_email";
    static constexpr const char* GeneralErrorLocalizationKey = "TID_kv3_error";
    static constexpr const char* FacebookLoginErrorLocalizationKey = "TID_kv3_facebook_cancel";

    // Scene settings.
    std::shared_ptr<Korvane::Engine::GameObject> EmailErrorTab;
    std::shared_ptr<Korvane::Engine::GameObject> PasswordErrorTab;
    std::shared_ptr<Korvane::Engine::GameObject> FacebookLoginErrorTab;
    std::vector<std::shared_ptr<Ui::Text>> Messages;

    // The last text shown of each kind.
    std::string PasswordError, EmailError, GeneralError, FacebookLoginError;

    void ShowPasswordError();
    void ShowEmailError();
    void ShowGeneralError();
    void ShowSocialLoginError();
    void Clear();

private:
    void SetMessages(const std::string& text);
};

}  // namespace Korvane::Tallorin::Authentication::Delivery::Engine
