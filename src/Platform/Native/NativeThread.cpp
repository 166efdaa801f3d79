/*
 * Runs posted work on one worker thread, with a single condition variable that wakes the worker
 * for new work and Flush when all is done.
 */
#include "Platform/Native/NativeThread.h"

namespace Korvane::Native {

// worker_ is the last member, so the mutex, queue and flags exist before Run uses them.
NativeThread::NativeThread() : worker_([this] { Run(); }) {}

NativeThread::~NativeThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void NativeThread::Post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }
    changed_.notify_all();
}

void NativeThread::Flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void NativeThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Empty here means stopping, so work queued before destruction still runs.
        if (queue_.empty()) return;
        auto work = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // Unlocked so that the work may itself call Post.
        lock.unlock();
        try {
            work();
        } catch (...) {
            // A native library that throws into its own thread loses that report only.
        }
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace Korvane::Native
