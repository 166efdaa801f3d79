#pragma once

#include <memory>

#include "Game/Domain/Actions/Timer.h"
#include "Platform/Rx/Rx.h"

// The commands that drive the round clock. Each binding lasts as long as the stream it listens to; the handle
// lets its owner end it sooner.
namespace Korvane::Tallorin::Game::Domain::Actions {

namespace Pause {
// Every element holds game time. Holding is a flag, not a count: one release undoes any number of holds.
Rx::Disposable SubscribePauseAction(const Rx::Observable<Rx::Unit>& pause, std::shared_ptr<Timer> timer);
}  // namespace Pause

namespace Unpause {
Rx::Disposable SubscribeUnpauseAction(const Rx::Observable<Rx::Unit>& unpause, std::shared_ptr<Timer> timer);
}  // namespace Unpause

namespace Quit {
// Ends the clock for good; time-up never comes after it.
Rx::Disposable SubscribeQuit(const Rx::Observable<Rx::Unit>& quit, std::shared_ptr<Timer> timer);
}  // namespace Quit

namespace ExtendTime {
// Raises the limit by `timeExtension` seconds per element, also while game time is held.
Rx::Disposable SubscribeExtendTime(const Rx::Observable<Rx::Unit>& extendTime, std::shared_ptr<Timer> time,
                                   float timeExtension);
}  // namespace ExtendTime

}  // namespace Korvane::Tallorin::Game::Domain::Actions
