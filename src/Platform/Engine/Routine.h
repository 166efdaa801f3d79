#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Korvane::Engine {

class Host;
class Component;

namespace detail {
struct RoutineState;
}

// Waits of a frame-stepped routine: `co_await NextFrame{}`, `co_await WaitSeconds{0.5}`,
// `co_await WaitUntil{[&] { return ready; }}`, and `co_await OtherRoutine()` for a nested routine.
struct NextFrame {};
// Ends on the first frame on which the seconds have passed on the frame clock (never the frame it began).
struct WaitSeconds {
    double seconds = 0.0;
};
// Checked once a frame, from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
};

// A routine that the host resumes frame by frame, written as a coroutine returning Routine. It runs up to its
// first wait when it is started, and ends when it returns, when it is stopped, or with its owner component.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };
    struct FrameAwaiter {
        detail::RoutineState* state;
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) noexcept;
        void await_resume() noexcept {}
    };
    struct SecondsAwaiter {
        detail::RoutineState* state;
        double seconds;
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) noexcept;
        void await_resume() noexcept {}
    };
    struct UntilAwaiter {
        detail::RoutineState* state;
        std::function<bool()> condition;
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) noexcept;
        void await_resume() noexcept {}
    };
    struct ChildAwaiter {
        detail::RoutineState* state;
        Handle child;
        bool await_ready() noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
        void await_resume();
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        FrameAwaiter await_transform(NextFrame) { return {state}; }
        SecondsAwaiter await_transform(WaitSeconds w) { return {state, w.seconds}; }
        UntilAwaiter await_transform(WaitUntil w) { return {state, std::move(w.condition)}; }
        ChildAwaiter await_transform(Routine&& child) { return {state, child.handle_}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {

struct RoutineState {
    enum class Wait { None, Frame, Seconds, Until };

    Host* host = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> resumePoint;
    Wait wait = Wait::None;
    std::uint64_t resumeFrame = 0;
    double resumeAt = 0.0;
    std::function<bool()> until;
    std::weak_ptr<Component> owner;
    bool owned = false;
    bool running = false;
    bool stopped = false;
    bool done = false;

    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState() { DestroyFrames(); }

    bool Finished() const { return done || stopped; }
    void DestroyFrames() {
        if (root) root.destroy();
        root = {};
        resumePoint = {};
    }
};

}  // namespace detail

// A handle on a started routine; copies share it. Stopping an ended routine does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}

    bool IsRunning() const {
        auto s = state_.lock();
        return s && !s->Finished();
    }
    void Stop() const;
    explicit operator bool() const { return !state_.expired(); }
    std::shared_ptr<detail::RoutineState> State() const { return state_.lock(); }

private:
    std::weak_ptr<detail::RoutineState> state_;
};

}  // namespace Korvane::Engine
