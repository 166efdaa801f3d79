#pragma once

#include <exception>
#include <memory>

#include "Dashboard/Missions/MissionMetrics.h"
#include "Dashboard/Missions/MissionTask.h"
#include "Dashboard/Missions/MissionsTimeService.h"
#include "Metagame/Domain/Services/LocalNotificationService.h"
#include "Platform/Rx/Rx.h"
#include "Shell/Registry/LocalizationService.h"
#include "Stories/Services/MissionService.h"

namespace Korvane::Tallorin::Dashboard::Missions {

// The daily missions as the game screen feeds them: every mission event pushed in is reported to the backend.
class CoreMission {
public:
    CoreMission(Rx::Observer<std::exception_ptr> errorBus, std::shared_ptr<Stories::Services::MissionService> missions,
                std::shared_ptr<MissionsTimeService> missionsTime, std::shared_ptr<MissionMetrics> metrics,
                std::shared_ptr<Metagame::Domain::Services::LocalNotificationService> notifications,
                std::shared_ptr<Shell::Registry::LocalizationService> localization);
    ~CoreMission();
    CoreMission(const CoreMission&) = delete;
    CoreMission& operator=(const CoreMission&) = delete;

    // Each task is sent at once, whoever listens; a failed request goes onto the error bus and ends only itself.
    Rx::Observer<MissionTask> Update() const { return update_.AsObserver(); }

private:
    Rx::Subject<MissionTask> update_;
    std::shared_ptr<MissionsTimeService> missionsTime_;
    std::shared_ptr<MissionMetrics> metrics_;
    std::shared_ptr<Metagame::Domain::Services::LocalNotificationService> notifications_;
    std::shared_ptr<Shell::Registry::LocalizationService> localization_;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Dashboard::Missions
