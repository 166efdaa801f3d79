/*
 * Builds the object graph that the shell's contexts share. Beneath it sit two function-local
 * statics: OpenedStores opens the device's stores, and Shared builds the account counters, the
 * credentials and the metrics over them, once per process. The constructor fetches those three
 * first, then makes the web clients, the authenticated client over them and the services, noting a
 * step name as it goes. Its pointers are members that start out null, so an object has to be built
 * after everything it is given. The error log's subscription comes near the end, and the
 * destructor ends it.
 */
#include "Shell/Composition/EngineInfrastructure.h"

#include <mutex>
#include <utility>

#include "Ads/Configuration/AdsConfiguration.h"
#include "Ads/EngineAdsMetrics.h"
#include "Ads/EngineAdsService.h"
#include "Analytics/Metrics/EngineMetricsService.h"
#include "Authentication/Platform/Security/SecureStorageFactory.h"
#include "Authentication/Platform/SharedAccount/SharedCredentialsFactory.h"
#include "Dashboard/Missions/EngineMissionService.h"
#include "Dashboard/Missions/EngineMissionsMetrics.h"
#include "Dashboard/Missions/EngineMissionsTimeService.h"
#include "Foundation/Utilities/Configuration.h"
#include "Foundation/Utilities/FeatureToggles.h"
#include "Game/Infrastructure/GameplayMetrics.h"
#include "Game/Infrastructure/HttpBoardService.h"
#include "Match/Domain/Infrastructure/HttpTurnService.h"
#include "Match/Domain/Services/BuilderMatchReader.h"
#include "Match/Domain/Services/MatchMetrics.h"
#include "Metagame/Infrastructure/EngineIAPShopService.h"
#include "Metagame/Infrastructure/EngineRewardTimeService.h"
#include "Metagame/Infrastructure/HttpFetchImageService.h"
#include "Metagame/Infrastructure/HttpResourcesService.h"
#include "Metagame/Infrastructure/HttpRewardService.h"
#include "Metagame/Infrastructure/HttpShopService.h"
#include "Metagame/Infrastructure/ShopMetrics.h"
#include "Notifications/Game/LocalNotification/AndroidLocalNotification.h"
#include "Notifications/Game/LocalNotification/EditorLocalNotification.h"
#include "Notifications/Game/LocalNotification/IosLocalNotification.h"
#include "Notifications/Game/PushNotification/EditorPushNotifications.h"
#include "Platform/Storage/DataDirectory.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Storage/SqlitePreferences.h"
#include "Services/Friends/Infrastructure/FriendDynamicLink.h"
#include "Services/Friends/Infrastructure/FriendRequestThroughLink.h"
#include "Services/Infrastructure/EngineAdsDisabler.h"
#include "Services/Infrastructure/EngineAppleLogin.h"
#include "Services/Infrastructure/EngineCredentialsService.h"
#include "Services/Infrastructure/EngineFreeContinue.h"
#include "Services/Infrastructure/EngineInMemoryAccountService.h"
#include "Services/Infrastructure/EngineReactiveWebLogger.h"
#include "Services/Infrastructure/HttpAccountService.h"
#include "Services/Infrastructure/HttpDashboardService.h"
#include "Services/Infrastructure/HttpFriendsService.h"
#include "Services/Infrastructure/HttpLoginService.h"
#include "Services/Infrastructure/HttpMatchService.h"
#include "Services/Infrastructure/HttpSocialService.h"
#include "Services/Infrastructure/HttpTutorialService.h"
#include "Services/Infrastructure/HttpUserService.h"
#include "Services/Infrastructure/TallorinWebClientRequestProxy.h"
#include "Services/Infrastructure/TallorinWebClientResponseProxy.h"
#include "Shell/Navigation/ErrorLogger.h"
#include "Shell/Navigation/PopupPresenter.h"
#include "Shell/Registry/EngineInstallationIdProvider.h"
#include "Shell/Registry/EngineLocalizationService.h"
#include "Shell/Registry/EngineSupportService.h"
#include "Shell/Registry/PlatformServicesSettings.h"
#include "Shell/Registry/RateAppService.h"
#include "Stories/Infrastructure/StoryMetrics.h"
#include "Stories/Services/EngineQuestService.h"
#include "Stories/Services/HttpBadgeService.h"
#include "Stories/Services/HttpQuestAvailabilityService.h"

namespace Korvane::Tallorin::Shell::Composition {

namespace {

namespace Infra = Services::Infrastructure;
using Generic::Features;
using Generic::FeatureToggles::Choose;

// Both class-wide services get this prefix whatever Features::Staging says; in this code the
// toggle picks the Amplitude key and the ads configuration, not the prefix.
constexpr const char* KeyPrefix = "prod";

// The class-wide part: the device's stores, then the two "prod" services over them and the one metrics service.
// The stores open on their own first use; the services are built on the first use of any of them, so that the
// start-up can open the preference store and install the service keys before anything reads those keys.
struct Statics {
    std::shared_ptr<Infra::EngineInMemoryAccountService> inMemoryAccount;
    std::shared_ptr<Infra::EngineCredentialsService> credentials;
    // Declared after the two services it is given, so it is released before them when the struct
    // is destroyed in reverse order.
    std::shared_ptr<Generic::Metrics::MetricsService> metrics;
};

// Guards givenStores and storesOpened, the hand-over between UseDeviceStores and OpenStores. It is
// not held while the stores are being opened; there the initialisation of the static in
// OpenedStores keeps a second caller waiting.
std::mutex storesLock;
EngineInfrastructure::DeviceStores givenStores;
// Goes from false to true and not back, so that a late UseDeviceStores is refused instead of being
// accepted without effect.
bool storesOpened = false;

// Runs as the initialiser of the static in OpenedStores. Each store is settled by itself: with
// Preferences given and SecureStorage null, the given preferences are kept and only the secure
// storage comes from the platform's factory.
EngineInfrastructure::DeviceStores OpenStores() {
    EngineInfrastructure::DeviceStores stores;
    {
        // Taken, not shared: the services below are then the stores' last owners and close them when they end,
        // before whatever was made for the stores before them (their folder) goes.
        std::lock_guard lock(storesLock);
        stores = std::move(givenStores);
        // Set in the same locked step as the move and before the opening below, so a
        // UseDeviceStores call that arrives during the opening already gets false.
        storesOpened = true;
    }
    // Tested on the local copy, outside the lock, so opening a store does not hold up a caller of
    // UseDeviceStores.
    if (!stores.Preferences) stores.Preferences = Storage::SqlitePreferences::Open(Storage::DataDirectory());
    if (!stores.SecureStorage) stores.SecureStorage = Korvane::Platform::Security::SecureStorageFactory::Get();
    return stores;
}

// The first call opens the stores and later calls return the same pair; C++ initialises such a
// static once even when several threads arrive together. None of the class-wide services is built
// here, which is what lets Preferences run ahead of them.
const EngineInfrastructure::DeviceStores& OpenedStores() {
    static const EngineInfrastructure::DeviceStores stores = OpenStores();
    return stores;
}

// The credentials and the counters are passed to the metrics service, so they have to be made
// first. The analytics keys are read here and only once: a key installed after the first call to
// Shared is not passed to this metrics service.
Statics BuildStatics() {
    // Calling OpenedStores inside this initialiser makes its static complete first. Function-local
    // statics are destroyed in the reverse order of completion, so at exit the services in Statics
    // are released before the stores beneath them.
    const auto& stores = OpenedStores();
    Statics statics;
    statics.inMemoryAccount = std::make_shared<Infra::EngineInMemoryAccountService>(KeyPrefix, stores.Preferences);
    statics.credentials =
        std::make_shared<Infra::EngineCredentialsService>(KeyPrefix, stores.Preferences, stores.SecureStorage);
    // Choose receives both Amplitude keys as values, so both Configuration functions are called
    // whichever key is picked.
    statics.metrics = std::make_shared<Generic::Metrics::EngineMetricsService>(
        Choose(Features::Staging, Configuration::AmplitudeDevelopmentKey(), Configuration::AmplitudeProductionKey()),
        Configuration::AppsFlyerKey(), std::string(Configuration::IOSAppId), false, statics.credentials,
        statics.inMemoryAccount);
    return statics;
}

// A request for one of the three services builds them all. Asking for the credentials alone
// therefore reads the metrics keys as well, so no such call may come before the keys are
// installed.
const Statics& Shared() {
    static const Statics statics = BuildStatics();
    return statics;
}

// One second's duration, once a second of the host's clock from the first subscription on, one timer for all.
Rx::Observable<std::chrono::duration<double>> EverySecond(const Engine::Host& host) {
    // The tick's number is dropped and replaced by a fixed length: three ticks give 1.0, 1.0 and
    // 1.0, which a subscriber can add up to three seconds.
    return Rx::Observable<std::int64_t>::Interval(1.0, host.Scheduler())
        .Select([](std::int64_t) { return std::chrono::duration<double>(1.0); })
        .Share();
}

}  // namespace

// When stores are given twice before the first use, the later pair replaces the earlier and the
// call still returns true. The parameter is taken by value, so on a refusal the pointers moved
// into it are released as the call returns.
bool EngineInfrastructure::UseDeviceStores(DeviceStores stores) {
    std::lock_guard lock(storesLock);
    if (storesOpened) return false;
    givenStores = std::move(stores);
    return true;
}

// Returns the class-wide object through its interface. This is not account_, the HTTP service that
// AccountService() hands out.
std::shared_ptr<Services::AccountService> EngineInfrastructure::StaticInMemoryAccountService() {
    return Shared().inMemoryAccount;
}

std::shared_ptr<Services::CredentialsService> EngineInfrastructure::StaticCredentialsService() {
    return Shared().credentials;
}

// The first use fixes the metrics service for the process; a registry built later with other
// endpoints gets the same one.
std::shared_ptr<Generic::Metrics::MetricsService> EngineInfrastructure::MetricsService() {
    return Shared().metrics;
}

// Stops at OpenedStores and leaves Shared alone. Going through Shared would build the metrics
// service, and so read its keys, in the very call that the start-up makes before installing them.
std::shared_ptr<Storage::Preferences> EngineInfrastructure::Preferences() {
    return OpenedStores().Preferences;
}

// Ixtal, Matches, Orvu and AccountSettings are all built from endpoints.Ixtal, while Monolith and
// Platform have endpoints of their own. The body then runs in order of dependency. A service moved
// above one that it takes would still compile, but would be handed a null pointer.
EngineInfrastructure::EngineInfrastructure(const Coordination::ServiceEndpoints& endpoints, Engine::Host& host)
    : ixtal_(endpoints.Ixtal),
      matches_(endpoints.Ixtal),
      orvu_(endpoints.Ixtal),
      accountSettings_(endpoints.Ixtal),
      monolith_(endpoints.Monolith),
      platform_(endpoints.Platform) {
    // If nothing has used the class-wide services yet, this call opens the stores and builds all
    // three, and from then on UseDeviceStores returns false.
    const auto credentials = StaticCredentialsService();
    const auto inMemoryAccount = StaticInMemoryAccountService();
    const auto metrics = MetricsService();
    // One step can name several objects; this one stands for the six builders made in the
    // initialiser list.
    Built("Ixtal, Matches, Orvu, AccountSettings, Monolith, Platform");

    // The first two choices are the same, so the step below reads either "device tag ios" or
    // "device tag android". The tag is passed on to the shop service.
    deviceTag_ = Generic::FeatureToggles::ChooseForPlatform("ios", "ios", "android");
    Built("device tag " + deviceTag_);

    webLogger_ = std::make_shared<Infra::EngineReactiveWebLogger>();
    // Kept in a local under its concrete type because the object is stored in two roles: as the
    // clients' request proxy here and as connection_ further down.
    const auto requestProxy = std::make_shared<Infra::TallorinWebClientRequestProxy>();
    requestProxy_ = requestProxy;
    Built("EngineReactiveWebLogger, TallorinWebClientRequestProxy");

    // The only client here with a response proxy, which gets the credentials and the platform
    // builder. The login, user, social and Apple login services take this client directly, and
    // authenticated_ is built over it.
    jwtClient_ = Web::Client::ReactiveWebClientBuilder::New()
                     .WithLogger(webLogger_)
                     .WithRequestProxy(requestProxy_)
                     .WithResponseProxy(std::make_shared<Infra::TallorinWebClientResponseProxy>(credentials, platform_))
                     .Build();
    Built("401 client");
    // Has the same logger and request proxy but no response proxy. The login service and the image
    // fetching are the two that take it.
    plainClient_ =
        Web::Client::ReactiveWebClientBuilder::New().WithLogger(webLogger_).WithRequestProxy(requestProxy_).Build();
    Built("plain client");

    // The mission and reward time services below both take this one observable; a second call of
    // EverySecond would give them separate timers.
    oneSecond_ = EverySecond(host);
    Built("one-second timeline");
    // The bus is a member and was constructed before this body began, so the step only marks its
    // place in the list. The same holds for the ignorable error bus below.
    Built("error bus");

    installationId_ = std::make_shared<Registry::EngineInstallationIdProvider>();
    Built("EngineInstallationIdProvider");
    // Built over the two basic clients because the authenticated client does not exist yet: that
    // one takes login_ itself, so the order cannot be turned round.
    login_ = std::make_shared<Infra::HttpLoginService>(plainClient_, jwtClient_, ixtal_);
    Built("HttpLoginService");
    // Gets only the sending side of the error bus. Nothing in this constructor listens to the bus
    // until ErrorLogger subscribes near the end.
    authenticated_ = std::make_shared<Infra::AuthenticatedWebClient>(errorBus_.AsObserver(), jwtClient_, credentials,
                                                                     installationId_, login_);
    connection_ = requestProxy;
    Built("AuthenticatedWebClient");

    adsMetrics_ = std::make_shared<Infra::EngineAdsMetrics>(metrics);
    Built("EngineAdsMetrics");
    adsDisabler_ = std::make_shared<Infra::EngineAdsDisabler>(authenticated_, accountSettings_);
    Built("EngineAdsDisabler");
    // Both interface pointers are made from this one local. Two make_shared calls would give the
    // round and the dashboard separate objects, whose state could differ.
    const auto freeContinue = std::make_shared<Infra::EngineFreeContinue>(authenticated_, orvu_, accountSettings_);
    gameFreeContinue_ = freeContinue;
    dashboardFreeContinue_ = freeContinue;
    Built("EngineFreeContinue");
    // The choices are lambdas here, unlike the Amplitude keys, so making the call does not by
    // itself build either configuration. Both pass adsDisabler_, which has to be built by now.
    const auto adsConfiguration = Choose(
        Features::Staging, [&] { return Infra::Ads::AdsConfiguration::Development(adsDisabler_); },
        [&] { return Infra::Ads::AdsConfiguration::Production(adsDisabler_); });
    ads_ = std::make_shared<Infra::EngineAdsService>(adsConfiguration, adsMetrics_);
    Built("EngineAdsService");
    Built("ignorable error bus");

    userMetrics_ = std::make_shared<Navigation::UserMetrics>(metrics);
    navigationMetrics_ = std::make_shared<Navigation::NavigationMetrics>(metrics);
    matchMetrics_ = std::make_shared<Match::Domain::Services::MatchMetrics>(metrics);
    gameplayMetrics_ = std::make_shared<Game::Infrastructure::GameplayMetrics>(metrics);
    shopMetrics_ = std::make_shared<Metagame::Infrastructure::ShopMetrics>(metrics);
    Built("UserMetrics, NavigationMetrics, MatchMetrics, GameplayMetrics, ShopMetrics");

    time_ = std::make_shared<Registry::TimeService>(host.Timeline());
    Built("TimeService");
    // The match records are read with the match feature's parsers, which the services cannot link.
    const auto matchReader = std::make_shared<const Match::Domain::Services::BuilderMatchReader>();
    // The dashboard service below gets this same matchReader, so both services read match records
    // with the same parsers.
    match_ = std::make_shared<Infra::HttpMatchService>(authenticated_, matches_, matchReader);
    Built("HttpMatchService");
    turn_ = std::make_shared<Match::Domain::Infrastructure::HttpTurnService>(
        authenticated_, credentials, inMemoryAccount, monolith_, matches_, Preferences());
    Built("HttpTurnService");

    // Loaded once for two services: the rating service takes the package identifier, the support
    // service the help addresses and the version.
    const auto platformSettings =
        Registry::PlatformServicesSettings::Load(Storage::FileResources(Storage::FileResources::DefaultRoot()));
    rateApp_ = std::make_shared<Registry::RateAppService>(Preferences(), host.Application(),
                                                          platformSettings.PackageIdentifier);
    Built("RateAppService");
    user_ = std::make_shared<Infra::HttpUserService>(jwtClient_, authenticated_, ixtal_, monolith_);
    Built("HttpUserService");
    social_ = std::make_shared<Infra::HttpSocialService>(jwtClient_, authenticated_, credentials, ixtal_,
                                                         accountSettings_, monolith_);
    Built("HttpSocialService");
    support_ = std::make_shared<Registry::EngineSupportService>(
        platformSettings.HelpDeskUrl, platformSettings.HelpCentreUrl, platformSettings.ApplicationVersion);
    Built("EngineSupportService");
    dashboard_ = std::make_shared<Infra::HttpDashboardService>(authenticated_, monolith_, matchReader);
    Built("HttpDashboardService");
    push_ = std::make_shared<Infra::PushNotification::EditorPushNotifications>(host.Timeline(), host.Input());
    Built("EditorPushNotifications");
    friendLink_ = std::make_shared<Services::Friends::Infrastructure::FriendDynamicLink>();
    friendRequest_ = std::make_shared<Services::Friends::Infrastructure::FriendRequestThroughLink>();
    Built("FriendDynamicLink, FriendRequestThroughLink");
    // Takes user_, so it has to stay below the HttpUserService.
    friends_ = std::make_shared<Infra::HttpFriendsService>(authenticated_, user_, platform_);
    Built("HttpFriendsService");

    shop_ = std::make_shared<Metagame::Infrastructure::HttpShopService>(authenticated_, credentials, ixtal_, deviceTag_);
    Built("HttpShopService");
    // Apart from the authenticated client, this is the one service here that is given the sending
    // side of the error bus.
    resources_ = std::make_shared<Metagame::Infrastructure::HttpResourcesService>(authenticated_, credentials, ixtal_,
                                                                       errorBus_.AsObserver());
    Built("HttpResourcesService");
    reward_ = std::make_shared<Metagame::Infrastructure::HttpRewardService>(authenticated_, credentials, orvu_);
    Built("HttpRewardService");
    shopIap_ = std::make_shared<Metagame::Infrastructure::EngineIAPShopService>();
    Built("EngineIAPShopService");
    localization_ = std::make_shared<Registry::EngineLocalizationService>();
    Built("EngineLocalizationService");
    board_ = std::make_shared<Game::Infrastructure::HttpBoardService>(authenticated_, ixtal_);
    Built("HttpBoardService");
    quest_ = std::make_shared<Stories::Services::EngineQuestService>(authenticated_, credentials, platform_);
    Built("EngineQuestService");
    mission_ = std::make_shared<Dashboard::Missions::EngineMissionService>(authenticated_, credentials, platform_, orvu_);
    Built("EngineMissionService");
    missionsTime_ = std::make_shared<Dashboard::Missions::EngineMissionsTimeService>(oneSecond_);
    Built("EngineMissionsTimeService");
    questAvailability_ =
        std::make_shared<Stories::Services::HttpQuestAvailabilityService>(authenticated_, credentials, orvu_, ixtal_);
    Built("HttpQuestAvailabilityService");
    badge_ = std::make_shared<Stories::Services::HttpBadgeService>(authenticated_, ixtal_);
    Built("HttpBadgeService");
    storyMetrics_ = std::make_shared<Stories::Infrastructure::StoryMetrics>(metrics);
    Built("StoryMetrics");
    account_ = std::make_shared<Infra::HttpAccountService>(authenticated_, accountSettings_);
    Built("HttpAccountService");
    // Dereferences time_, so the time service must already be built; a null pointer here would be
    // undefined behaviour, not just a missing service.
    deviceBack_ = std::make_shared<Registry::RxDeviceBackService>(*time_, host.Input());
    Built("RxDeviceBackService");
    popups_ = std::make_shared<Navigation::PopupPresenter>();
    Built("PopupPresenter");
    appleLogin_ = std::make_shared<Infra::EngineAppleLogin>(jwtClient_, ixtal_, Preferences());
    Built("EngineAppleLogin");
    fetchImage_ = std::make_shared<Metagame::Infrastructure::HttpFetchImageService>(plainClient_);
    Built("HttpFetchImageService");
    rewardTime_ = std::make_shared<Metagame::Infrastructure::EngineRewardTimeService>(oneSecond_);
    Built("EngineRewardTimeService");
    tutorial_ = std::make_shared<Infra::HttpTutorialService>(authenticated_, accountSettings_);
    Built("HttpTutorialService");
    missionMetrics_ = std::make_shared<Dashboard::Missions::EngineMissionsMetrics>(metrics);
    Built("EngineMissionsMetrics");
    {
        namespace Local = Infra::LocalNotification;
        // All three variants are built on every platform and the choice is made among finished
        // objects. They are declared with the interface type so that the three arguments have one
        // common type; the locals drop their references at the end of the block.
        std::shared_ptr<Metagame::Domain::Services::LocalNotificationService> editor =
            std::make_shared<Local::EditorLocalNotification>();
        std::shared_ptr<Metagame::Domain::Services::LocalNotificationService> ios =
            std::make_shared<Local::IosLocalNotification>();
        std::shared_ptr<Metagame::Domain::Services::LocalNotificationService> android =
            std::make_shared<Local::AndroidLocalNotification>();
        localNotification_ = Generic::EngineEnvironments::ChooseForPlatform(editor, ios, android);
    }
    Built("LocalNotificationService");

    // Before anything else listens to the buses, so every error is counted and logged before it is presented.
    errorLogging_ = Navigation::ErrorLogger::Log(errorBus_.AsObservable(), ignorableErrorBus_.AsObservable(), metrics);
    Built("ErrorLogger");
    // Takes only Configuration constants, so it depends on none of the objects built above.
    sharedCredentials_ =
        Credentials::SharedCredentialsFactory::Create(Configuration::IOSServiceName, Configuration::IOSAccessGroup);
    Built("SharedCredentials");
}

EngineInfrastructure::~EngineInfrastructure() {
    // A destructor's body runs before the members are destroyed, so the logger stops listening
    // while both buses still exist.
    errorLogging_.Dispose();
}

// The result does not depend on this instance: two registries in one process return the same
// counters, and likewise the same credentials below.
Registry::ServicesProvider::Ptr<Services::AccountService> EngineInfrastructure::InMemoryAccountService() const {
    return StaticInMemoryAccountService();
}

Registry::ServicesProvider::Ptr<Services::CredentialsService> EngineInfrastructure::CredentialsService() const {
    return StaticCredentialsService();
}

// The member has the Metagame type. Returning it as the Game type relies on a pointer conversion
// between the two interfaces, for which the compiler needs the full definition.
Registry::ServicesProvider::Ptr<Game::Domain::Services::AdsDisabler> EngineInfrastructure::GameAdsDisabler() const {
    return adsDisabler_;
}

Registry::ServicesProvider::Ptr<Game::Domain::Services::FreeContinueService>
EngineInfrastructure::GameFreeContinueService() const {
    return gameFreeContinue_;
}

// Returns the object that GameFreeContinueService returns, through its other interface; both
// pointers share one reference count.
Registry::ServicesProvider::Ptr<Dashboard::Domain::Services::FreeContinueService>
EngineInfrastructure::DashboardFreeContinueService() const {
    return dashboardFreeContinue_;
}

}  // namespace Korvane::Tallorin::Shell::Composition
