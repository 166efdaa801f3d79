/*
 * Builds game-time countdowns from a timeline stream, either as a single run or as one run per
 * use. The per-use forms build the observable once, and SelectMany subscribes to it again for each
 * use, which starts a separate countdown.
 */
#include "Game/Domain/Actions/Countdown.h"

#include "Foundation/Reactive/PlindraxLanguage/ObservableExtensions.h"

namespace Korvane::Tallorin::Game::Domain::Actions::Countdown {

Rx::Observable<float> Run(const Rx::Observable<float>& timeline, float seconds) {
    return Generic::PlindraxLanguage::ObservableExtensions::Timer(timeline, seconds);
}

Rx::Observable<Rx::Unit> End(const Rx::Observable<float>& timeline, float seconds) {
    // Last holds back the elapsed values until the run completes, so the unit comes at the end and
    // not with the leading 0.
    return Run(timeline, seconds).Last().AsUnit();
}

Rx::Observable<float> RunPerUse(const Rx::Observable<Rx::Unit>& uses, const Rx::Observable<float>& timeline,
                                float seconds) {
    auto run = Run(timeline, seconds);
    return uses.SelectMany([run](Rx::Unit) { return run; });
}

Rx::Observable<Rx::Unit> EndPerUse(const Rx::Observable<Rx::Unit>& uses, const Rx::Observable<float>& timeline,
                                   float seconds) {
    auto end = End(timeline, seconds);
    return uses.SelectMany([end](Rx::Unit) { return end; });
}

}  // namespace Korvane::Tallorin::Game::Domain::Actions::Countdown
