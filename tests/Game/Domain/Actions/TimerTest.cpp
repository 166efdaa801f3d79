/*
 * Pins down how a timer turns raw frame lengths into game time, elapsed time, a warning and a
 * time-up signal. Frames pass two gates in a row: holding game time stops both streams, while
 * holding the timer stops only the elapsed sum. The warning and time-up are judged on that sum
 * against a limit that can still be raised while the clock runs. Once the limit is reached or the
 * timer is stopped, the streams complete on the following frame rather than at once.
 */
#include "Game/Domain/Actions/Timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Support/Recorder.h"

namespace Korvane::Tallorin::Game::Domain::Actions {
namespace {

using Korvane::Testing::Recorder;
using Rx::Unit;

// Not exact in binary, so sums of it drift from the ideal value; tests that use it must not assume
// that 60 s is exactly 3600 frames.
constexpr float kFrame = 1.0f / 60.0f;

// A clock over a hand-driven timeline, with every stream recorded from the start.
struct Clock {
    explicit Clock(float limit) : timer(timeline.AsObservable(), limit) {}
    void Frames(int count, float delta = kFrame) {
        for (int i = 0; i < count; ++i) timeline.OnNext(delta);
    }

    // The declaration order matters: the timer is built from this subject, and the recorders
    // subscribe to the timer, so they have to follow in this order to miss no value.
    Rx::Subject<float> timeline;
    Timer timer;
    Recorder<float> game{timer.GameTimeline()};
    Recorder<float> elapsed{timer.OnTimerUpdated()};
    Recorder<Unit> timeUp{timer.OnTimeIsUp()};
    Recorder<Unit> warning{timer.OnBeforeTimeIsUp()};
};

// The frame, counted from 1, on which a running sum of steady frames first reaches the mark.
int FirstFrameReaching(float mark) {
    float sum = 0;
    for (int frame = 1;; ++frame) {
        sum += kFrame;
        if (sum >= mark) return frame;
    }
}

TEST(TimerTest, WarnsAtTheLimitLessATenthAndEndsAtTheLimit) {
    Clock clock(60);
    const int warningFrame = FirstFrameReaching(60.0f + -0.1f);
    const int limitFrame = FirstFrameReaching(60.0f);
    // Stops one frame short of the warning, so that the next single frame shows the exact frame on
    // which it comes.
    clock.Frames(warningFrame - 1);
    EXPECT_TRUE(clock.warning.Values().empty());
    clock.Frames(1);
    EXPECT_EQ(clock.warning.Values().size(), 1u);
    EXPECT_GE(clock.elapsed.Values().back(), 59.9f);
    // One frame has already gone into the warning, hence the second minus one: the clock now
    // stands one frame before the limit.
    clock.Frames(limitFrame - warningFrame - 1);
    EXPECT_TRUE(clock.timeUp.Values().empty());
    clock.Frames(1);
    EXPECT_EQ(clock.timeUp.Values().size(), 1u);
    EXPECT_GE(clock.elapsed.Values().back(), 60.0f);
    // The frame that reaches the limit still reports its elapsed time, so there is one value per
    // frame up to and including it.
    EXPECT_EQ(clock.elapsed.Values().size(), static_cast<std::size_t>(limitFrame));

    // The clock has ended: every stream ends at the next frame, without a value.
    clock.Frames(1);
    EXPECT_EQ(clock.elapsed.Values().size(), static_cast<std::size_t>(limitFrame));
    EXPECT_EQ(clock.game.Values().size(), static_cast<std::size_t>(limitFrame));
    EXPECT_TRUE(clock.game.Completed());
    EXPECT_TRUE(clock.elapsed.Completed());
    EXPECT_TRUE(clock.warning.Completed());
    EXPECT_TRUE(clock.timeUp.Completed());
}

// The delta values are exact binary fractions, so the sums can be compared for equality. Game time
// passes on the single frame lengths, elapsed time their running total.
TEST(TimerTest, ElapsedTimeIsTheSumOfTheCountedFrames) {
    Clock clock(10);
    clock.Frames(1, 0.5f);
    clock.Frames(1, 0.25f);
    EXPECT_EQ(clock.elapsed.Values(), (std::vector<float>{0.5f, 0.75f}));
    EXPECT_EQ(clock.game.Values(), (std::vector<float>{0.5f, 0.25f}));
}

TEST(TimerTest, HeldGameTimeStopsEverythingAndHeldClockOnlyTheClock) {
    Clock clock(10);
    clock.Frames(1, 1);
    clock.timer.PauseGameTime();
    clock.Frames(3, 1);
    EXPECT_EQ(clock.game.Values(), (std::vector<float>{1}));
    EXPECT_EQ(clock.elapsed.Values(), (std::vector<float>{1}));
    clock.timer.UnpauseGameTime();
    clock.Frames(1, 1);
    // Held frames are not counted later.
    EXPECT_EQ(clock.elapsed.Values(), (std::vector<float>{1, 2}));

    clock.timer.PauseTimer();
    clock.Frames(2, 1);
    // One value from before the hold, one from after it, and two that passed while only the timer
    // was held.
    EXPECT_EQ(clock.game.Values(), (std::vector<float>{1, 1, 1, 1}));
    EXPECT_EQ(clock.elapsed.Values(), (std::vector<float>{1, 2}));
    clock.timer.UnpauseTimer();
    clock.Frames(1, 1);
    // The sum goes on from 2 to 3; the two frames that passed under the hold are not made up.
    EXPECT_EQ(clock.elapsed.Values(), (std::vector<float>{1, 2, 3}));
}

// Each hold has its own flag, and the clock needs both of them clear because it is fed by game
// time. Releasing one must not release the other, whichever was set first.
TEST(TimerTest, BothHoldsAreClearedIndependently) {
    Clock clock(10);
    clock.timer.PauseGameTime();
    clock.timer.PauseTimer();
    clock.timer.UnpauseGameTime();
    clock.Frames(1, 1);
    EXPECT_EQ(clock.game.Values().size(), 1u);
    EXPECT_TRUE(clock.elapsed.Values().empty());
    clock.timer.PauseGameTime();
    clock.timer.UnpauseTimer();
    clock.Frames(1, 1);
    EXPECT_EQ(clock.game.Values().size(), 1u);
    EXPECT_TRUE(clock.elapsed.Values().empty());
}

TEST(TimerTest, AnExtensionAfterTheWarningMovesTimeUpWithoutASecondWarning) {
    Clock clock(10);
    clock.Frames(10, 0.995f);  // 9.95 s: past the warning point
    ASSERT_EQ(clock.warning.Values().size(), 1u);
    // Raises the limit from 10 to 20. At 19.95 s the clock is also past the new warning point of
    // 19.9, yet the warning has been spent and stays silent.
    clock.timer.ExtendTime(10);
    clock.Frames(10, 1);  // 19.95 s
    EXPECT_TRUE(clock.timeUp.Values().empty());
    clock.Frames(1, 1);
    EXPECT_EQ(clock.timeUp.Values().size(), 1u);
    EXPECT_EQ(clock.warning.Values().size(), 1u);
}

TEST(TimerTest, AnExtensionBeforeTheWarningMovesTheWarningToo) {
    Clock clock(10);
    clock.timer.ExtendTime(5);
    clock.Frames(14, 1);
    EXPECT_TRUE(clock.warning.Values().empty());
    // The limit is now 15 and the warning point 14.9. The clock goes from 14 to 14.95, which lies
    // between the two, so only the warning may sound.
    clock.Frames(1, 0.95f);
    EXPECT_EQ(clock.warning.Values().size(), 1u);
    EXPECT_TRUE(clock.timeUp.Values().empty());
}

// A hold stops frames, not changes of the limit: 10 + 15 gives 25, so 24 frames are too few and
// the 25th ends the clock.
TEST(TimerTest, ExtendingWhileGameTimeIsHeldStillRaisesTheLimit) {
    Clock clock(10);
    clock.timer.PauseGameTime();
    clock.timer.ExtendTime(15);
    clock.timer.UnpauseGameTime();
    clock.Frames(24, 1);
    EXPECT_TRUE(clock.timeUp.Values().empty());
    clock.Frames(1, 1);
    EXPECT_EQ(clock.timeUp.Values().size(), 1u);
}

// A stop completes the streams without a time-up value, so a listener can tell it from a clock
// that ran out.
TEST(TimerTest, StoppingBeforeTheLimitEndsEveryStreamAtTheNextFrame) {
    Clock clock(10);
    clock.Frames(2, 1);
    clock.timer.Stop();
    clock.Frames(20, 1);
    EXPECT_EQ(clock.game.Values().size(), 2u);
    EXPECT_EQ(clock.elapsed.Values().size(), 2u);
    EXPECT_TRUE(clock.warning.Values().empty());
    EXPECT_TRUE(clock.timeUp.Values().empty());
    for (bool ended :
         {clock.game.Completed(), clock.elapsed.Completed(), clock.warning.Completed(), clock.timeUp.Completed()}) {
        EXPECT_TRUE(ended);
    }
}

// The frame that ends the streams must be noticed even under a hold; otherwise a timer stopped
// while held would stay open until game time was released.
TEST(TimerTest, StoppingWhileGameTimeIsHeldStillEndsAtTheNextFrame) {
    Clock clock(10);
    clock.timer.PauseGameTime();
    clock.timer.Stop();
    clock.Frames(1, 1);
    EXPECT_TRUE(clock.game.Completed());
    EXPECT_TRUE(clock.timeUp.Completed());
}

// The clock ended at 2 s. Raising the limit to 12 must not bring it back, so the five later frames
// add no elapsed value.
TEST(TimerTest, AnExtensionAfterTimeUpChangesNothing) {
    Clock clock(2);
    clock.Frames(2, 1);
    ASSERT_EQ(clock.timeUp.Values().size(), 1u);
    clock.timer.ExtendTime(10);
    clock.Frames(5, 1);
    EXPECT_EQ(clock.elapsed.Values().size(), 2u);
    EXPECT_EQ(clock.timeUp.Values().size(), 1u);
}

// One frame that carries the clock from before the warning past the limit: the stream subscribed first hears it
// first. When time-up goes first the clock has ended and the warning never comes.
TEST(TimerTest, OneLongFrameAcrossBothPointsWarnsOnlyWhenTheWarningListensFirst) {
    struct Case {
        std::string name;
        bool warningFirst;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"time-up listens first", false, {"time up"}},
        {"warning listens first", true, {"warning", "time up"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rx::Subject<float> timeline;
        Timer timer(timeline.AsObservable(), 10);
        std::vector<std::string> heard;
        Rx::CompositeDisposable listening;
        // Subscribing happens when the lambda is called, not here, so the order of the calls below
        // is the order of listening.
        auto warn = [&] { listening.Add(timer.OnBeforeTimeIsUp().Subscribe([&] { heard.push_back("warning"); })); };
        auto end = [&] { listening.Add(timer.OnTimeIsUp().Subscribe([&] { heard.push_back("time up"); })); };
        if (c.warningFirst) {
            warn();
            end();
        } else {
            end();
            warn();
        }
        timeline.OnNext(9);
        // Carries the sum from 9 to 14, over both the warning point of 9.9 and the limit of 10 in
        // a single step.
        timeline.OnNext(5);
        EXPECT_EQ(heard, c.heard);
        listening.Dispose();
    }
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Domain::Actions
