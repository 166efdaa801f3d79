/*
 * Builds the dashboard's presenters once and wires them anew for each user. Initialize takes the
 * services, makes the presenters and wraps them in surfaces; Setup then ends the previous wiring,
 * makes new facades for the user, derives the output streams, subscribes everything and only then
 * sends the first requests. Data mostly travels in a circle: a presenter's signal enters a facade,
 * and the facade's result comes back to a presenter. Several handlers share user_, which is
 * replaced when a Facebook account is linked or unlinked. Initialize has to run before Setup,
 * which dereferences the presenters.
 */
#include "Dashboard/Context/Context.h"

#include <algorithm>
#include <utility>

#include "Dashboard/Context/Overlays.h"
#include "Foundation/Utilities/ErrorReporter.h"
#include "Common/Dashboard/FreeContinueService.h"
#include "Common/Metagame/AdsDisabler.h"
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

// Copies the service handles out of the provider, so that the rest of the class depends on a plain
// struct and a caller can also pass one filled in another way. Two fields take their value from a
// getter of a different name: RateApp from AppRater, and FreeContinueService from
// DashboardFreeContinueService.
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

// Ends the wiring before any member is destroyed, because many handlers capture this or references
// to the presenters.
Context::~Context() {
    Dispose();
}

// Ends the subscriptions and then empties the list, so a repeated call, such as the destructor's
// after an earlier one, finds nothing to do. Only the wiring goes: the presenters, services and
// facades stay as they are.
void Context::Dispose() {
    for (const auto& subscription : subscriptions_) subscription.Dispose();
    subscriptions_.clear();
}

// Reads the services out of the registry and leaves the actual work to the overload that takes
// them as a struct.
void Context::Initialize(Rx::Observable<Unit> userLoggedOut, Rx::Observable<Unit> userCouldNotLogOut,
                         const Shell::Registry::ServicesProvider& servicesProvider,
                         std::shared_ptr<Generic::AudioMixerController> audioMixerController) {
    Initialize(std::move(userLoggedOut), std::move(userCouldNotLogOut), DashboardServices::From(servicesProvider),
               std::move(audioMixerController));
}

void Context::Initialize(Rx::Observable<Unit> userLoggedOut, Rx::Observable<Unit> userCouldNotLogOut,
                         DashboardServices services,
                         std::shared_ptr<Generic::AudioMixerController> audioMixerController) {
    // 1. The services.
    services_ = std::move(services);
    audioMixer_ = std::move(audioMixerController);
    // Refers to the member filled just above, not to the parameter, which has been moved from.
    const auto& s = services_;
    const auto& scene = Scene;

    // 2. The presenters, once for the whole run, in this order.
    startUp_ = std::make_unique<Authentication::Delivery::Presentation::StartUpPresenter>(s.CredentialsService);
    profile_ = std::make_unique<Match::Delivery::Presentation::ProfilePresenter>(
        scene.ProfileView, s.LocalizationService, scene.SoundEffects, s.AdsServices, s.DeviceBackService);
    matches_ = std::make_unique<Delivery::Presentation::MatchesPresenter>(
        scene.MatchesView, scene.NavigationBarView, s.NavigationMetrics, scene.SoundEffects, s.AdsServices,
        s.PushNotifications, s.DeviceBackService, s.PopupPresenterService);
    // The logged-out stream is moved into this presenter and the failed log-out stream into the
    // settings presenter below, so neither parameter may be read once its presenter has been made.
    home_ = std::make_unique<Delivery::Presentation::HomePresenter>(
        std::move(userLoggedOut), scene.HomeView, scene.UserInfoView, scene.UIParticleSystem, scene.SoundEffects,
        s.NavigationMetrics, s.AdsServices, s.PopupPresenterService, s.DeviceBackService);
    topBar_ = std::make_unique<Delivery::Presentation::TopBarPresenter>(scene.TopBarView, scene.HomeView,
                                                                        scene.UIParticleSystem, s.AdsServices,
                                                                        scene.SoundEffects);
    dashboard_ = std::make_unique<Delivery::Presentation::DashboardPresenter>(
        scene.DashboardView, scene.HomeView, scene.MatchesView, scene.ShopView, scene.NavigationBarView,
        scene.TopBarView, scene.ShopBusyScreenView, scene.SoundEffects, s.NavigationMetrics, s.AdsServices,
        scene.BgmManager, s.CredentialsService, s.InMemoryAccountService, scene.UIParticleSystem);
    // This one needs matches_ to exist already, since its first argument is a stream of that
    // presenter.
    opponentSelector_ = std::make_unique<Delivery::Presentation::OpponentSelectorPresenter>(
        matches_->MatchesWithoutOpponentLanguages(), scene.OpponentSelectorView, scene.WaitingForOpponentPopupView,
        scene.OpponentSelectorLoading, scene.ChangeLanguageView, scene.SoundEffects, s.NavigationMetrics,
        scene.UIParticleSystem, s.DeviceBackService, s.PopupPresenterService);
    // The Facebook errors go in as an observable of a subject owned by this class: the presenter
    // can listen to it but cannot publish.
    settings_ = std::make_unique<Delivery::Presentation::SettingsPresenter>(
        std::move(userCouldNotLogOut), facebookError_.AsObservable(), scene.ChangePasswordView, scene.SettingsPopup,
        scene.SoundEffects, audioMixer_, s.CredentialsService, s.InMemoryAccountService, s.UserMetrics,
        s.AdsServices, scene.UIParticleSystem, s.PopupPresenterService, scene.WebSite);
    appRater_ = std::make_unique<AppRaterPopUpPresenter>(s.AdsServices, scene.UIParticleSystem, scene.AppRaterPopupView,
                                                         s.PopupPresenterService, s.AccountService,
                                                         scene.SoundEffects);
    offerBundle_ = std::make_unique<Metagame::Delivery::Presentation::OfferBundlePresenter>(
        offerBundleTransactionSuccessful_.AsObservable(), scene.OfferBundlePopupView, s.PopupPresenterService,
        std::make_shared<BusyScreenOverlay>(scene.OfferBundleBusyScreen), scene.SoundEffects, scene.UIParticleSystem);
    exitPopup_ = std::make_unique<Delivery::Presentation::ExitPopupPresenter>(scene.ExitPopupView,
                                                                              s.PopupPresenterService,
                                                                              scene.SoundEffects);
    missions_ = std::make_unique<Delivery::Presentation::MissionsPresenter>(
        scene.MissionsView, s.PopupPresenterService, scene.SoundEffects, s.ErrorBus.AsObservable());

    // 3-4.
    if (scene.TopBarView) scene.TopBarView->LocalizeTopBarLogo();
    // Read once here and not again in Setup, so the same stream serves each user that follows.
    // Subscribe listens to it as well, for the banner's room.
    onReady_ = dashboard_->OnReady();

    // What the coordinator and the navigation hold.
    surface_.Dashboard = std::make_unique<DashboardPresenterSurface>(*dashboard_);
    // The presenter surfaces are given references to objects that this class owns. Setup replaces
    // the facades but leaves the presenters in place, so these references stay valid from one user
    // to the next.
    surface_.Home = std::make_unique<HomePresenterSurface>(*home_);
    surface_.Matches = std::make_unique<MatchesPresenterSurface>(*matches_);
    surface_.OpponentSelector = std::make_unique<OpponentSelectorPresenterSurface>(*opponentSelector_);
    surface_.Settings = std::make_unique<SettingsPresenterSurface>(*settings_);
    surface_.TopBar = std::make_unique<TopBarPresenterSurface>(*topBar_);
    surface_.Profile = std::make_unique<OwnProfilePresenterSurface>(*profile_);
    // From here on the surfaces are built on scene objects instead of presenters.
    surface_.HomeView = std::make_unique<HomeViewSurface>(scene.HomeView);
    surface_.WaitingPopup = std::make_unique<WaitingPopupSurface>(scene.WaitingForOpponentPopupView);
    surface_.Fitter = std::make_unique<NoAdsFitterSurface>(scene.NoAdsFitter);
}

void Context::ResetAnimators() {
    // The list holds the addresses of the scene's handles, so the loop variable has to be
    // dereferenced once to reach the handle; one that the scene left unset is skipped.
    for (const auto* animator : {&Scene.TopBar, &Scene.Matches, &Scene.Shop, &Scene.Home, &Scene.BundleIAP,
                                 &Scene.Missions}) {
        if (*animator) (*animator)->SetTrigger("Reset");
    }
}

void Context::Setup(const User& user) {
    // 1-2. This set-up's user; the previous one's wiring hears nothing more, and its facades go.
    user_ = user;
    // The subscriptions end first, so none of them can fire while the facades behind them are
    // being replaced.
    Dispose();
    // Released before coreMission_, on which it was built.
    missionUpdater_.reset();
    coreMission_.reset();
    core_.reset();
    const auto& s = services_;

    // 3-6.
    settings_->Initialize(user);
    // The two error buses go in as observers: the core can report into them, while the listening
    // is done elsewhere, as in subscription 38.
    core_ = std::make_shared<Domain::Core>(s.DashboardService, s.SocialService, s.MatchService,
                                           s.InMemoryAccountService, s.FreeContinueService, s.CredentialsService,
                                           s.SupportService, s.FriendLinkService, s.FriendsService, s.UserService,
                                           s.BadgeService, s.RateApp, s.TutorialService, s.ErrorBus.AsObserver(),
                                           s.IgnorableErrorBus.AsObserver());
    coreMission_ = std::make_shared<Missions::CoreMission>(s.ErrorBus.AsObserver(), s.MissionService,
                                                           s.MissionsTimeService, s.MissionMetrics,
                                                           s.LocalNotificationService, s.LocalizationService);
    // Built on the mission facade made just above, so the two cannot change places. Subscription
    // 42 feeds it.
    missionUpdater_ = std::make_unique<MissionUpdater>(coreMission_);
    dashboard_->SetUserAvatar();

    // 7-8. The outputs of this set-up. A stream read before a later set-up may outlive this facade, so it holds
    // the facade weakly.
    const std::weak_ptr<Domain::Core> core = core_;
    // An input of the core, taken by value and captured below, so that the new-game stream does
    // not have to reach through the facade.
    const auto matchWithUser = core_->MatchWithUser();
    // Pairs the chosen opponent with the language selected last; an opponent picked before any
    // language has been emitted yields nothing. After "EN", opponent 42 gives the pair of "EN" and
    // 42, and its second part, 42, is sent to the core. Share sits after Do so that several
    // subscribers do not each send the opponent again.
    onNewGame_ = opponentSelector_->OnNewGame()
                     .WithLatestFrom(Scene.ChangeLanguageView->OnLanguageSelected(),
                                     [](std::int64_t opponent, const std::string& language) {
                                         return NewGame{language, opponent};
                                     })
                     .Do([matchWithUser](const NewGame& game) { matchWithUser.OnNext(game.second); })
                     .Share();
    onShopSelected_ = dashboard_->OnShopSelected();
    // Do runs ahead of the subscribers, so the dashboard has been told that there are no matches
    // by the time they hear the request. The raw pointer holds because the dashboard presenter is
    // made in Initialize and not replaced here.
    onLogOut_ = settings_->OnAskLogOut().Do([dashboard = dashboard_.get()](Unit) { dashboard->HasNoMatches(); });
    onChangingPassword_ = settings_->OnChangingPassword();
    onPasswordChange_ = settings_->UserUpdatedPassword();
    // Locking gives a shared pointer that keeps the core alive during the call. If a later Setup
    // has released that core, the request ends without a match instead of reaching into a
    // destroyed object.
    onMatchLoaded_ = matches_->OnRequestMatchLoad().SelectMany([core](std::int64_t id) {
        const auto facade = core.lock();
        return facade ? facade->FetchFullMatch(id) : Rx::Observable<MatchFetched>::Empty();
    });
    onBuyOfferBundleProduct_ = offerBundle_->OnBuyOfferBundle();

    // 9. The subscriptions, in their order.
    Subscribe();

    // 10. The first requests.
    coreMission_->Fetch().OnNext(MissionStatus);
    // The requests have to follow Subscribe: the free-continue work, for one, runs only while
    // subscription 49 is in place, so an earlier push would have nothing to start.
    core_->FetchFreeContinues().OnNext(Rx::unit);
    // The resulting list comes back through subscriptions 3 and 6, which open the matches tab and
    // refresh the match list.
    core_->FetchMatches().OnNext(Rx::unit);
    core_->Ready().OnNext(Rx::unit);
    if (s.FriendRequestService) s.FriendRequestService->DashboardReady().OnNext(Rx::unit);

    // 11-12.
    home_->UpdateName(user.Username, user.FacebookName, s.InMemoryAccountService->GetIsShowingFacebookName());
    // Whether the Facebook picture is shown is read from the in-memory account, as for the name
    // above. Subscriptions 19 and 20 keep both in step when the player changes the toggles later.
    home_->UpdateFacebookAvatar(user.FacebookAvatar, user.Id, s.InMemoryAccountService->GetIsShowingFacebookAvatar());
    // Comes last, so that the wiring and the home screen are ready before notifications begin to
    // be processed.
    if (s.PushNotifications) s.PushNotifications->ReadyToProcessNotifications();
}

// Connects presenters, facades and services for the current user and stores the subscriptions in
// subscriptions_, where Dispose finds them. Order matters where two handlers listen to the same
// stream, because the earlier subscriber is called first. Passing an input such as FetchMatches()
// straight to Subscribe turns a signal into a request, while the lambdas are there to drop,
// convert or add something on the way.
void Context::Subscribe() {
    auto& subs = subscriptions_;
    const auto& s = services_;
    // The facades are replaced by the next Setup, so no handler below captures one of these
    // references; where a handler needs an input, such as CheckFriendList(), it captures that
    // input by value.
    auto& core = *core_;
    auto& missionsCore = *coreMission_;
    auto& updater = *missionUpdater_;
    auto& profile = *profile_;
    auto& matches = *matches_;
    auto& home = *home_;
    auto& topBar = *topBar_;
    auto& dashboard = *dashboard_;
    auto& selector = *opponentSelector_;
    auto& settings = *settings_;
    auto& appRater = *appRater_;
    auto& offerBundle = *offerBundle_;
    auto& exitPopup = *exitPopup_;
    auto& missions = *missions_;
    auto& startUp = *startUp_;
    // Held by value, so a handler that captures one of these shares its ownership and need not go
    // back through Scene.
    const auto particles = Scene.UIParticleSystem;
    const auto navigationBar = Scene.NavigationBarView;
    const auto ads = s.AdsServices;
    const auto navigationMetrics = s.NavigationMetrics;
    const auto inMemoryAccount = s.InMemoryAccountService;

    // 1: back from the own profile.
    subs.push_back(profile.OnBackToHome().Subscribe([this, particles](Unit) {
        ResetAnimators();
        particles->ShowHomeEvent();
    }));
    // 2: the stories leave the banner behind.
    subs.push_back(Scene.HomeView->OnSinglePlayer().Subscribe([ads](Unit) { ads->HideBanner(); }));
    // 3 (before 6 on the same lists): a player with matches can open the matches tab.
    subs.push_back(core.OnMatchesFetched()
                       .Where([](const std::vector<MatchFetched>& list) { return HasMatches(list); })
                       .Subscribe([&dashboard](const std::vector<MatchFetched>&) { dashboard.HasMatches(); }));
    // 4: the own profile, with the logged user's picture and e-mail as they are when it arrives.
    subs.push_back(core.OnSelfProfileFetched().Subscribe([this, &profile](const Tallorin::Services::Dtos::Profile& p) {
        profile.Populate(p, user_.FacebookLandscape, user_.Email);
    }));
    // 5-6.
    subs.push_back(topBar.OnHomeProfile().Subscribe(core.FetchSelfProfile()));
    // Unlike 3, this has no filter: each fetched list is passed on, an empty one included.
    subs.push_back(core.OnMatchesFetched().Subscribe(
        [&matches](const std::vector<MatchFetched>& list) { matches.Refresh(list); }));
    // 7-10: friends, notifications and new games.
    subs.push_back(Scene.OpponentSelectorView->OnFriendListRefreshed().Subscribe(
        [navigationMetrics, check = core.CheckFriendList()](Unit) {
            navigationMetrics->UpdateFriends();
            check.OnNext(Rx::unit);
        }));
    // Both 7 and 10 push into CheckFriendList, and the friends fetched arrive at the selector
    // here.
    subs.push_back(core.OnFriendListFetched().Subscribe(selector.LoadFriends()));
    // The match id is dropped on the way: the start-up presenter receives only the signal that a
    // match is to be selected.
    subs.push_back(matches.OnMatchesFromNotifications().Subscribe(
        [select = startUp.SelectMatch()](std::int64_t) { select.OnNext(Rx::unit); }));
    subs.push_back(home.OnNewGame().Merge(matches.OnNewGame()).Subscribe(
        [check = core.CheckFriendList(), navigationBar](Unit) {
            check.OnNext(Rx::unit);
            navigationBar->Hide();
        }));
    // 11-16: the match list's requests. 12 is what runs the delete use case.
    subs.push_back(matches.OnDeletedGames().Subscribe(core.DeleteGames()));
    subs.push_back(core.OnGamesDeleted().Subscribe([](Unit) {}));
    // This, the next one and 16 push into the same input that Setup uses for its first request, so
    // their lists also come back through 3 and 6.
    subs.push_back(matches.OnRefreshMatches().Subscribe(core.FetchMatches()));
    subs.push_back(matches.OnAskForMatches().Subscribe(core.FetchMatches()));
    // 15: a failed has-rated query ends that query alone, logged; the next list asks again.
    subs.push_back(matches.OnReady()
                       .SelectMany([account = s.AccountService, ignorable = s.IgnorableErrorBus.AsObserver()](Unit) {
                           // The error handling wraps the inner query. Placed after SelectMany
                           // instead, it would see a failure only once the whole chain had ended,
                           // and later ready signals would go unheard.
                           return Generic::ErrorReporter::ReportError(account->GetHasRated(), ignorable);
                       })
                       .Where([](bool hasRated) { return !hasRated; })
                       .Subscribe([check = core.CheckForAppRater()](bool) { check.OnNext(Rx::unit); }));
    subs.push_back(dashboard.OnMatchesSelected().Subscribe(core.FetchMatches()));
    // 17: the coins at every ready home tab and closed missions popup; a failed fetch ends that fetch alone, on
    // neither bus, and the counter keeps its value until the next signal fetches again.
    subs.push_back(dashboard.OnReady()
                       .Merge(missions.OnPopupClosed())
                       .SelectMany([resources = s.ResourcesService](Unit) {
                           return resources->FetchUserResources().CatchAll([](const std::exception_ptr&) {
                               return Rx::Observable<Metagame::Domain::Services::Dto::UserResources>::Empty();
                           });
                       })
                       .Subscribe([&home](const Metagame::Domain::Services::Dto::UserResources& resources) {
                           home.LoadCoins(resources.Coins);
                       }));
    // 18-26: the settings popup.
    subs.push_back(updatePasswordSucceed_.Subscribe([&settings](Unit) { settings.PasswordUpdateSucceeded(); }));
    subs.push_back(settings.OnFacebookNameToggle().Subscribe([this, &home](bool showing) {
        // Reads user_ at the moment of the toggle, so a name that arrived with a Facebook link in
        // 25 is already used.
        home.UpdateName(user_.Username, user_.FacebookName, showing);
    }));
    subs.push_back(settings.OnFacebookToggleAvatar().Subscribe([this, &home](bool showing) {
        home.UpdateFacebookAvatar(user_.FacebookAvatar, user_.Id, showing);
    }));
    // 19 and 20 repaint the home screen at each toggle, while the core is signalled when the popup
    // closes.
    subs.push_back(settings.OnClosePopupSettings().Subscribe(core.ToggleFacebookSettings()));
    subs.push_back(settings.OnFacebookLink().Subscribe(facebookLink_.AsObserver()));
    // Link and unlink requests leave through subjects of this class, and the changed user comes
    // back in through the two streams merged in 25. The id is read at the press, not when
    // subscribing.
    subs.push_back(settings.OnFacebookUnlink().Subscribe([this](Unit) { facebookUnlink_.OnNext(user_.Id); }));
    subs.push_back(settings.OnContactSupport().Subscribe(core.ContactSupport()));
    subs.push_back(linkFacebook_.AsObservable().Merge(unlinkFacebook_.AsObservable()).Subscribe(
        [this, &settings, &home, inMemoryAccount](const User& linked) {
            const auto showingName = inMemoryAccount->GetIsShowingFacebookName();
            settings.FacebookLinkUpdate(linked, showingName);
            home.FacebookLinkUpdate(linked, showingName);
            // From here on 4, 19, 20 and 23 read the new user, since they look at user_ each time
            // they run. Without this line the next toggle would put the old name or picture back.
            user_ = linked;
        }));
    subs.push_back(settings.OnMatchesOptoutToggle().Subscribe(core.ToggleAvailableForPublicMatching()));
    // 27-30: invitations. 29 is what runs the add-friend use case.
    subs.push_back(core.OnFriendInvited().Subscribe([&selector](const std::string& link) {
        selector.ShareWithFriend(link);
    }));
    // The request goes out here, and the link made for it returns through 27, where the selector
    // shares it.
    subs.push_back(selector.OnShareButton().Subscribe(core.InviteFriend()));
    subs.push_back(core.OnAddFriendRequested().Subscribe([](Unit) {}));
    subs.push_back(s.FriendRequestService->OnFriendReceived().Subscribe(core.AddFriendByRequest()));
    // 31-34: the rating prompt.
    subs.push_back(core.OnPreAppRaterReady().Subscribe([&appRater](Unit) { appRater.Show(); }));
    // The three answers part ways here: a dislike asks for support, a like goes on to the app
    // rater, and a close resets it.
    subs.push_back(appRater.OnDislike().Subscribe(core.RequestSupport()));
    subs.push_back(appRater.OnLike().Subscribe(core.ShowAppRater()));
    subs.push_back(appRater.OnClose().Subscribe(core.ResetAppRater()));
    // 35-38: the offer bundle and the missions popup from home; any error takes the bundle's busy overlay down.
    subs.push_back(iapProductsFetched_.Subscribe(
        [&offerBundle](const std::vector<IapProduct>& products) { offerBundle.PopulateOfferBundlePopUp(products); }));
    subs.push_back(home.OnOfferBundle().Subscribe([&offerBundle](Unit) { offerBundle.ShowOfferBundlePopUp(); }));
    subs.push_back(home.OnMissions().Subscribe([&missions](Unit) { missions.Present(); }));
    subs.push_back(s.ErrorBus.Subscribe([&offerBundle](const std::exception_ptr&) { offerBundle.HideBusyScreen(); }));
    // 39: the back key on home or matches with no popup open offers to leave the app.
    subs.push_back(matches.OnProcessBack().Merge(home.OnProcessBack()).Subscribe(exitPopup.Show()));
    // 40: the tutorial fetch runs while this is subscribed.
    subs.push_back(core.OnTutorialsFetched().Subscribe([](Unit) {}));
    // 41: the banner's room follows the ads-free flag at every ready home tab.
    subs.push_back(onReady_.Subscribe([fitter = Scene.NoAdsFitter, adsDisabler = s.AdsDisabler](Unit) {
        fitter->UpdateAdsFree(*adsDisabler);
    }));
    // 42: a game against a friend counts for the daily missions.
    subs.push_back(core.OnMatchWithFriend().Subscribe(updater.FriendlyGameCreated()));
    // 43-48: the daily missions; 43 fills the popup before 45 counts the completed ones for the home badge.
    subs.push_back(missionsCore.OnCreated().Merge(missionsCore.OnFetched()).Subscribe(
        [&missions](const Missions::CoreMission::Missions& list) { missions.Populate(list); }));
    // The claimed id is not used. A claim asks for the whole list again, which then fills the
    // popup through 43 and renews the badge through 45.
    subs.push_back(missionsCore.OnClaimed().Subscribe(
        [fetch = missionsCore.Fetch()](const std::string&) { fetch.OnNext(MissionStatus); }));
    // Of three missions with two completed, the home screen gets 2; an empty list gives 0, so an
    // earlier count is replaced and not left standing.
    subs.push_back(missionsCore.OnFetched().Subscribe([&home](const Missions::CoreMission::Missions& list) {
        home.ShowToClaimNotification(static_cast<int>(std::count_if(
            list.begin(), list.end(), [](const Stories::Dtos::MissionData& mission) { return mission.IsCompleted(); })));
    }));
    subs.push_back(missions.OnClaimMission().Subscribe(missionsCore.Claim()));
    subs.push_back(missionsCore.OnUpdateTime().Subscribe(
        [&missions](Missions::CoreMission::TimeSpan remaining) { missions.UpdateTimer(remaining); }));
    // Closes the circle: once the next missions are ready they are requested here, and the created
    // list reaches the popup through 43.
    subs.push_back(missionsCore.OnNextMissionsReady().Subscribe(missionsCore.Create()));
    // 49: the free-continue check and fetch run while this is subscribed.
    subs.push_back(core.OnFreeContinueFetched().Subscribe([](Unit) {}));
}

}  // namespace Korvane::Tallorin::Dashboard
