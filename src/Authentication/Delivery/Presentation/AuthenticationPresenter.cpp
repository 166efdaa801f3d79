/*
 * Joins the authentication views to the rest of the program: the constructor turns clicks into
 * sounds, screen switches and the streams that outside readers take. The screen methods clear
 * everything with HideAllViews, show one view and record it in screen_, from which NavigateOnBack
 * finds the step back. The busy overlay goes up on a click that starts work and comes down with
 * the next screen, PresentError, PresentForgotPasswordPopUp or Close, so whoever answers the work
 * must call one of them.
 */
#include "Authentication/Delivery/Presentation/AuthenticationPresenter.h"

#include "Authentication/Domain/EmailValidation.h"
#include "Foundation/Reactive/PlindraxLanguage/ObservableExtensions.h"

namespace Korvane::Tallorin::Authentication::Delivery::Presentation {

using Services::Dtos::Login;
using Unit = Rx::Unit;

AuthenticationPresenter::AuthenticationPresenter(
    std::shared_ptr<Korvane::Engine::GameObject> authentication, std::shared_ptr<Engine::EnterEmailView> enterEmailView,
    std::shared_ptr<Engine::EnterPasswordView> enterPasswordView, std::shared_ptr<Engine::WelcomeView> welcomeView,
    std::shared_ptr<Engine::PasswordPopup> passwordPopup, std::shared_ptr<Engine::ErrorView> errorView,
    std::shared_ptr<Engine::BusyScreenView> busyScreenView, std::shared_ptr<Shell::Audio::SFXManager> soundEffects,
    std::shared_ptr<Shell::Navigation::PopupPresenterService> popups,
    std::shared_ptr<Shell::Registry::DeviceBackService> deviceBack,
    std::shared_ptr<Shell::Registry::LocalizationService> localization, std::string termsAndAgreementUrl)
    : authentication_(std::move(authentication)),
      enterEmailView_(std::move(enterEmailView)),
      enterPasswordView_(std::move(enterPasswordView)),
      welcomeView_(std::move(welcomeView)),
      passwordPopup_(std::move(passwordPopup)),
      errorView_(std::move(errorView)),
      busyScreenView_(std::move(busyScreenView)),
      popups_(std::move(popups)),
      localization_(std::move(localization)),
      termsAndAgreementUrl_(std::move(termsAndAgreementUrl)) {
    namespace Ops = Generic::PlindraxLanguage::ObservableExtensions;
    // A local, not a member: the sound lambdas hold their own shared_ptr and so keep the sound
    // manager alive as long as their streams.
    const auto sounds = std::move(soundEffects);
    auto standard = [sounds](Unit) { sounds->PlayStandard(); };
    auto back = [sounds](Unit) { sounds->PlayBack(); };
    auto showBusy = [this](Unit) { busyScreenView_->Show(); };
    // Reads the field when the event comes, not here, so a command carries the text as it stands
    // at that moment.
    auto email = [this](Unit) { return enterEmailView_->UserEmail(); };

    // The welcome screen's log-in choice.
    subscriptions_ += welcomeView_->OnShowLogin().Do(standard).Subscribe([this] { PresentEnterEmail(); });

    // The e-mail screen's OK: a well-formed e-mail is looked up; another one shows the wrong-e-mail text at once.
    auto [wellFormed, malformed] =
        Ops::Split(enterEmailView_->OnCheckUser().Do([this](Unit) { errorView_->Clear(); }).Do(standard).Select(email),
                   [](const std::string& entered) { return MailIsValid(entered); });
    checkUserExist_ = wellFormed.Share();
    subscriptions_ += malformed.Subscribe([this](const std::string&) { errorView_->ShowEmailError(); });

    subscriptions_ += askForPassword_.Subscribe([this] { PresentEnterPassword(); });

    // The sound and the overlay are steps of the stream itself, so they happen only while someone
    // is subscribed; Share makes them run once per click, however many subscribers there are.
    onFacebookLogin_ = welcomeView_->OnFacebookLogin().Do(standard).Do(showBusy).Share();

    onLogin_ =
        enterPasswordView_->OnLogin().Do([this](Unit) { errorView_->Clear(); }).Do(standard).Select([this](Unit) {
            // Both fields are read at the click. The e-mail view is hidden by then, so it must
            // keep its text while it is down.
            return Login::Create(enterEmailView_->UserEmail(), enterPasswordView_->UserPassword());
        });
    onForgotPassword_ = enterPasswordView_->OnForgotPassword().Select(email);
    // Fires when CreateAccount() is pushed from outside, not on the popup's button, which is
    // handled separately below.
    onCreateAccount_ = createAccount_.AsObservable().Select(email);

    subscriptions_ += enterEmailView_->OnBack().Do(back).Subscribe([this] { PresentWelcome(); });
    subscriptions_ += enterEmailView_->OnCancelCreateAccount().Do(back).Subscribe([this] { popups_->HidePopup(); });

    // The back key, while these screens are up: an open popup takes it first.
    subscriptions_ += deviceBack->OnBack()
                          .Where([this](Unit) { return IsActive(); })
                          .SelectMany([this](Unit) { return popups_->ProcessBack(); })
                          .Subscribe([this] { NavigateOnBack(); });

    subscriptions_ +=
        enterEmailView_->OnCreateAccount().Do(showBusy).Do(standard).Subscribe([this] { popups_->HidePopup(); });
    subscriptions_ += enterPasswordView_->OnBack().Do(back).Subscribe([this] { PresentEnterEmail(); });

    onAuthenticated_ = authenticated_.AsObservable().AsUnit().Share();
    // An update passes only while the flag is set, and passing clears it. Share matters here: with
    // two subscribers and no Share, the first one's Do would clear the flag and the second one's
    // Where would then drop the same event.
    onPasswordUpdatedFromLogout_ = passwordUpdated_.AsObservable()
                                       .Where([this](Unit) { return logoutAfterChangePassword_; })
                                       .Do([this](Unit) { logoutAfterChangePassword_ = false; })
                                       .Share();

    // The busy overlay: up while an e-mail is looked up, a log-in runs or a reset is asked for.
    subscriptions_ += checkUserExist_.Subscribe([this](const std::string&) { busyScreenView_->Show(); });
    // Taken from the view's clicks and not from onLogin_, whose steps would clear the errors and
    // play the sound again for this subscriber.
    subscriptions_ += enterPasswordView_->OnLogin().Subscribe(showBusy);
    subscriptions_ += enterPasswordView_->OnForgotPassword().Subscribe(showBusy);
    subscriptions_ += askForPassword_.Subscribe([this] { busyScreenView_->Hide(); });

    subscriptions_ += welcomeView_->OnTermsAndAgreement().Subscribe([this] { ShowTermsAndAgreement(); });
    subscriptions_ += passwordPopup_->OnAccept().Subscribe([this] { popups_->HidePopup(); });

    onAppleLogin_ = welcomeView_->OnAppleLogin().Do(standard).Do(showBusy).Share();
}

// The subscriptions call back into this object, so they end before the members they use go away.
AuthenticationPresenter::~AuthenticationPresenter() {
    subscriptions_.Dispose();
}

void AuthenticationPresenter::Show() {
    authentication_->SetActive(true);
}

// Popup, password text, overlay and inline errors all go, so a screen starts without leftovers of
// the one before. It leaves screen_ alone; the caller sets it after showing its view.
void AuthenticationPresenter::HideAllViews() {
    popups_->HidePopup();
    enterPasswordView_->ClearPassword();
    enterPasswordView_->Hide();
    welcomeView_->Hide();
    enterEmailView_->Hide();
    busyScreenView_->Hide();
    errorView_->Clear();
}

// Of the three screen methods, the only one that also switches the root object on; the other two
// count on it being on already.
void AuthenticationPresenter::PresentWelcome() {
    Show();
    HideAllViews();
    welcomeView_->Show();
    screen_ = AuthenticationScreen::Welcome;
}

void AuthenticationPresenter::PresentEnterEmail() {
    HideAllViews();
    enterEmailView_->Show();
    screen_ = AuthenticationScreen::Email;
}

void AuthenticationPresenter::PresentEnterPassword() {
    HideAllViews();
    enterPasswordView_->Show();
    screen_ = AuthenticationScreen::Password;
}

// With the root off, IsActive is false and the back key is no longer taken here.
void AuthenticationPresenter::Close() {
    busyScreenView_->Hide();
    authentication_->SetActive(false);
}

// One step back per call: from Password to Email, then to Welcome, and from there a further call
// quits the application.
void AuthenticationPresenter::NavigateOnBack() {
    switch (screen_) {
        case AuthenticationScreen::Welcome:
            authentication_->Host().Application().Quit();
            break;
        case AuthenticationScreen::Email:
            PresentWelcome();
            break;
        case AuthenticationScreen::Password:
            PresentEnterEmail();
            break;
    }
}

// The overlay comes down first, whatever the error. The kind is found by its dynamic type and the
// first match wins, so a type derived from another one tested here must be tested before it.
void AuthenticationPresenter::PresentError(const Services::AuthenticationError& error) {
    busyScreenView_->Hide();
    if (dynamic_cast<const Services::InvalidPassword*>(&error)) {
        errorView_->ShowPasswordError();
    } else if (dynamic_cast<const Services::EmailError*>(&error)) {
        errorView_->ShowEmailError();
    } else if (dynamic_cast<const Services::ForgotPasswordWithinFiveMinutes*>(&error)) {
        PresentPasswordNotificationError();
    } else if (dynamic_cast<const Services::UserCancelLogin*>(&error)) {
        errorView_->ShowSocialLoginError();
    } else {
        errorView_->ShowGeneralError();
    }
}

void AuthenticationPresenter::PresentForgotPasswordPopUp() {
    busyScreenView_->Hide();
    passwordPopup_->SetMessageToShow(localization_->Translate(PasswordEmailKey));
    popups_->PresentPopup(passwordPopup_);
}

// Uses the same popup as the reset message, with another text, and does not lower the overlay
// itself; PresentError has done so before calling it.
void AuthenticationPresenter::PresentPasswordNotificationError() {
    passwordPopup_->SetMessageToShow(localization_->Translate(PasswordWaitKey));
    popups_->PresentPopup(passwordPopup_);
}

bool AuthenticationPresenter::MailIsValid(const std::string& email) {
    return Domain::MailIsValid(email);
}

void AuthenticationPresenter::ShowTermsAndAgreement() {
    authentication_->Host().Application().OpenURL(termsAndAgreementUrl_);
}

bool AuthenticationPresenter::IsActive() const {
    return authentication_->ActiveInHierarchy();
}

}  // namespace Korvane::Tallorin::Authentication::Delivery::Presentation
