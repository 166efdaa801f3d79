/*
 * Joins the authentication screens to the account logic. Values pushed into the input observers
 * pass through private subjects, which Initialize connects to the core or the presenter, and
 * results come back as the output observables. Initialize has to run before an output or one of
 * the two reference accessors is used, because these dereference presenter_ and core_, which are
 * null until then and again after OnDestroy. The inputs can be fetched earlier, since their
 * subjects exist from construction, but nothing listens to them until Initialize has subscribed.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "Authentication/Delivery/Engine/AuthenticationPopups.h"
#include "Authentication/Delivery/Engine/AuthenticationViews.h"
#include "Authentication/Delivery/Engine/BusyScreenView.h"
#include "Authentication/Delivery/Presentation/AuthenticationPresenter.h"
#include "Authentication/Domain/Core.h"
#include "Platform/Engine/Component.h"
#include "Shell/Navigation/UserMetrics.h"
#include "Shell/Registry/Provider/ServicesProvider.h"

namespace Korvane::Tallorin::Authentication {

// What the accounts feature takes from the service registry (or a test builds itself).
struct AuthenticationServices {
    // This and the next two go to the presenter. Initialize fills the struct with designated
    // initialisers, so a member that moves here has to move there too.
    std::shared_ptr<Shell::Navigation::PopupPresenterService> PopupPresenterService;
    std::shared_ptr<Shell::Registry::DeviceBackService> DeviceBackService;
    std::shared_ptr<Shell::Registry::LocalizationService> LocalizationService;
    // The receiving end only: the core can push failures into the bus but cannot listen to it. It
    // and the services down to AdsDisabler go to the core.
    Rx::Observer<std::exception_ptr> ErrorBus;
    std::shared_ptr<Services::UserService> UserService;
    std::shared_ptr<Services::SocialService> SocialService;
    std::shared_ptr<Services::CredentialsService> CredentialsService;
    std::shared_ptr<Services::InstallationIdProvider> InstallationIdProvider;
    std::shared_ptr<Services::PushNotifications> PushNotifications;
    std::shared_ptr<Services::LoginService> LoginService;
    std::shared_ptr<Korvane::Credentials::SharedCredentials> SharedCredentials;
    std::shared_ptr<Services::AppleLoginService> AppleLoginService;
    std::shared_ptr<Metagame::Domain::Services::AdsDisabler> AdsDisabler;
    // Goes to neither the presenter nor the core: Initialize keeps it in the handlers that count
    // new users and social sign-ups.
    std::shared_ptr<Shell::Navigation::UserMetrics> UserMetrics;
};

// The composition root of the accounts feature, on the object that holds the authentication screens: it builds the
// presenter and the core and wires them together. The coordinator initialises it first of all contexts, feeds its
// inputs and reads its outputs.
class Context final : public Korvane::Engine::Component {
public:
    // Scene settings.
    std::shared_ptr<Delivery::Engine::WelcomeView> WelcomeView;
    // Initialize passes the views, the popup, the sounds and the address of the terms to the
    // presenter's constructor, so they have to be set before it runs.
    std::shared_ptr<Delivery::Engine::EnterEmailView> EnterEmailView;
    std::shared_ptr<Delivery::Engine::EnterPasswordView> EnterPasswordView;
    std::shared_ptr<Delivery::Engine::BusyScreenView> BusyScreenView;
    std::shared_ptr<Delivery::Engine::ErrorView> ErrorView;
    std::shared_ptr<Delivery::Engine::PasswordPopup> passwordPopup;
    std::shared_ptr<Shell::Audio::SFXManager> SoundEffects;
    std::string TermsAndAgreementUrl;

    // Once per run, with the registry's services.
    void Initialize(const Shell::Registry::ServicesProvider& registry);
    // The same with the services given one by one.
    void Initialize(const AuthenticationServices& services);

    // ---- inputs -------------------------------------------------------------------------------------------
    Rx::Observer<std::string> UpdatePassword() const { return updatePassword_.AsObserver(); }
    Rx::Observer<Rx::Unit> LinkFacebook() const { return linkFacebook_.AsObserver(); }
    Rx::Observer<std::int64_t> UnlinkFacebook() const { return unLinkFacebook_.AsObserver(); }
    Rx::Observer<Rx::Unit> CheckCredentials() const { return checkCredentials_.AsObserver(); }
    Rx::Observer<Rx::Unit> LogOut() const { return logOut_.AsObserver(); }
    // Only tells the presenter, with false; unlike LogOut, it sends nothing on to the core.
    Rx::Observer<Rx::Unit> ChangePassword() const { return changePassword_.AsObserver(); }

    // ---- outputs, set by Initialize -------------------------------------------------------------------
    Rx::Observable<Services::Dtos::User> OnUserAuthenticated() const { return core_->OnUserAuthenticated(); }
    Rx::Observable<Rx::Unit> OnUserPasswordUpdated() const { return core_->OnUserPasswordUpdated(); }
    Rx::Observable<Rx::Unit> OnUserDidLogout() const { return core_->OnUserLoggedOut(); }
    // Initialize holds a subscription of its own to this, without a handler, so the flow runs even
    // when nobody outside listens.
    Rx::Observable<Rx::Unit> OnUserCouldNotLogout() const { return core_->OnUserCouldNotLogOut(); }
    Rx::Observable<Services::Dtos::User> OnUserFacebookLink() const { return core_->OnUserFacebookLink(); }
    Rx::Observable<Services::Dtos::User> OnUserFacebookUnlink() const { return core_->OnUserFacebookUnlink(); }
    Rx::Observable<Rx::Unit> OnFacebookError() const { return presenter_->OnFacebookError(); }

    // The reference, like the one from Core, is good only until OnDestroy frees the object behind
    // it.
    Delivery::Presentation::AuthenticationPresenter& AuthenticationPresenter() const { return *presenter_; }
    Domain::Core& Core() const { return *core_; }

protected:
    void OnDestroy() override;

private:
    // The subjects stay private and go out as observers, so callers can push values in but cannot
    // listen to what others send.
    Rx::Subject<std::string> updatePassword_;
    Rx::Subject<Rx::Unit> linkFacebook_, checkCredentials_, logOut_, changePassword_;
    Rx::Subject<std::int64_t> unLinkFacebook_;
    // The handlers made in Initialize capture both objects by plain reference, so neither may be
    // replaced or freed while those subscriptions live.
    std::unique_ptr<Delivery::Presentation::AuthenticationPresenter> presenter_;
    std::unique_ptr<Domain::Core> core_;
    // What the first log-out ends.
    Rx::CompositeDisposable subscriptions_;
};

}  // namespace Korvane::Tallorin::Authentication
