/*
 * Drives the countdown streams from a hand-fed timeline, where each value is the length of one
 * frame in seconds, so no real time passes. Recorders subscribe before the frames are sent and
 * keep the values and the completion. The tests fix how the remaining time is rounded, when a
 * stream ends and how overlapping countdowns behave.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Game/Infrastructure/CountDownTimer.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Game::Infrastructure {
namespace {

using Korvane::Testing::Recorder;

void Frames(Rx::Subject<float>& timeline, int count, float delta) {
    for (int i = 0; i < count; ++i) timeline.OnNext(delta);
}

// The remaining time is rounded down: 2.0 still gives 2 and 1.75 gives 1. The twelfth frame
// reaches zero and completes the stream without another value.
TEST(CountDownTimerTest, CountsWholeSecondsDownAndEndsAtZero) {
    Rx::Subject<float> timeline;
    Recorder<int> numbers(CountDownTimer::StartCountDown(timeline.AsObservable(), 3.0f));
    Frames(timeline, 11, 0.25f);  // 2.75 .. 0.25
    EXPECT_EQ(numbers.Values(), (std::vector<int>{2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0}));
    EXPECT_FALSE(numbers.Completed());
    timeline.OnNext(0.25f);
    EXPECT_TRUE(numbers.Completed());
    EXPECT_EQ(numbers.Values().size(), 11u);
}

TEST(CountDownTimerTest, WaitingFiresOnceWhenTimeRunsOut) {
    Rx::Subject<float> timeline;
    Recorder<Rx::Unit> done(CountDownTimer::WaitForTimer(timeline.AsObservable(), 1.0f));
    timeline.OnNext(0.6f);
    EXPECT_TRUE(done.Values().empty());
    // The frames add up to 1.2 against a limit of 1.0, so the end must not depend on hitting zero
    // exactly.
    timeline.OnNext(0.6f);
    EXPECT_EQ(done.Values().size(), 1u);
    EXPECT_TRUE(done.Completed());
}

TEST(CountDownTimerTest, ASecondStartRunsASecondCountdownButTheEndFiresOnce) {
    Rx::Subject<float> timeline;
    Rx::Subject<Rx::Unit> start;
    Recorder<int> numbers(CountDownTimer::CountDownTime(start, timeline.AsObservable(), 3.0f));
    Recorder<Rx::Unit> finished(CountDownTimer::EmitOnCountdownFinished(timeline.AsObservable(), start, 3.0f));
    start.OnNext(Rx::unit);
    Frames(timeline, 2, 0.5f);  // first at 2.0
    start.OnNext(Rx::unit);
    Frames(timeline, 4, 0.5f);  // first reaches 0 at the 6th frame; the second is at 1.0
    EXPECT_EQ(finished.Values().size(), 1u);
    EXPECT_TRUE(finished.Completed());
    Frames(timeline, 2, 0.5f);  // the second ends too
    EXPECT_EQ(finished.Values().size(), 1u);
    // From the third frame on the countdowns interleave, the older one first: 1.5 and 2.5 seconds
    // left give 1, 2.
    EXPECT_EQ(numbers.Values(), (std::vector<int>{2, 2, 1, 2, 1, 2, 0, 1, 1, 0}));
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Infrastructure
