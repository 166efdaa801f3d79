/*
 * Turns the home view's buttons, the log-out and the back key into streams, and writes the
 * player's name, picture, coins and badge into the views. The side effects sit in Do steps, so
 * they run only for a subscribed stream and before its subscriber is told. The new-game stream is
 * built once and shared, while the others are built anew on each call. The lambdas capture the
 * services they need and not the presenter.
 */
#include "Dashboard/Delivery/Presentation/HomePresenter.h"

#include <fmt/format.h>

#include "Foundation/Utilities/FacebookValidator.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {

HomePresenter::HomePresenter(Rx::Observable<Rx::Unit> userLoggedOut, std::shared_ptr<Engine::HomeView> homeView,
                             std::shared_ptr<Engine::UserInfoView> userInfoView,
                             std::shared_ptr<EngineUIParticleSystem> particleSystem,
                             std::shared_ptr<Shell::Audio::SFXManager> sfxManager,
                             std::shared_ptr<Shell::Navigation::NavigationMetrics> navigationMetrics,
                             std::shared_ptr<Services::Infrastructure::AdsServices> adsServices,
                             std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenterService,
                             std::shared_ptr<Shell::Registry::DeviceBackService> deviceBackService)
    : userLoggedOut_(std::move(userLoggedOut)),
      homeView_(std::move(homeView)),
      userInfoView_(std::move(userInfoView)),
      particleSystem_(std::move(particleSystem)),
      sfxManager_(std::move(sfxManager)),
      navigationMetrics_(std::move(navigationMetrics)),
      adsServices_(std::move(adsServices)),
      popupPresenterService_(std::move(popupPresenterService)),
      deviceBackService_(std::move(deviceBackService)) {
    // Uses the members because the parameters have already been moved from. With Share, two
    // subscribers still cause one sound and one metric per click.
    onNewGame_ = homeView_->OnNewGame()
                     .Do([ads = adsServices_, sfx = sfxManager_, metrics = navigationMetrics_](Rx::Unit) {
                         ads->HideBanner();
                         sfx->PlayStandard();
                         metrics->NewGame();
                     })
                     .Share();
}

// Not shared: two subscriptions would send the metric and play the sound twice for one click.
Rx::Observable<Rx::Unit> HomePresenter::OnNewSinglePlayerGame() const {
    return homeView_->OnSinglePlayer().Do(
        [metrics = navigationMetrics_, sfx = sfxManager_, particles = particleSystem_](Rx::Unit) {
            metrics->NavigateToStories();
            sfx->PlayStandard();
            particles->HideHomeEvent();
        });
}

// The banner is hidden as part of the stream, so a log-out that nobody subscribes to here does not
// hide it.
Rx::Observable<Rx::Unit> HomePresenter::OnLoggedOut() const {
    return userLoggedOut_.Do([ads = adsServices_](Rx::Unit) { ads->HideBanner(); });
}

Rx::Observable<Rx::Unit> HomePresenter::OnOfferBundle() const {
    return homeView_->OnOfferBundle().Do([sfx = sfxManager_](Rx::Unit) { sfx->PlayStandard(); });
}

Rx::Observable<Rx::Unit> HomePresenter::OnMissions() const {
    return homeView_->OnMissions().Do([metrics = navigationMetrics_, sfx = sfxManager_](Rx::Unit) {
        metrics->LandedOnMissions();
        sfx->PlayStandard();
    });
}

Rx::Observable<Rx::Unit> HomePresenter::OnProcessBack() const {
    // A weak pointer keeps this stream from holding the view alive; a view that is gone counts as
    // inactive.
    const std::weak_ptr<Engine::HomeView> home = homeView_;
    // The active check comes before ProcessBack, so a back press made while another tab shows is
    // not passed to the popups from here.
    return deviceBackService_->OnBack()
        .Where([home](Rx::Unit) {
            const auto view = home.lock();
            return view && view->IsActive();
        })
        .SelectMany([popups = popupPresenterService_](Rx::Unit) { return popups->ProcessBack(); });
}

void HomePresenter::UpdateName(const std::string& userName, const std::string& facebookName,
                               bool isShowingFacebookName) {
    userInfoView_->SetUserName(Generic::FacebookValidator::HasFacebookNameAndShowing(facebookName, isShowingFacebookName)
                                   ? facebookName
                                   : userName);
}

void HomePresenter::UpdateFacebookAvatar(const Services::Dtos::Bytes& facebookAvatar, std::int64_t /*userId*/,
                                         bool isShowingFacebookAvatar) {
    // The else branch matters when a picture was set earlier: turning the flag off has to remove
    // it.
    if (Generic::FacebookValidator::HasFacebookAvatarAndShowing(facebookAvatar, isShowingFacebookAvatar)) {
        userInfoView_->SetAvatar(facebookAvatar);
    } else {
        userInfoView_->HideAvatar();
    }
}

// Name and picture are decided separately: with false passed in and the user's own picture flag
// true, the user name can stand beside the Facebook picture.
void HomePresenter::FacebookLinkUpdate(const Services::Dtos::User& user, bool isShowingFacebookName) {
    UpdateName(user.Username, user.FacebookName, isShowingFacebookName);
    UpdateFacebookAvatar(user.FacebookAvatar, user.Id, user.IsShowingFacebookAvatar);
}

// Plain digits without grouping: 1250 becomes "1250".
void HomePresenter::LoadCoins(std::int64_t coins) {
    homeView_->SetCoins(fmt::format("{0}", coins));
}

void HomePresenter::ShowToClaimNotification(int amount) {
    // Returning before the view is touched keeps the earlier badge: after a call with 2, a call
    // with 4 or -1 leaves 2 showing.
    if (amount < 0 || amount > 3) return;
    homeView_->ShowNotification(amount);
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
