#include "Dashboard/Context/Context.h"

#include <utility>

#include "Dashboard/Context/Overlays.h"
#include "Dashboard/Domain/Services/FreeContinueService.h"
#include "Metagame/Domain/Services/AdsDisabler.h"
#include "Metagame/Domain/Services/ResourcesService.h"
#include "Notifications/Game/PushNotifications.h"
#include "Services/DashboardService.h"
#include "Services/Friends/FriendLinkService.h"
#include "Services/Friends/FriendRequestService.h"
#include "Services/FriendsService.h"
#include "Services/MatchService.h"
#include "Services/SocialService.h"
#include "Stories/Services/BadgeService.h"

namespace Korvane::Tallorin::Dashboard {

using Rx::Unit;

DashboardServices DashboardServices::From(const Shell::Registry::ServicesProvider& provider) {
    DashboardServices services;
    services.PushNotifications = provider.PushNotifications();
    services.AdsServices = provider.AdsServices();
    services.NavigationMetrics = provider.NavigationMetrics();
    services.UserMetrics = provider.UserMetrics();
    services.CredentialsService = provider.CredentialsService();
    services.InMemoryAccountService = provider.InMemoryAccountService();
    services.AccountService = provider.AccountService();
    services.MatchService = provider.MatchService();
    services.DashboardService = provider.DashboardService();
    services.SocialService = provider.SocialService();
    services.SupportService = provider.SupportService();
    services.FriendLinkService = provider.FriendLinkService();
    services.FriendRequestService = provider.FriendRequestService();
    services.FriendsService = provider.FriendsService();
    services.UserService = provider.UserService();
    services.RateApp = provider.AppRater();
    services.DeviceBackService = provider.DeviceBackService();
    services.BadgeService = provider.BadgeService();
    services.ErrorBus = provider.ErrorBus();
    services.IgnorableErrorBus = provider.IgnorableErrorBus();
    services.PopupPresenterService = provider.PopupPresenterService();
    services.MissionService = provider.MissionService();
    services.MissionsTimeService = provider.MissionsTimeService();
    services.ResourcesService = provider.ResourcesService();
    services.LocalNotificationService = provider.LocalNotificationService();
    services.LocalizationService = provider.LocalizationService();
    services.MissionMetrics = provider.MissionMetrics();
    services.TutorialService = provider.TutorialService();
    services.AdsDisabler = provider.AdsDisabler();
    services.FreeContinueService = provider.DashboardFreeContinueService();
    return services;
}

Context::Context() = default;

Context::~Context() {
    Dispose();
}

void Context::Dispose() {
    for (const auto& subscription : subscriptions_) subscription.Dispose();
    subscriptions_.clear();
}

void Context::Initialize(Rx::Observable<Unit> userLoggedOut, Rx::Observable<Unit> userCouldNotLogOut,
                         const Shell::Registry::ServicesProvider& servicesProvider,
                         std::shared_ptr<Generic::AudioMixerController> audioMixerController) {
    Initialize(std::move(userLoggedOut), std::move(userCouldNotLogOut), DashboardServices::From(servicesProvider),
               std::move(audioMixerController));
}

void Context::Initialize(Rx::Observable<Unit> /*userLoggedOut*/, Rx::Observable<Unit> /*userCouldNotLogOut*/,
                         DashboardServices services,
                         std::shared_ptr<Generic::AudioMixerController> audioMixerController) {
    // 1. The services.
    services_ = std::move(services);
    audioMixer_ = std::move(audioMixerController);
    const auto& s = services_;
    const auto& scene = Scene;

    // 2. The presenters, once for the whole run.
    startUp_ = std::make_unique<Authentication::Delivery::Presentation::StartUpPresenter>(s.CredentialsService);
    profile_ = std::make_unique<Match::Delivery::Presentation::ProfilePresenter>(
        scene.ProfileView, s.LocalizationService, scene.SoundEffects, s.AdsServices, s.DeviceBackService);
    appRater_ = std::make_unique<AppRaterPopUpPresenter>(s.AdsServices, scene.UIParticleSystem, scene.AppRaterPopupView,
                                                         s.PopupPresenterService, s.AccountService,
                                                         scene.SoundEffects);
    offerBundle_ = std::make_unique<Metagame::Delivery::Presentation::OfferBundlePresenter>(
        offerBundleTransactionSuccessful_.AsObservable(), scene.OfferBundlePopupView, s.PopupPresenterService,
        std::make_shared<BusyScreenOverlay>(scene.OfferBundleBusyScreen),
        std::make_shared<ParticleHomeEvents>(scene.UIParticleSystem), scene.SoundEffects);
    exitPopup_ = std::make_unique<Delivery::Presentation::ExitPopupPresenter>(scene.ExitPopupView,
                                                                              s.PopupPresenterService,
                                                                              scene.SoundEffects);
    missions_ = std::make_unique<Delivery::Presentation::MissionsPresenter>(
        scene.MissionsView, s.PopupPresenterService, scene.SoundEffects, s.ErrorBus.AsObservable());

    onBuyOfferBundleProduct_ = offerBundle_->OnBuyOfferBundle();
}

void Context::ResetAnimators() {
    for (const auto* animator : {&Scene.TopBar, &Scene.Matches, &Scene.Shop, &Scene.Home, &Scene.BundleIAP,
                                 &Scene.Missions}) {
        if (*animator) (*animator)->SetTrigger("Reset");
    }
}

void Context::Setup(const User& user) {
    // 1-2. This set-up's user; the previous one's wiring hears nothing more, and its facades go.
    user_ = user;
    Dispose();
    missionUpdater_.reset();
    coreMission_.reset();
    core_.reset();
    const auto& s = services_;

    // 4-5. The facades of this user.
    core_ = std::make_unique<Domain::Core>(s.DashboardService, s.SocialService, s.MatchService,
                                           s.InMemoryAccountService, s.FreeContinueService, s.CredentialsService,
                                           s.SupportService, s.FriendLinkService, s.FriendsService, s.UserService,
                                           s.BadgeService, s.RateApp, s.TutorialService, s.ErrorBus.AsObserver(),
                                           s.IgnorableErrorBus.AsObserver());
    coreMission_ = std::make_shared<Missions::CoreMission>(s.ErrorBus.AsObserver(), s.MissionService,
                                                           s.MissionsTimeService, s.MissionMetrics,
                                                           s.LocalNotificationService, s.LocalizationService);
    missionUpdater_ = std::make_unique<MissionUpdater>(coreMission_);

    // 9. The subscriptions, in their order.
    Subscribe();

    // 10. The first requests.
    coreMission_->Fetch().OnNext(MissionStatus);
    core_->FetchFreeContinues().OnNext(Rx::unit);
    core_->FetchMatches().OnNext(Rx::unit);
    core_->Ready().OnNext(Rx::unit);
    if (s.FriendRequestService) s.FriendRequestService->DashboardReady().OnNext(Rx::unit);

    // 12.
    if (s.PushNotifications) s.PushNotifications->ReadyToProcessNotifications();
}

void Context::Subscribe() {
    auto& subs = subscriptions_;
    auto& core = *core_;
    auto& missionsCore = *coreMission_;
    auto& updater = *missionUpdater_;
    auto& profile = *profile_;
    auto& appRater = *appRater_;
    auto& offerBundle = *offerBundle_;
    auto& missions = *missions_;
    const auto particles = Scene.UIParticleSystem;

    // 1: back from the own profile.
    subs.push_back(profile.OnBackToHome().Subscribe([this, particles](Unit) {
        ResetAnimators();
        if (particles) particles->ShowHomeEvent();
    }));
    // 4: the own profile, with the logged user's picture and e-mail as they are when it arrives.
    subs.push_back(core.OnSelfProfileFetched().Subscribe([this, &profile](const Tallorin::Services::Dtos::Profile& p) {
        profile.Populate(p, user_.FacebookLandscape, user_.Email);
    }));
    // 12: the delete use case runs while this is subscribed.
    subs.push_back(core.OnGamesDeleted().Subscribe([](Unit) {}));
    // 29: so does the add-friend one.
    subs.push_back(core.OnAddFriendRequested().Subscribe([](Unit) {}));
    // 30: invitation links that opened the application.
    if (services_.FriendRequestService) {
        subs.push_back(services_.FriendRequestService->OnFriendReceived().Subscribe(core.AddFriendByRequest()));
    }
    // 31-34: the rating prompt.
    subs.push_back(core.OnPreAppRaterReady().Subscribe([&appRater](Unit) { appRater.Show(); }));
    subs.push_back(appRater.OnDislike().Subscribe(core.RequestSupport()));
    subs.push_back(appRater.OnLike().Subscribe(core.ShowAppRater()));
    subs.push_back(appRater.OnClose().Subscribe(core.ResetAppRater()));
    // 35: the offer bundles of the economy's catalogue.
    subs.push_back(iapProductsFetched_.Subscribe(
        [&offerBundle](const std::vector<IapProduct>& products) { offerBundle.PopulateOfferBundlePopUp(products); }));
    // 38: any error takes the offer bundle's busy overlay down.
    subs.push_back(
        services_.ErrorBus.Subscribe([&offerBundle](const std::exception_ptr&) { offerBundle.HideBusyScreen(); }));
    // 40: the tutorial fetch runs while this is subscribed.
    subs.push_back(core.OnTutorialsFetched().Subscribe([](Unit) {}));
    // 42: a game against a friend counts for the daily missions.
    subs.push_back(core.OnMatchWithFriend().Subscribe(updater.FriendlyGameCreated()));
    // 43-48: the daily missions between their facade and their popup.
    subs.push_back(missionsCore.OnCreated().Merge(missionsCore.OnFetched()).Subscribe(
        [&missions](const Missions::CoreMission::Missions& list) { missions.Populate(list); }));
    subs.push_back(missionsCore.OnClaimed().Subscribe(
        [&missionsCore](const std::string&) { missionsCore.Fetch().OnNext(MissionStatus); }));
    subs.push_back(missions.OnClaimMission().Subscribe(missionsCore.Claim()));
    subs.push_back(missionsCore.OnUpdateTime().Subscribe(
        [&missions](Missions::CoreMission::TimeSpan remaining) { missions.UpdateTimer(remaining); }));
    subs.push_back(missionsCore.OnNextMissionsReady().Subscribe(missionsCore.Create()));
    // 49: the free-continue check and fetch run while this is subscribed.
    subs.push_back(core.OnFreeContinueFetched().Subscribe([](Unit) {}));
}

}  // namespace Korvane::Tallorin::Dashboard
