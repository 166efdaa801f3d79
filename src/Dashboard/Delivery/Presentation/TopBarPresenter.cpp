/*
 * Passes the top bar's taps on as streams, letting a profile tap through while the home view is
 * active and hiding the banner and the home event on the way; Hide() shares the banner step.
 */
#include "Dashboard/Delivery/Presentation/TopBarPresenter.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {

namespace {

void HideBanner(Services::Infrastructure::AdsServices& ads, Shell::Audio::SFXManager& sfx) {
    ads.HideBanner();
    sfx.PlayStandard();
}

}  // namespace

TopBarPresenter::TopBarPresenter(std::shared_ptr<Engine::TopBarView> topBarView,
                                 std::shared_ptr<Engine::HomeView> homeView,
                                 std::shared_ptr<EngineUIParticleSystem> particleSystem,
                                 std::shared_ptr<Services::Infrastructure::AdsServices> adsServices,
                                 std::shared_ptr<Shell::Audio::SFXManager> sfxManager)
    : topBarView_(std::move(topBarView)), adsServices_(std::move(adsServices)), sfxManager_(std::move(sfxManager)) {
    // Held weakly so that the stored stream does not keep the home view alive; once the view is
    // gone, lock() gives null and the tap is dropped.
    const std::weak_ptr<Engine::HomeView> home = homeView;
    // Do stands before Share, so two subscribers still cause one sound and one hide per tap.
    onHomeProfile_ = topBarView_->OnProfile()
                         .Where([home](Rx::Unit) {
                             const auto view = home.lock();
                             return view && view->IsActive();
                         })
                         .Do([ads = adsServices_, sfx = sfxManager_, particles = std::move(particleSystem)](Rx::Unit) {
                             HideBanner(*ads, *sfx);
                             particles->HideHomeEvent();
                         })
                         .Share();
}

Rx::Observable<Rx::Unit> TopBarPresenter::OnSettings() const {
    return topBarView_->OnSettings();
}

void TopBarPresenter::Hide() {
    HideBanner(*adsServices_, *sfxManager_);
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
