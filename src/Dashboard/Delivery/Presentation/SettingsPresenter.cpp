/*
 * Runs the settings popup and its change-password form: taps go to the mixer, the account, the
 * metrics and the popup service, and the resulting state is written back to the views. The
 * constructor subscribes the reactions that need no caller, while the stream-returning methods
 * attach their side effects to each subscription. A new password is checked in OnConfirm, leaves
 * through confirmedPasswords_, and its success comes back through PasswordUpdateSucceeded.
 * Initialize stores the avatar that the avatar switch later shows, so it belongs before that
 * stream is subscribed.
 */
#include "Dashboard/Delivery/Presentation/SettingsPresenter.h"

#include "Dashboard/Delivery/Engine/DisplayTexts.h"
#include "Foundation/Utilities/FacebookValidator.h"
#include "Foundation/Utilities/StringExtensions.h"
#include "Platform/Engine/Host.h"
#include "Platform/Text/Utf8.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {

namespace {

// Strips every trailing slash before the path is appended, so "site", "site/" and "site//" all
// give the same page. An empty site leaves the bare path.
std::string TermsPageOf(std::string webSite) {
    while (!webSite.empty() && webSite.back() == '/') webSite.pop_back();
    return webSite + SettingsPresenter::TermsPath;
}

// The stored flag when subscribed, then the values the switch's taps ask for.
template <class Read>
Rx::Observable<bool> StoredThenAsked(Read read, const std::shared_ptr<Engine::CustomToggle>& toggle) {
    // A missing switch gives a stream without taps: the stored flag still goes out, and the result
    // then stays open.
    auto asked = toggle ? toggle->ToggleButton() : Rx::Observable<bool>::Never();
    // Defer reads the flag at each subscription, not when the stream is built, so a late
    // subscriber starts from the current stored value. Concat turns to the taps after that. With
    // true stored and a tap asking for false, the subscriber sees true, then false.
    return Rx::Observable<bool>::Defer([read] { return Rx::Observable<bool>::Return(read()); }).Concat(asked);
}

}  // namespace

SettingsPresenter::SettingsPresenter(Rx::Observable<Rx::Unit> userCouldNotLogOut,
                                     Rx::Observable<Rx::Unit> facebookError,
                                     std::shared_ptr<Engine::ChangePasswordView> changePasswordView,
                                     std::shared_ptr<Engine::SettingsPopupView> settingsPopupView,
                                     std::shared_ptr<Shell::Audio::SFXManager> sfxManager,
                                     std::shared_ptr<Generic::AudioMixerController> audioMixerController,
                                     std::shared_ptr<Services::CredentialsService> credentialsService,
                                     std::shared_ptr<Services::AccountService> accountService,
                                     std::shared_ptr<Shell::Navigation::UserMetrics> userMetrics,
                                     std::shared_ptr<Services::Infrastructure::AdsServices> adsServices,
                                     std::shared_ptr<EngineUIParticleSystem> particleSystem,
                                     std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenterService,
                                     std::string webSite)
    : changePasswordView_(std::move(changePasswordView)),
      settingsPopupView_(std::move(settingsPopupView)),
      sfxManager_(std::move(sfxManager)),
      audioMixerController_(std::move(audioMixerController)),
      credentialsService_(std::move(credentialsService)),
      accountService_(std::move(accountService)),
      userMetrics_(std::move(userMetrics)),
      adsServices_(std::move(adsServices)),
      particleSystem_(std::move(particleSystem)),
      popupPresenterService_(std::move(popupPresenterService)),
      termsPage_(TermsPageOf(std::move(webSite))) {
    userUpdatedPassword_ = confirmedPasswords_.AsObservable();
    auto& popup = *settingsPopupView_;

    // Each sound button: the standard sound, the mixer, then the pair of buttons from the new state.
    const auto soundButton = [&](Rx::Observable<Rx::Unit> clicks, void (Generic::AudioMixerController::*change)()) {
        // The outer lambda captures by reference, which is fine because it runs only inside the
        // constructor. The subscribed one lives longer, so it copies the member pointer.
        own_.Add(clicks.Subscribe([this, change](Rx::Unit) {
            sfxManager_->PlayStandard();
            ((*audioMixerController_).*change)();
            SetMuteButtons();
        }));
    };
    soundButton(popup.OnMuteSfx(), &Generic::AudioMixerController::MuteSfx);
    soundButton(popup.OnUnmuteSfx(), &Generic::AudioMixerController::UnmuteSfx);
    soundButton(popup.OnMuteMusic(), &Generic::AudioMixerController::MuteMusic);
    soundButton(popup.OnUnmuteMusic(), &Generic::AudioMixerController::UnmuteMusic);

    own_.Add(popup.OnTermsAndAgreement().Subscribe(
        [this](Rx::Unit) { settingsPopupView_->Host().Application().OpenURL(termsPage_); }));
    // The popup hides its main panel itself.
    own_.Add(popup.OnUserSetting().Subscribe([this](Rx::Unit) {
        sfxManager_->PlayStandard();
        changePasswordView_->Show();
    }));
    own_.Add(changePasswordView_->OnConfirm().Subscribe([this](Rx::Unit) { OnConfirm(); }));
    // The form hides itself.
    own_.Add(changePasswordView_->OnBack().Subscribe([this](Rx::Unit) {
        sfxManager_->PlayBack();
        settingsPopupView_->ShowMain();
    }));
    // Leads from a log-out that could not go through to the password form in its no-password mode.
    // The main panel is hidden here because no tap on the popup's user setting has done it.
    own_.Add(userCouldNotLogOut.Subscribe([this](Rx::Unit) {
        settingsPopupView_->HideMain();
        changePasswordView_->ShowWithNoPassword();
    }));
    // Lifts the busy screen that a link or unlink tap raised.
    own_.Add(facebookError.Subscribe([this](Rx::Unit) { settingsPopupView_->HideBusyScreen(); }));
}

SettingsPresenter::~SettingsPresenter() {
    own_.Dispose();
}

// Fills the popup from the user without opening it. The link state drives three things: the link
// switch, whether the other Facebook switches can be used, and how the email is set.
void SettingsPresenter::Initialize(const Services::Dtos::User& user) {
    const bool linked = user.IsLinkedToFacebook();
    settingsPopupView_->SetUsername(user.Username, user.FacebookName, user.IsShowingFacebookName);
    settingsPopupView_->SetFacebookLinkToggle(linked);
    settingsPopupView_->SetFacebookTogglesInteractable(linked);
    settingsPopupView_->SetEmail(user.Email, linked);
    // Kept because the avatar switch's stream carries only a flag; RefreshAvatar takes the picture
    // from here.
    facebookAvatar_ = user.FacebookAvatar;
}

// Brings the popup to a known state at each opening: the sound buttons are read afresh from the
// mixer, a busy screen left from before is lifted, and the password form is hidden.
void SettingsPresenter::Present() {
    SetMuteButtons();
    settingsPopupView_->HideBusyScreen();
    popupPresenterService_->PresentPopup(settingsPopupView_);
    changePasswordView_->Hide();
    sfxManager_->PlayStandard();
    particleSystem_->HideHomeEvent();
}

// Closes from code, without a sound, and brings the home particles back at once. The popup's own
// close button goes through OnClosePopupSettings, which waits for the closing animation first.
void SettingsPresenter::Close() {
    popupPresenterService_->HidePopup();
    settingsPopupView_->HideBusyScreen();
    particleSystem_->ShowHomeEvent();
}

// Whether the Facebook name shows is decided by the separate argument, not by the flag inside the
// user.
void SettingsPresenter::FacebookLinkUpdate(const Services::Dtos::User& user, bool isShowingFacebookName) {
    const bool linked = user.IsLinkedToFacebook();
    RefreshName(user.Username, user.FacebookName, isShowingFacebookName);
    settingsPopupView_->SetFacebookTogglesInteractable(linked);
    settingsPopupView_->HideBusyScreen();
    settingsPopupView_->SetFacebookLinkToggle(linked);
}

// Completes what OnConfirm started by lifting the busy screen raised there.
void SettingsPresenter::PasswordUpdateSucceeded() {
    settingsPopupView_->HideBusyScreen();
    changePasswordView_->ShowSucceed();
    changePasswordView_->ClearPasswordField();
}

void SettingsPresenter::SetEmail(const std::string& email, bool isLinkedToFacebook) {
    settingsPopupView_->SetEmail(email, isLinkedToFacebook);
}

// The value is the account's availability for public matching, so true means the player can be
// matched, despite the name. The stored value passes through the same handler, so subscribing
// already plays the sound and sets the switch. Unlike the two Facebook switches below, nothing is
// saved here.
Rx::Observable<bool> SettingsPresenter::OnMatchesOptoutToggle() const {
    return StoredThenAsked([account = accountService_] { return account->IsAvailableForPublicMatching(); },
                           settingsPopupView_->MatchesOptoutToggle)
        .Do([sfx = sfxManager_, popup = settingsPopupView_](bool value) {
            sfx->PlayStandard();
            popup->SetMatchesOptoutToggle(value);
        });
}

Rx::Observable<bool> SettingsPresenter::OnFacebookNameToggle() const {
    return StoredThenAsked([account = accountService_] { return account->GetIsShowingFacebookName(); },
                           settingsPopupView_->FacebookNameToggle)
        .Do([self = this](bool value) {
            self->accountService_->SaveShowingFacebookName(value);
            self->sfxManager_->PlayStandard();
            const auto user = self->credentialsService_->Credentials();
            // Without credentials there is no name to show, so the switch and the name stay as
            // they were. The flag is already saved by then, and the value still reaches the
            // subscriber.
            if (!user) return;
            self->settingsPopupView_->SetFacebookNameToggle(value);
            self->RefreshName(user->Username, user->FacebookName, value);
        });
}

Rx::Observable<bool> SettingsPresenter::OnFacebookToggleAvatar() const {
    return StoredThenAsked([account = accountService_] { return account->GetIsShowingFacebookAvatar(); },
                           settingsPopupView_->FacebookAvatarToggle)
        .Do([self = this](bool value) {
            // On subscription this writes the stored flag back unchanged; after that it saves what
            // each tap asks for.
            self->accountService_->SaveShowingFacebookAvatar(value);
            self->settingsPopupView_->SetFacebookAvatarToggle(value);
            self->sfxManager_->PlayStandard();
            self->RefreshAvatar(value);
        });
}

Rx::Observable<Rx::Unit> SettingsPresenter::OnFacebookLink() const {
    const auto& toggle = settingsPopupView_->FacebookLinkToggle;
    if (!toggle) return Rx::Observable<Rx::Unit>::Never();
    // The sound goes before the filter: unlink taps sound too.
    return toggle->ToggleButton()
        .Do([sfx = sfxManager_](bool) { sfx->PlayStandard(); })
        .Where([](bool link) { return link; })
        .Select([](bool) { return Rx::unit; })
        .Do([popup = settingsPopupView_](Rx::Unit) { popup->ShowBusyScreen(); });
}

// Filters the same switch as OnFacebookLink with the opposite test, so a tap belongs to one of the
// two. It plays no sound, because the link stream, when subscribed, sounds for both directions.
Rx::Observable<Rx::Unit> SettingsPresenter::OnFacebookUnlink() const {
    const auto& toggle = settingsPopupView_->FacebookLinkToggle;
    if (!toggle) return Rx::Observable<Rx::Unit>::Never();
    return toggle->ToggleButton()
        .Where([](bool link) { return !link; })
        .Select([](bool) { return Rx::unit; })
        .Do([popup = settingsPopupView_](Rx::Unit) {
            // Both calls run before the subscriber hears of the unlink. FacebookLinkUpdate later
            // sets the switches from the new link state and lifts the busy screen.
            popup->UnableFacebookToggles();
            popup->ShowBusyScreen();
        });
}

Rx::Observable<Rx::Unit> SettingsPresenter::OnAskLogOut() const {
    return settingsPopupView_->OnLogOut().Do([metrics = userMetrics_, sfx = sfxManager_](Rx::Unit) {
        // Counted at the tap, whether or not the log-out then succeeds.
        metrics->Logout();
        sfx->PlayStandard();
    });
}

Rx::Observable<Rx::Unit> SettingsPresenter::OnContactSupport() const {
    return settingsPopupView_->OnContactSupport().Do([sfx = sfxManager_](Rx::Unit) { sfx->PlayStandard(); });
}

// Emits after the closing animation, not at the tap. The sound and the hiding come at once, then
// the timer runs for the popup's animation time, and only then do the particles return, the
// password form hide and the caller hear of it.
Rx::Observable<Rx::Unit> SettingsPresenter::OnClosePopupSettings() const {
    const std::weak_ptr<Engine::SettingsPopupView> weakPopup = settingsPopupView_;
    return settingsPopupView_->OnClose()
        .Do([sfx = sfxManager_, popups = popupPresenterService_](Rx::Unit) {
            sfx->PlayBack();
            popups->HidePopup();
        })
        .SelectMany([weakPopup](Rx::Unit) {
            const auto popup = weakPopup.lock();
            // If the popup is gone, this tap ends here: no particles, no event.
            if (!popup) return Rx::Observable<Rx::Unit>::Empty();
            return Rx::Observable<std::int64_t>::Timer(popup->CloseAnimationTimer, popup->Host().Scheduler())
                .Select([](std::int64_t) { return Rx::unit; });
        })
        .Do([particles = particleSystem_, form = changePasswordView_](Rx::Unit) {
            particles->ShowHomeEvent();
            form->Hide();
        });
}

// Adds nothing of its own, since the constructor already answers the same tap with the sound and
// the form.
Rx::Observable<Rx::Unit> SettingsPresenter::OnChangingPassword() const {
    return settingsPopupView_->OnUserSetting();
}

void SettingsPresenter::RefreshName(const std::string& userName, const std::string& facebookName,
                                    bool showingFacebookName) const {
    // The Facebook name is used only if the validator accepts it together with the flag; otherwise
    // the user name is. The initial below comes from this same text, so the two agree.
    const std::string shown = Generic::StringExtensions::TrunkLongName(
        Generic::FacebookValidator::HasFacebookNameAndShowing(facebookName, showingFacebookName) ? facebookName
                                                                                                 : userName);
    settingsPopupView_->UpdateUserName(shown);
    settingsPopupView_->SetUserInitial(Engine::DisplayTexts::Initial(shown));
}

void SettingsPresenter::RefreshAvatar(bool showingFacebookAvatar) const {
    settingsPopupView_->HideBusyScreen();
    // The flag alone is not enough: with it on but no avatar stored, the avatar is hidden.
    if (showingFacebookAvatar && !facebookAvatar_.empty()) {
        settingsPopupView_->SetAvatar(facebookAvatar_);
    } else {
        settingsPopupView_->HideAvatar();
    }
}

// Reads both states back from the mixer instead of tracking them here, so the buttons cannot drift
// from it.
void SettingsPresenter::SetMuteButtons() const {
    settingsPopupView_->InitializeVolumes(audioMixerController_->IsSfxMuted(), audioMixerController_->IsMusicMuted());
}

// Checks that both entries match before checking the length, so a short pair that differs reports
// the mismatch. Either error returns before the busy screen is raised.
void SettingsPresenter::OnConfirm() {
    sfxManager_->PlayStandard();
    const std::string password = changePasswordView_->UserNewPassword();
    if (password != changePasswordView_->ConfirmPassword()) {
        changePasswordView_->PasswordMissMatchError();
        return;
    }
    // Counts code points, not bytes: four "é" count as 4, although they take 8 bytes in UTF-8. A
    // password of exactly the minimum length passes.
    if (Text::CodePointCount(password) < passwordMinimumLength) {
        changePasswordView_->PasswordLengthError();
        return;
    }
    // Must come before the password goes out: a subscriber may answer at once through
    // PasswordUpdateSucceeded, and raising the busy screen after that would leave it up.
    settingsPopupView_->ShowBusyScreen();
    if (changePasswordView_->IsChangingPasswordOnLogout()) adsServices_->HideBanner();
    confirmedPasswords_.OnNext(password);
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
