#pragma once

#include <memory>
#include <string>

#include "Ads/AdsServices.h"
#include "Dashboard/Delivery/Engine/ChangePasswordView.h"
#include "Dashboard/Delivery/Engine/SettingsPopupView.h"
#include "Dashboard/EngineUIParticleSystem.h"
#include "Foundation/Utilities/AudioMixerController.h"
#include "Platform/Rx/Rx.h"
#include "Services/AccountService.h"
#include "Services/CredentialsService.h"
#include "Services/Dtos/User.h"
#include "Shell/Audio/SFXManager.h"
#include "Shell/Navigation/PopupPresenterService.h"
#include "Shell/Navigation/UserMetrics.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {

// The settings popup and its change-password form. Built once; filled again for every signed-in player.
class SettingsPresenter {
public:
    static constexpr std::size_t passwordMinimumLength = 6;  // characters
    static constexpr const char* TermsPath = "/terms";

    // `userCouldNotLogOut`: log-outs refused for want of a password; `facebookError`: failed Facebook requests;
    // `accountService`: the one over the preference store; `webSite`: the maker's site, whose "/terms" page the
    // terms button opens.
    SettingsPresenter(Rx::Observable<Rx::Unit> userCouldNotLogOut, Rx::Observable<Rx::Unit> facebookError,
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
                      std::string webSite);
    ~SettingsPresenter();
    SettingsPresenter(const SettingsPresenter&) = delete;
    SettingsPresenter& operator=(const SettingsPresenter&) = delete;

    void Initialize(const Services::Dtos::User& user);
    void Present();
    void Close();
    // After a Facebook link or unlink.
    void FacebookLinkUpdate(const Services::Dtos::User& user, bool isShowingFacebookName);
    void PasswordUpdateSucceeded();
    void SetEmail(const std::string& email, bool isLinkedToFacebook);

    // Each starts with the stored flag when subscribed, then gives each value a tap asks for.
    Rx::Observable<bool> OnMatchesOptoutToggle() const;
    Rx::Observable<bool> OnFacebookNameToggle() const;
    Rx::Observable<bool> OnFacebookToggleAvatar() const;
    // A tap on the link switch while it is off (link) or on (unlink).
    Rx::Observable<Rx::Unit> OnFacebookLink() const;
    Rx::Observable<Rx::Unit> OnFacebookUnlink() const;
    Rx::Observable<Rx::Unit> OnAskLogOut() const;
    Rx::Observable<Rx::Unit> OnContactSupport() const;
    // Once the popup has faded out.
    Rx::Observable<Rx::Unit> OnClosePopupSettings() const;
    Rx::Observable<Rx::Unit> OnChangingPassword() const;
    // Shared: each new password that passed the form's checks.
    const Rx::Observable<std::string>& UserUpdatedPassword() const { return userUpdatedPassword_; }

    const std::string& TermsPage() const { return termsPage_; }

private:
    // The name and initial with the given flag.
    void RefreshName(const std::string& userName, const std::string& facebookName, bool showingFacebookName) const;
    void RefreshAvatar(bool showingFacebookAvatar) const;
    void SetMuteButtons() const;
    void OnConfirm();

    std::shared_ptr<Engine::ChangePasswordView> changePasswordView_;
    std::shared_ptr<Engine::SettingsPopupView> settingsPopupView_;
    std::shared_ptr<Shell::Audio::SFXManager> sfxManager_;
    std::shared_ptr<Generic::AudioMixerController> audioMixerController_;
    std::shared_ptr<Services::CredentialsService> credentialsService_;
    std::shared_ptr<Services::AccountService> accountService_;
    std::shared_ptr<Shell::Navigation::UserMetrics> userMetrics_;
    std::shared_ptr<Services::Infrastructure::AdsServices> adsServices_;
    std::shared_ptr<EngineUIParticleSystem> particleSystem_;
    std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenterService_;
    std::string termsPage_;
    Services::Dtos::Bytes facebookAvatar_;
    Rx::Subject<std::string> confirmedPasswords_;
    Rx::Observable<std::string> userUpdatedPassword_;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
