#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Platform/Rx/Scheduler.h"

namespace Korvane::Rx {

// Runs actions on threads of its own: work that must not hold up the main thread (reading a large reply,
// writing a request body). Actions start in the order they were scheduled; with one thread they also run one at
// a time in that order, so a one-thread pool is a native library's own thread. Delayed actions wait on the
// pool's steady clock. Every member is thread-safe. An action that throws is reported as an unhandled error and
// its thread goes on. Destroying the pool waits for the running actions and drops the queued ones.
class WorkerPoolScheduler final : public Scheduler {
public:
    explicit WorkerPoolScheduler(std::size_t threads);
    ~WorkerPoolScheduler() override;
    WorkerPoolScheduler(const WorkerPoolScheduler&) = delete;
    WorkerPoolScheduler& operator=(const WorkerPoolScheduler&) = delete;

    // The process's pool for work off the main thread: one thread a core, at most four.
    static std::shared_ptr<WorkerPoolScheduler> Shared();

    // Seconds on the steady clock since the pool was made.
    double Now() const override;
    Disposable Schedule(std::function<void()> action) override;
    Disposable Schedule(double seconds, std::function<void()> action) override;

    // Waits until no action is queued, due or running; delayed actions not yet due do not count. Never call it
    // from one of the pool's threads.
    void WaitIdle();
    std::size_t Threads() const { return workers_.size(); }
    // Whether the calling thread is one of the pool's.
    bool IsWorkerThread() const;

private:
    using Clock = std::chrono::steady_clock;
    struct Item {
        std::function<void()> action;
        std::shared_ptr<std::atomic<bool>> cancelled;
    };

    void Run();
    // Moves the delayed actions that are due to the ready queue. Under the lock.
    void PromoteDue(Clock::time_point now);

    const Clock::time_point start_ = Clock::now();
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Item> ready_;
    std::multimap<Clock::time_point, Item> delayed_;
    std::size_t busy_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace Korvane::Rx
