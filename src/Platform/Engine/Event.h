#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "Platform/Rx/Rx.h"

namespace Korvane::Engine {

// An event of an engine element (a click, a changed value, an animation event). Listeners may be added or
// removed while it dispatches: one added then waits for the next dispatch, one removed is skipped, and a
// listener's function is kept alive until its call returns. A listener that throws is reported and stays; a
// stream made with AsObservable follows the stream rules. Closing (the element destroyed) completes every
// stream and drops every listener; later listeners and dispatches do nothing.
template <class T = Rx::Unit>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // The listener takes the value, or nothing.
    template <class F>
    Rx::Disposable AddListener(F listener) {
        if (state_->closed) return {};
        auto call = Rx::detail::AdaptOnNext<T>(std::move(listener));
        auto handle = state_->subject.AsObservable().Subscribe([call = std::move(call)](const T& value) mutable {
            try {
                call(value);
            } catch (...) {
                Rx::ReportUnhandledError(std::current_exception());
            }
        });
        state_->listeners.Add(handle);
        return handle;
    }
    void RemoveListener(const Rx::Disposable& listener) {
        state_->listeners.Remove(listener);
        listener.Dispose();
    }
    // Drops the listeners added with AddListener; streams keep running.
    void RemoveAllListeners() { state_->listeners.Clear(); }

    void Invoke(const T& value = T{}) const {
        if (!state_->closed) state_->subject.OnNext(value);
    }
    Rx::Observable<T> AsObservable() const { return state_->subject.AsObservable(); }
    bool HasListeners() const { return state_->subject.HasObservers(); }
    bool IsClosed() const { return state_->closed; }

    void Close() const { CloseState(state_); }
    // Closes the event when disposed; elements add it to their lifetime.
    Rx::Disposable Closer() const {
        return Rx::Disposable::Create([state = std::weak_ptr<State>(state_)] {
            if (auto s = state.lock()) CloseState(s);
        });
    }

private:
    struct State {
        Rx::Subject<T> subject;
        Rx::CompositeDisposable listeners;
        bool closed = false;
    };
    static void CloseState(const std::shared_ptr<State>& state) {
        if (state->closed) return;
        state->closed = true;
        state->subject.OnCompleted();
        state->listeners.Dispose();
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Korvane::Engine
