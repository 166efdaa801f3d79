#pragma once

#include <chrono>

#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"

namespace Korvane::EngineReactiveX::ButtonExtensions {

// The button's clicks with a minimum time between two accepted clicks, measured on the button's frame clock: a
// click passes when none passed within the window before it (1 second unless given).
Rx::Observable<Rx::Unit> OnClickThrottleFirst(Ui::Button& button);
Rx::Observable<Rx::Unit> OnClickThrottleFirst(Ui::Button& button, float seconds);
Rx::Observable<Rx::Unit> OnClickThrottleFirst(Ui::Button& button, std::chrono::duration<double> timeSpan);

}  // namespace Korvane::EngineReactiveX::ButtonExtensions
