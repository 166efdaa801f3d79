/*
 * Feeds rounds, scores, friendly games and power-ups into a mission updater and checks which tasks
 * arrive at a fake mission service. The updater wraps a real CoreMission whose other collaborators
 * are inert fakes. An input therefore ends either in the service's list of updates or as an error
 * on the bus.
 */
#include "Dashboard/MissionUpdater.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Support/Recorder.h"
#include "Support/RegistryFakes.h"

namespace Korvane::Tallorin::Dashboard {
namespace {

using Missions::MissionTask;
using Missions::TaskParameters;
namespace Fakes = Tallorin::Testing;

class MissionUpdaterTest : public ::testing::Test {
protected:
    MissionUpdaterTest() { errors.Attach(errorBus.AsObservable()); }

    std::shared_ptr<Fakes::FakeMissionService> missions = std::make_shared<Fakes::FakeMissionService>();
    // Declared before the updater, as is the service, because its initializer uses both and
    // members are built in declaration order.
    Rx::Subject<std::exception_ptr> errorBus;
    MissionUpdater updater{std::make_shared<Missions::CoreMission>(
        errorBus.AsObserver(), missions, std::make_shared<Fakes::NoMissionsTime>(),
        std::make_shared<Fakes::NoMissionMetrics>(), std::make_shared<Fakes::NoNotifications>(),
        std::make_shared<Fakes::NoLocalization>())};
    Korvane::Testing::Recorder<std::exception_ptr> errors;

    void FinishRound(int score) {
        updater.RoundsPlayed().OnNext(Rx::unit);
        updater.MissionScoreReached().OnNext(score);
    }
};

TEST_F(MissionUpdaterTest, ARoundCountsAsPlayedAndAScoreOfTheThresholdOrMoreReportsTheThreshold) {
    const MissionTask played{MissionEvents::RoundsPlayed, {}};
    const MissionTask reached{MissionEvents::MissionScoreReached, TaskParameters{"250"}};
    struct Case {
        int score;
        std::vector<MissionTask> sent;
    };
    // A score of 249 sends only the played round. Both 250 and 1000 add a task carrying "250", so
    // the parameter is the threshold and not the score.
    const Case cases[] = {{249, {played}}, {250, {played, reached}}, {1000, {played, reached}}, {0, {played}},
                          {-5, {played}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        missions->updates.clear();
        FinishRound(c.score);
        EXPECT_EQ(missions->updates, c.sent);
    }
    EXPECT_EQ(ToString(MissionEvents::MissionScoreReached), "MissionScoreReached");
}

TEST_F(MissionUpdaterTest, EveryFriendlyGameAndEveryPowerUpReportIsOneEventWithoutParameters) {
    for (int i = 0; i < 3; ++i) updater.FriendlyGameCreated().OnNext(Rx::unit);
    updater.PowerupUsed().OnNext(Rx::unit);
    const MissionTask friendly{MissionEvents::FriendlyGameCreated, {}};
    const MissionTask powerUp{MissionEvents::PowerupUsed, {}};
    EXPECT_EQ(missions->updates, (std::vector<MissionTask>{friendly, friendly, friendly, powerUp}));
}

TEST_F(MissionUpdaterTest, AFailedUpdateGoesOntoTheErrorBusAndTheNextOneIsStillSent) {
    missions->failUpdates = true;
    FinishRound(300);
    // A round with 300 points sends two updates, and each refusal gives its own error.
    EXPECT_EQ(errors.Values().size(), 2u);
    missions->failUpdates = false;
    FinishRound(10);
    // The fake also lists refused updates: two from the first round plus one from the round with
    // 10 points.
    EXPECT_EQ(missions->updates.size(), 3u);
    EXPECT_EQ(errors.Values().size(), 2u);
}

}  // namespace
}  // namespace Korvane::Tallorin::Dashboard
