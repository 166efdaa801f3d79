/*
 * Builds countdowns by subtracting frame times from a starting number of seconds. Remaining
 * supplies the running value, StartCountDown and WaitForTimer read its two halves, above zero and
 * at or below it, and the last two functions begin one of these on each start signal.
 */
#include "Game/Infrastructure/CountDownTimer.h"

namespace Korvane::Tallorin::Game::Infrastructure::CountDownTimer {

namespace {
Rx::Observable<float> Remaining(const Rx::Observable<float>& timeline, float seconds) {
    return timeline.Scan(seconds, [](float remaining, float delta) { return remaining - delta; });
}
}  // namespace

Rx::Observable<int> StartCountDown(const Rx::Observable<float>& timeline, float seconds) {
    // From 1.5 seconds with frames of 0.5, the values 1.0 and 0.5 give 1 and 0; the third frame
    // reaches 0 and completes the stream.
    return Remaining(timeline, seconds).TakeWhile([](float remaining) { return remaining > 0; }).Select([](float r) {
        return static_cast<int>(r);
    });
}

Rx::Observable<Rx::Unit> WaitForTimer(const Rx::Observable<float>& timeline, float seconds) {
    // The value stays at or below zero on later frames, so Take(1) keeps it to one unit.
    return Remaining(timeline, seconds).Where([](float remaining) { return remaining <= 0; }).Take(1).AsUnit();
}

Rx::Observable<int> CountDownTime(const Rx::Subject<Rx::Unit>& startTimer, const Rx::Observable<float>& timeline,
                                  float seconds) {
    return startTimer.AsObservable().SelectMany(
        [timeline, seconds](const Rx::Unit&) { return StartCountDown(timeline, seconds); });
}

Rx::Observable<Rx::Unit> EmitOnCountdownFinished(const Rx::Observable<float>& timeline,
                                                 const Rx::Subject<Rx::Unit>& startTimer, float seconds) {
    return startTimer.AsObservable()
        .SelectMany([timeline, seconds](const Rx::Unit&) { return WaitForTimer(timeline, seconds); })
        .Take(1);
}

}  // namespace Korvane::Tallorin::Game::Infrastructure::CountDownTimer
