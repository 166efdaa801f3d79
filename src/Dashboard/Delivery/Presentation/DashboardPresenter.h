#pragma once

#include <memory>

#include "Ads/AdsServices.h"
#include "Authentication/Delivery/Engine/BusyScreenView.h"
#include "Dashboard/Delivery/Engine/DashboardView.h"
#include "Dashboard/Delivery/Engine/HomeView.h"
#include "Dashboard/Delivery/Engine/NavigationBarView.h"
#include "Dashboard/Delivery/Engine/TopBarView.h"
#include "Dashboard/EngineUIParticleSystem.h"
#include "Metagame/Delivery/Engine/ShopView.h"
#include "Platform/Rx/Rx.h"
#include "Services/AccountService.h"
#include "Services/CredentialsService.h"
#include "Shell/Audio/BgmManager.h"
#include "Shell/Audio/SFXManager.h"
#include "Shell/Navigation/NavigationMetrics.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {
class MatchesView;
}

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {

// The dashboard's frame: which tab shows with which banner, the tab buttons, and whether the matches tab opens.
class DashboardPresenter {
public:
    using BusyScreenView = Authentication::Delivery::Engine::BusyScreenView;
    static constexpr const char* HomeBanner = "banner_dashboard";
    static constexpr const char* MatchesBanner = "banner_matches";

    // `busyScreen` is the shop's busy overlay; `accountService` the one over the preference store.
    DashboardPresenter(std::shared_ptr<Engine::DashboardView> dashboardView,
                       std::shared_ptr<Engine::HomeView> homeView, std::shared_ptr<Engine::MatchesView> matchesView,
                       std::shared_ptr<Metagame::Delivery::Engine::ShopView> shopView,
                       std::shared_ptr<Engine::NavigationBarView> navigationBarView,
                       std::shared_ptr<Engine::TopBarView> topBarView, std::shared_ptr<BusyScreenView> busyScreen,
                       std::shared_ptr<Shell::Audio::SFXManager> sfxManager,
                       std::shared_ptr<Shell::Navigation::NavigationMetrics> navigationMetrics,
                       std::shared_ptr<Services::Infrastructure::AdsServices> adsServices,
                       std::shared_ptr<Shell::Audio::BgmManager> bgmManager,
                       std::shared_ptr<Services::CredentialsService> credentialsService,
                       std::shared_ptr<Services::AccountService> accountService,
                       std::shared_ptr<EngineUIParticleSystem> particleSystem);

    // Shared: the home tab's button, with the standard sound.
    const Rx::Observable<Rx::Unit>& OnHomeSelected() const { return onHomeSelected_; }
    // Shared: the shop tab's button: the standard sound, the top bar and the banner hidden.
    const Rx::Observable<Rx::Unit>& OnShopSelected() const { return onShopSelected_; }
    // Shared: the matches tab's button: the matches' busy overlay, the standard sound, the top bar shown.
    const Rx::Observable<Rx::Unit>& OnMatchesSelected() const { return onMatchesSelected_; }
    // At the end of every PresentWithHome.
    Rx::Observable<Rx::Unit> OnReady() const { return ready_.AsObservable(); }

    void PresentWithHome();
    void PresentWithHomeAndResetBGM();
    void PresentWithMatches();
    void PresentWithShop();
    void Close();
    void CloseAll();
    void CloseShopAndMatches();
    // Whether the player has matches, for the matches tab's button.
    void HasMatches() { hasMatches_ = true; }
    void HasNoMatches() { hasMatches_ = false; }
    bool PlayerHasMatches() const { return hasMatches_; }
    // The signed-in player's default avatar on the top bar.
    void SetUserAvatar();

private:
    // A player who finished no tutorial and has no match cannot open the matches tab.
    void ToggleMatchesTab();
    void ShowBanner(const char* space);

    std::shared_ptr<Engine::DashboardView> dashboardView_;
    std::shared_ptr<Engine::HomeView> homeView_;
    std::shared_ptr<Engine::MatchesView> matchesView_;
    std::shared_ptr<Metagame::Delivery::Engine::ShopView> shopView_;
    std::shared_ptr<Engine::NavigationBarView> navigationBarView_;
    std::shared_ptr<Engine::TopBarView> topBarView_;
    std::shared_ptr<BusyScreenView> busyScreen_;
    std::shared_ptr<Shell::Navigation::NavigationMetrics> navigationMetrics_;
    std::shared_ptr<Services::Infrastructure::AdsServices> adsServices_;
    std::shared_ptr<Shell::Audio::BgmManager> bgmManager_;
    std::shared_ptr<Services::CredentialsService> credentialsService_;
    std::shared_ptr<Services::AccountService> accountService_;
    std::shared_ptr<EngineUIParticleSystem> particleSystem_;
    bool hasMatches_ = false;
    Rx::Subject<Rx::Unit> ready_;
    Rx::Observable<Rx::Unit> onHomeSelected_, onShopSelected_, onMatchesSelected_;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
