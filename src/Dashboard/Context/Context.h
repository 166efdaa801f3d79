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
#include "Dashboard/Delivery/Presentation/ExitPopupPresenter.h"
#include "Dashboard/Delivery/Presentation/MissionsPresenter.h"
#include "Dashboard/Domain/Core.h"
#include "Dashboard/MissionUpdater.h"
#include "Dashboard/Missions/CoreMission.h"
#include "Foundation/Utilities/AudioMixerController.h"
#include "Match/Delivery/Presentation/ProfilePresenter.h"
#include "Metagame/Delivery/Presentation/OfferBundlePresenter.h"
#include "Metagame/Domain/Services/Dto/Product.h"
#include "Metagame/Domain/Services/Dto/Purchase.h"
#include "Platform/Rx/Rx.h"
#include "Services/Dtos/MatchFetched.h"
#include "Services/Dtos/User.h"
#include "Shell/Registry/ServicesProvider.h"

namespace Korvane::Tallorin::Dashboard {

// What the dashboard takes from the service registry, once, when it is initialised.
struct DashboardServices {
    template <class T>
    using Ptr = std::shared_ptr<T>;

    Ptr<Tallorin::Services::PushNotifications> PushNotifications;
    Ptr<Tallorin::Services::Infrastructure::AdsServices> AdsServices;
    Ptr<Shell::Navigation::NavigationMetrics> NavigationMetrics;
    Ptr<Shell::Navigation::UserMetrics> UserMetrics;
    Ptr<Tallorin::Services::CredentialsService> CredentialsService;
    // The device's counters and flags, and the account settings kept on the backend.
    Ptr<Tallorin::Services::AccountService> InMemoryAccountService;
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
    Ptr<Domain::Services::FreeContinueService> FreeContinueService;

    // The registry's entries, in the order the dashboard reads them.
    static DashboardServices From(const Shell::Registry::ServicesProvider& provider);
};

// The dashboard's composition root: its presenters are built once over the scene's views, and for every signed-in
// player the domain facade, the daily missions and the wiring between them are made anew. Other features meet it
// only through the inputs and outputs below, which the coordinator wires.
class Context {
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

    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // Once, after the authentication context: builds the presenters. The two streams are the completed log-outs
    // and the log-outs refused for want of a password.
    void Initialize(Rx::Observable<Rx::Unit> userLoggedOut, Rx::Observable<Rx::Unit> userCouldNotLogOut,
                    const Shell::Registry::ServicesProvider& servicesProvider,
                    std::shared_ptr<Generic::AudioMixerController> audioMixerController);
    // The same with the services given directly.
    void Initialize(Rx::Observable<Rx::Unit> userLoggedOut, Rx::Observable<Rx::Unit> userCouldNotLogOut,
                    DashboardServices services, std::shared_ptr<Generic::AudioMixerController> audioMixerController);
    // For every authenticated user, and again with the same one after a resign, a reject or a reloading summary.
    void Setup(const User& user);
    void ResetAnimators();
    static bool HasMatches(const std::vector<MatchFetched>& matches) { return !matches.empty(); }

    // ---- inputs ----
    Rx::Observer<Rx::Unit> UpdatePasswordSucceed() const { return updatePasswordSucceed_.AsObserver(); }
    Rx::Observer<User> LinkFacebook() const { return linkFacebook_.AsObserver(); }
    Rx::Observer<User> UnlinkFacebook() const { return unlinkFacebook_.AsObserver(); }
    Rx::Observer<Rx::Unit> FacebookError() const { return facebookError_.AsObserver(); }
    Rx::Observer<std::vector<IapProduct>> IAPProductsFetched() const { return iapProductsFetched_.AsObserver(); }
    Rx::Observer<Rx::Unit> OfferBundleTransactionSuccessful() const {
        return offerBundleTransactionSuccessful_.AsObserver();
    }

    // ---- outputs (read after Setup) ----
    const Rx::Observable<Rx::Unit>& OnReady() const { return onReady_; }
    const Rx::Observable<NewGame>& OnNewGame() const { return onNewGame_; }
    const Rx::Observable<Rx::Unit>& OnShopSelected() const { return onShopSelected_; }
    const Rx::Observable<Rx::Unit>& OnLogOut() const { return onLogOut_; }
    const Rx::Observable<Rx::Unit>& OnChangingPassword() const { return onChangingPassword_; }
    const Rx::Observable<std::string>& OnPasswordChange() const { return onPasswordChange_; }
    const Rx::Observable<MatchFetched>& OnMatchLoaded() const { return onMatchLoaded_; }
    const Rx::Observable<IncomingIap>& OnBuyOfferBundleProduct() const { return onBuyOfferBundleProduct_; }
    // Nothing feeds it: it never emits.
    Rx::Observable<std::string> OnInAppMessagePurchase() const { return inAppMessagePurchase_.AsObservable(); }
    Rx::Observable<Rx::Unit> OnFacebookLink() const { return facebookLink_.AsObservable(); }
    Rx::Observable<std::int64_t> OnFacebookUnlink() const { return facebookUnlink_.AsObservable(); }

    // ---- what the navigation reads ----
    Authentication::Delivery::Presentation::StartUpPresenter& StartUpPresenter() const { return *startUp_; }
    Match::Delivery::Presentation::ProfilePresenter& ProfilePresenter() const { return *profile_; }
    Delivery::Presentation::MissionsPresenter& MissionsPresenter() const { return *missions_; }

    // The logged user of the current set-up, and the number of its subscriptions.
    const User& LoggedUser() const { return user_; }
    std::size_t Subscriptions() const { return subscriptions_.size(); }

private:
    void Subscribe();
    void Dispose();

    // Subjects that outlive every set-up.
    Rx::Subject<Rx::Unit> updatePasswordSucceed_, facebookLink_;
    Rx::Subject<std::int64_t> facebookUnlink_;
    Rx::Subject<User> linkFacebook_, unlinkFacebook_;
    Rx::Subject<Rx::Unit> facebookError_;
    Rx::Subject<std::vector<IapProduct>> iapProductsFetched_;
    Rx::Subject<Rx::Unit> offerBundleTransactionSuccessful_;
    Rx::Subject<std::string> inAppMessagePurchase_;

    DashboardServices services_;
    std::shared_ptr<Generic::AudioMixerController> audioMixer_;

    // Built once, in this order.
    std::unique_ptr<Authentication::Delivery::Presentation::StartUpPresenter> startUp_;
    std::unique_ptr<Match::Delivery::Presentation::ProfilePresenter> profile_;
    std::unique_ptr<AppRaterPopUpPresenter> appRater_;
    std::unique_ptr<Metagame::Delivery::Presentation::OfferBundlePresenter> offerBundle_;
    std::unique_ptr<Delivery::Presentation::ExitPopupPresenter> exitPopup_;
    std::unique_ptr<Delivery::Presentation::MissionsPresenter> missions_;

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
    std::unique_ptr<Domain::Core> core_;
    std::shared_ptr<Missions::CoreMission> coreMission_;
    std::unique_ptr<MissionUpdater> missionUpdater_;
    std::vector<Rx::Disposable> subscriptions_;
};

}  // namespace Korvane::Tallorin::Dashboard
