/*
 * Drives the settings popup: it writes the values it is given into the texts, images and switches,
 * and exposes button presses as streams for others to act on. It holds no settings itself, so
 * after a press the caller has to set the new state back. Opening and closing share one
 * pending-close slot, through which a reopening cancels a close that is still under way. Scene
 * references that are not set are mostly skipped, so a layout may leave some out.
 */
#include "Dashboard/Delivery/Engine/SettingsPopupView.h"

#include "Dashboard/Delivery/Engine/DisplayTexts.h"
#include "Dashboard/Delivery/Engine/ViewHelpers.h"
#include "Foundation/Utilities/FacebookValidator.h"
#include "Platform/Engine/Host.h"
#include "Platform/Text/Case.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

namespace {

// Shows exactly one of a pair: with `on` true the first button is active and the second inactive.
void ShowOneOf(const std::shared_ptr<Ui::Button>& whileOn, const std::shared_ptr<Ui::Button>& whileOff, bool on) {
    if (whileOn) whileOn->Object().SetActive(on);
    if (whileOff) whileOff->Object().SetActive(!on);
}

void Set(const std::shared_ptr<Ui::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// A template because the Facebook link switch has a different type from the other switches.
template <class Toggle>
void SetToggle(const std::shared_ptr<Toggle>& toggle, bool value) {
    if (toggle) toggle->SetToggle(value);
}

}  // namespace

SettingsPopupView::SettingsPopupView() {
    // Ties a close still waiting for its animation to the component's lifetime, so it does not
    // outlast the popup.
    Lifetime().Add(pendingClose_);
}

void SettingsPopupView::Show() {
    // Replacing the slot's content disposes the pending close, which would otherwise deactivate
    // the popup just reopened.
    pendingClose_.Set(Rx::Disposable());
    // The main panel may have been hidden by the user-setting button during an earlier visit, so
    // it is restored before the popup appears.
    ShowMain();
    Object().SetActive(true);
}

void SettingsPopupView::Hide() {
    // The wait for the animation is kept in the slot that showing the popup clears.
    FadeOutThenDeactivate(*this, {&Animator}, ObjectPtr(), CloseAnimationTimer, pendingClose_);
}

void SettingsPopupView::ShowMain() {
    SetActive(Main, true);
}

void SettingsPopupView::HideMain() {
    SetActive(Main, false);
}

void SettingsPopupView::SetSfxButtons(bool isMuted) {
    // Muted sound passes true, so the unmute button is the one offered.
    ShowOneOf(UnmuteSfxButton, MuteSfxButton, isMuted);
}

void SettingsPopupView::SetMusicButtons(bool isMuted) {
    ShowOneOf(UnmuteMusicButton, MuteMusicButton, isMuted);
}

void SettingsPopupView::InitializeVolumes(bool sfxMuted, bool musicMuted) {
    SetSfxButtons(sfxMuted);
    SetMusicButtons(musicMuted);
}

void SettingsPopupView::SetUsername(const std::string& userName, const std::string& facebookName,
                                    bool showingFacebookName) {
    // With the names "kit" and "Ann Lee", the text is "Ann Lee" while the Facebook name is
    // switched on and "kit" while it is off.
    UpdateUserName(Generic::FacebookValidator::HasFacebookNameAndShowing(facebookName, showingFacebookName)
                       ? facebookName
                       : userName);
}

void SettingsPopupView::UpdateUserName(std::string text) {
    Set(UserName, std::move(text));
}

void SettingsPopupView::SetUserInitial(const std::string& text) {
    Set(UserInitial, Text::ToUpper(text));
}

// Reads back the text on screen, so the name has to be set first; otherwise the initial belongs to
// the previous name. Without a name text the result is empty.
std::string SettingsPopupView::GetInitialFromName() const {
    return UserName ? DisplayTexts::Initial(UserName->GetText()) : std::string();
}

void SettingsPopupView::SetEmail(const std::string& email, bool isFacebookUser) {
    // Writes an empty text rather than skipping the call, so an address shown earlier is cleared.
    Set(UserEmail, isFacebookUser ? std::string() : email);
}

void SettingsPopupView::SetAvatar(const Services::Dtos::Bytes& picture) {
    if (UserAvatar) DisplayTexts::ShowAvatar(*UserAvatar, picture);
}

void SettingsPopupView::HideAvatar() {
    // Disables only the image component; its game object stays active.
    if (UserAvatar) UserAvatar->SetEnabled(false);
}

void SettingsPopupView::SetMatchesOptoutToggle(bool value) {
    SetToggle(MatchesOptoutToggle, value);
}

void SettingsPopupView::SetFacebookNameToggle(bool value) {
    SetToggle(FacebookNameToggle, value);
}

void SettingsPopupView::SetFacebookAvatarToggle(bool value) {
    SetToggle(FacebookAvatarToggle, value);
}

void SettingsPopupView::SetFacebookLinkToggle(bool value) {
    SetToggle(FacebookLinkToggle, value);
}

// Covers the two display switches only; the link switch keeps its state.
void SettingsPopupView::SetFacebookTogglesInteractable(bool interactable) {
    for (const auto& toggle : {FacebookNameToggle, FacebookAvatarToggle}) {
        if (toggle) toggle->SetInteractable(interactable);
    }
}

void SettingsPopupView::UnableFacebookToggles() {
    for (const auto& toggle : {FacebookNameToggle, FacebookAvatarToggle}) {
        if (toggle) toggle->SetUnable();
    }
}

void SettingsPopupView::ShowBusyScreen() {
    if (BusyScreen) BusyScreen->Show();
}

void SettingsPopupView::HideBusyScreen() {
    if (BusyScreen) BusyScreen->Hide();
}

Rx::Observable<Rx::Unit> SettingsPopupView::OnClose() const {
    return Clicks(Close).Merge(Clicks(BackgroundInput));
}

Rx::Observable<Rx::Unit> SettingsPopupView::OnUserSetting() const {
    return Clicks(UserSetting);
}

Rx::Observable<Rx::Unit> SettingsPopupView::OnMuteSfx() const {
    return Clicks(MuteSfxButton);
}

Rx::Observable<Rx::Unit> SettingsPopupView::OnUnmuteSfx() const {
    return Clicks(UnmuteSfxButton);
}

Rx::Observable<Rx::Unit> SettingsPopupView::OnMuteMusic() const {
    return Clicks(MuteMusicButton);
}

Rx::Observable<Rx::Unit> SettingsPopupView::OnUnmuteMusic() const {
    return Clicks(UnmuteMusicButton);
}

Rx::Observable<Rx::Unit> SettingsPopupView::OnContactSupport() const {
    return Clicks(ContactSupportButton);
}

Rx::Observable<Rx::Unit> SettingsPopupView::OnLogOut() const {
    return Clicks(LogOut);
}

Rx::Observable<Rx::Unit> SettingsPopupView::OnTermsAndAgreement() const {
    return Clicks(TermsAndAgreement);
}

void SettingsPopupView::Start() {
    // Hides the main panel on the press itself, whether or not anyone else listens to the same
    // stream. The subscription captures a raw pointer, so it is bound to the component's lifetime.
    Lifetime().Add(OnUserSetting().Subscribe([this](Rx::Unit) { HideMain(); }));
    Set(Version, Host().Application().Version());
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
