#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Services/CredentialsService.h"
#include "Services/Infrastructure/AuthenticatedWebClient.h"
#include "Services/Infrastructure/Orvu.h"
#include "Services/Infrastructure/Platform.h"
#include "Stories/Dtos/MissionData.h"
#include "Stories/Dtos/Missions.h"
#include "Stories/Services/MissionService.h"

namespace Korvane::Tallorin::Dashboard::Missions {

// The daily missions at the backend: the missions family on the platform base, their next time on the rewards
// base, each call for the user signed in when it is made. A 401 fails with UnauthorizedError, another HTTP error
// with the operation's error quoting the reply's body; transport, JSON and time-span errors pass unchanged.
class EngineMissionService final : public Stories::Services::MissionService {
public:
    EngineMissionService(std::shared_ptr<Services::Infrastructure::AuthenticatedWebClient> webClient,
                         std::shared_ptr<Services::CredentialsService> credentialsService,
                         Services::Infrastructure::Platform platform, Services::Infrastructure::Orvu orvu);

    Rx::Observable<std::vector<Stories::Dtos::MissionData>> CreateMissions() override;
    Rx::Observable<std::vector<Stories::Dtos::MissionData>> FetchMissions(const std::string& status) override;
    Rx::Observable<Rx::Unit> ClaimReward(const std::string& missionId) override;
    Rx::Observable<Rx::Unit> UpdateMission(const MissionTask& task) override;
    Rx::Observable<std::chrono::duration<double>> FetchNextMissionsTime() override;
    Rx::Observable<Rx::Unit> SendMissionsWereCreated() override;

    // The daily missions of a missions answer, in its order. The answer must hold "missions", and each mission
    // its definition; each daily one its task and the task's parameters (ObjectNotFoundException naming the one
    // missing). A reward named twice fails the conversion.
    static std::vector<Stories::Dtos::MissionData> DailyMissions(const std::string& body);
    static Stories::Dtos::MissionData ToMissionData(const Stories::Dtos::Mission& mission);

private:
    std::shared_ptr<Services::Infrastructure::AuthenticatedWebClient> webClient_;
    std::shared_ptr<Services::CredentialsService> credentialsService_;
    Services::Infrastructure::Platform platform_;
    Services::Infrastructure::Orvu orvu_;
};

}  // namespace Korvane::Tallorin::Dashboard::Missions
