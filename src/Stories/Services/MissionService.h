#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "Common/Dashboard/MissionTask.h"
#include "Platform/Rx/Rx.h"
#include "Stories/Dtos/MissionData.h"

namespace Korvane::Tallorin::Stories::Services {

// The user's daily missions on the backend. Each operation is cold: it sends its request on every subscription
// and yields one value.
class MissionService {
public:
    virtual ~MissionService() = default;
    // Asks for new daily missions.
    virtual Rx::Observable<std::vector<Dtos::MissionData>> CreateMissions() = 0;
    // The daily missions whose status is in the comma-separated list ("ACTIVE,COMPLETED").
    virtual Rx::Observable<std::vector<Dtos::MissionData>> FetchMissions(const std::string& status) = 0;
    // Claims the reward of a completed mission.
    virtual Rx::Observable<Rx::Unit> ClaimReward(const std::string& missionId) = 0;
    // Reports one mission event.
    virtual Rx::Observable<Rx::Unit> UpdateMission(const Dashboard::Missions::MissionTask& task) = 0;
    // The time left until the next daily missions; zero or less when they are due.
    virtual Rx::Observable<std::chrono::duration<double>> FetchNextMissionsTime() = 0;
    // Tells the backend that daily missions were just created, which restarts the time of the next ones.
    virtual Rx::Observable<Rx::Unit> SendMissionsWereCreated() = 0;
};

}  // namespace Korvane::Tallorin::Stories::Services
