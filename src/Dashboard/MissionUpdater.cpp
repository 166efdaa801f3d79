/*
 * Forwards game events as mission tasks into the update input of CoreMission, which sends them on.
 * The constructor subscribes once to each input subject, and own_ keeps those subscriptions until
 * destruction.
 */
#include "Dashboard/MissionUpdater.h"

#include <string>

namespace Korvane::Tallorin::Dashboard {

using Missions::MissionTask;
using Missions::TaskParameters;

MissionUpdater::MissionUpdater(std::shared_ptr<Missions::CoreMission> coreMission)
    : coreMission_(std::move(coreMission)) {
    const auto update = coreMission_->Update();
    // The inner lambda copies update, since the reference held here dies with the constructor.
    const auto report = [this, &update](const Rx::Subject<Rx::Unit>& input, MissionEvents event) {
        own_.Add(input.Subscribe([update, event] { update.OnNext(MissionTask{event, {}}); }));
    };
    report(roundsPlayed_, MissionEvents::RoundsPlayed);
    report(friendlyGameCreated_, MissionEvents::FriendlyGameCreated);
    report(powerupUsed_, MissionEvents::PowerupUsed);
    // A score of 249 is dropped, while 250 and 400 both send the parameter "250".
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
