#pragma once

#include <exception>
#include <type_traits>
#include <utility>
#include <vector>

#include "Foundation/Reactive/EngineReactiveX/EngineRxExtensions.h"
#include "Foundation/Reactive/detail/FirstValue.h"
#include "Platform/Rx/Rx.h"

// The older copy of the one-value operators. Its SwitchIfEmpty lets every error pass.
namespace Korvane::Observables::ObservableExtensions {

template <class A>
Rx::Observable<Rx::Unit> FromAction(A action) {
    return Reactive::detail::FromAction(std::move(action));
}

template <class F>
auto FromFunction(F function) {
    return Reactive::detail::FromFunction(std::move(function));
}

template <class TResult, class TSource>
auto SelectWhere(const Rx::Observable<TSource>& source) {
    return EngineReactiveX::EngineRxExtensions::SelectWhere<TResult>(source);
}

template <class T, class... Os>
Rx::Observable<T> ConcatObservables(const Rx::Observable<T>& first, const Os&... rest) {
    return Reactive::detail::ConcatAll(first, rest...);
}
template <class T>
Rx::Observable<T> ConcatObservables(std::vector<Rx::Observable<T>> sources = {}) {
    return Rx::Observable<T>::Concat(std::move(sources));
}

// The first value of `source`, then completion; an empty completion switches to other(); errors pass.
template <class T, class F>
requires std::is_invocable_v<F&> Rx::Observable<T> SwitchIfEmpty(const Rx::Observable<T>& source, F other) {
    return Reactive::detail::FirstValueOr<T>(source, std::move(other), true, Reactive::detail::Never{});
}

template <class T, class F>
requires std::is_invocable_v<F&> Rx::Observable<T> SwitchIfError(const Rx::Observable<T>& source, F other) {
    return EngineReactiveX::EngineRxExtensions::SwitchIfError(source, std::move(other));
}

template <class T, class F>
Rx::Observable<T> SelectError(const Rx::Observable<T>& source, F transform) {
    return Reactive::detail::MapError(source, std::move(transform));
}

template <class T, class P, class F>
requires std::is_invocable_v<F&> Rx::Observable<T> OnErrorSwitchWhen(const Rx::Observable<T>& source, P predicate,
                                                                     F other) {
    return EngineReactiveX::EngineRxExtensions::CatchErrorWhere(source, std::move(predicate), std::move(other));
}

}  // namespace Korvane::Observables::ObservableExtensions
