#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "Platform/Rx/Rx.h"

// Streams of one value made from a plain action or function, run at every subscription. The callable is held
// once for the stream, so that its state carries over from one subscription to the next.
namespace Korvane::EngineReactiveX::CreateObservable {

// Runs `action` while being subscribed, then emits one unit value and completes; a throw becomes the error.
template <class A>
Rx::Observable<Rx::Unit> FromAction(A action) {
    return Rx::Observable<Rx::Unit>::Defer([action = std::make_shared<A>(std::move(action))] {
        (*action)();
        return Rx::Observable<Rx::Unit>::Return(Rx::unit);
    });
}

// Emits the result of `function()`, computed while being subscribed, and completes.
template <class F>
auto FromFunction(F function) {
    using T = std::decay_t<std::invoke_result_t<F&>>;
    return Rx::Observable<T>::Defer(
        [function = std::make_shared<F>(std::move(function))] { return Rx::Observable<T>::Return((*function)()); });
}

}  // namespace Korvane::EngineReactiveX::CreateObservable
