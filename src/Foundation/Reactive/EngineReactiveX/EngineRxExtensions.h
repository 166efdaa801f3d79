#pragma once

#include <concepts>
#include <exception>
#include <type_traits>
#include <utility>
#include <vector>

#include "Foundation/Reactive/EngineReactiveX/Observables/MaybeNullValueException.h"
#include "Foundation/Reactive/detail/FirstValue.h"
#include "Foundation/Reactive/detail/InstanceOf.h"
#include "Platform/Maybe.h"
#include "Platform/Rx/Rx.h"

// Operators around one-value streams such as a request or a purchase step.
namespace Korvane::EngineReactiveX::EngineRxExtensions {

// The first value of `source`, then completion. When `source` completes empty or fails with
// MaybeNullValueException, the stream of other() takes its place; any other error passes. A fallback once
// started runs to its end even if the result is disposed.
template <class T, std::invocable F>
Rx::Observable<T> SwitchIfEmpty(const Rx::Observable<T>& source, F other) {
    return Reactive::detail::FirstValueOr<T>(source, std::move(other), true, [](const std::exception_ptr& e) {
        return IsError<Observables::MaybeNullValueException>(e);
    });
}

// The first value of `source`, then completion; any error switches to other(); an empty source completes.
template <class T, std::invocable F>
Rx::Observable<T> SwitchIfError(const Rx::Observable<T>& source, F other) {
    return Reactive::detail::FirstValueOr<T>(source, std::move(other), false,
                                             [](const std::exception_ptr&) { return true; });
}

// The first value of `source`, then completion; an error for which `predicate` holds switches to other(),
// any other error passes; an empty source completes.
template <class T, class P, std::invocable F>
Rx::Observable<T> CatchErrorWhere(const Rx::Observable<T>& source, P predicate, F other) {
    return Reactive::detail::FirstValueOr<T>(source, std::move(other), false, std::move(predicate));
}

// Every error e reaches the observer as transform(e); values and the completion pass.
template <class T, class F>
Rx::Observable<T> SelectError(const Rx::Observable<T>& source, F transform) {
    return source.CatchAll([transform = std::move(transform)](const std::exception_ptr& e) mutable {
        return Rx::Observable<T>::Throw(transform(e));
    });
}

// Maps each value to an optional value: a present one is emitted, the first absent one completes the stream.
template <class T, class F>
auto SelectMaybe(const Rx::Observable<T>& source, F other) {
    using M = std::decay_t<std::invoke_result_t<F&, const T&>>;
    using U = typename M::ValueType;
    return source.Select(std::move(other))
        .TakeWhile([](const M& m) { return m.IsPresent(); })
        .Select([](const M& m) -> U { return m.Value(); });
}

// Keeps the values that are instances of TResult, viewed as such: shared handles are cast, variants give the
// alternative; other values and null handles are dropped.
template <class TResult, class TSource>
auto SelectWhere(const Rx::Observable<TSource>& source) {
    using View = std::conditional_t<
        Reactive::detail::IsSharedPtr<TSource>::value, std::shared_ptr<TResult>,
        std::conditional_t<
            std::is_pointer_v<TSource>,
            std::conditional_t<std::is_const_v<std::remove_pointer_t<TSource>>, const TResult*, TResult*>, TResult>>;
    return source
        .Select([](const TSource& value) {
            Maybe<View> view;
            Reactive::detail::VisitInstance<TResult>(value, [&view](const auto& v) { view = View(v); });
            return view;
        })
        .Where([](const Maybe<View>& view) { return view.IsPresent(); })
        .Select([](const Maybe<View>& view) -> View { return view.Value(); });
}

// The streams one after another, each subscribed after the previous one completed.
template <class T, class... Os>
Rx::Observable<T> ConcatObservables(const Rx::Observable<T>& first, const Os&... rest) {
    return Rx::Observable<T>::Concat(std::vector<Rx::Observable<T>>{first, Rx::Observable<T>(rest)...});
}
template <class T>
Rx::Observable<T> ConcatObservables(std::vector<Rx::Observable<T>> sources = {}) {
    return Rx::Observable<T>::Concat(std::move(sources));
}

}  // namespace Korvane::EngineReactiveX::EngineRxExtensions
