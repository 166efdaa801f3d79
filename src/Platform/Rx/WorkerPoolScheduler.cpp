/*
 * Runs scheduled actions on a fixed set of threads that share one mutex, one condition variable
 * and two containers: a queue of ready actions and a map of delayed ones ordered by due time.
 * Schedule puts an action in one of them and wakes the workers; a worker in Run moves what is due
 * to the queue, takes the front item and runs it with the mutex released. Cancelling sets a flag
 * that the worker reads just before running, so a cancelled item stays queued until its turn and
 * an action already started is not stopped.
 */
#include "Platform/Rx/WorkerPoolScheduler.h"

#include <algorithm>

#include "Platform/Rx/Observer.h"

namespace Korvane::Rx {

namespace {
Disposable CancelHandle(const std::shared_ptr<std::atomic<bool>>& cancelled) {
    return Disposable::Create([cancelled] { cancelled->store(true, std::memory_order_release); });
}
}  // namespace

WorkerPoolScheduler::WorkerPoolScheduler(std::size_t threads) {
    const std::size_t count = std::max<std::size_t>(threads, 1);
    workers_.reserve(count);
    // A thread enters Run at once, so it relies on workers_ being the last member declared: the
    // mutex and the queues already exist.
    for (std::size_t i = 0; i < count; ++i) workers_.emplace_back([this] { Run(); });
}

WorkerPoolScheduler::~WorkerPoolScheduler() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (auto& worker : workers_) worker.join();
}

std::shared_ptr<WorkerPoolScheduler> WorkerPoolScheduler::Shared() {
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1, and
    // turns 16 into 4.
    static const auto pool =
        std::make_shared<WorkerPoolScheduler>(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4));
    return pool;
}

double WorkerPoolScheduler::Now() const {
    return std::chrono::duration<double>(Clock::now() - start_).count();
}

Disposable WorkerPoolScheduler::Schedule(std::function<void()> action) {
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    {
        std::lock_guard lock(mutex_);
        ready_.push_back({std::move(action), cancelled});
    }
    changed_.notify_one();
    return CancelHandle(cancelled);
}

Disposable WorkerPoolScheduler::Schedule(double seconds, std::function<void()> action) {
    // Zero, negative and NaN delays all fail this test and go straight to the ready queue.
    if (!(seconds > 0.0)) return Schedule(std::move(action));
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    {
        std::lock_guard lock(mutex_);
        delayed_.emplace(due, Item{std::move(action), cancelled});
    }
    // Every worker re-reads the earliest due time.
    changed_.notify_all();
    return CancelHandle(cancelled);
}

void WorkerPoolScheduler::WaitIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] {
        // Promoting here as well makes an action count as queued once it is due, even if no worker
        // has woken for it yet.
        PromoteDue(Clock::now());
        return ready_.empty() && busy_ == 0;
    });
}

bool WorkerPoolScheduler::IsWorkerThread() const {
    const auto self = std::this_thread::get_id();
    return std::any_of(workers_.begin(), workers_.end(), [self](const std::thread& t) { return t.get_id() == self; });
}

void WorkerPoolScheduler::PromoteDue(Clock::time_point now) {
    while (!delayed_.empty() && delayed_.begin()->first <= now) {
        ready_.push_back(std::move(delayed_.begin()->second));
        delayed_.erase(delayed_.begin());
    }
}

void WorkerPoolScheduler::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        PromoteDue(Clock::now());
        // Tested before the queue is looked at, so items still waiting when the pool stops are not
        // run.
        if (stopping_) return;
        if (ready_.empty()) {
            if (delayed_.empty()) {
                changed_.wait(lock);
            } else {
                // A copy: another thread may take the item while this one waits.
                const auto due = delayed_.begin()->first;
                changed_.wait_until(lock, due);
            }
            continue;
        }
        Item item = std::move(ready_.front());
        ready_.pop_front();
        ++busy_;
        lock.unlock();
        if (!item.cancelled->load(std::memory_order_acquire)) {
            try {
                item.action();
            } catch (...) {
                ReportUnhandledError(std::current_exception());
            }
        }
        // The action and what it holds go before the pool counts as idle again.
        item = Item{};
        lock.lock();
        --busy_;
        // WaitIdle waits on the same condition variable, so the end of an action has to wake it.
        changed_.notify_all();
    }
}

}  // namespace Korvane::Rx
