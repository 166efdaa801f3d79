#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "Platform/Rx/Disposable.h"

namespace Korvane::Rx {

// Where and when scheduled work runs. Time is counted in seconds on the scheduler's own clock.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual double Now() const = 0;
    // Runs the action as soon as the scheduler can.
    virtual Disposable Schedule(std::function<void()> action) = 0;
    // Runs the action once `seconds` have passed on the scheduler's clock.
    virtual Disposable Schedule(double seconds, std::function<void()> action) = 0;
};

using SchedulerPtr = std::shared_ptr<Scheduler>;

// Runs every action at once, on the calling thread; its clock never moves, so a delay is not waited.
class ImmediateScheduler final : public Scheduler {
public:
    static SchedulerPtr Instance();
    double Now() const override { return 0.0; }
    Disposable Schedule(std::function<void()> action) override;
    Disposable Schedule(double seconds, std::function<void()> action) override;
};

// Work handed to the main thread: any thread may post, the host drains it once per frame on the main
// thread. Actions posted while a drain runs wait for the next drain. An action that throws is reported as an
// unhandled error and the rest of the batch still runs. Cancelling a scheduled action may happen on any
// thread.
class MainThreadQueue final : public Scheduler {
public:
    double Now() const override { return now_; }
    Disposable Schedule(std::function<void()> action) override;
    Disposable Schedule(double seconds, std::function<void()> action) override;

    // Thread-safe.
    void Post(std::function<void()> action);
    // Main thread only. Returns the number of actions run.
    std::size_t Drain();
    // Main thread only: the clock of delayed actions, set by the host each frame.
    void SetNow(double now) { now_ = now; }
    std::size_t Pending() const;

private:
    struct Item {
        std::function<void()> action;
        std::shared_ptr<std::atomic<bool>> cancelled;
    };
    mutable std::mutex mutex_;
    std::vector<Item> queue_;
    double now_ = 0.0;
};

// A clock that moves only when told to: the frame loop advances it by each frame's delta, tests advance it
// by hand. Actions due at the same time run in the order in which they were scheduled.
class VirtualTimeScheduler final : public Scheduler {
public:
    double Now() const override { return state_->now; }
    Disposable Schedule(std::function<void()> action) override { return Schedule(0.0, std::move(action)); }
    Disposable Schedule(double seconds, std::function<void()> action) override;

    // Moves the clock forward, running every action that falls due on the way (also actions scheduled by
    // those actions), each with the clock set to its due time.
    void AdvanceBy(double seconds);
    void AdvanceTo(double time);
    // Runs what is due now without moving the clock.
    void RunDue() { AdvanceTo(state_->now); }
    std::size_t Pending() const { return state_->queue.size(); }

private:
    struct Key {
        double due;
        std::uint64_t order;
        friend bool operator<(const Key& a, const Key& b) {
            return a.due < b.due || (a.due == b.due && a.order < b.order);
        }
    };
    struct State {
        std::map<Key, std::function<void()>> queue;
        double now = 0.0;
        std::uint64_t next = 0;
    };
    // Held apart so that a cancel handle outliving the scheduler finds nothing to touch.
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Korvane::Rx
