/*
 * Checks how a quest's goal and its extra time act on the round clock. The timer counts the
 * seconds sent through a subject, and the core, which shares that timer, stops it at the goal,
 * warns just before the limit and raises the limit on a continue.
 */
#include "SinglePlayerGame/Domain/SinglePlayerCore.h"

#include <gtest/gtest.h>

#include <memory>

#include "Support/Recorder.h"

namespace Korvane::Tallorin::SinglePlayerGame::Domain {
namespace {

using Korvane::Testing::Recorder;

// One round clock of 10 s over a timeline driven by hand.
class SinglePlayerCoreTest : public ::testing::Test {
protected:
    void Tick(float seconds) { timeline.OnNext(seconds); }

    Rx::Subject<float> timeline;
    std::shared_ptr<Game::Domain::Actions::Timer> timer =
        std::make_shared<Game::Domain::Actions::Timer>(timeline.AsObservable(), 10.0f);
    // The goal is 30 and a continue is worth 15 s.
    SinglePlayerCore core{timer, 30, 15};
    Recorder<float> elapsed{timer->OnTimerUpdated()};
    Recorder<Rx::Unit> timeIsUp{timer->OnTimeIsUp()};
    Recorder<Rx::Unit> warning{core.OnBeforeTimeIsUp()};
    Recorder<Rx::Unit> completed{core.OnScoreCompleted()};
};

TEST_F(SinglePlayerCoreTest, TheFirstTotalAtTheGoalStopsTheClockAndIsReportedOnce) {
    Tick(1.0f);
    // These are running totals, not points to add: 12 + 29 would already pass 30, yet nothing is
    // reported.
    core.UpdateScore().OnNext(12);
    core.UpdateScore().OnNext(29);
    EXPECT_TRUE(completed.Values().empty());
    core.UpdateScore().OnNext(30);
    EXPECT_EQ(completed.Values().size(), 1u);
    // Later totals change nothing, and the stopped clock never warns nor runs out.
    core.UpdateScore().OnNext(31);
    core.UpdateScore().OnNext(50);
    EXPECT_EQ(completed.Values().size(), 1u);
    // 20 s more would pass the 10 s limit if the clock still ran.
    for (int i = 0; i < 20; ++i) Tick(1.0f);
    EXPECT_EQ(elapsed.Values(), std::vector<float>{1.0f});
    EXPECT_TRUE(warning.Values().empty());
    EXPECT_TRUE(timeIsUp.Values().empty());
}

TEST_F(SinglePlayerCoreTest, AGrantedContinueAddsItsExtraTimeToTheClock) {
    for (int i = 0; i < 9; ++i) Tick(1.0f);
    // 9 + 0.95 = 9.95 s, inside the last tenth of a second before the limit.
    Tick(0.95f);
    EXPECT_EQ(warning.Values().size(), 1u);
    core.ExtraTime().OnNext(Rx::unit);
    // 9.95 + 15 = 24.95 s is short of 25 but again within a tenth of the limit, where a second
    // warning would show. The next 0.1 s makes 25.05 and ends the round.
    for (int i = 0; i < 15; ++i) Tick(1.0f);
    EXPECT_TRUE(timeIsUp.Values().empty()) << "the limit is 25 s now";
    Tick(0.1f);
    EXPECT_EQ(timeIsUp.Values().size(), 1u);
    EXPECT_EQ(warning.Values().size(), 1u) << "one warning a clock";
}

}  // namespace
}  // namespace Korvane::Tallorin::SinglePlayerGame::Domain
