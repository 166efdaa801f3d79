/*
 * Declares the object that assembles the dashboard and the bundle of services it is assembled
 * from. Control goes through three stages: the scene's views are put in Scene, Initialize takes
 * the services and builds the presenters, and Setup then runs for each signed-in user. Data enters
 * through subjects handed out as observers and leaves through observables, so other features
 * exchange streams with the context rather than call its presenters. The input subjects and the
 * presenters last across users, while the domain facades, the mission updater and the
 * subscriptions belong to the current one. The accessors dereference their pointers without a
 * check, so the presenters and adapters can be read only once Initialize has filled them.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Ads/AdsServices.h"
#include "Authentication/Delivery/Presentation/StartUpPresenter.h"
#include "Dashboard/AppRaterPopUpPresenter.h"
#include "Dashboard/Context/DashboardScene.h"
#include "Dashboard/Context/SurfaceAdapters.h"
#include "Dashboard/Delivery/Presentation/DashboardPresenter.h"
#include "Dashboard/Delivery/Presentation/ExitPopupPresenter.h"
#include "Dashboard/Delivery/Presentation/HomePresenter.h"
#include "Dashboard/Delivery/Presentation/MatchesPresenter.h"
#include "Dashboard/Delivery/Presentation/MissionsPresenter.h"
#include "Dashboard/Delivery/Presentation/OpponentSelectorPresenter.h"
#include "Dashboard/Delivery/Presentation/SettingsPresenter.h"
#include "Dashboard/Delivery/Presentation/TopBarPresenter.h"
#include "Dashboard/Domain/Core.h"
#include "Dashboard/MissionUpdater.h"
#include "Dashboard/Surface/DashboardContext.h"
#include "Dashboard/Missions/CoreMission.h"
#include "Foundation/Utilities/AudioMixerController.h"
#include "Match/Delivery/Presentation/ProfilePresenter.h"
#include "Metagame/Delivery/Presentation/OfferBundlePresenter.h"
#include "Metagame/Domain/Services/Dto/Product.h"
#include "Metagame/Domain/Services/Dto/Purchase.h"
#include "Platform/Rx/Rx.h"
#include "Services/Dtos/MatchFetched.h"
#include "Services/Dtos/User.h"
#include "Shell/Registry/Provider/ServicesProvider.h"

namespace Korvane::Tallorin::Dashboard {

// What the dashboard takes from the service registry, once, when it is initialised.
struct DashboardServices {
    // Shared ownership keeps a service alive as long as this bundle holds it, whatever its
    // provider does meanwhile. An entry that was not filled is null, and nothing in the struct
    // checks for that.
    template <class T>
    using Ptr = std::shared_ptr<T>;

    // The types are written with their namespaces because many members bear the name of their own
    // type: unqualified, the name would change its meaning inside the struct and the declaration
    // would be ill-formed.
    Ptr<Tallorin::Services::PushNotifications> PushNotifications;
    Ptr<Tallorin::Services::Infrastructure::AdsServices> AdsServices;
    Ptr<Shell::Navigation::NavigationMetrics> NavigationMetrics;
    Ptr<Shell::Navigation::UserMetrics> UserMetrics;
    Ptr<Tallorin::Services::CredentialsService> CredentialsService;
    // The device's counters and flags, and the account settings kept on the backend.
    Ptr<Tallorin::Services::AccountService> InMemoryAccountService;
    // Has the same type as InMemoryAccountService, so exchanging the two still compiles; a counter
    // would then go to the wrong store without any error at build time.
    Ptr<Tallorin::Services::AccountService> AccountService;
    Ptr<Tallorin::Services::MatchService> MatchService;
    Ptr<Tallorin::Services::DashboardService> DashboardService;
    Ptr<Tallorin::Services::SocialService> SocialService;
    Ptr<Shell::Registry::SupportService> SupportService;
    Ptr<Tallorin::Services::Friends::FriendLinkService> FriendLinkService;
    Ptr<Tallorin::Services::Friends::FriendRequestService> FriendRequestService;
    Ptr<Tallorin::Services::FriendsService> FriendsService;
    Ptr<Tallorin::Services::UserService> UserService;
    Ptr<Shell::Registry::RateApp> RateApp;
    Ptr<Shell::Registry::DeviceBackService> DeviceBackService;
    Ptr<Stories::Services::BadgeService> BadgeService;
    // Carries an exception_ptr, so a subscriber can rethrow the error and catch it by its original
    // type. IgnorableErrorBus has the same type, and the compiler will not notice if one is passed
    // for the other.
    Rx::Subject<std::exception_ptr> ErrorBus;
    Rx::Subject<std::exception_ptr> IgnorableErrorBus;
    Ptr<Shell::Navigation::PopupPresenterService> PopupPresenterService;
    Ptr<Stories::Services::MissionService> MissionService;
    Ptr<Missions::MissionsTimeService> MissionsTimeService;
    Ptr<Metagame::Domain::Services::ResourcesService> ResourcesService;
    Ptr<Metagame::Domain::Services::LocalNotificationService> LocalNotificationService;
    Ptr<Shell::Registry::LocalizationService> LocalizationService;
    Ptr<Missions::MissionMetrics> MissionMetrics;
    Ptr<Tallorin::Services::TutorialService> TutorialService;
    Ptr<Metagame::Domain::Services::AdsDisabler> AdsDisabler;
    // Domain is the dashboard's own namespace here, not the Metagame::Domain that the resources,
    // notification and ads-disabling entries come from.
    Ptr<Domain::Services::FreeContinueService> FreeContinueService;

    // The registry's entries, in the order the dashboard reads them.
    static DashboardServices From(const Shell::Registry::ServicesProvider& provider);
};

// The dashboard's composition root: its presenters are built once over the scene's views, and for every signed-in
// player the domain facade, the daily missions and the wiring between them are made anew. Other features meet it
// only through the inputs and outputs below, which the coordinator wires.
class Context final : public Surface::DashboardContext {
public:
    using User = Tallorin::Services::Dtos::User;
    using MatchFetched = Tallorin::Services::Dtos::MatchFetched;
    using IapProduct = Metagame::Domain::Services::Dto::IapProduct;
    using IncomingIap = Metagame::Domain::Services::Dto::IncomingIap;
    // The board language and the opponent (0 for a random one) of a new game.
    using NewGame = std::pair<std::string, std::int64_t>;

    // The status filter of every daily-missions fetch.
    static constexpr const char* MissionStatus = "ACTIVE,COMPLETED";

    // The scene's views; set before Initialize.
    DashboardScene Scene;

    // Leaves the presenter pointers null and the stored output streams silent; the object becomes
    // usable step by step, through Initialize and then Setup.
    Context();
    // Marked override, which compiles only with a virtual base destructor, so a context owned
    // through a Surface::DashboardContext pointer is still destroyed in full.
    ~Context() override;
    // Deleting the copies, with a declared destructor, also leaves the class without implicit
    // moves. A context therefore stays at the address where it was built, and a captured `this` or
    // a reference to a member is not invalidated by relocation.
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // Once, after the authentication context: builds the presenters. The two streams are the completed log-outs
    // and the log-outs refused for want of a password.
    void Initialize(Rx::Observable<Rx::Unit> userLoggedOut, Rx::Observable<Rx::Unit> userCouldNotLogOut,
                    const Shell::Registry::ServicesProvider& servicesProvider,
                    std::shared_ptr<Generic::AudioMixerController> audioMixerController) override;
    // The same with the services given directly.
    void Initialize(Rx::Observable<Rx::Unit> userLoggedOut, Rx::Observable<Rx::Unit> userCouldNotLogOut,
                    DashboardServices services, std::shared_ptr<Generic::AudioMixerController> audioMixerController);
    // For every authenticated user, and again with the same one after a resign, a reject or a reloading summary.
    void Setup(const User& user) override;
    void ResetAnimators();
    static bool HasMatches(const std::vector<MatchFetched>& matches) { return !matches.empty(); }

    // ---- inputs ----
    Rx::Observer<Rx::Unit> UpdatePasswordSucceed() const override { return updatePasswordSucceed_.AsObserver(); }
    // Only the observer side is given out: a caller can push a user in but cannot subscribe here.
    // The subject is not remade per user, so an observer taken once remains good after a later
    // Setup.
    Rx::Observer<User> LinkFacebook() const override { return linkFacebook_.AsObserver(); }
    Rx::Observer<User> UnlinkFacebook() const override { return unlinkFacebook_.AsObserver(); }
    Rx::Observer<Rx::Unit> FacebookError() const override { return facebookError_.AsObserver(); }
    Rx::Observer<std::vector<IapProduct>> IapProductsFetched() const override {
        return iapProductsFetched_.AsObserver();
    }
    Rx::Observer<Rx::Unit> OfferBundleTransactionSuccessful() const override {
        return offerBundleTransactionSuccessful_.AsObserver();
    }

    // ---- outputs (read after Setup) ----
    Rx::Observable<Rx::Unit> OnReady() const override { return onReady_; }
    // Returns the stream held at this moment, by value. A caller that asked before Setup keeps the
    // silent initial stream even after the member is replaced, which is why the order of calls
    // matters.
    Rx::Observable<NewGame> OnNewGame() const override { return onNewGame_; }
    Rx::Observable<Rx::Unit> OnShopSelected() const override { return onShopSelected_; }
    Rx::Observable<Rx::Unit> OnLogOut() const override { return onLogOut_; }
    Rx::Observable<Rx::Unit> OnChangingPassword() const override { return onChangingPassword_; }
    Rx::Observable<std::string> OnPasswordChange() const override { return onPasswordChange_; }
    Rx::Observable<MatchFetched> OnMatchLoaded() const override { return onMatchLoaded_; }
    Rx::Observable<IncomingIap> OnBuyOfferBundleProduct() const override { return onBuyOfferBundleProduct_; }
    // Nothing feeds it: it never emits.
    Rx::Observable<std::string> OnInAppMessagePurchase() const override { return inAppMessagePurchase_.AsObservable(); }
    // Backed by a subject that exists from construction, unlike the outputs kept in the on..._
    // members, so this stream and the unlink one can be subscribed to before the first Setup and
    // kept across users.
    Rx::Observable<Rx::Unit> OnFacebookLink() const override { return facebookLink_.AsObservable(); }
    Rx::Observable<std::int64_t> OnFacebookUnlink() const override { return facebookUnlink_.AsObservable(); }

    // ---- what the navigation and the coordinator read ----
    Authentication::Delivery::Presentation::StartUpPresenter& StartUpPresenter() const override { return *startUp_; }
    // Gives the interface held in surface_, not the presenter class; Dashboard() gives the latter.
    // The method is const but the reference is not, since constness does not pass through the
    // pointer.
    Surface::DashboardPresenter& DashboardPresenter() const override { return *surface_.Dashboard; }
    Surface::HomePresenter& HomePresenter() const override { return *surface_.Home; }
    Surface::OpponentSelectorPresenter& OpponentSelectorPresenter() const override {
        return *surface_.OpponentSelector;
    }
    Surface::MatchesPresenter& MatchesPresenter() const override { return *surface_.Matches; }
    Surface::SettingsPresenter& SettingsPresenter() const override { return *surface_.Settings; }
    Surface::TopBarPresenter& TopBarPresenter() const override { return *surface_.TopBar; }
    Surface::OwnProfilePresenter& ProfilePresenter() const override { return *surface_.Profile; }
    // Handed over as the scene's own shared pointer, without a dereference, so it can be null and
    // does not depend on Initialize.
    std::shared_ptr<Shell::Audio::UIParticleSystem> UIParticleSystem() const override {
        return Scene.UIParticleSystem;
    }
    Surface::HomeView& HomeView() const override { return *surface_.HomeView; }
    Surface::WaitingForOpponentPopupView& WaitingForOpponentPopupView() const override {
        return *surface_.WaitingPopup;
    }
    Surface::NoAdsFitter& NoAdsFitter() const override { return *surface_.Fitter; }

    // The presenters themselves.
    Delivery::Presentation::DashboardPresenter& Dashboard() const { return *dashboard_; }
    // Home() and HomePresenter() differ in type: this one is the concrete presenter owned by
    // home_, the other its counterpart in surface_. These short-named accessors are not overrides,
    // so they are meant for code that holds a Context itself.
    Delivery::Presentation::HomePresenter& Home() const { return *home_; }
    Delivery::Presentation::TopBarPresenter& TopBar() const { return *topBar_; }
    Delivery::Presentation::MatchesPresenter& Matches() const { return *matches_; }
    Delivery::Presentation::OpponentSelectorPresenter& OpponentSelector() const { return *opponentSelector_; }
    Delivery::Presentation::SettingsPresenter& Settings() const { return *settings_; }
    Match::Delivery::Presentation::ProfilePresenter& Profile() const { return *profile_; }
    // Departs from the naming of its neighbours: despite the long name it is no override and
    // returns the concrete presenter, as missions_ has no accessor through surface_.
    Delivery::Presentation::MissionsPresenter& MissionsPresenter() const { return *missions_; }

    // The logged user of the current set-up, and the number of its subscriptions.
    const User& LoggedUser() const { return user_; }
    // Counts the stored handles, not the live streams: a subscription whose source has completed
    // still counts while it is in the vector.
    std::size_t Subscriptions() const { return subscriptions_.size(); }

private:
    void Subscribe();
    void Dispose();

    // Subjects that outlive every set-up.
    Rx::Subject<Rx::Unit> updatePasswordSucceed_, facebookLink_;
    Rx::Subject<std::int64_t> facebookUnlink_;
    // Inputs, pushed from outside through LinkFacebook() and UnlinkFacebook(). They are easily
    // confused with facebookLink_ and facebookUnlink_, which go the other way and are read through
    // OnFacebookLink() and OnFacebookUnlink().
    Rx::Subject<User> linkFacebook_, unlinkFacebook_;
    Rx::Subject<Rx::Unit> facebookError_;
    Rx::Subject<std::vector<IapProduct>> iapProductsFetched_;
    Rx::Subject<Rx::Unit> offerBundleTransactionSuccessful_;
    Rx::Subject<std::string> inAppMessagePurchase_;

    // Declared before the presenters, so it is destroyed after them, and the services held here
    // are still alive while the presenters are torn down.
    DashboardServices services_;
    std::shared_ptr<Generic::AudioMixerController> audioMixer_;

    // Built once, in this order.
    std::unique_ptr<Authentication::Delivery::Presentation::StartUpPresenter> startUp_;
    // Members are destroyed in reverse order of declaration, so missions_ goes first and startUp_
    // last. Moving one of these lines changes the order of teardown.
    std::unique_ptr<Match::Delivery::Presentation::ProfilePresenter> profile_;
    std::unique_ptr<Delivery::Presentation::MatchesPresenter> matches_;
    std::unique_ptr<Delivery::Presentation::HomePresenter> home_;
    std::unique_ptr<Delivery::Presentation::TopBarPresenter> topBar_;
    std::unique_ptr<Delivery::Presentation::DashboardPresenter> dashboard_;
    std::unique_ptr<Delivery::Presentation::OpponentSelectorPresenter> opponentSelector_;
    std::unique_ptr<Delivery::Presentation::SettingsPresenter> settings_;
    std::unique_ptr<AppRaterPopUpPresenter> appRater_;
    std::unique_ptr<Metagame::Delivery::Presentation::OfferBundlePresenter> offerBundle_;
    std::unique_ptr<Delivery::Presentation::ExitPopupPresenter> exitPopup_;
    std::unique_ptr<Delivery::Presentation::MissionsPresenter> missions_;
    // Follows the presenters so that it is destroyed before them; an adapter that refers to a
    // presenter cannot outlive it.
    SurfaceAdapters surface_;

    // Never emits nothing and does not complete, so an early subscriber simply hears nothing. An
    // empty stream would complete at once and could end a chain built on it.
    Rx::Observable<Rx::Unit> onReady_ = Rx::Observable<Rx::Unit>::Never();
    Rx::Observable<NewGame> onNewGame_ = Rx::Observable<NewGame>::Never();
    Rx::Observable<Rx::Unit> onShopSelected_ = Rx::Observable<Rx::Unit>::Never();
    Rx::Observable<Rx::Unit> onLogOut_ = Rx::Observable<Rx::Unit>::Never();
    Rx::Observable<Rx::Unit> onChangingPassword_ = Rx::Observable<Rx::Unit>::Never();
    Rx::Observable<std::string> onPasswordChange_ = Rx::Observable<std::string>::Never();
    Rx::Observable<MatchFetched> onMatchLoaded_ = Rx::Observable<MatchFetched>::Never();
    Rx::Observable<IncomingIap> onBuyOfferBundleProduct_ = Rx::Observable<IncomingIap>::Never();

    // Per user: the logged user, the facades, and every subscription made for them.
    User user_;
    // Shared rather than unique, so replacing it for a new user frees the old facade only when its
    // last holder lets go; a leftover callback that captured it would keep the former user's
    // facade alive.
    std::shared_ptr<Domain::Core> core_;
    std::shared_ptr<Missions::CoreMission> coreMission_;
    // Comes after both facades, so at destruction it goes before this context's references to them
    // are released.
    std::unique_ptr<MissionUpdater> missionUpdater_;
    // Kept together so that one user's wiring can be dropped as a whole. This matters because
    // Setup can run again for the same user: with the handlers of two set-ups both in place, one
    // tap would be handled twice. As the last member, it is also the first to be destroyed.
    std::vector<Rx::Disposable> subscriptions_;
};

}  // namespace Korvane::Tallorin::Dashboard
