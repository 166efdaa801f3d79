/*
 * Builds click streams that ignore repeats within a time window; the shorter overloads lead to the
 * last one, which times the clicks on the scheduler of the button's own host.
 */
#include "Foundation/Reactive/EngineReactiveX/ButtonExtensions.h"

#include "Platform/Engine/Host.h"

namespace Korvane::EngineReactiveX::ButtonExtensions {

Rx::Observable<Rx::Unit> OnClickThrottleFirst(Ui::Button& button) {
    return OnClickThrottleFirst(button, 1.0f);
}

Rx::Observable<Rx::Unit> OnClickThrottleFirst(Ui::Button& button, float seconds) {
    return OnClickThrottleFirst(button, std::chrono::duration<double>(seconds));
}

Rx::Observable<Rx::Unit> OnClickThrottleFirst(Ui::Button& button, std::chrono::duration<double> timeSpan) {
    return button.OnClickAsObservable().ThrottleFirst(timeSpan.count(), button.Host().Scheduler());
}

}  // namespace Korvane::EngineReactiveX::ButtonExtensions
