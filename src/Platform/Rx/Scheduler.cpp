/*
 * Runs work in three ways: at once on the calling thread, in batches on the thread that drains a
 * queue, or in due order on a clock moved by hand. The queue is shared between threads, with a
 * mutex over its items and an atomic flag for each cancellable one. The virtual clock takes no
 * lock, so its calls must not overlap across threads.
 */
#include "Platform/Rx/Scheduler.h"

#include "Platform/Rx/Observer.h"

namespace Korvane::Rx {

SchedulerPtr ImmediateScheduler::Instance() {
    static SchedulerPtr instance = std::make_shared<ImmediateScheduler>();
    return instance;
}

Disposable ImmediateScheduler::Schedule(std::function<void()> action) {
    action();
    return {};
}

Disposable ImmediateScheduler::Schedule(double, std::function<void()> action) {
    action();
    return {};
}

Disposable MainThreadQueue::Schedule(std::function<void()> action) {
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({std::move(action), cancelled});
    }
    // Read on the main thread; a subscription may be disposed on any thread.
    return Disposable::Create([cancelled] { cancelled->store(true, std::memory_order_release); });
}

Disposable MainThreadQueue::Schedule(double, std::function<void()> action) { return Schedule(std::move(action)); }

void MainThreadQueue::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(action), nullptr});
}

std::size_t MainThreadQueue::Drain() {
    std::vector<Item> batch;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole batch frees the lock before any action runs, so an action can itself
        // post without deadlock.
        batch.swap(queue_);
    }
    std::size_t ran = 0;
    for (auto& item : batch) {
        if (item.cancelled && item.cancelled->load(std::memory_order_acquire)) continue;
        ++ran;
        try {
            item.action();
        } catch (...) {
            ReportUnhandledError(std::current_exception());
        }
    }
    return ran;
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

Disposable VirtualTimeScheduler::Schedule(double seconds, std::function<void()> action) {
    // A negative delay counts as zero. At time 2, a delay of 1.5 is due at 3.5, and the counter
    // orders equal times.
    Key key{state_->now + (seconds > 0.0 ? seconds : 0.0), state_->next++};
    state_->queue.emplace(key, std::move(action));
    std::weak_ptr<State> weak = state_;
    return Disposable::Create([weak, key] {
        if (auto state = weak.lock()) state->queue.erase(key);
    });
}

void VirtualTimeScheduler::AdvanceBy(double seconds) { AdvanceTo(state_->now + (seconds > 0.0 ? seconds : 0.0)); }

void VirtualTimeScheduler::AdvanceTo(double time) {
    auto state = state_;
    while (!state->queue.empty()) {
        auto it = state->queue.begin();
        if (it->first.due > time) break;
        // Moved out and erased before it runs, because the action may change the queue. With the
        // clock already at its due time, delays it schedules count from there.
        auto action = std::move(it->second);
        if (it->first.due > state->now) state->now = it->first.due;
        state->queue.erase(it);
        action();
    }
    if (time > state->now) state->now = time;
}

}  // namespace Korvane::Rx
