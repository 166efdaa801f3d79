#pragma once

#include <exception>
#include <tuple>
#include <utility>

#include "Platform/Rx/Rx.h"

// Small stream helpers. Inside this namespace `Rx` names this namespace, so the stream library is spelled
// out in full.
namespace Korvane::Utilities::Rx::ObservableEx {

// pipeline(source): lets a named stream transformer stand in a chain of operators.
template <class T, class F>
auto Compose(const ::Korvane::Rx::Observable<T>& source, F&& pipeline) {
    return std::forward<F>(pipeline)(source);
}

// Runs action(items...) for each pair, triple or quadruple, then passes the value on unchanged.
template <class T, class F>
::Korvane::Rx::Observable<T> Do(const ::Korvane::Rx::Observable<T>& observable, F action) {
    return observable.Do([action = std::move(action)](const T& items) mutable { std::apply(action, items); });
}

// Subscribes for the completion only; an error is not handled here and goes to the process-wide handler.
template <class T, class F>
::Korvane::Rx::Disposable SubscribeToCompletion(const ::Korvane::Rx::Observable<T>& observable, F onComplete) {
    return observable.Subscribe([](const T&) {},
                                [](const std::exception_ptr& e) { ::Korvane::Rx::ReportUnhandledError(e); },
                                std::move(onComplete));
}

// Subscribes a replaying subject to `observable` now, before anyone listens: every later subscriber gets all
// the values from the first one, then the end.
template <class T>
::Korvane::Rx::Observable<T> ToCold(const ::Korvane::Rx::Observable<T>& observable) {
    ::Korvane::Rx::ReplaySubject<T> replay;
    observable.Subscribe(replay.AsObserver());
    return replay.AsObservable();
}

// Subscribers share one subscription to `observable`, made when the result is connected.
template <class T>
::Korvane::Rx::ConnectableObservable<T> ToConnectableHot(const ::Korvane::Rx::Observable<T>& observable) {
    return observable.Publish();
}

// One subscription to `observable` while at least one subscriber listens.
template <class T>
::Korvane::Rx::Observable<T> ToHot(const ::Korvane::Rx::Observable<T>& observable) {
    return observable.Share();
}

}  // namespace Korvane::Utilities::Rx::ObservableEx
