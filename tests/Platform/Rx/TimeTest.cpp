/*
 * Tests the operators that depend on time, and the queue that carries work to the main thread. The
 * time tests share a virtual clock that moves only when a test advances it, so nothing sleeps and
 * a value can be checked just before and exactly at its due time. The queue tests post work,
 * sometimes from another thread, and check that it waits until Drain runs it on the calling
 * thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Platform/Engine/CapturedErrors.h"
#include "Platform/Rx/Rx.h"
#include "Support/Recorder.h"

namespace Korvane::Rx {
namespace {

using Testing::Recorder;

class TimeTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the clock starts at zero each time.
    std::shared_ptr<VirtualTimeScheduler> clock = std::make_shared<VirtualTimeScheduler>();

    // Pushes each value at its time on the virtual clock.
    void PushAt(Subject<int>& subject, const std::vector<std::pair<double, int>>& timeline) {
        for (const auto& [time, value] : timeline) {
            // The times are absolute, not steps, so a timeline is listed in ascending order.
            clock->AdvanceTo(time);
            subject.OnNext(value);
        }
    }
};

TEST_F(TimeTest, ThrottleFirstPassesAValueAndDropsOthersForTheWindow) {
    Subject<int> clicks;
    Recorder<int> r(clicks.AsObservable().ThrottleFirst(1.0, clock));
    // The window starts at the value that passed. The 1 at 0.0 shuts out 0.5 and 0.99; the 4 at
    // 1.2 shuts out 1.7; the 6 at 2.2 falls exactly on the end of that window and passes.
    PushAt(clicks, {{0.0, 1}, {0.5, 2}, {0.99, 3}, {1.2, 4}, {1.7, 5}, {2.2, 6}});
    EXPECT_EQ(r.Values(), (std::vector<int>{1, 4, 6}));
}

TEST_F(TimeTest, DelayShiftsValuesAndTheEndByTheDelay) {
    Subject<int> source;
    Recorder<int> r(source.AsObservable().Delay(0.5, clock));
    source.OnNext(1);
    clock->AdvanceBy(0.25);
    source.OnNext(2);
    source.OnCompleted();
    // The clock is now at 0.49, just short of the 0.5 at which the first value is due. The second
    // value and the end were sent at 0.25 and so are due at 0.75.
    clock->AdvanceBy(0.24);
    EXPECT_TRUE(r.Values().empty());
    clock->AdvanceBy(0.01);
    EXPECT_EQ(r.Values(), std::vector<int>{1});
    EXPECT_FALSE(r.Completed());
    clock->AdvanceBy(0.25);
    EXPECT_EQ(r.Values(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(r.Completed());
}

TEST_F(TimeTest, DisposingADelayCancelsWhatIsPending) {
    Subject<int> source;
    Recorder<int> r(source.AsObservable().Delay(1.0, clock));
    source.OnNext(1);
    r.Dispose();
    // Disposing takes the scheduled action off the clock instead of leaving it to fire into
    // nothing.
    EXPECT_EQ(clock->Pending(), 0u);
    clock->AdvanceBy(2.0);
    EXPECT_TRUE(r.Values().empty());
}

TEST_F(TimeTest, TimerFiresOnceAtItsTime) {
    Recorder<std::int64_t> r(Observable<int>::Timer(2.0, clock));
    clock->AdvanceBy(1.999);
    EXPECT_TRUE(r.Values().empty());
    clock->AdvanceBy(0.001);
    EXPECT_EQ(r.Values(), std::vector<std::int64_t>{0});
    EXPECT_TRUE(r.Completed());
}

TEST_F(TimeTest, IntervalTicksEveryPeriodUntilDisposed) {
    Recorder<std::int64_t> r(Observable<int>::Interval(1.0, clock));
    // The first tick comes after a full period, so 3.5 covers the ticks at 1, 2 and 3, which are
    // numbered from 0.
    clock->AdvanceBy(3.5);
    EXPECT_EQ(r.Values(), (std::vector<std::int64_t>{0, 1, 2}));
    r.Dispose();
    clock->AdvanceBy(3.0);
    EXPECT_EQ(r.Values().size(), 3u);
    EXPECT_EQ(clock->Pending(), 0u);
}

TEST_F(TimeTest, ActionsDueTogetherRunInTheOrderTheyWereScheduled) {
    std::vector<int> order;
    clock->Schedule(1.0, [&] { order.push_back(1); });
    clock->Schedule(0.5, [&] {
        order.push_back(0);
        // Scheduled at 0.5 for 0.5 later, so it falls due at 1.0 together with the action that
        // pushes 1. That one was scheduled earlier and runs first. Both run within the single
        // advance below.
        clock->Schedule(0.5, [&] { order.push_back(2); });
    });
    clock->AdvanceBy(1.0);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_DOUBLE_EQ(clock->Now(), 1.0);
}

TEST(MainThreadQueueTest, APostFromAnotherThreadRunsOnTheNextDrain) {
    auto queue = std::make_shared<MainThreadQueue>();
    std::vector<std::thread::id> ranOn;
    std::thread worker([&] { queue->Post([&] { ranOn.push_back(std::this_thread::get_id()); }); });
    // The join makes sure the post has happened and that ranOn can be read without a lock.
    worker.join();
    EXPECT_TRUE(ranOn.empty());
    EXPECT_EQ(queue->Drain(), 1u);
    EXPECT_EQ(ranOn, std::vector<std::thread::id>{std::this_thread::get_id()});
}

TEST(MainThreadQueueTest, ObserveOnHandsValuesToTheQueueInOrder) {
    auto queue = std::make_shared<MainThreadQueue>();
    Subject<int> source;
    Recorder<int> r(source.AsObservable().ObserveOn(queue));
    source.OnNext(1);
    source.OnNext(2);
    // The end goes through the queue behind the values, so one drain delivers 1, 2 and then the
    // completion.
    source.OnCompleted();
    EXPECT_TRUE(r.Values().empty());
    queue->Drain();
    EXPECT_EQ(r.Values(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(r.Completed());
}

TEST(MainThreadQueueTest, WorkPostedDuringADrainWaitsForTheNextOne) {
    MainThreadQueue queue;
    int runs = 0;
    queue.Post([&] {
        ++runs;
        queue.Post([&] { ++runs; });
    });
    queue.Drain();
    EXPECT_EQ(runs, 1);
    queue.Drain();
    EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueueTest, AnActionThatThrowsIsReportedAndTheRestOfTheBatchStillRuns) {
    Testing::CapturedErrors errors;
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.Post([&] { ran.push_back(1); });
    // Stands between two working actions, so the 3 in the list shows that the drain went on after
    // the throw.
    queue.Post([] { throw std::runtime_error("posted action failed"); });
    queue.Schedule([&] { ran.push_back(3); });
    queue.Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    ASSERT_EQ(errors.Count(), 1u);
    EXPECT_EQ(errors.Message(0), "posted action failed");
}

// The main thread reads the cancel flag while a worker writes it; run under ThreadSanitizer to see the race.
TEST(MainThreadQueueTest, AScheduledActionMayBeCancelledFromAnotherThread) {
    MainThreadQueue queue;
    std::atomic<int> ran{0};
    std::vector<Disposable> scheduled;
    // The vector is filled before the worker starts and left alone until the join, so the two
    // threads meet only in the scheduled actions.
    for (int i = 0; i < 200; ++i) scheduled.push_back(queue.Schedule([&ran] { ++ran; }));
    std::thread worker([&scheduled] {
        for (auto& action : scheduled) action.Dispose();
    });
    queue.Drain();  // each action runs or is skipped, whichever comes first
    worker.join();
    EXPECT_LE(ran.load(), 200);

    ran = 0;
    auto cancelled = queue.Schedule([&ran] { ++ran; });
    // Joining before the drain makes the outcome certain here: the action is skipped, and Drain
    // does not count it.
    std::thread([&cancelled] { cancelled.Dispose(); }).join();
    EXPECT_EQ(queue.Drain(), 0u);
    EXPECT_EQ(ran.load(), 0);
}

}  // namespace
}  // namespace Korvane::Rx
