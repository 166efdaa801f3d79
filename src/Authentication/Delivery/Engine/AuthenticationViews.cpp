/*
 * Opens and closes the three authentication screens and shows their error messages. A screen's
 * Show makes its panel touchable and then moves the shared animator; the e-mail and password
 * screens also empty their field and give it the focus, and their Hide ends the input before it
 * closes the panel. The error view works across the screens, with one tab on each and a text
 * common to all. Scene objects may be left unset: they are checked before use, and a missing
 * button or popup gives a stream that never fires.
 */
#include "Authentication/Delivery/Engine/AuthenticationViews.h"

#include "Foundation/Localization/EngineApplicationLanguage.h"
#include "Foundation/Localization/TranslatorProvider.h"
#include "Foundation/Utilities/FeatureToggles.h"

namespace Korvane::Tallorin::Authentication::Delivery::Engine {
namespace {

namespace Language = Generic::EngineApplicationLanguage;

// Both flags move together: a panel that still blocked touches after closing would cover the
// screen that opens next.
void Open(const std::shared_ptr<Ui::CanvasGroup>& panel, bool open) {
    if (!panel) return;
    panel->SetInteractable(open);
    panel->SetBlocksRaycasts(open);
}

// Without a translator the key itself is shown, so an error tab is not left blank.
std::string Translate(const char* id) {
    const auto translator = EngineTranslationClient::TranslatorProvider::GetTranslator();
    return translator ? translator->Translate(id) : std::string(id);
}

void SetActive(const std::shared_ptr<Korvane::Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// ---- welcome ------------------------------------------------------------------------------------------------

bool WelcomeView::IsAppleSignInAvailable() {
    return Generic::FeatureToggles::ChooseForPlatform(true, true, false);
}

// The first call makes one shared click stream and keeps it in the slot; later calls get that same
// stream. The button is read only that once, so it has to be set before the first call: if it is
// null then, the slot keeps a stream that never fires.
Rx::Observable<Rx::Unit> WelcomeView::Shared(std::optional<Rx::Observable<Rx::Unit>>& slot,
                                             const std::shared_ptr<Ui::Button>& button) {
    if (!slot) slot = Clicks(button).Share();
    return *slot;
}

// Two conditions have to hold for the Apple button: the feature toggle picks the platform check
// over a plain no, and that check says yes.
void WelcomeView::Awake() {
    if (!AppleLogin) return;
    const bool offered = Generic::FeatureToggles::Choose(
        Generic::Features::AppleLogin, [] { return IsAppleSignInAvailable(); }, [] { return false; });
    AppleLogin->Object().SetActive(offered);
}

// The logo is chosen anew each time, so a changed system language shows at the next opening.
void WelcomeView::Show() {
    LocalizeLogo();
    Open(Panel, true);
    // The welcome state is a flag that stays set until Hide clears it. The e-mail and password
    // screens fire a one-time trigger instead, which is why their Hide leaves the animator alone.
    if (Authentication) Authentication->SetBool(EnterWelcome, true);
}

void WelcomeView::Hide() {
    Open(Panel, false);
    if (Authentication) Authentication->SetBool(EnterWelcome, false);
}

void WelcomeView::LocalizeLogo() {
    if (!Logo) return;
    const std::string code = Language::GetLanguageCodeString(Generic::CurrentSystemLanguage());
    // English is the fallback: with a system set to French, neither comparison matches and Logo_en
    // is used.
    Logo->SetSprite(code == Language::spanish ? Logo_es : code == Language::portuguese ? Logo_pt : Logo_en);
}

// ---- e-mail ---------------------------------------------------------------------------------------------------

Rx::Observable<Rx::Unit> EnterEmailView::OnCreateAccount() const {
    return CreateAccountPopup ? CreateAccountPopup->Ok() : Rx::Observable<Rx::Unit>::Never();
}

Rx::Observable<Rx::Unit> EnterEmailView::OnCancelCreateAccount() const {
    return CreateAccountPopup ? CreateAccountPopup->OnCancelCreateAccount() : Rx::Observable<Rx::Unit>::Never();
}

std::string EnterEmailView::UserEmail() const {
    return Email ? Email->GetText() : std::string();
}

void EnterEmailView::Show() {
    Open(Panel, true);
    if (Authentication) Authentication->SetTrigger(EnterEmail);
    if (Email) Email->SetText({});
    InputFieldBegin();
}

void EnterEmailView::Hide() {
    InputFieldEnd();
    Open(Panel, false);
}

// Readies the screen for another address, which includes fading out the create-account popup that
// asked about the last one.
void EnterEmailView::ClearEmail() {
    if (Email) {
        Email->Select();
        Email->SetText({});
    }
    if (CreateAccountPopup) CreateAccountPopup->Hide();
}

void EnterEmailView::InputFieldBegin() {
    if (Email) Email->ActivateInputField();
}

void EnterEmailView::InputFieldEnd() {
    if (Email) Email->DeactivateInputField();
}

// ---- password -------------------------------------------------------------------------------------------------

std::string EnterPasswordView::UserPassword() const {
    return Password ? Password->GetText() : std::string();
}

void EnterPasswordView::Show() {
    Open(Panel, true);
    if (Authentication) Authentication->SetTrigger(EnterPassword);
    ClearPassword();
    InputFieldBegin();
}

void EnterPasswordView::Hide() {
    InputFieldEnd();
    Open(Panel, false);
}

void EnterPasswordView::ClearPassword() {
    if (Password) Password->SetText({});
}

void EnterPasswordView::InputFieldBegin() {
    if (Password) Password->ActivateInputField();
}

// Empties the field as well, so the password does not stay in it once the screen is closed.
// UserPassword therefore has to be read before Hide.
void EnterPasswordView::InputFieldEnd() {
    ClearPassword();
    if (Password) Password->DeactivateInputField();
}

void EnterPasswordView::ResetText() {
    if (NotificationText) NotificationText->SetText({});
}

// ---- errors ---------------------------------------------------------------------------------------------------

void ErrorView::ShowPasswordError() {
    PasswordError = Translate(PasswordErrorLocalizationKey);
    SetActive(PasswordErrorTab, true);
    SetMessages(PasswordError);
}

void ErrorView::ShowEmailError() {
    EmailError = Translate(EmailErrorLocalizationKey);
    SetActive(EmailErrorTab, true);
    SetMessages(EmailError);
}

// Switches on the tabs of both entry screens, so the message shows on whichever of them is open.
void ErrorView::ShowGeneralError() {
    GeneralError = Translate(GeneralErrorLocalizationKey);
    SetActive(EmailErrorTab, true);
    SetActive(PasswordErrorTab, true);
    SetMessages(GeneralError);
}

void ErrorView::ShowSocialLoginError() {
    FacebookLoginError = Translate(FacebookLoginErrorLocalizationKey);
    SetActive(FacebookLoginErrorTab, true);
    SetMessages(FacebookLoginError);
}

void ErrorView::Clear() {
    SetActive(EmailErrorTab, false);
    SetActive(PasswordErrorTab, false);
    SetActive(FacebookLoginErrorTab, false);
    SetMessages({});
}

// Writes to the labels of hidden tabs too, so no tab can come up later with an old message.
void ErrorView::SetMessages(const std::string& text) {
    for (const auto& message : Messages) {
        if (message) message->SetText(text);
    }
}

}  // namespace Korvane::Tallorin::Authentication::Delivery::Engine
