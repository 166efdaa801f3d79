/*
 * Suspends coroutines on the host's frame clock: each wait records in the shared routine state
 * where to resume and on what condition, then gives control back to the resumer. A nested routine
 * runs on its parent's state and hands control straight back to the parent when it ends.
 */
#include "Platform/Engine/Routine.h"

#include "Platform/Engine/Host.h"

namespace Korvane::Engine {

namespace {
// Waits end on a later frame than the one they began in.
std::uint64_t NextFrameOf(const detail::RoutineState* state) {
    return state && state->host ? state->host->Time().FrameCount() + 1 : 0;
}
}  // namespace

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& promise = h.promise();
    // Only a routine without a continuation, the outermost one, marks the state done; a nested one
    // ending must not finish the whole routine.
    if (promise.continuation) return promise.continuation;
    if (promise.state) promise.state->done = true;
    return std::noop_coroutine();
}

void Routine::FrameAwaiter::await_suspend(std::coroutine_handle<> h) noexcept {
    if (!state) return;
    state->resumePoint = h;
    state->wait = detail::RoutineState::Wait::Frame;
    state->resumeFrame = NextFrameOf(state);
}

void Routine::SecondsAwaiter::await_suspend(std::coroutine_handle<> h) noexcept {
    if (!state) return;
    state->resumePoint = h;
    state->wait = detail::RoutineState::Wait::Seconds;
    state->resumeFrame = NextFrameOf(state);
    // A negative wait counts as zero: at 2.0, waiting 0.5 gives 2.5 and waiting -1 gives 2.0.
    state->resumeAt = (state->host ? state->host->Time().TimeAsDouble() : 0.0) + (seconds > 0.0 ? seconds : 0.0);
}

void Routine::UntilAwaiter::await_suspend(std::coroutine_handle<> h) noexcept {
    if (!state) return;
    state->resumePoint = h;
    state->wait = detail::RoutineState::Wait::Until;
    state->resumeFrame = NextFrameOf(state);
    state->until = std::move(condition);
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(std::coroutine_handle<> parent) noexcept {
    auto& promise = child.promise();
    // Must be set before the child first runs, because its own waits copy this pointer from its
    // promise.
    promise.state = state;
    promise.continuation = parent;
    if (state) state->resumePoint = child;
    return child;
}

void Routine::ChildAwaiter::await_resume() {
    // An exception that ended the child surfaces here, inside the parent's co_await.
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

void RoutineHandle::Stop() const {
    auto state = state_.lock();
    if (!state || state->Finished()) return;
    state->stopped = true;
    // A routine that stops itself is released by the host once it has suspended.
    if (!state->running) state->DestroyFrames();
}

}  // namespace Korvane::Engine
