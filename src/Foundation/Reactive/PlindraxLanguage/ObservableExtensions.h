#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Maybe.h"
#include "Platform/Rx/Rx.h"

// The house vocabulary in which the domain actions write their flows. Every operator only composes: nothing
// runs before the result is subscribed, and each subscription runs the composition again with fresh state,
// except where a share is stated.
namespace Korvane::Generic::PlindraxLanguage::ObservableExtensions {

template <class T>
using StreamPair = std::pair<Rx::Observable<T>, Rx::Observable<T>>;

namespace detail {

// The value that stands for "nothing": null for handles, absent for optional values, the value-initialised
// value otherwise (a record whose fields are all empty). A text or a list has none: empty, it is still a value.
// Types without equality have none either.
template <class T>
bool IsEmptyValue(const T& value) {
    if constexpr (std::ranges::range<T>) {
        return false;
    } else if constexpr (std::default_initializable<T> && std::equality_comparable<T>) {
        return value == T{};
    } else {
        return false;
    }
}

}  // namespace detail

// After each value, the sequence of all values so far, in arrival order; nothing for a source without values.
// Each emitted sequence is a snapshot of its own.
template <class T>
Rx::Observable<std::vector<T>> Accumulate(const Rx::Observable<T>& source) {
    return source.Scan(std::vector<T>{}, [](const std::vector<T>& so, const T& value) {
        std::vector<T> next;
        next.reserve(so.size() + 1);
        next.insert(next.end(), so.begin(), so.end());
        next.push_back(value);
        return next;
    });
}

// Pushes each value into `eventBus`, then passes it on. The bus never receives the ends.
template <class T>
Rx::Observable<T> Dispatch(const Rx::Observable<T>& source, const std::type_identity_t<Rx::Observer<T>>& eventBus) {
    return source.Do([eventBus](const T& value) { eventBus.OnNext(value); });
}

// Fails with `error` while being subscribed; only what `source` delivers during its own subscription comes
// first, and `source` is then let go.
template <class T>
Rx::Observable<T> FailWith(const Rx::Observable<T>& source, std::exception_ptr error) {
    return source.Merge(Rx::Observable<T>::Throw(std::move(error)));
}
template <class T, std::derived_from<std::exception> E>
Rx::Observable<T> FailWith(const Rx::Observable<T>& source, E error) {
    return FailWith(source, std::make_exception_ptr(std::move(error)));
}

// Shares `source` once for the call: (values for which `predicate` holds, values for which it does not). Each
// half tests the value itself; completion and errors reach both.
template <class T, class P>
StreamPair<T> Split(const Rx::Observable<T>& source, P predicate) {
    auto shared = source.Share();
    return {shared.Where(predicate), shared.Where([predicate](const T& value) mutable { return !predicate(value); })};
}

// The same split, each half passed through its function; both functions are called here, once.
template <class I, class P, class FT, class FF>
auto Split(const Rx::Observable<I>& source, P predicate, FT whenTrue, FF whenFalse) {
    auto [yes, no] = Split(source, std::move(predicate));
    using O1 = std::decay_t<std::invoke_result_t<FT&, const Rx::Observable<I>&>>;
    using O2 = std::decay_t<std::invoke_result_t<FF&, const Rx::Observable<I>&>>;
    return std::pair<O1, O2>(whenTrue(yes), whenFalse(no));
}

// One value when `source` completes: its last value, or `defaultValue` when it had none or its last value is
// the empty value of T. Errors pass without a value.
template <class T>
Rx::Observable<T> LastOr(const Rx::Observable<T>& source, std::type_identity_t<T> defaultValue) {
    return source.LastOrDefault(defaultValue).Select([defaultValue](const T& last) {
        return detail::IsEmptyValue(last) ? defaultValue : last;
    });
}

// The values of both streams of the pair, the first subscribed first; completes when both have completed.
template <class T>
Rx::Observable<T> Merge(const StreamPair<T>& pair) {
    return pair.first.Merge(pair.second);
}

// The merge of the given streams, shared: one subscription to each stream for all subscribers, made at the
// first one and released when the last leaves. Completes at once when no stream is given.
template <class T>
Rx::Observable<T> MergeEvents(std::vector<Rx::Observable<T>> events = {}) {
    return Rx::Observable<T>::Merge(std::move(events)).Share();
}
template <class T, class... Os>
Rx::Observable<T> MergeEvents(const Rx::Observable<T>& first, const Os&... rest) {
    return MergeEvents(std::vector<Rx::Observable<T>>{first, Rx::Observable<T>(rest)...});
}

// Every value becomes selector(value), subscribed at once; all run side by side and their values are merged.
template <class T, class F>
auto Parallelize(const Rx::Observable<T>& source, F selector) {
    return source.SelectMany(std::move(selector));
}

// At each subscription the sequence is read as it is then, selector is applied to every element in order and all
// the streams are subscribed at once and merged; an empty sequence completes at once. A container passed as an
// lvalue is read where it stands (it must outlive the subscriptions); a temporary one is kept by the stream.
template <std::ranges::input_range R, class F>
auto Parallelize(R&& source, F selector) {
    using T = std::ranges::range_value_t<R>;
    using Inner = std::decay_t<std::invoke_result_t<F&, const T&>>;
    using V = typename Inner::ValueType;
    // Held through a pointer: some views change as they are walked, and the stream's functions are const.
    auto sequence = std::make_shared<std::views::all_t<R>>(std::views::all(std::forward<R>(source)));
    return Rx::Observable<V>::Defer([sequence, selector = std::move(selector)]() {
        std::vector<Rx::Observable<V>> streams;
        for (auto&& element : *sequence) streams.push_back(selector(element));
        return Rx::Observable<V>::Merge(std::move(streams));
    });
}

// Drops the values of `source` while the latest flag of `pauses` is true. `source` is subscribed first and
// `pauses` starts as false when it is subscribed; what `source` delivers before that is dropped too.
template <class T>
Rx::Observable<T> PausableWith(const Rx::Observable<T>& source, const Rx::Observable<bool>& pauses) {
    return Rx::detail::MakeObservable<T>([source, pauses](const Rx::Observer<T>& down, const Rx::Lifetime& life) {
        struct State {
            bool listening = false;
            bool paused = false;
        };
        auto s = std::make_shared<State>();
        source.SubscribeRaw(Rx::detail::MakeObserver<T>(
                                [down, s](const T& value) {
                                    if (s->listening && !s->paused) down.OnNext(value);
                                },
                                Rx::detail::ForwardError(down), Rx::detail::ForwardCompleted(down)),
                            life);
        if (life->IsDone()) return;
        s->listening = true;
        // The end of the pauses leaves their last flag in force.
        auto pausesLife = Rx::detail::ChildLifetime(life);
        pauses.SubscribeRaw(
            Rx::detail::MakeObserver<bool>([s](bool paused) { s->paused = paused; }, Rx::detail::ForwardError(down),
                                           [life, pausesLife] { Rx::detail::EndChild(life, pausesLife); }),
            pausesLife);
    });
}

// The present results of map(value); an absent result emits nothing for that value.
template <class I, class F>
auto SelectMany(const Rx::Observable<I>& source, F map) {
    using M = std::decay_t<std::invoke_result_t<F&, const I&>>;
    using O = typename M::ValueType;
    return source.Select(std::move(map))
        .Where([](const M& result) { return result.IsPresent(); })
        .Select([](const M& result) -> O { return result.Value(); });
}

// Every value v starts emitter(v), which runs until `until` delivers a value or completes; `until` is
// subscribed afresh, before emitter(v), for each run. Runs of successive values may overlap.
template <class I, class F, class U>
auto StartEmitting(const Rx::Observable<I>& source, F emitter, const Rx::Observable<U>& until) {
    using O = typename std::decay_t<std::invoke_result_t<F&, const I&>>::ValueType;
    auto make = std::make_shared<F>(std::move(emitter));
    return source.SelectMany([make, until](const I& value) {
        return Rx::Observable<O>::Defer([make, value] { return (*make)(value); }).TakeUntil(until);
    });
}

// Passes the values for which `validator` holds; a rejected value is handed to `onError` (with the value or
// without an argument) and dropped, and the stream goes on.
template <class T, class V, class E>
Rx::Observable<T> Validate(const Rx::Observable<T>& source, V validator, E onError) {
    return source.Where([validator = std::move(validator), onError = std::move(onError)](const T& value) mutable {
        if (validator(value)) return true;
        if constexpr (std::is_invocable_v<E&, const T&>) {
            onError(value);
        } else {
            onError();
        }
        return false;
    });
}

// ---- time operators over a stream of time deltas in seconds ----------------------------------------------

// The running total after each value; the first emission is the first value. Integers wrap on overflow.
Rx::Observable<std::int32_t> Sum(const Rx::Observable<std::int32_t>& source);
Rx::Observable<float> Sum(const Rx::Observable<float>& source);

// The elapsed time, clamped: 0 at subscription, the running total while it stays below `time`, then `time`
// itself once (also when the timeline ends first), then completion. An error of the timeline passes instead.
Rx::Observable<float> Timer(const Rx::Observable<float>& timeline, float time);

// A unit each time the accumulated deltas come back within 0.001 of zero: with positive deltas, on the delta
// that takes the amount strictly above `threshold`, after which counting restarts from 0. Deltas of 0.001 or
// less are ignored.
Rx::Observable<Rx::Unit> EmitOnThreshold(const Rx::Observable<float>& source, float threshold);

// Each value of `newStart` starts a fresh EmitOnThreshold and ends the one before; nothing runs before the
// first. The completion of `newStart` ends the run and the result.
Rx::Observable<Rx::Unit> ReusableEmitOnThreshold(const Rx::Observable<float>& source, float threshold,
                                                 const Rx::Observable<Rx::Unit>& newStart);

// As ReusableEmitOnThreshold, with a first run started at subscription.
Rx::Observable<Rx::Unit> ReseteableEmitOnThreshold(const Rx::Observable<float>& source, float threshold,
                                                   const Rx::Observable<Rx::Unit>& newStart);

// Each value of `reseter` starts another Timer; earlier ones go on, and their values interleave.
Rx::Observable<float> ReusableTimer(const Rx::Observable<float>& source, float timeLimit,
                                    const Rx::Observable<Rx::Unit>& reseter);

}  // namespace Korvane::Generic::PlindraxLanguage::ObservableExtensions
