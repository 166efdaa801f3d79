#include "Dashboard/Missions/CoreMission.h"

#include "Foundation/Utilities/ErrorReporter.h"

namespace Korvane::Tallorin::Dashboard {

std::string ToString(MissionEvents event) {
    switch (event) {
        case MissionEvents::RoundsPlayed:
            return "RoundsPlayed";
        case MissionEvents::FriendlyGameCreated:
            return "FriendlyGameCreated";
        case MissionEvents::PowerupUsed:
            return "PowerupUsed";
        case MissionEvents::MissionScoreReached:
            return "MissionScoreReached";
    }
    return std::to_string(static_cast<int>(event));
}

}  // namespace Korvane::Tallorin::Dashboard

namespace Korvane::Tallorin::Dashboard::Missions {

CoreMission::CoreMission(Rx::Observer<std::exception_ptr> errorBus,
                         std::shared_ptr<Stories::Services::MissionService> missions,
                         std::shared_ptr<MissionsTimeService> missionsTime, std::shared_ptr<MissionMetrics> metrics,
                         std::shared_ptr<Metagame::Domain::Services::LocalNotificationService> notifications,
                         std::shared_ptr<Shell::Registry::LocalizationService> localization)
    : missionsTime_(std::move(missionsTime)),
      metrics_(std::move(metrics)),
      notifications_(std::move(notifications)),
      localization_(std::move(localization)) {
    own_.Add(update_.AsObservable()
                 .SelectMany([missions = std::move(missions), errorBus](const MissionTask& task) {
                     return Generic::ErrorReporter::ReportError(missions->UpdateMission(task), errorBus);
                 })
                 .Subscribe());
}

CoreMission::~CoreMission() {
    own_.Dispose();
}

}  // namespace Korvane::Tallorin::Dashboard::Missions
