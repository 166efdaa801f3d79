#pragma once

#include <memory>

#include "Ads/AdsServices.h"
#include "Dashboard/Delivery/Engine/HomeView.h"
#include "Dashboard/Delivery/Engine/TopBarView.h"
#include "Dashboard/EngineUIParticleSystem.h"
#include "Platform/Rx/Rx.h"
#include "Shell/Audio/SFXManager.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {

// The top bar's settings and profile buttons.
class TopBarPresenter {
public:
    TopBarPresenter(std::shared_ptr<Engine::TopBarView> topBarView, std::shared_ptr<Engine::HomeView> homeView,
                    std::shared_ptr<EngineUIParticleSystem> particleSystem,
                    std::shared_ptr<Services::Infrastructure::AdsServices> adsServices,
                    std::shared_ptr<Shell::Audio::SFXManager> sfxManager);

    // The settings button, as it is.
    Rx::Observable<Rx::Unit> OnSettings() const;
    // Shared: the profile button while the home tab shows; each first hides the banner with the standard sound,
    // then the home event.
    const Rx::Observable<Rx::Unit>& OnHomeProfile() const { return onHomeProfile_; }
    // Hides the banner with the standard sound; the bar itself stays.
    void Hide();

private:
    std::shared_ptr<Engine::TopBarView> topBarView_;
    std::shared_ptr<Services::Infrastructure::AdsServices> adsServices_;
    std::shared_ptr<Shell::Audio::SFXManager> sfxManager_;
    Rx::Observable<Rx::Unit> onHomeProfile_;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
