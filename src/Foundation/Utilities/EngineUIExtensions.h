#pragma once

#include <utility>

#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"

namespace Korvane::Generic::EngineUIExtensions {

// Every click of the button as the same value, taken when this is called. Each subscription listens to the
// clicks until it is disposed; the stream ends only with the button.
template <class T>
Rx::Observable<T> OnClickAsObservable(Ui::Button& button, T value) {
    return button.OnClickAsObservable().Select([value = std::move(value)](Rx::Unit) { return value; });
}

}  // namespace Korvane::Generic::EngineUIExtensions
