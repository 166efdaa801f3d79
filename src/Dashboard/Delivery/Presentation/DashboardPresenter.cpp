/*
 * Switches the dashboard between home, matches and shop, and turns taps on the navigation bar into
 * shared streams that carry their own side effects. Each Present method shows one tab's views,
 * updates the navigation bar and its metric, and settles the banner. None of them hides another
 * tab's view; that is left to the three Close methods, which differ in how much they hide. The
 * player's matches flag only takes effect when a tab is next presented.
 */
#include "Dashboard/Delivery/Presentation/DashboardPresenter.h"

#include "Dashboard/Delivery/Engine/MatchesView.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {

DashboardPresenter::DashboardPresenter(
    std::shared_ptr<Engine::DashboardView> dashboardView, std::shared_ptr<Engine::HomeView> homeView,
    std::shared_ptr<Engine::MatchesView> matchesView, std::shared_ptr<Metagame::Delivery::Engine::ShopView> shopView,
    std::shared_ptr<Engine::NavigationBarView> navigationBarView, std::shared_ptr<Engine::TopBarView> topBarView,
    std::shared_ptr<BusyScreenView> busyScreen, std::shared_ptr<Shell::Audio::SFXManager> sfxManager,
    std::shared_ptr<Shell::Navigation::NavigationMetrics> navigationMetrics,
    std::shared_ptr<Services::Infrastructure::AdsServices> adsServices,
    std::shared_ptr<Shell::Audio::BgmManager> bgmManager,
    std::shared_ptr<Services::CredentialsService> credentialsService,
    std::shared_ptr<Services::AccountService> accountService, std::shared_ptr<EngineUIParticleSystem> particleSystem)
    : dashboardView_(std::move(dashboardView)),
      homeView_(std::move(homeView)),
      matchesView_(std::move(matchesView)),
      shopView_(std::move(shopView)),
      navigationBarView_(std::move(navigationBarView)),
      topBarView_(std::move(topBarView)),
      busyScreen_(std::move(busyScreen)),
      navigationMetrics_(std::move(navigationMetrics)),
      adsServices_(std::move(adsServices)),
      bgmManager_(std::move(bgmManager)),
      credentialsService_(std::move(credentialsService)),
      accountService_(std::move(accountService)),
      particleSystem_(std::move(particleSystem)) {
    // Share lets several subscribers use one click while the sound plays once; the lambda holds
    // its own reference to sfxManager, which is not kept as a member.
    onHomeSelected_ =
        navigationBarView_->OnHomeSelected().Do([sfxManager](Rx::Unit) { sfxManager->PlayStandard(); }).Share();
    // The Do step runs before the click reaches subscribers, so the top bar and banner are already
    // hidden when they react.
    onShopSelected_ = navigationBarView_->OnShopSelected()
                          .Do([sfxManager, topBar = topBarView_, ads = adsServices_](Rx::Unit) {
                              sfxManager->PlayStandard();
                              topBar->Hide();
                              ads->HideBanner();
                          })
                          .Share();
    onMatchesSelected_ = navigationBarView_->OnMatchesSelected()
                             .Do([sfxManager, matches = matchesView_, topBar = topBarView_](Rx::Unit) {
                                 matches->ShowBusyScreen();
                                 sfxManager->PlayStandard();
                                 topBar->Show();
                             })
                             .Share();
}

// ready_ comes last, so its subscribers find the home tab fully presented; the other Present
// methods do not emit it.
void DashboardPresenter::PresentWithHome() {
    dashboardView_->Show();
    homeView_->Show();
    topBarView_->Show();
    navigationBarView_->ShowWithHome();
    navigationMetrics_->NavigateToHome();
    ToggleMatchesTab();
    ShowBanner(HomeBanner);
    particleSystem_->ShowHomeEvent();
    ready_.OnNext(Rx::unit);
}

// The music call follows the ready_ emission inside PresentWithHome, so subscribers to OnReady run
// before the theme is requested.
void DashboardPresenter::PresentWithHomeAndResetBGM() {
    PresentWithHome();
    bgmManager_->HomeTheme();
}

void DashboardPresenter::PresentWithMatches() {
    dashboardView_->Show();
    matchesView_->Show();
    topBarView_->Show();
    navigationBarView_->ShowWithMatches();
    navigationMetrics_->NavigateToMatches();
    ToggleMatchesTab();
    ShowBanner(MatchesBanner);
}

// Does not show the top bar, unlike the other two tabs, and lowers the shop's busy overlay at the
// end.
void DashboardPresenter::PresentWithShop() {
    dashboardView_->Show();
    shopView_->Show();
    navigationBarView_->ShowWithShop();
    navigationMetrics_->NavigateToShop();
    ToggleMatchesTab();
    adsServices_->HideBanner();
    busyScreen_->Hide();
}

// Leaves the dashboard frame and the navigation bar as they are; CloseAll hides those as well.
void DashboardPresenter::Close() {
    matchesView_->Hide();
    homeView_->Hide();
    shopView_->Hide();
    topBarView_->Hide();
    busyScreen_->Hide();
}

void DashboardPresenter::CloseAll() {
    dashboardView_->Hide();
    navigationBarView_->Hide();
    Close();
}

// Home and the top bar keep their state here.
void DashboardPresenter::CloseShopAndMatches() {
    shopView_->Hide();
    busyScreen_->Hide();
    matchesView_->Hide();
}

void DashboardPresenter::SetUserAvatar() {
    topBarView_->SetDefaultAvatar(credentialsService_->UserId());
}

// Either condition is enough: an unfinished tutorial with hasMatches_ true enables the button, and
// with false disables it. HasMatches and HasNoMatches only set the flag, so the button follows at
// the next Present call.
void DashboardPresenter::ToggleMatchesTab() {
    if (accountService_->GetTutorialFinished() || hasMatches_) {
        navigationBarView_->EnableMatches();
    } else {
        navigationBarView_->DisableMatches();
    }
}

// The result is ignored, and an error from the stream ends in the empty handler, so a banner that
// fails to load does not disturb the tab.
void DashboardPresenter::ShowBanner(const char* space) {
    adsServices_->ShowBanner(space).Subscribe([](bool) {}, [](const std::exception_ptr&) {});
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
