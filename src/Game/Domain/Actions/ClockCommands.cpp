/*
 * Turns each element of a command stream into one call on the timer: hold, release, stop or
 * extend. Each handler owns a share of the timer, so the timer lives at least as long as the
 * handler does.
 */
#include "Game/Domain/Actions/ClockCommands.h"

namespace Korvane::Tallorin::Game::Domain::Actions {

namespace Pause {
Rx::Disposable SubscribePauseAction(const Rx::Observable<Rx::Unit>& pause, std::shared_ptr<Timer> timer) {
    return pause.Subscribe([timer = std::move(timer)] { timer->PauseGameTime(); });
}
}  // namespace Pause

namespace Unpause {
Rx::Disposable SubscribeUnpauseAction(const Rx::Observable<Rx::Unit>& unpause, std::shared_ptr<Timer> timer) {
    return unpause.Subscribe([timer = std::move(timer)] { timer->UnpauseGameTime(); });
}
}  // namespace Unpause

namespace Quit {
Rx::Disposable SubscribeQuit(const Rx::Observable<Rx::Unit>& quit, std::shared_ptr<Timer> timer) {
    return quit.Subscribe([timer = std::move(timer)] { timer->Stop(); });
}
}  // namespace Quit

namespace ExtendTime {
Rx::Disposable SubscribeExtendTime(const Rx::Observable<Rx::Unit>& extendTime, std::shared_ptr<Timer> time,
                                   float timeExtension) {
    // The extension is captured by value at subscription, so the amount is the same for every
    // element: with 10, three elements ask for 30 in total.
    return extendTime.Subscribe([time = std::move(time), timeExtension] { time->ExtendTime(timeExtension); });
}
}  // namespace ExtendTime

}  // namespace Korvane::Tallorin::Game::Domain::Actions
