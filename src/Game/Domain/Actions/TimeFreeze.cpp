/*
 * Pauses the timer as a side effect of each use passing into EndPerUse, and unpauses it when that
 * stream emits. The cooldown and finish streams are built separately from the same inputs and do
 * not touch the timer.
 */
#include "Game/Domain/Actions/TimeFreeze.h"

#include "Foundation/Reactive/PlindraxLanguage/ObservableExtensions.h"
#include "Game/Domain/Actions/Countdown.h"

namespace Korvane::Tallorin::Game::Domain::Actions {

TimeFreeze::TimeFreeze(Rx::Observable<Rx::Unit> freeze, Rx::Observable<float> timeline, float timeLimit,
                       std::shared_ptr<Timer> timer) {
    own_.Add(Countdown::EndPerUse(freeze.Do([timer] { timer->PauseTimer(); }), timeline, timeLimit).Subscribe([timer] {
        timer->UnpauseTimer();
    }));
    onCooldown_ = Countdown::RunPerUse(freeze, timeline, timeLimit).Share();
    onFinish_ =
        Generic::PlindraxLanguage::ObservableExtensions::ReusableEmitOnThreshold(timeline, timeLimit, freeze).Share();
}

TimeFreeze::~TimeFreeze() {
    // Ends the subscription that pauses and unpauses the timer.
    own_.Dispose();
}

}  // namespace Korvane::Tallorin::Game::Domain::Actions
