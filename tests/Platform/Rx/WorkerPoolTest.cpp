/*
 * Tests running work on a pool of threads and bringing results back to the main thread. The pool
 * tests schedule actions, call WaitIdle and then check what ran, on which threads and in what
 * order. The Start tests join the two halves: a function computes on the pool, its result waits in
 * a MainThreadQueue, and the recorder sees it only once the queue is drained. Flags and counters
 * shared between threads are atomic or guarded by a mutex, except where one worker or WaitIdle
 * already keeps the accesses apart.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Rx/Rx.h"
#include "Platform/Rx/Start.h"
#include "Platform/Rx/WorkerPoolScheduler.h"
#include "Support/Recorder.h"

namespace Korvane::Rx {
namespace {

using Testing::Recorder;

TEST(WorkerPoolSchedulerTest, RunsWorkOnItsOwnThreads) {
    WorkerPoolScheduler pool(3);
    std::mutex mutex;
    std::set<std::thread::id> threads;
    std::atomic<int> ran{0};
    std::atomic<bool> onPool{true};
    for (int i = 0; i < 30; ++i) {
        pool.Schedule([&] {
            if (!pool.IsWorkerThread()) onPool = false;
            // Up to three workers insert into the set at once, so it needs the lock.
            std::lock_guard lock(mutex);
            threads.insert(std::this_thread::get_id());
            ++ran;
        });
    }
    pool.WaitIdle();
    EXPECT_EQ(ran.load(), 30);
    EXPECT_TRUE(onPool.load());
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
    // An upper bound only, since one or two quick workers may finish the thirty short actions
    // before the others get a turn.
    EXPECT_LE(threads.size(), 3u);
    EXPECT_FALSE(pool.IsWorkerThread());
}

TEST(WorkerPoolSchedulerTest, OneThreadRunsWorkInOrderAndSurvivesWorkThatThrows) {
    std::vector<std::string> unhandled;
    SetUnhandledErrorHandler([&](const std::exception_ptr& e) { unhandled.push_back(ErrorMessage(e)); });
    // With a single worker the actions run one after another, so the plain vector needs no lock,
    // and the test reads it only after WaitIdle.
    WorkerPoolScheduler pool(1);
    std::vector<int> ran;
    for (int i = 0; i < 5; ++i) {
        pool.Schedule([&ran, i] {
            ran.push_back(i);
            if (i == 2) throw Korvane::Error("worker failure");
        });
    }
    pool.WaitIdle();
    // The handler captures a local vector by reference, so it is taken out again before the test
    // ends.
    SetUnhandledErrorHandler({});
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(unhandled, (std::vector<std::string>{"worker failure"}));
}

TEST(WorkerPoolSchedulerTest, DelayedWorkWaitsItsTimeAndCancelledWorkNeverRuns) {
    WorkerPoolScheduler pool(2);
    std::atomic<bool> late{false};
    std::atomic<bool> cancelled{false};
    // Taken before scheduling, so the measured time cannot come out shorter than the delay.
    const auto start = std::chrono::steady_clock::now();
    std::atomic<double> ranAfter{0};
    pool.Schedule(0.05, [&] {
        // Stored before late is set, because the test reads it as soon as it sees that flag.
        ranAfter = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        late = true;
    });
    auto handle = pool.Schedule(0.05, [&] { cancelled = true; });
    handle.Dispose();
    pool.WaitIdle();  // not yet due: nothing to wait for
    EXPECT_FALSE(late.load());
    while (!late.load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(ranAfter.load(), 0.05);
    pool.WaitIdle();
    EXPECT_FALSE(cancelled.load());
}

TEST(WorkerPoolSchedulerTest, DestroyingThePoolDropsQueuedWork) {
    std::atomic<int> ran{0};
    std::atomic<bool> started{false};
    {
        // Declared after the counters, and in an inner block, so the pool is destroyed while the
        // action it is still running can use them.
        WorkerPoolScheduler pool(1);
        pool.Schedule([&] {
            started = true;
            // Keeps the only worker busy while the block ends, so the hundred actions behind it
            // are still queued when the pool is destroyed.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ++ran;
        });
        for (int i = 0; i < 100; ++i) pool.Schedule([&] { ++ran; });
        while (!started.load()) std::this_thread::yield();
    }
    EXPECT_EQ(ran.load(), 1);  // the running action finished; the queued ones never ran
}

class StartTest : public ::testing::Test {
protected:
    // Drains the queue until the recorder has ended.
    template <class T>
    void Deliver(const Recorder<T>& recorder) {
        // WaitIdle lets the computation finish and queue its result, and Drain then delivers it.
        // The limit on rounds makes a stream that never ends fail the test's checks instead of
        // hanging it.
        for (int i = 0; i < 2000 && !recorder.Ended(); ++i) {
            pool->WaitIdle();
            mainThread->Drain();
        }
    }

    std::shared_ptr<WorkerPoolScheduler> pool = std::make_shared<WorkerPoolScheduler>(2);
    std::shared_ptr<MainThreadQueue> mainThread = std::make_shared<MainThreadQueue>();
};

TEST_F(StartTest, ComputesOnTheWorkerAndDeliversOnlyWhenTheMainThreadDrains) {
    std::atomic<bool> onPool{false};
    Recorder<int> recorder(Start(
        [this, &onPool] {
            onPool = pool->IsWorkerThread();
            return 42;
        },
        pool, mainThread));
    pool->WaitIdle();
    EXPECT_TRUE(recorder.Values().empty());  // waiting in the queue
    EXPECT_EQ(mainThread->Pending(), 1u);    // value and completion in one action
    mainThread->Drain();
    EXPECT_EQ(recorder.Values(), (std::vector<int>{42}));
    EXPECT_TRUE(recorder.Completed());
    EXPECT_TRUE(onPool.load());
}

TEST_F(StartTest, AThrowBecomesTheStreamsError) {
    // The return type must be written out: a lambda that only throws would otherwise be deduced to
    // return void.
    Recorder<int> recorder(Start([]() -> int { throw Korvane::Error("unreadable"); }, pool, mainThread));
    Deliver(recorder);
    EXPECT_EQ(recorder.ErrorMessage(), "unreadable");
    EXPECT_TRUE(recorder.Values().empty());
}

TEST_F(StartTest, DisposingBeforeTheDeliveryDropsTheResult) {
    std::atomic<bool> release{false};
    Recorder<int> recorder(Start(
        [&release] {
            while (!release.load()) std::this_thread::yield();
            return 1;
        },
        pool, mainThread));
    recorder.Dispose();
    // The computation spins until this flag is set, so the disposal above surely comes before the
    // result. Setting it after WaitIdle would leave that call waiting for good.
    release = true;
    pool->WaitIdle();
    mainThread->Drain();
    // Disposing is silent: the recorder sees neither a completion nor an error.
    EXPECT_FALSE(recorder.Ended());
    EXPECT_TRUE(recorder.Values().empty());
}

TEST_F(StartTest, ImmediateSchedulersMakeItSynchronousAndEachSubscriptionComputesAgain) {
    int calls = 0;
    // Both schedulers run work at once on the calling thread, so a plain int will do for the
    // counter and each recorder is complete when its constructor returns. The function runs per
    // subscription, giving 1 and then 2.
    auto stream = Start([&calls] { return ++calls; }, ImmediateScheduler::Instance(), ImmediateScheduler::Instance());
    Recorder<int> first(stream);
    Recorder<int> second(stream);
    EXPECT_EQ(first.Values(), (std::vector<int>{1}));
    EXPECT_EQ(second.Values(), (std::vector<int>{2}));
    EXPECT_TRUE(second.Completed());
}

}  // namespace
}  // namespace Korvane::Rx
