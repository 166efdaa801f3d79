/*
 * Checks how long a used freeze holds the timer's clock, what its cooldown reports and when its
 * end signal fires. A use enters through a subject, time enters as hand-fed frames, and recorders
 * keep what comes out. The clock runs again once the duration has passed, while the end signal
 * needs game time beyond the duration.
 */
#include "Game/Domain/Actions/TimeFreeze.h"

#include <gtest/gtest.h>

#include <vector>

#include "Game/Domain/RoundFakes.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Game::Domain::Actions {
namespace {

using namespace Domain::Testing;
using Korvane::Testing::Recorder;
using Floats = std::vector<float>;

// Members initialise in declaration order, so the subject must stand before the action, and the
// action before the recorders that subscribe to it.
struct Freezing : FrameClock {
    Rx::Subject<Rx::Unit> uses;
    Recorder<float> elapsed{timer->OnTimerUpdated()};
    TimeFreeze action{uses.AsObservable(), timer->GameTimeline(), 5, timer};
    Recorder<float> cooldown{action.OnCooldown()};
    Recorder<Rx::Unit> finished{action.OnFinish()};

    void Use() { uses.OnNext(Rx::unit); }
    float Clock() const { return elapsed.Values().empty() ? 0 : elapsed.Values().back(); }
};

TEST(TimeFreezeTest, HoldsTheClockForItsDurationOfGameTime) {
    Freezing f;
    f.Frames(2);
    f.Use();
    f.Frames(4);
    EXPECT_EQ(f.Clock(), 2);
    f.Frames(1);  // the fifth frozen second ends the freeze
    EXPECT_EQ(f.Clock(), 2);
    f.Frames(1);
    EXPECT_EQ(f.Clock(), 3);
    EXPECT_EQ(f.cooldown.Values(), (Floats{0, 1, 2, 3, 4, 5}));
}

// The counted frames are 2 + 3 = 5, the whole duration; the 20 held frames add nothing.
TEST(TimeFreezeTest, HeldGameTimeHoldsTheFreezeToo) {
    Freezing f;
    f.Use();
    f.Frames(2);
    f.timer->PauseGameTime();
    f.Frames(20);
    f.timer->UnpauseGameTime();
    f.Frames(3);
    EXPECT_EQ(f.Clock(), 0);
    f.Frames(1);
    EXPECT_EQ(f.Clock(), 1);
}

// The end signal counts game time past the duration, strictly, and then counts again from zero, so it repeats
// until the next use starts a fresh count.
TEST(TimeFreezeTest, TheEndSignalRepeatsEveryDurationUntilTheNextUse) {
    Freezing f;
    f.Use();
    std::vector<int> finishedAt;
    for (int frame = 1; frame <= 18; ++frame) {
        f.Frames(1);
        if (f.finished.Values().size() > finishedAt.size()) finishedAt.push_back(frame);
    }
    EXPECT_EQ(finishedAt, (std::vector<int>{6, 12, 18}));
    // Three frames into the fourth count. Without a restart the signal would come at frame 24,
    // only three frames after this use.
    f.Frames(3);
    f.Use();
    f.Frames(5);
    EXPECT_EQ(f.finished.Values().size(), 3u);
    f.Frames(1);
    EXPECT_EQ(f.finished.Values().size(), 4u);
}

TEST(TimeFreezeTest, NegligibleFramesDoNotCountTowardsTheEndSignal) {
    Freezing f;
    f.Use();
    // Together these make 0.1 s. If they counted, the next five frames would reach 5.1 and fire
    // the signal.
    f.Frames(100, 0.001f);
    f.Frames(5);
    EXPECT_TRUE(f.finished.Values().empty());
    f.Frames(1);
    EXPECT_EQ(f.finished.Values().size(), 1u);
}

// From frame 4 on both runs report in the same frame: 4 and 1, then 5 and 2, then 3 from the
// second run alone.
TEST(TimeFreezeTest, TheFirstOfOverlappingUsesAlreadyReleasesTheClock) {
    Freezing f;
    f.Use();
    f.Frames(3);
    f.Use();
    f.Frames(2);  // the first freeze ends here
    f.Frames(1);
    EXPECT_EQ(f.Clock(), 1);
    // Both runs go on to their end.
    EXPECT_EQ(f.cooldown.Values(), (Floats{0, 1, 2, 3, 0, 4, 1, 5, 2, 3}));
}

TEST(TimeFreezeTest, HoldsAndReleasesTheClockWithoutAnyListener) {
    FrameClock clock;
    Recorder<float> elapsed(clock.timer->OnTimerUpdated());
    Rx::Subject<Rx::Unit> uses;
    TimeFreeze action(uses.AsObservable(), clock.timer->GameTimeline(), 2, clock.timer);
    uses.OnNext(Rx::unit);
    // Two frames are held and the third counts, although nothing subscribed to the action's own
    // streams.
    clock.Frames(3);
    EXPECT_EQ(elapsed.Values(), Floats{1});
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Domain::Actions
