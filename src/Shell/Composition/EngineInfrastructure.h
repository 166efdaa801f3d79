/*
 * Hands the shell's contexts their shared services. An owner constructs the registry with the
 * endpoints and a host, after which the getters return what the constructor stored or what the
 * static functions keep for the whole process. The static part has its own order: UseDeviceStores
 * first, if it is used, then Preferences, then whatever touches the class-wide services. The two
 * friend services can be replaced later through their setters, while the other service members
 * keep what the constructor gave them. Builders, clients and buses are declared before the
 * services that take them and so are destroyed after them.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Analytics/MetricsService.h"
#include "Authentication/Platform/Security/ISecureStorage.h"
#include "Foundation/Web/ReactiveWebClient.h"
#include "Platform/Engine/Host.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Storage/Preferences.h"
#include "Services/Infrastructure/AccountSettings.h"
#include "Services/Infrastructure/AuthenticatedWebClient.h"
#include "Services/Infrastructure/ConnectionService.h"
#include "Services/Infrastructure/Ixtal.h"
#include "Services/Infrastructure/Matches.h"
#include "Services/Infrastructure/Monolith.h"
#include "Services/Infrastructure/Orvu.h"
#include "Services/Infrastructure/Platform.h"
#include "Shell/Coordination/ServiceEndpoints.h"
#include "Shell/Registry/Provider/ServicesProvider.h"

namespace Korvane::Tallorin::Shell::Composition {

// The service registry's one implementation. Its constructor builds, once and in a fixed order, the endpoint
// builders, both web clients, both error buses and every service, so that every context gets the same objects.
// The stored credentials, the device's account counters and the metrics service are class-wide: built on the
// class's first use, one per process however many registries there are. Everything runs on the main thread.
class EngineInfrastructure final : public Registry::ServicesProvider {
public:
    // The device's stores under the class-wide services.
    struct DeviceStores {
        // Either pointer may be left null: that store is then opened from its default, while the
        // other is used as given.
        std::shared_ptr<Storage::Preferences> Preferences;
        std::shared_ptr<Korvane::Platform::Security::ISecureStorage> SecureStorage;
    };
    // Given before the stores are first used (the program's start, a test's set-up), the class-wide services stand
    // on these stores; otherwise on the preference file of the data directory and the platform's secure storage.
    // False, and nothing changes, once the stores are open.
    static bool UseDeviceStores(DeviceStores stores);

    // The class-wide services ("prod" keys).
    static std::shared_ptr<Services::AccountService> StaticInMemoryAccountService();
    // If this is the first class-wide call, it builds the metrics service too, so the service keys
    // must be installed by then.
    static std::shared_ptr<Services::CredentialsService> StaticCredentialsService();
    static std::shared_ptr<Generic::Metrics::MetricsService> MetricsService();
    // The preference store under them, which the rating cooldown keeps its time in as well. Opening it builds no
    // service: the start-up opens it before it installs the keys the metrics service reads.
    static std::shared_ptr<Storage::Preferences> Preferences();

    // Runs on the given host (its frame timeline, clock, input and application).
    explicit EngineInfrastructure(const Coordination::ServiceEndpoints& endpoints,
                                  Engine::Host& host = Engine::Host::Current());
    ~EngineInfrastructure() override;
    // Deleting the copy operations also keeps the compiler from generating moves. A registry
    // therefore stays at one address for its whole life and has one log subscription to end.
    EngineInfrastructure(const EngineInfrastructure&) = delete;
    EngineInfrastructure& operator=(const EngineInfrastructure&) = delete;

    // Outside the registry's interface.
    Ptr<Services::Infrastructure::AuthenticatedWebClient> AuthenticatedWebClient() const { return authenticated_; }
    // The object that both web clients use as their request proxy, seen through its other
    // interface.
    Ptr<Services::Infrastructure::ConnectionService> Connection() const { return connection_; }
    // The shared one-second timeline: one second's duration, once a second of the host's clock from the first
    // subscription on; one timer for all subscribers.
    Rx::Observable<std::chrono::duration<double>> OneSecondTimeline() const { return oneSecond_; }
    // The names of what the constructor built, in the order it built them.
    const std::vector<std::string>& BuildSteps() const { return steps_; }

    // The getters return shared pointers by value, so a caller becomes a co-owner and can keep a
    // service alive after the registry is gone. Many of these functions bear the name of the type
    // they return, which is why the types are written with their namespaces: inside the class the
    // bare name means the function.
    Ptr<Services::InstallationIdProvider> InstallationIdProvider() const override { return installationId_; }
    // The class-wide counters, the same for all registries; AccountService further down returns
    // this registry's HTTP service instead.
    Ptr<Services::AccountService> InMemoryAccountService() const override;
    Ptr<Services::CredentialsService> CredentialsService() const override;
    Ptr<Services::UserService> UserService() const override { return user_; }
    Ptr<Services::LoginService> LoginService() const override { return login_; }
    Ptr<Services::SocialService> SocialService() const override { return social_; }
    Ptr<Services::PushNotifications> PushNotifications() const override { return push_; }
    Ptr<Services::Infrastructure::AdsServices> AdsServices() const override { return ads_; }
    Ptr<Navigation::NavigationMetrics> NavigationMetrics() const override { return navigationMetrics_; }
    Ptr<Navigation::UserMetrics> UserMetrics() const override { return userMetrics_; }
    Ptr<Services::AdsMetrics> AdsMetrics() const override { return adsMetrics_; }
    Ptr<Match::Domain::Services::MatchMetrics> MatchMetrics() const override { return matchMetrics_; }
    Ptr<Game::Infrastructure::GameplayMetrics> GameplayMetrics() const override { return gameplayMetrics_; }
    Ptr<Metagame::Domain::Services::ShopMetricsService> ShopMetrics() const override { return shopMetrics_; }
    // Null in this registry, so a caller has to test the pointer before using it. The constructor
    // gives ErrorLogger the general metrics service instead.
    Ptr<Navigation::ErrorMetrics> ErrorMetrics() const override { return nullptr; }
    Ptr<Stories::Infrastructure::StoryMetrics> StoryMetrics() const override { return storyMetrics_; }
    Ptr<Registry::TimeService> TimeService() const override { return time_; }
    Ptr<Services::MatchService> MatchService() const override { return match_; }
    Ptr<Match::Domain::Services::TurnService> TurnService() const override { return turn_; }
    Ptr<Registry::SupportService> SupportService() const override { return support_; }
    Ptr<Services::DashboardService> DashboardService() const override { return dashboard_; }
    Ptr<Services::Friends::FriendLinkService> FriendLinkService() const override { return friendLink_; }
    // Affects later calls of FriendLinkService only; whoever asked earlier keeps the service it
    // got. A null pointer is accepted, and the getter then returns null.
    void SetFriendLinkService(Ptr<Services::Friends::FriendLinkService> service) override {
        friendLink_ = std::move(service);
    }
    Ptr<Services::Friends::FriendRequestService> FriendRequestService() const override { return friendRequest_; }
    // Works as the setter above and independently of it: replacing one friend service leaves the
    // other as it was.
    void SetFriendRequestService(Ptr<Services::Friends::FriendRequestService> service) override {
        friendRequest_ = std::move(service);
    }
    Ptr<Services::FriendsService> FriendsService() const override { return friends_; }
    Ptr<Metagame::Domain::Services::ShopService> ShopService() const override { return shop_; }
    Ptr<Registry::RateApp> AppRater() const override { return rateApp_; }
    Ptr<Metagame::Domain::Services::ResourcesService> ResourcesService() const override { return resources_; }
    Ptr<Metagame::Domain::Services::RewardService> RewardService() const override { return reward_; }
    Ptr<Metagame::Domain::Services::ShopIAPService> ShopIAPService() const override { return shopIap_; }
    // Chosen once, in the constructor, from the three platform variants.
    Ptr<Metagame::Domain::Services::LocalNotificationService> LocalNotificationService() const override {
        return localNotification_;
    }
    Ptr<Registry::LocalizationService> LocalizationService() const override { return localization_; }
    Ptr<Stories::Services::QuestAvailabilityService> QuestAvailability() const override { return questAvailability_; }
    Ptr<Game::Infrastructure::HttpBoardService> BoardService() const override { return board_; }
    Ptr<Stories::Services::QuestService> QuestService() const override { return quest_; }
    Ptr<Stories::Services::MissionService> MissionService() const override { return mission_; }
    Ptr<Dashboard::Missions::MissionsTimeService> MissionsTimeService() const override { return missionsTime_; }
    Ptr<Stories::Services::BadgeService> BadgeService() const override { return badge_; }
    Ptr<Credentials::SharedCredentials> SharedCredentials() const override { return sharedCredentials_; }
    ErrorSubject ErrorBus() const override { return errorBus_; }
    ErrorSubject IgnorableErrorBus() const override { return ignorableErrorBus_; }
    Ptr<Services::AccountService> AccountService() const override { return account_; }
    Ptr<Registry::DeviceBackService> DeviceBackService() const override { return deviceBack_; }
    Ptr<Navigation::PopupPresenterService> PopupPresenterService() const override { return popups_; }
    Ptr<Services::AppleLoginService> AppleLoginService() const override { return appleLogin_; }
    Ptr<Metagame::Domain::Services::FetchImageService> FetchImageService() const override { return fetchImage_; }
    Ptr<Metagame::Domain::Services::RewardTimeService> RewardTimeService() const override { return rewardTime_; }
    Ptr<Services::TutorialService> TutorialService() const override { return tutorial_; }
    Ptr<Dashboard::Missions::MissionMetrics> MissionMetrics() const override { return missionMetrics_; }
    // The same object that GameAdsDisabler returns for a round, here under the Metagame interface.
    Ptr<Metagame::Domain::Services::AdsDisabler> AdsDisabler() const override { return adsDisabler_; }
    Ptr<Game::Domain::Services::AdsDisabler> GameAdsDisabler() const override;
    Ptr<Game::Domain::Services::FreeContinueService> GameFreeContinueService() const override;
    Ptr<Dashboard::Domain::Services::FreeContinueService> DashboardFreeContinueService() const override;

private:
    // Called by the constructor after the objects it names. A service added there needs a call of
    // its own, or BuildSteps no longer tells the whole order. The name is taken by value and moved
    // into the list, so literals and composed strings both fit.
    void Built(std::string step) { steps_.push_back(std::move(step)); }

    std::vector<std::string> steps_;

    // The builders come first because the constructor passes them to the clients and services.
    // Members are destroyed in reverse, so the registry lets go of its services before the
    // builders end.
    Services::Infrastructure::Ixtal ixtal_;
    Services::Infrastructure::Matches matches_;
    Services::Infrastructure::Orvu orvu_;
    // Built from the Ixtal endpoint, like the three builders above it.
    Services::Infrastructure::AccountSettings accountSettings_;
    Services::Infrastructure::Monolith monolith_;
    Services::Infrastructure::Platform platform_;
    // Read in two places only: the step name that records it and the constructor call of the shop
    // service.
    std::string deviceTag_;
    std::shared_ptr<Web::Client::Loggers::ILogger> webLogger_;
    std::shared_ptr<Web::Client::IRequestProxy> requestProxy_;
    // Shares ownership of the object in requestProxy_.
    Ptr<Services::Infrastructure::ConnectionService> connection_;
    // Appears in the build steps as the 401 client. It differs from plainClient_ in having a
    // response proxy.
    std::shared_ptr<Web::Client::IWebClient> jwtClient_;
    std::shared_ptr<Web::Client::IWebClient> plainClient_;
    // Held here so that the getter and the two time services work from one timeline and not from a
    // timer each.
    Rx::Observable<std::chrono::duration<double>> oneSecond_;
    // As a member it exists before the constructor's body starts, which is why the authenticated
    // client can be given its observer so early.
    ErrorSubject errorBus_;
    Ptr<Services::InstallationIdProvider> installationId_;
    Ptr<Services::LoginService> login_;
    // The Http services take this client, except for the login service, which it needs itself, and
    // the image service, which uses plainClient_.
    Ptr<Services::Infrastructure::AuthenticatedWebClient> authenticated_;
    Ptr<Services::AdsMetrics> adsMetrics_;
    // Also the round's ads-free flag.
    Ptr<Metagame::Domain::Services::AdsDisabler> adsDisabler_;
    // One object in both free-continue roles.
    Ptr<Game::Domain::Services::FreeContinueService> gameFreeContinue_;
    Ptr<Dashboard::Domain::Services::FreeContinueService> dashboardFreeContinue_;
    Ptr<Services::Infrastructure::AdsServices> ads_;
    // No service built in the constructor is given this bus. ErrorLogger subscribes to it there,
    // and others reach it through IgnorableErrorBus.
    ErrorSubject ignorableErrorBus_;
    Ptr<Navigation::UserMetrics> userMetrics_;
    Ptr<Navigation::NavigationMetrics> navigationMetrics_;
    Ptr<Match::Domain::Services::MatchMetrics> matchMetrics_;
    Ptr<Game::Infrastructure::GameplayMetrics> gameplayMetrics_;
    Ptr<Metagame::Domain::Services::ShopMetricsService> shopMetrics_;
    // Declared before deviceBack_, which is constructed from the object and not from a shared
    // pointer; in the reverse order of destruction deviceBack_ is let go first.
    Ptr<Registry::TimeService> time_;
    Ptr<Services::MatchService> match_;
    Ptr<Match::Domain::Services::TurnService> turn_;
    Ptr<Registry::RateApp> rateApp_;
    // Also passed to the friends service, which is therefore built later and declared further
    // down.
    Ptr<Services::UserService> user_;
    Ptr<Services::SocialService> social_;
    Ptr<Registry::SupportService> support_;
    Ptr<Services::DashboardService> dashboard_;
    Ptr<Services::PushNotifications> push_;
    // This and friendRequest_ start with the link-based services of the constructor and hold
    // whatever the setters put there afterwards.
    Ptr<Services::Friends::FriendLinkService> friendLink_;
    Ptr<Services::Friends::FriendRequestService> friendRequest_;
    Ptr<Services::FriendsService> friends_;
    Ptr<Metagame::Domain::Services::ShopService> shop_;
    Ptr<Metagame::Domain::Services::ResourcesService> resources_;
    Ptr<Metagame::Domain::Services::RewardService> reward_;
    Ptr<Metagame::Domain::Services::ShopIAPService> shopIap_;
    Ptr<Registry::LocalizationService> localization_;
    // Held as the concrete class, since BoardService returns HttpBoardService itself and not an
    // interface.
    Ptr<Game::Infrastructure::HttpBoardService> board_;
    Ptr<Stories::Services::QuestService> quest_;
    Ptr<Stories::Services::MissionService> mission_;
    Ptr<Dashboard::Missions::MissionsTimeService> missionsTime_;
    Ptr<Stories::Services::QuestAvailabilityService> questAvailability_;
    Ptr<Stories::Services::BadgeService> badge_;
    Ptr<Stories::Infrastructure::StoryMetrics> storyMetrics_;
    // Works through the authenticated client and the account settings builder, while the device's
    // own counters live in the class-wide in-memory service.
    Ptr<Services::AccountService> account_;
    Ptr<Registry::DeviceBackService> deviceBack_;
    Ptr<Navigation::PopupPresenterService> popups_;
    Ptr<Services::AppleLoginService> appleLogin_;
    Ptr<Metagame::Domain::Services::FetchImageService> fetchImage_;
    Ptr<Metagame::Domain::Services::RewardTimeService> rewardTime_;
    Ptr<Services::TutorialService> tutorial_;
    Ptr<Dashboard::Missions::MissionMetrics> missionMetrics_;
    // Holds the chosen variant only; the registry keeps no pointer to the other two.
    Ptr<Metagame::Domain::Services::LocalNotificationService> localNotification_;
    // Declared after both buses it listens to. The destructor disposes of it by hand, ahead of the
    // destruction of any member.
    Rx::Disposable errorLogging_;
    Ptr<Credentials::SharedCredentials> sharedCredentials_;
};

}  // namespace Korvane::Tallorin::Shell::Composition
