/*
 * Tests the operators that add up numbers or elapsed time: running sums, timers with a limit, and
 * signals raised when an amount passes a threshold. No clock is involved; a subject delivers time
 * deltas one at a time, so a run is fully determined by the pushed values. Threshold tests go
 * through UnitsAt, which turns a signal into the indices of the deltas that caused it. The
 * restartable variants add a second subject whose units begin new runs, and its place between the
 * deltas decides the expected index.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Foundation/Reactive/PlindraxLanguage/ObservableExtensions.h"
#include "Foundation/Reactive/Streams.h"
#include "Support/Recorder.h"

namespace Korvane::Generic::PlindraxLanguage {
namespace {

using namespace Korvane::Testing;
using namespace ObservableExtensions;
using Rx::Observable;
using Floats = std::vector<float>;
using Rx::Unit;

TEST(SumTest, EmitsTheRunningTotal) {
    Recorder<std::int32_t> ints(Sum(Observable<std::int32_t>::FromIterable(std::vector<std::int32_t>{1, 2, 3})));
    EXPECT_EQ(ints.Values(), (std::vector<std::int32_t>{1, 3, 6}));
    EXPECT_TRUE(ints.Completed());
    Recorder<float> floats(Sum(Observable<float>::FromIterable(Floats{0.5f, 0.25f})));
    // Fractions with an exact binary form, so the float sums can be compared without a tolerance.
    EXPECT_EQ(floats.Values(), (Floats{0.5f, 0.75f}));
}

TEST(SumTest, IntegersWrapAroundInsteadOfOverflowing) {
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    Recorder<std::int32_t> r(Sum(Observable<std::int32_t>::FromIterable(std::vector<std::int32_t>{max, 1})));
    // The largest value plus 1 must come out as the smallest. A plain signed addition would be
    // undefined behaviour here, so the operator can't rely on one.
    EXPECT_EQ(r.Values(), (std::vector<std::int32_t>{max, std::numeric_limits<std::int32_t>::min()}));
}

// What happens to the timeline after the deltas of a case; None leaves it open.
enum class TimelineEnd { None, Completes, Fails };

struct TimerCase {
    std::string name;
    float time;
    Floats deltas;
    TimelineEnd end;
    Floats values;
    bool completed;
};

TEST(TimerTest, EmitsTheElapsedTimeClampedToTheLimit) {
    // The timer first emits 0, then the sum after each delta, cut to the limit: with limit 3,
    // deltas 2 and 2 give 0, 2 and min(4, 3) = 3. The start value is cut the same way, so a limit
    // of -2 gives -2 and ends at once. A timeline that completes early makes the timer jump to the
    // limit.
    const TimerCase cases[] = {
        {"three steps to the limit", 3, {1, 1, 1, 1}, TimelineEnd::None, {0, 1, 2, 3}, true},
        {"a step past the limit", 3, {2, 2}, TimelineEnd::None, {0, 2, 3}, true},
        {"reaching the limit exactly", 3, {1.5f, 1.5f}, TimelineEnd::None, {0, 1.5f, 3}, true},
        {"timeline ends first", 3, {1}, TimelineEnd::Completes, {0, 1, 3}, true},
        {"timeline fails", 3, {1}, TimelineEnd::Fails, {0, 1}, false},
        {"no time", 0, {1}, TimelineEnd::None, {0}, true},
        {"negative time", -2, {1}, TimelineEnd::None, {-2}, true},
        {"not reached yet", 10, {4}, TimelineEnd::None, {0, 4}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rx::Subject<float> timeline;
        Recorder<float> r(Timer(timeline.AsObservable(), c.time));
        // Deltas left over after the limit go to a subject without observers and add nothing, like
        // the fourth 1 of the first case.
        for (float delta : c.deltas) timeline.OnNext(delta);
        if (c.end == TimelineEnd::Completes) timeline.OnCompleted();
        if (c.end == TimelineEnd::Fails) timeline.OnError(Raise<OtherError>("timeline"));
        EXPECT_EQ(r.Values(), c.values);
        EXPECT_EQ(r.Completed(), c.completed);
        EXPECT_EQ(r.Failed(), c.end == TimelineEnd::Fails);
        // The timeline is let go once the limit is reached.
        EXPECT_EQ(timeline.HasObservers(), !r.Ended());
    }
}

TEST(TimerTest, EverySubscriptionCountsFromZero) {
    Rx::Subject<float> timeline;
    auto timer = Timer(timeline.AsObservable(), 5);
    Recorder<float> first(timer);
    timeline.OnNext(2);
    Recorder<float> second(timer);
    timeline.OnNext(2);
    EXPECT_EQ(first.Values(), (Floats{0, 2, 4}));
    // The second timer joins after the first delta, so it counts just the second one and stands at
    // 2 while the first has 4.
    EXPECT_EQ(second.Values(), (Floats{0, 2}));
}

// The indices of the deltas on which a unit came; before(i) runs just before the delta of index i.
std::vector<int> UnitsAt(const Observable<Unit>& signal, Rx::Subject<float>& source, const Floats& deltas,
                         const std::function<void(int)>& before = {}) {
    std::vector<int> at;
    // Captured by reference, so the callback records the delta that is being pushed at that
    // moment. A unit sent already during the subscription would be noted as index 0.
    int index = 0;
    auto subscription = signal.Subscribe([&at, &index](const Unit&) { at.push_back(index); });
    for (; index < static_cast<int>(deltas.size()); ++index) {
        if (before) before(index);
        source.OnNext(deltas[index]);
    }
    // Detaches from the source, so that the same signal and source can be used for another count.
    subscription.Dispose();
    return at;
}

Floats Repeat(float delta, int count) {
    // Parentheses select the constructor taking a count and a value; braces would be read as a
    // list of elements.
    return Floats(static_cast<std::size_t>(count), delta);
}
Floats Join(Floats a, const Floats& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(EmitOnThresholdTest, SignalsEachTimeTheAmountGoesPastTheThreshold) {
    struct Case {
        std::string name;
        float threshold;
        Floats deltas;
        std::vector<int> units;
    };
    // Amounts must exceed the threshold: steps of 1 over 5 signal at the sixth delta, index 5,
    // then count again from 0 to index 11. In the second case the amount waits at 5, where adding
    // 0.001 would signal at index 6, so such tiny deltas are ignored and the unit comes at index
    // 8. After 2.5 over 2 the next amounts are 1.5 and 2.5. Coming back to 0 also signals, as
    // after 1 and -1.
    const Case cases[] = {
        {"steps of one over five", 5, Repeat(1, 12), {5, 11}},
        {"negligible deltas change nothing", 5, Join(Repeat(1, 5), {0, 0.001f, -0.001f, 1}), {8}},
        {"an amount equal to the threshold stays", 2, {1, 1, 1}, {2}},
        {"one large delta is discarded, not carried", 2, {2.5f, 1.5f, 1}, {0, 2}},
        {"a return to zero signals too", 5, {1, -1, 0.5f, 0.5f, -1}, {1, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rx::Subject<float> source;
        EXPECT_EQ(UnitsAt(EmitOnThreshold(source.AsObservable(), c.threshold), source, c.deltas), c.units);
    }
}

TEST(ReusableEmitOnThresholdTest, EachStartCountsAfreshAndNothingRunsBeforeTheFirst) {
    Rx::Subject<float> source;
    Rx::Subject<Unit> newStart;
    // One delta a second: no run for seven seconds, a start, another one three seconds later.
    auto units = UnitsAt(ReusableEmitOnThreshold(source.AsObservable(), 5, newStart.AsObservable()), source,
                         Repeat(1, 16), [&newStart](int i) {
                             if (i == 7 || i == 10) newStart.OnNext(Rx::unit);
                         });
    // The first run has counted 3 by index 9 when the second start replaces it; left alone it
    // would have signalled at index 12. The new run counts deltas 10 to 15 and passes 5 on its
    // sixth.
    EXPECT_EQ(units, std::vector<int>{15});
}

TEST(ReusableEmitOnThresholdTest, TheStartsEndTheResultAndTheDeltasEndOnlyTheRun) {
    Rx::Subject<float> source;
    Rx::Subject<Unit> newStart;
    Recorder<Unit> r(ReusableEmitOnThreshold(source.AsObservable(), 1, newStart.AsObservable()));
    newStart.OnNext(Rx::unit);
    source.OnNext(2);
    source.OnCompleted();
    EXPECT_EQ(r.Values().size(), 1u);
    // A completed source ends the current run, but a new start could still come, so the result
    // stays open until the starts complete.
    EXPECT_FALSE(r.Ended());
    newStart.OnCompleted();
    EXPECT_TRUE(r.Completed());

    Rx::Subject<float> deltas;
    Rx::Subject<Unit> starts;
    Recorder<Unit> ended(ReusableEmitOnThreshold(deltas.AsObservable(), 1, starts.AsObservable()));
    starts.OnNext(Rx::unit);
    // Completing the starts ends the result even with a run in progress, and that run lets go of
    // its deltas.
    starts.OnCompleted();
    EXPECT_TRUE(ended.Completed());
    EXPECT_FALSE(deltas.HasObservers());
}

TEST(ReseteableEmitOnThresholdTest, TheFirstRunStartsAtSubscription) {
    Rx::Subject<float> source;
    Rx::Subject<Unit> newStart;
    auto signal = ReseteableEmitOnThreshold(source.AsObservable(), 5, newStart.AsObservable());
    // With no start sent, the run opened by the subscription reaches 6 at index 5.
    EXPECT_EQ(UnitsAt(signal, source, Repeat(1, 7)), std::vector<int>{5});
    // Started at subscription, then again before the fourth delta: six deltas later comes the unit.
    EXPECT_EQ(UnitsAt(signal, source, Repeat(1, 10),
                      [&newStart](int i) {
                          if (i == 3) newStart.OnNext(Rx::unit);
                      }),
              std::vector<int>{8});
}

TEST(ReusableTimerTest, TimersStartedByEachResetRunSideBySide) {
    Rx::Subject<float> source;
    Rx::Subject<Unit> reseter;
    Recorder<float> r(ReusableTimer(source.AsObservable(), 2, reseter.AsObservable()));
    // Each reset opens a timer that emits 0 at once and leaves earlier ones running. The second
    // delta takes the first timer to its limit 2 and the second one to 1, which gives 0, 1, 0, 2,
    // 1.
    reseter.OnNext(Rx::unit);
    source.OnNext(1);
    reseter.OnNext(Rx::unit);
    source.OnNext(1);
    reseter.OnCompleted();
    // The resets are over but the second timer is still at 1, so the result completes only when
    // the next delta brings it to 2.
    EXPECT_FALSE(r.Completed());
    source.OnNext(1);
    EXPECT_EQ(r.Values(), (Floats{0, 1, 0, 2, 1, 2}));
    EXPECT_TRUE(r.Completed());
}

}  // namespace
}  // namespace Korvane::Generic::PlindraxLanguage
