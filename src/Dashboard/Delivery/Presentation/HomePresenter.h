#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Ads/AdsServices.h"
#include "Dashboard/Delivery/Engine/HomeView.h"
#include "Dashboard/Delivery/Engine/UserInfoView.h"
#include "Dashboard/EngineUIParticleSystem.h"
#include "Platform/Rx/Rx.h"
#include "Services/Dtos/User.h"
#include "Shell/Audio/SFXManager.h"
#include "Shell/Navigation/NavigationMetrics.h"
#include "Shell/Navigation/PopupPresenterService.h"
#include "Shell/Registry/DeviceBackService.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {

// The home tab: its buttons as streams, the player's name, picture and coins, and the missions badge.
class HomePresenter {
public:
    HomePresenter(Rx::Observable<Rx::Unit> userLoggedOut, std::shared_ptr<Engine::HomeView> homeView,
                  std::shared_ptr<Engine::UserInfoView> userInfoView,
                  std::shared_ptr<EngineUIParticleSystem> particleSystem,
                  std::shared_ptr<Shell::Audio::SFXManager> sfxManager,
                  std::shared_ptr<Shell::Navigation::NavigationMetrics> navigationMetrics,
                  std::shared_ptr<Services::Infrastructure::AdsServices> adsServices,
                  std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenterService,
                  std::shared_ptr<Shell::Registry::DeviceBackService> deviceBackService);

    // Shared: the new-game button, after the banner is hidden, the standard sound and "nav_new_game".
    const Rx::Observable<Rx::Unit>& OnNewGame() const { return onNewGame_; }
    // The story button: "nav_dashboard_story", the standard sound, the home event hidden.
    Rx::Observable<Rx::Unit> OnNewSinglePlayerGame() const;
    // Each completed log-out, after the banner is hidden.
    Rx::Observable<Rx::Unit> OnLoggedOut() const;
    // The offer-bundle button, with the standard sound.
    Rx::Observable<Rx::Unit> OnOfferBundle() const;
    // The missions button: "nav_missions_open", then the standard sound.
    Rx::Observable<Rx::Unit> OnMissions() const;
    // The back key while the home tab shows and no popup took it.
    Rx::Observable<Rx::Unit> OnProcessBack() const;

    // The Facebook name when it is shown and not empty, else the user name.
    void UpdateName(const std::string& userName, const std::string& facebookName, bool isShowingFacebookName);
    // The Facebook picture when it is shown and not empty; else no picture. The user id is not read.
    void UpdateFacebookAvatar(const Services::Dtos::Bytes& facebookAvatar, std::int64_t userId,
                              bool isShowingFacebookAvatar);
    // The name with the given flag, the picture with the user's own flag.
    void FacebookLinkUpdate(const Services::Dtos::User& user, bool isShowingFacebookName);
    void LoadCoins(std::int64_t coins);
    // 0 hides the badge; 1, 2 or 3 shows that badge alone; any other amount changes nothing.
    void ShowToClaimNotification(int amount);

private:
    Rx::Observable<Rx::Unit> userLoggedOut_;
    std::shared_ptr<Engine::HomeView> homeView_;
    std::shared_ptr<Engine::UserInfoView> userInfoView_;
    std::shared_ptr<EngineUIParticleSystem> particleSystem_;
    std::shared_ptr<Shell::Audio::SFXManager> sfxManager_;
    std::shared_ptr<Shell::Navigation::NavigationMetrics> navigationMetrics_;
    std::shared_ptr<Services::Infrastructure::AdsServices> adsServices_;
    std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenterService_;
    std::shared_ptr<Shell::Registry::DeviceBackService> deviceBackService_;
    Rx::Observable<Rx::Unit> onNewGame_;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
