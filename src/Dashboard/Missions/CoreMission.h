#pragma once

#include <chrono>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Common/Dashboard/MissionTask.h"
#include "Common/Metagame/LocalNotificationService.h"
#include "Dashboard/Missions/MissionMetrics.h"
#include "Dashboard/Missions/MissionsTimeService.h"
#include "Platform/Rx/Rx.h"
#include "Shell/Registry/LocalizationService.h"
#include "Stories/Dtos/MissionData.h"
#include "Stories/Services/MissionService.h"

namespace Korvane::Tallorin::Dashboard::Missions {

// The mission a player pressed claim on, and its title (a translation id).
struct MissionToClaim {
    std::string Id;
    std::string Title;
    friend bool operator==(const MissionToClaim&, const MissionToClaim&) = default;
};

// The missions of a fetch and the time left until the next ones.
struct MissionsWithNextTime {
    std::vector<Stories::Dtos::MissionData> Missions;
    std::chrono::duration<double> NextTime{0};
};

// The daily missions: fetched and created on request, counted down to the next ones, claimed with their metric,
// events reported, and a local notification when fewer than three are open. Every failing request goes onto the
// error bus and ends only itself. Every output is shared: one request per input, whatever the observers.
class CoreMission {
public:
    using TimeSpan = std::chrono::duration<double>;
    using Missions = std::vector<Stories::Dtos::MissionData>;

    CoreMission(Rx::Observer<std::exception_ptr> errorBus, std::shared_ptr<Stories::Services::MissionService> missions,
                std::shared_ptr<MissionsTimeService> missionsTime, std::shared_ptr<MissionMetrics> metrics,
                std::shared_ptr<Metagame::Domain::Services::LocalNotificationService> notifications,
                std::shared_ptr<Shell::Registry::LocalizationService> localization);
    ~CoreMission();
    CoreMission(const CoreMission&) = delete;
    CoreMission& operator=(const CoreMission&) = delete;

    // ---- inputs --------------------------------------------------------------------------------------------
    // A status list to fetch ("ACTIVE,COMPLETED"); each also fetches the next missions' time.
    Rx::Observer<std::string> Fetch() const { return fetch_.AsObserver(); }
    // New daily missions; once the backend has them and has restarted their time, the next time is fetched.
    Rx::Observer<Rx::Unit> Create() const { return create_.AsObserver(); }
    // A mission event, sent at once whoever listens.
    Rx::Observer<MissionTask> Update() const { return update_.AsObserver(); }
    // Claims run while OnClaimed is observed.
    Rx::Observer<MissionToClaim> Claim() const { return claim_.AsObserver(); }

    // ---- outputs -------------------------------------------------------------------------------------------
    const Rx::Observable<Missions>& OnFetched() const { return onFetched_; }
    const Rx::Observable<Missions>& OnCreated() const { return onCreated_; }
    // The countdown's values above zero. One countdown runs at a time: a newly fetched time replaces it.
    const Rx::Observable<TimeSpan>& OnUpdateTime() const { return onUpdateTime_; }
    // Once per countdown, at its first value at or below zero (at once for a fetched time at or below zero).
    const Rx::Observable<Rx::Unit>& OnNextMissionsReady() const { return onNextMissionsReady_; }
    // The id of each claimed mission, after its metric.
    const Rx::Observable<std::string>& OnClaimed() const { return onClaimed_; }

private:
    Rx::Subject<std::string> fetch_;
    Rx::Subject<Rx::Unit> create_;
    Rx::Subject<MissionTask> update_;
    Rx::Subject<MissionToClaim> claim_;
    Rx::Observable<Missions> onFetched_;
    Rx::Observable<Missions> onCreated_;
    Rx::Observable<TimeSpan> countdown_;
    Rx::Observable<TimeSpan> onUpdateTime_;
    Rx::Observable<Rx::Unit> onNextMissionsReady_;
    Rx::Observable<std::string> onClaimed_;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Dashboard::Missions
