#include "Dashboard/MissionUpdater.h"

#include <string>

namespace Korvane::Tallorin::Dashboard {

using Missions::MissionTask;
using Missions::TaskParameters;

MissionUpdater::MissionUpdater(std::shared_ptr<Missions::CoreMission> coreMission)
    : coreMission_(std::move(coreMission)) {
    const auto update = coreMission_->Update();
    own_.Add(roundsPlayed_.Subscribe([update] { update.OnNext(MissionTask{MissionEvents::RoundsPlayed, {}}); }));
    own_.Add(missionScoreReached_.AsObservable()
                 .Where([](int score) { return score >= ScoreMission; })
                 .Subscribe([update](int) {
                     update.OnNext(
                         MissionTask{MissionEvents::MissionScoreReached, TaskParameters{std::to_string(ScoreMission)}});
                 }));
}

MissionUpdater::~MissionUpdater() {
    own_.Dispose();
}

}  // namespace Korvane::Tallorin::Dashboard
