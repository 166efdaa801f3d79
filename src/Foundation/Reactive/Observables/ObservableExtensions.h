#pragma once

#include <concepts>
#include <exception>
#include <type_traits>
#include <utility>

#include "Foundation/Reactive/EngineReactiveX/CreateObservable.h"
#include "Foundation/Reactive/EngineReactiveX/EngineRxExtensions.h"
#include "Foundation/Reactive/detail/FirstValue.h"
#include "Platform/Rx/Rx.h"

// The older copy of the one-value operators: the same operators, except that its SwitchIfEmpty lets every
// error pass and that CatchErrorWhere is named OnErrorSwitchWhen.
namespace Korvane::Observables::ObservableExtensions {

using EngineReactiveX::CreateObservable::FromAction;
using EngineReactiveX::CreateObservable::FromFunction;
using EngineReactiveX::EngineRxExtensions::ConcatObservables;
using EngineReactiveX::EngineRxExtensions::SelectError;
using EngineReactiveX::EngineRxExtensions::SelectWhere;
using EngineReactiveX::EngineRxExtensions::SwitchIfError;

// The first value of `source`, then completion; an empty completion switches to other(); errors pass.
template <class T, std::invocable F>
Rx::Observable<T> SwitchIfEmpty(const Rx::Observable<T>& source, F other) {
    return Reactive::detail::FirstValueOr<T>(source, std::move(other), true,
                                             [](const std::exception_ptr&) { return false; });
}

template <class T, class P, std::invocable F>
Rx::Observable<T> OnErrorSwitchWhen(const Rx::Observable<T>& source, P predicate, F other) {
    return EngineReactiveX::EngineRxExtensions::CatchErrorWhere(source, std::move(predicate), std::move(other));
}

}  // namespace Korvane::Observables::ObservableExtensions
