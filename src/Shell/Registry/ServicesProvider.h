#pragma once

#include <exception>
#include <memory>

#include "Ads/AdsMetrics.h"
#include "Ads/AdsServices.h"
#include "Dashboard/Missions/MissionMetrics.h"
#include "Dashboard/Missions/MissionsTimeService.h"
#include "Game/Domain/Services/AdsDisabler.h"
#include "Game/Domain/Services/FreeContinueService.h"
#include "Metagame/Domain/Services/LocalNotificationService.h"
#include "Platform/Rx/Rx.h"
#include "Services/AccountService.h"
#include "Services/TutorialService.h"
#include "Shell/Navigation/NavigationMetrics.h"
#include "Shell/Navigation/PopupPresenterService.h"
#include "Shell/Registry/DeviceBackService.h"
#include "Shell/Registry/LocalizationService.h"
#include "Shell/Registry/TimeService.h"
#include "Stories/Services/MissionService.h"

namespace Korvane::Tallorin::Shell::Registry {

// The service registry: every context takes its services from here, each property giving the one instance
// built at start-up. (Only the entries the game screen reads are declared so far.)
class ServicesProvider {
public:
    virtual ~ServicesProvider() = default;

    virtual std::shared_ptr<Services::Infrastructure::AdsServices> AdsServices() const = 0;
    virtual std::shared_ptr<Navigation::NavigationMetrics> NavigationMetrics() const = 0;
    virtual std::shared_ptr<Services::AdsMetrics> AdsMetrics() const = 0;
    virtual std::shared_ptr<Registry::TimeService> TimeService() const = 0;
    virtual std::shared_ptr<Metagame::Domain::Services::LocalNotificationService> LocalNotificationService() const = 0;
    virtual std::shared_ptr<Registry::LocalizationService> LocalizationService() const = 0;
    virtual std::shared_ptr<Stories::Services::MissionService> MissionService() const = 0;
    virtual std::shared_ptr<Dashboard::Missions::MissionsTimeService> MissionsTimeService() const = 0;
    // The errors a player must see: an observer and a stream at once, never completed.
    virtual Rx::Subject<std::exception_ptr> ErrorBus() const = 0;
    virtual std::shared_ptr<Services::AccountService> AccountService() const = 0;
    virtual std::shared_ptr<Registry::DeviceBackService> DeviceBackService() const = 0;
    virtual std::shared_ptr<Navigation::PopupPresenterService> PopupPresenterService() const = 0;
    virtual std::shared_ptr<Services::TutorialService> TutorialService() const = 0;
    virtual std::shared_ptr<Dashboard::Missions::MissionMetrics> MissionMetrics() const = 0;
    virtual std::shared_ptr<Game::Domain::Services::AdsDisabler> GameAdsDisabler() const = 0;
    virtual std::shared_ptr<Game::Domain::Services::FreeContinueService> GameFreeContinueService() const = 0;
};

}  // namespace Korvane::Tallorin::Shell::Registry
