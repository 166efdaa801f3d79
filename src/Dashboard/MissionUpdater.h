#pragma once

#include <memory>

#include "Dashboard/Missions/CoreMission.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Dashboard {

// Turns game events into mission progress, each value one task pushed into its daily missions' updates; the
// backend does the counting.
class MissionUpdater {
public:
    // The round score from which a score event is reported; the event carries this threshold, not the score.
    static constexpr int ScoreMission = 250;
    using MissionEvents = Dashboard::MissionEvents;

    explicit MissionUpdater(std::shared_ptr<Missions::CoreMission> coreMission);
    ~MissionUpdater();
    MissionUpdater(const MissionUpdater&) = delete;
    MissionUpdater& operator=(const MissionUpdater&) = delete;

    // One round played.
    Rx::Observer<Rx::Unit> RoundsPlayed() const { return roundsPlayed_.AsObserver(); }
    // A round's score; only a score of ScoreMission or more is reported.
    Rx::Observer<int> MissionScoreReached() const { return missionScoreReached_.AsObserver(); }
    // A match against a friend started.
    Rx::Observer<Rx::Unit> FriendlyGameCreated() const { return friendlyGameCreated_.AsObserver(); }
    // A report of power-ups spent, however many.
    Rx::Observer<Rx::Unit> PowerupUsed() const { return powerupUsed_.AsObserver(); }

private:
    std::shared_ptr<Missions::CoreMission> coreMission_;
    Rx::Subject<Rx::Unit> roundsPlayed_;
    Rx::Subject<int> missionScoreReached_;
    Rx::Subject<Rx::Unit> friendlyGameCreated_;
    Rx::Subject<Rx::Unit> powerupUsed_;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Dashboard
