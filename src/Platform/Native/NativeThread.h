#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Korvane::Native {

// The thread of its own on which a native library stand-in reports back (the advertising libraries, the dynamic
// links): work runs there one item at a time, in the order posted. An item that throws is dropped and the thread
// goes on.
class NativeThread {
public:
    NativeThread();
    ~NativeThread();
    NativeThread(const NativeThread&) = delete;
    NativeThread& operator=(const NativeThread&) = delete;

    // Thread-safe.
    void Post(std::function<void()> work);
    // Waits until everything posted before the call has run. Never call it from the thread itself.
    void Flush();
    bool IsCurrent() const { return std::this_thread::get_id() == worker_.get_id(); }

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace Korvane::Native
