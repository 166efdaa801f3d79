#pragma once

#include <memory>
#include <string>

#include "Authentication/Delivery/Engine/BusyScreenView.h"
#include "Dashboard/Delivery/Engine/CustomToggle.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"
#include "Services/Dtos/User.h"
#include "Shell/Navigation/Popup.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// The settings popup: the player's name, initial, picture, e-mail and the application's version; the mute buttons,
// the public-matching, Facebook display and Facebook link switches, support, terms, log-out and the entry to the
// change-password form.
class SettingsPopupView final : public Korvane::Engine::Component, public Shell::Navigation::Popup {
public:
    // Scene settings.
    std::shared_ptr<Korvane::Engine::GameObject> Main;
    std::shared_ptr<Ui::Animator> Animator;
    float CloseAnimationTimer = 0.0f;  // seconds
    std::shared_ptr<Ui::RawImage> UserAvatar;
    std::shared_ptr<Authentication::Delivery::Engine::BusyScreenView> BusyScreen;
    std::shared_ptr<Ui::Button> Close, BackgroundInput, UserSetting;
    std::shared_ptr<Ui::Button> MuteSfxButton, UnmuteSfxButton, MuteMusicButton, UnmuteMusicButton;
    std::shared_ptr<Ui::Button> ContactSupportButton, LogOut, TermsAndAgreement;
    std::shared_ptr<Ui::Text> UserName, UserInitial, UserEmail, Version;
    std::shared_ptr<CustomToggle> MatchesOptoutToggle, FacebookNameToggle, FacebookAvatarToggle;
    std::shared_ptr<CustomFacebookToggle> FacebookLinkToggle;

    SettingsPopupView();

    // Activates the main panel, then the popup.
    void Show() override;
    // Fades out; the popup goes once the close animation is over.
    void Hide() override;
    bool IsShown() const { return Object().ActiveInHierarchy(); }
    void ShowMain();
    void HideMain();

    // The mute button shows while not muted, the unmute button while muted.
    void SetSfxButtons(bool isMuted);
    void SetMusicButtons(bool isMuted);
    void InitializeVolumes(bool sfxMuted, bool musicMuted);

    // The Facebook name when it is shown and not empty, else the user name, as it is.
    void SetUsername(const std::string& userName, const std::string& facebookName, bool showingFacebookName);
    void UpdateUserName(std::string text);
    // Upper-cased.
    void SetUserInitial(const std::string& text);
    // The first character of the shown name, upper-cased; empty for an empty name.
    std::string GetInitialFromName() const;
    // A Facebook account shows no e-mail.
    void SetEmail(const std::string& email, bool isFacebookUser);
    void SetAvatar(const Services::Dtos::Bytes& picture);
    void HideAvatar();

    void SetMatchesOptoutToggle(bool value);
    void SetFacebookNameToggle(bool value);
    void SetFacebookAvatarToggle(bool value);
    void SetFacebookLinkToggle(bool value);
    void SetFacebookTogglesInteractable(bool interactable);
    // Both display switches show on and take no tap.
    void UnableFacebookToggles();

    void ShowBusyScreen();
    void HideBusyScreen();

    // Close or the background behind the popup.
    Rx::Observable<Rx::Unit> OnClose() const;
    Rx::Observable<Rx::Unit> OnUserSetting() const;
    Rx::Observable<Rx::Unit> OnMuteSfx() const;
    Rx::Observable<Rx::Unit> OnUnmuteSfx() const;
    Rx::Observable<Rx::Unit> OnMuteMusic() const;
    Rx::Observable<Rx::Unit> OnUnmuteMusic() const;
    Rx::Observable<Rx::Unit> OnContactSupport() const;
    Rx::Observable<Rx::Unit> OnLogOut() const;
    Rx::Observable<Rx::Unit> OnTermsAndAgreement() const;

protected:
    // The user-setting button hides the main panel; the version text shows the application's version.
    void Start() override;

private:
    Rx::SerialDisposable pendingClose_;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
