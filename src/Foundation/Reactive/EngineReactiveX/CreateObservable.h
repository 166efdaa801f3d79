#pragma once

#include "Foundation/Reactive/detail/FirstValue.h"
#include "Platform/Rx/Rx.h"

// Streams of one value made from a plain action or function, run at every subscription.
namespace Korvane::EngineReactiveX::CreateObservable {

// Runs `action` while being subscribed, then emits one unit value and completes; a throw becomes the error.
template <class A>
Rx::Observable<Rx::Unit> FromAction(A action) {
    return Reactive::detail::FromAction(std::move(action));
}

// Emits the result of `function()`, computed while being subscribed, and completes.
template <class F>
auto FromFunction(F function) {
    return Reactive::detail::FromFunction(std::move(function));
}

}  // namespace Korvane::EngineReactiveX::CreateObservable
