/*
 * Declares the abstract registry through which contexts reach the shared services and the two
 * error subjects. It is an interface only: an implementation builds and holds the instances.
 * Services are handed out as shared pointers by const properties, and only the two friend services
 * have setters. Many service types are merely forward-declared, which keeps this header from
 * depending on the libraries that define them. Some properties share a type or a bare type name,
 * so the property and the namespace must be chosen with care.
 */
#pragma once

#include <exception>
#include <memory>

#include "Ads/AdsMetrics.h"
#include "Ads/AdsServices.h"
#include "Authentication/Platform/SharedAccount/SharedCredentials.h"
#include "Common/Metagame/LocalNotificationService.h"
#include "Dashboard/Missions/MissionMetrics.h"
#include "Dashboard/Missions/MissionsTimeService.h"
#include "Game/Domain/Services/AdsDisabler.h"
#include "Game/Domain/Services/FreeContinueService.h"
#include "Platform/Rx/Rx.h"
#include "Services/AccountService.h"
#include "Services/CredentialsService.h"
#include "Services/InstallationIdProvider.h"
#include "Services/LoginService.h"
#include "Services/TutorialService.h"
#include "Services/UserService.h"
#include "Shell/Navigation/NavigationMetrics.h"
#include "Shell/Navigation/PopupPresenterService.h"
#include "Shell/Navigation/UserMetrics.h"
#include "Shell/Registry/DeviceBackService.h"
#include "Shell/Registry/LocalizationService.h"
#include "Shell/Registry/RateApp.h"
#include "Shell/Registry/SupportService.h"
#include "Shell/Registry/TimeService.h"
#include "Stories/Services/MissionService.h"

// Types of the libraries above the shell, which a context that reads them includes itself.
namespace Korvane::Tallorin::Game::Infrastructure {
// A declaration is enough to name a shared pointer to the type; calling the service needs its full
// header.
class GameplayMetrics;
class HttpBoardService;
}  // namespace Korvane::Tallorin::Game::Infrastructure
namespace Korvane::Tallorin::Match::Domain::Services {
class MatchMetrics;
class TurnService;
}  // namespace Korvane::Tallorin::Match::Domain::Services
namespace Korvane::Tallorin::Stories::Infrastructure {
class StoryMetrics;
}
namespace Korvane::Tallorin::Stories::Services {
class QuestAvailabilityService;
class QuestService;
class BadgeService;
}  // namespace Korvane::Tallorin::Stories::Services
namespace Korvane::Tallorin::Dashboard::Domain::Services {
// A different type from the FreeContinueService in Game::Domain::Services, whose header is
// included above.
class FreeContinueService;
}
namespace Korvane::Tallorin::Metagame::Domain::Services {
// Shares only its bare name with the AdsDisabler in Game::Domain::Services.
class AdsDisabler;
class ShopMetricsService;
class ShopService;
class ResourcesService;
class RewardService;
class ShopIAPService;
class FetchImageService;
class RewardTimeService;
}
namespace Korvane::Tallorin::Services {
class SocialService;
class MatchService;
class DashboardService;
class FriendsService;
class AppleLoginService;
class PushNotifications;
}  // namespace Korvane::Tallorin::Services
namespace Korvane::Tallorin::Services::Friends {
class FriendLinkService;
class FriendRequestService;
}  // namespace Korvane::Tallorin::Services::Friends
namespace Korvane::Tallorin::Shell::Navigation {
class ErrorMetrics;
}

namespace Korvane::Tallorin::Shell::Registry {

// The service registry: every context takes its services from here, each property giving the one instance
// built at start-up.
class ServicesProvider {
public:
    // The caller shares ownership, so a service it keeps stays alive even after the registry lets
    // go of it.
    template <class T>
    using Ptr = std::shared_ptr<T>;
    using ErrorSubject = Rx::Subject<std::exception_ptr>;

    // Virtual, so that an implementation can be destroyed through a pointer to this interface.
    virtual ~ServicesProvider() = default;

    // The return type is qualified because, inside the class, the bare name means the property and
    // not the type.
    virtual Ptr<Services::InstallationIdProvider> InstallationIdProvider() const = 0;
    // The device's counters and flags, kept in the preference store.
    virtual Ptr<Services::AccountService> InMemoryAccountService() const = 0;
    virtual Ptr<Services::CredentialsService> CredentialsService() const = 0;
    virtual Ptr<Services::UserService> UserService() const = 0;
    virtual Ptr<Services::LoginService> LoginService() const = 0;
    virtual Ptr<Services::SocialService> SocialService() const = 0;
    virtual Ptr<Services::PushNotifications> PushNotifications() const = 0;
    virtual Ptr<Services::Infrastructure::AdsServices> AdsServices() const = 0;
    // SplashTrigger does not take this one: it builds its own over the metrics service it was
    // given.
    virtual Ptr<Navigation::NavigationMetrics> NavigationMetrics() const = 0;
    virtual Ptr<Navigation::UserMetrics> UserMetrics() const = 0;
    virtual Ptr<Services::AdsMetrics> AdsMetrics() const = 0;
    virtual Ptr<Match::Domain::Services::MatchMetrics> MatchMetrics() const = 0;
    virtual Ptr<Game::Infrastructure::GameplayMetrics> GameplayMetrics() const = 0;
    // Named without the "Service" of its type, unlike most properties here.
    virtual Ptr<Metagame::Domain::Services::ShopMetricsService> ShopMetrics() const = 0;
    // Never set: error events come from the error logger.
    virtual Ptr<Navigation::ErrorMetrics> ErrorMetrics() const = 0;
    virtual Ptr<Stories::Infrastructure::StoryMetrics> StoryMetrics() const = 0;
    // The Registry qualifier is needed although the class lies in that namespace, since the
    // property hides the type of the same name.
    virtual Ptr<Registry::TimeService> TimeService() const = 0;
    virtual Ptr<Services::MatchService> MatchService() const = 0;
    virtual Ptr<Match::Domain::Services::TurnService> TurnService() const = 0;
    virtual Ptr<Registry::SupportService> SupportService() const = 0;
    virtual Ptr<Services::DashboardService> DashboardService() const = 0;
    virtual Ptr<Services::Friends::FriendLinkService> FriendLinkService() const = 0;
    // Replaces the friend-link service for later reads; a context that already holds the earlier
    // pointer goes on using the earlier service.
    virtual void SetFriendLinkService(Ptr<Services::Friends::FriendLinkService> service) = 0;
    virtual Ptr<Services::Friends::FriendRequestService> FriendRequestService() const = 0;
    // As with the friend-link service, a pointer read before this call still refers to the earlier
    // service.
    virtual void SetFriendRequestService(Ptr<Services::Friends::FriendRequestService> service) = 0;
    virtual Ptr<Services::FriendsService> FriendsService() const = 0;
    virtual Ptr<Metagame::Domain::Services::ShopService> ShopService() const = 0;
    // The bare type name works here because no property is called RateApp.
    virtual Ptr<RateApp> AppRater() const = 0;
    virtual Ptr<Metagame::Domain::Services::ResourcesService> ResourcesService() const = 0;
    virtual Ptr<Metagame::Domain::Services::RewardService> RewardService() const = 0;
    virtual Ptr<Metagame::Domain::Services::ShopIAPService> ShopIAPService() const = 0;
    virtual Ptr<Metagame::Domain::Services::LocalNotificationService> LocalNotificationService() const = 0;
    // When this is an EngineLocalizationService, its translator is the one chosen when the service
    // was built.
    virtual Ptr<Registry::LocalizationService> LocalizationService() const = 0;
    virtual Ptr<Stories::Services::QuestAvailabilityService> QuestAvailability() const = 0;
    virtual Ptr<Game::Infrastructure::HttpBoardService> BoardService() const = 0;
    virtual Ptr<Stories::Services::QuestService> QuestService() const = 0;
    virtual Ptr<Stories::Services::MissionService> MissionService() const = 0;
    virtual Ptr<Dashboard::Missions::MissionsTimeService> MissionsTimeService() const = 0;
    virtual Ptr<Stories::Services::BadgeService> BadgeService() const = 0;
    virtual Ptr<Credentials::SharedCredentials> SharedCredentials() const = 0;
    // The errors a player must see, and those only logged: each an observer and a stream at once, never completed.
    virtual ErrorSubject ErrorBus() const = 0;
    // Has the same type as ErrorBus, so mixing up the two compiles and only changes whether the
    // player sees the error.
    virtual ErrorSubject IgnorableErrorBus() const = 0;
    // The account settings kept on the backend.
    virtual Ptr<Services::AccountService> AccountService() const = 0;
    // Its stream reports key presses only; whether a popup takes the press is decided by the popup
    // service's ProcessBack.
    virtual Ptr<Registry::DeviceBackService> DeviceBackService() const = 0;
    // Contexts must share one instance, because it remembers the current popup: a second one would
    // know nothing of a popup shown through the first and would let the back key pass.
    virtual Ptr<Navigation::PopupPresenterService> PopupPresenterService() const = 0;
    virtual Ptr<Services::AppleLoginService> AppleLoginService() const = 0;
    virtual Ptr<Metagame::Domain::Services::FetchImageService> FetchImageService() const = 0;
    virtual Ptr<Metagame::Domain::Services::RewardTimeService> RewardTimeService() const = 0;
    virtual Ptr<Services::TutorialService> TutorialService() const = 0;
    virtual Ptr<Dashboard::Missions::MissionMetrics> MissionMetrics() const = 0;
    // One object behind both ads-free flags, and one behind both free-continue roles.
    virtual Ptr<Metagame::Domain::Services::AdsDisabler> AdsDisabler() const = 0;
    // The gameplay side's view of the flag, with a type of its own, so the pointer from
    // AdsDisabler cannot simply be passed in its place.
    virtual Ptr<Game::Domain::Services::AdsDisabler> GameAdsDisabler() const = 0;
    virtual Ptr<Game::Domain::Services::FreeContinueService> GameFreeContinueService() const = 0;
    // The dashboard's type is only forward-declared here, while the gameplay one above comes with
    // its header.
    virtual Ptr<Dashboard::Domain::Services::FreeContinueService> DashboardFreeContinueService() const = 0;
};

}  // namespace Korvane::Tallorin::Shell::Registry
