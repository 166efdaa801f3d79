/*
 * Turns a composition of sources into running subscriptions. A stream is a shared, const source;
 * Subscribe makes a fresh lifetime, wraps the caller's handlers in a guard and starts the source
 * with both, and values are then pushed down to the guard. SubscribeRaw starts a source without a
 * guard under a lifetime it is given, so the lifetime's done flag is what stops the chain, and a
 * source that emits repeatedly has to check it between calls. An end sets that flag first, then
 * tells the caller, then disposes what the lifetime holds.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Rx/Disposable.h"
#include "Platform/Rx/Observer.h"
#include "Platform/Rx/Scheduler.h"
#include "Platform/Rx/Unit.h"

namespace Korvane::Rx {

template <class T>
class Observable;
template <class T>
class Subject;
template <class T>
class ReplaySubject;
// Publish and Replay return this by value, but declaring them needs only the name, so its
// definition can come after Observable.
template <class T>
class ConnectableObservable;

// The lifetime of one subscription, shared by the operators of a chain: disposing it stops every
// delivery of the chain at once.
using Lifetime = std::shared_ptr<detail::CompositeState>;

// Raised by First() on a stream that ends without a value.
class SequenceContainsNoElements : public std::runtime_error {
public:
    SequenceContainsNoElements() : std::runtime_error("Sequence contains no elements.") {}
};

namespace detail {

// What an Observable points to. Subscribe is const because copies of a stream share one source and
// may run it many times; state that belongs to one subscription has to be made inside the call,
// not kept in the source.
template <class T>
class Source {
public:
    virtual ~Source() = default;
    // Starts delivering to `observer` until `lifetime` is disposed. Everything the subscription holds is
    // added to `lifetime`.
    virtual void Subscribe(const Observer<T>& observer, const Lifetime& lifetime) const = 0;
};

// The callable is invoked through a const method, so a mutable lambda does not compile here.
template <class T, class F>
class LambdaSource final : public Source<T> {
public:
    explicit LambdaSource(F subscribe) : subscribe_(std::move(subscribe)) {}
    void Subscribe(const Observer<T>& observer, const Lifetime& lifetime) const override {
        subscribe_(observer, lifetime);
    }

private:
    F subscribe_;
};

template <class T, class F>
Observable<T> MakeObservable(F&& subscribe) {
    // The decay makes the source own its callable even when an lvalue is passed; storing F as
    // deduced would keep a reference.
    return Observable<T>(std::make_shared<LambdaSource<T, std::decay_t<F>>>(std::forward<F>(subscribe)));
}

// Stands between a chain and the observer a caller subscribed: enforces the stream's grammar (nothing
// after the end or after disposal), ends the subscription after the end, and turns an exception thrown
// by the caller's handler into the stream's error. The caller's observer is an Observer<T>, or its handlers
// themselves (Handlers below), which saves a call and an allocation for every subscription made from functions.
template <class T, class Inner = Observer<T>>
class Guard final : public ObserverBase<T> {
public:
    Guard(Inner inner, Lifetime lifetime) : inner_(std::move(inner)), lifetime_(std::move(lifetime)) {}

    void OnNext(const T& value) override {
        if (lifetime_->IsDone()) return;
        try {
            inner_.OnNext(value);
        } catch (...) {
            // The failed value handler ends the stream: the same observer gets the error, the
            // subscription is disposed, and the exception does not travel back into the source.
            OnError(std::current_exception());
        }
    }
    void OnError(const std::exception_ptr& error) override {
        if (lifetime_->IsDone()) return;
        // Marked before the handler runs, so a handler that causes further calls into this guard
        // cannot receive a value or a second end.
        lifetime_->MarkDone();
        // Disposing may release the last reference to this guard and so destroy lifetime_; the
        // local copy keeps the state alive until Dispose returns.
        auto keep = lifetime_;
        try {
            inner_.OnError(error);
        } catch (...) {
            // The stream has already ended, so a throwing end handler cannot be answered with
            // another error. Reporting it here lets the disposal below still run.
            ReportUnhandledError(std::current_exception());
        }
        keep->Dispose();
    }
    void OnCompleted() override {
        if (lifetime_->IsDone()) return;
        lifetime_->MarkDone();
        auto keep = lifetime_;
        try {
            inner_.OnCompleted();
        } catch (...) {
            ReportUnhandledError(std::current_exception());
        }
        keep->Dispose();
    }

private:
    Inner inner_;
    Lifetime lifetime_;
};

// Offers the same three calls as Observer, so Guard can hold the functions directly and reach them
// without a virtual call.
template <class N, class E, class C>
struct Handlers {
    N onNext;
    E onError;
    C onCompleted;
    void OnNext(const auto& value) { onNext(value); }
    void OnError(const std::exception_ptr& error) { onError(error); }
    void OnCompleted() { onCompleted(); }
};

// A lifetime of its own for an inner subscription, released with the outer one.
inline Lifetime ChildLifetime(const Lifetime& parent) {
    auto child = std::make_shared<CompositeState>();
    // If the parent is already disposed, Add disposes the child at once, and SubscribeRaw then
    // starts nothing under it.
    parent->Add(child);
    return child;
}

// Removal keeps a long-lived parent from collecting finished children: an outer stream that opens
// 1000 inner ones in turn would otherwise hold 1000 ended lifetimes. When the parent is itself
// being disposed, its list is already empty and Remove finds nothing.
inline void EndChild(const Lifetime& parent, const Lifetime& child) {
    child->Dispose();
    parent->Remove(child.get());
}

template <class T>
struct IsObservable : std::false_type {};
template <class T>
struct IsObservable<Observable<T>> : std::true_type {};

// Decayed so that the new stream owns its values: a function returning const std::string& gives a
// stream of std::string.
template <class F, class T>
using ResultOf = std::decay_t<std::invoke_result_t<F&, const T&>>;

}  // namespace detail

// A stream of T: cold unless made otherwise, each subscription runs the composition again. Type-erased so
// that it can be stored in members and passed through interfaces; copies share the composition.
template <class T>
class Observable {
public:
    using ValueType = T;

    Observable() = default;  // never emits
    explicit Observable(std::shared_ptr<const detail::Source<T>> source) : source_(std::move(source)) {}

    // ---- subscribing -------------------------------------------------------------------------------

    Disposable Subscribe(const Observer<T>& observer) const { return SubscribeGuarded(observer); }

    // With only a value handler given, errors go to the unhandled error handler and completion is
    // ignored.
    template <class N, class E = detail::ReportError, class C = detail::NoOp>
    Disposable Subscribe(N onNext, E onError = {}, C onCompleted = {}) const {
        auto next = detail::AdaptOnNext<T>(std::move(onNext));
        return SubscribeGuarded(
            detail::Handlers<decltype(next), E, C>{std::move(next), std::move(onError), std::move(onCompleted)});
    }
    Disposable Subscribe() const { return Subscribe(detail::NoOp{}); }

    // For operators: subscribes without a guard, under the given lifetime.
    void SubscribeRaw(const Observer<T>& observer, const Lifetime& lifetime) const {
        // A default-made stream has no source, so subscribing to it simply delivers nothing.
        if (!source_ || lifetime->IsDone()) return;
        try {
            source_->Subscribe(observer, lifetime);
        } catch (...) {
            // A throw while the source is starting becomes the stream's error. After the end it is
            // dropped, because an observer receives at most one end.
            if (!lifetime->IsDone()) observer.OnError(std::current_exception());
        }
    }

    // ---- factories ---------------------------------------------------------------------------------

    // The subscribe function receives the observer and returns what to release when the subscription ends.
    template <class F>
    static Observable Create(F subscribe) {
        return detail::MakeObservable<T>([subscribe = std::move(subscribe)](const Observer<T>& down,
                                                                           const Lifetime& lifetime) {
            // Calls after the end or after disposal are dropped here, before any operator sees them.
            std::weak_ptr<detail::CompositeState> weak = lifetime;
            // Each call locks the lifetime for its whole length, so the state cannot disappear
            // between the check and the delivery. A failed lock counts as ended.
            auto checked = detail::MakeObserver<T>(
                [down, weak](const T& v) {
                    auto l = weak.lock();
                    if (l && !l->IsDone()) down.OnNext(v);
                },
                [down, weak](const std::exception_ptr& e) {
                    auto l = weak.lock();
                    if (l && !l->IsDone()) down.OnError(e);
                },
                [down, weak] {
                    auto l = weak.lock();
                    if (l && !l->IsDone()) down.OnCompleted();
                });
            // The function may emit, and even end the stream, before it returns. The lifetime is
            // then already disposed, so adding the teardown below runs it at once; an empty
            // teardown is ignored.
            Disposable teardown = subscribe(checked);
            lifetime->Add(teardown.State());
        });
    }

    static Observable Return(T value) {
        return detail::MakeObservable<T>([value = std::move(value)](const Observer<T>& o, const Lifetime& l) {
            o.OnNext(value);
            // The value itself may have ended the subscription, for example when the handler threw
            // and the guard turned that into an error.
            if (!l->IsDone()) o.OnCompleted();
        });
    }

    static Observable Empty() {
        return detail::MakeObservable<T>([](const Observer<T>& o, const Lifetime&) { o.OnCompleted(); });
    }

    static Observable Never() { return detail::MakeObservable<T>([](const Observer<T>&, const Lifetime&) {}); }

    static Observable Throw(std::exception_ptr error) {
        return detail::MakeObservable<T>([error](const Observer<T>& o, const Lifetime&) { o.OnError(error); });
    }
    template <class E>
        requires std::is_base_of_v<std::exception, E>
    static Observable Throw(E error) {
        // The exception is stored with its static type E, so pass the concrete type: a derived
        // error passed through a base reference is sliced to the base.
        return Throw(std::make_exception_ptr(std::move(error)));
    }

    // Calls the factory at every subscription.
    template <class F>
    static Observable Defer(F factory) {
        return detail::MakeObservable<T>([factory = std::move(factory)](const Observer<T>& o, const Lifetime& l) {
            // A factory that throws is caught by SubscribeRaw and becomes the stream's error. The
            // inner stream takes over the same lifetime, so no child is needed.
            Observable inner = factory();
            inner.SubscribeRaw(o, l);
        });
    }

    template <class Container>
    static Observable FromIterable(Container values) {
        // The container is held by the source, so every subscription walks the same values from
        // the beginning.
        return detail::MakeObservable<T>([values = std::move(values)](const Observer<T>& o, const Lifetime& l) {
            for (const auto& v : values) {
                if (l->IsDone()) return;
                o.OnNext(v);
            }
            if (!l->IsDone()) o.OnCompleted();
        });
    }

    // count values from start, one by one.
    static Observable Range(T start, std::int64_t count)
        requires std::is_arithmetic_v<T>
    {
        return detail::MakeObservable<T>([start, count](const Observer<T>& o, const Lifetime& l) {
            // Range(5, 3) emits 5, 6 and 7, then completes. A zero or negative count skips the
            // loop and completes straight away.
            for (std::int64_t i = 0; i < count; ++i) {
                if (l->IsDone()) return;
                o.OnNext(static_cast<T>(start + static_cast<T>(i)));
            }
            if (!l->IsDone()) o.OnCompleted();
        });
    }

    static Observable Merge(std::vector<Observable> sources);
    static Observable Concat(std::vector<Observable> sources);
    static Observable Amb(std::vector<Observable> sources);

    // ---- operators ---------------------------------------------------------------------------------

    Observable AsObservable() const { return *this; }

    template <class F>
    auto Select(F f) const -> Observable<detail::ResultOf<F, T>>;
    template <class P>
    Observable Where(P predicate) const;
    template <class A, class F>
    Observable<A> Scan(A seed, F accumulator) const;
    template <class F>
    Observable Scan(F accumulator) const;
    // The result takes its element type from the stream that f returns: with T int and f returning
    // Observable<std::string>, this is Observable<std::string>.
    template <class F>
    auto SelectMany(F f) const -> Observable<typename detail::ResultOf<F, T>::ValueType>;
    template <class... Os>
    Observable Merge(const Os&... others) const {
        // This stream comes first, then the others in argument order. The call with a vector
        // selects the static overload, since a non-template wins over this template on an equal
        // match.
        return Merge(std::vector<Observable>{*this, Observable(others)...});
    }
    template <class... Os>
    Observable Concat(const Os&... others) const {
        return Concat(std::vector<Observable>{*this, Observable(others)...});
    }
    Observable Amb(const Observable& other) const { return Amb(std::vector<Observable>{*this, other}); }
    // Available only on a stream of streams. The return type is deduced, so the definition must
    // have been seen before a call compiles.
    auto Switch() const
        requires detail::IsObservable<T>::value;
    template <class U, class F>
    auto Zip(const Observable<U>& other, F f) const -> Observable<std::decay_t<std::invoke_result_t<F&, const T&, const U&>>>;
    template <class U, class F>
    auto CombineLatest(const Observable<U>& other, F f) const
        -> Observable<std::decay_t<std::invoke_result_t<F&, const T&, const U&>>>;
    template <class U, class F>
    auto WithLatestFrom(const Observable<U>& other, F f) const
        -> Observable<std::decay_t<std::invoke_result_t<F&, const T&, const U&>>>;
    template <class... Vs>
    Observable StartWith(Vs... values) const;
    Observable Take(std::int64_t count) const;
    template <class P>
    Observable TakeWhile(P predicate) const;
    template <class U>
    Observable TakeUntil(const Observable<U>& other) const;
    Observable Skip(std::int64_t count) const;
    template <class P>
    Observable SkipWhile(P predicate) const;
    Observable<std::pair<T, T>> Pairwise() const;
    Observable DistinctUntilChanged() const;
    template <class N>
    Observable Do(N onNext) const;
    template <class N, class E, class C>
    Observable Do(N onNext, E onError, C onCompleted) const;
    template <class E, class F>
    Observable Catch(F handler) const;  // handler(const E&) -> Observable<T>, for E and its derived classes
    template <class F>
    Observable CatchAll(F handler) const;  // handler(const std::exception_ptr&) -> Observable<T>
    template <class F>
    Observable Finally(F action) const;
    Observable LastOrDefault(T defaultValue) const;
    Observable Last() const;
    Observable First() const;
    Observable FirstOrDefault(T defaultValue) const;
    Observable DefaultIfEmpty(T defaultValue) const;
    Observable Repeat() const;
    Observable Repeat(std::int64_t count) const;
    Observable IgnoreElements() const;
    Observable<Unit> AsUnit() const;
    Observable<std::vector<T>> ToVector() const;

    ConnectableObservable<T> Publish() const;
    ConnectableObservable<T> Replay() const;
    ConnectableObservable<T> Replay(std::size_t bufferSize) const;
    Observable Share() const;

    Observable ThrottleFirst(double seconds, SchedulerPtr scheduler) const;
    Observable Delay(double seconds, SchedulerPtr scheduler) const;
    Observable ObserveOn(SchedulerPtr scheduler) const;
    static Observable<std::int64_t> Timer(double seconds, SchedulerPtr scheduler);
    static Observable<std::int64_t> Interval(double period, SchedulerPtr scheduler);

    const std::shared_ptr<const detail::Source<T>>& SourcePtr() const { return source_; }

private:
    template <class Inner>
    Disposable SubscribeGuarded(Inner inner) const {
        auto lifetime = std::make_shared<detail::CompositeState>();
        Observer<T> guard(std::make_shared<detail::Guard<T, Inner>>(std::move(inner), lifetime));
        // A synchronous source may deliver everything and end inside this call, in which case the
        // handle returned below is already disposed.
        SubscribeRaw(guard, lifetime);
        // Dropping this handle does not end the subscription; that takes a call to Dispose or the
        // end of the stream.
        return Disposable(lifetime);
    }

    std::shared_ptr<const detail::Source<T>> source_;
};

}  // namespace Korvane::Rx

#include "Platform/Rx/Subject.h"
#include "Platform/Rx/detail/Operators.h"
