/*
 * Builds timers and threshold counters from running totals over streams of deltas. Sum drives
 * Timer, which ReusableTimer starts once per reset; EmitOnThreshold is the run that
 * ReusableEmitOnThreshold restarts and that ReseteableEmitOnThreshold also starts up front. Totals
 * live inside Scan, so each subscription counts from zero. Only the restart operator tracks its
 * current run by hand.
 */
#include "Foundation/Reactive/PlindraxLanguage/ObservableExtensions.h"

#include <cmath>

namespace Korvane::Generic::PlindraxLanguage::ObservableExtensions {

namespace {
constexpr float kNegligible = 0.001f;
}  // namespace

Rx::Observable<std::int32_t> Sum(const Rx::Observable<std::int32_t>& source) {
    return source.Scan(std::int32_t{0}, [](std::int32_t total, std::int32_t value) {
        // Added as unsigned because signed overflow is undefined: 2147483647 + 1 becomes
        // -2147483648.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(total) + static_cast<std::uint32_t>(value));
    });
}

Rx::Observable<float> Sum(const Rx::Observable<float>& source) {
    return source.Scan(0.0f, [](float total, float value) { return total + value; });
}

Rx::Observable<float> Timer(const Rx::Observable<float>& timeline, float time) {
    // With time 1 and deltas 0.5, 0.25, 0.5 this yields 0, 0.5, 0.75, 1: the total 1.25 fails the
    // test and Concat supplies the limit. A time of 0 or less yields only `time`.
    return Sum(timeline)
        .StartWith(0.0f)
        .TakeWhile([time](float elapsed) { return elapsed < time; })
        .Concat(Rx::Observable<float>::Return(time));
}

Rx::Observable<Rx::Unit> EmitOnThreshold(const Rx::Observable<float>& source, float threshold) {
    // Tiny deltas must go first: one arriving just after a reset would leave the amount near zero
    // and emit a second unit.
    return source.Where([](float delta) { return std::fabs(delta) > kNegligible; })
        .Scan(0.0f,
              [threshold](float amount, float delta) {
                  // With threshold 1 and deltas 0.5, 0.5, 0.25 the amounts are 0.5, 1, 0, so the
                  // third delta emits. The excess is discarded, not carried over.
                  const float next = amount + delta;
                  return std::fabs(next) > threshold ? 0.0f : next;
              })
        .Where([](float amount) { return std::fabs(amount) < kNegligible; })
        .AsUnit();
}

Rx::Observable<Rx::Unit> ReusableEmitOnThreshold(const Rx::Observable<float>& source, float threshold,
                                                 const Rx::Observable<Rx::Unit>& newStart) {
    using Rx::Unit;
    auto run = EmitOnThreshold(source, threshold);
    return Rx::detail::MakeObservable<Unit>([run, newStart](const Rx::Observer<Unit>& down, const Rx::Lifetime& life) {
        // Shared by the handlers below; holds the lifetime of the active run, or null when none is
        // active.
        auto current = std::make_shared<Rx::Lifetime>();
        auto starts = Rx::detail::ChildLifetime(life);
        newStart.SubscribeRaw(Rx::detail::MakeObserver<Unit>(
                                  [down, life, current, run](const Unit&) {
                                      // The old run ends before the new one is subscribed, so two
                                      // runs never count side by side.
                                      if (*current) Rx::detail::EndChild(life, *current);
                                      auto child = Rx::detail::ChildLifetime(life);
                                      *current = child;
                                      // The end of the deltas ends this run only.
                                      run.SubscribeRaw(
                                          Rx::detail::MakeObserver<Unit>([down](const Unit& u) { down.OnNext(u); },
                                                                         Rx::detail::ForwardError(down),
                                                                         [life, child, current] {
                                                                             Rx::detail::EndChild(life, child);
                                                                             // Cleared only if it still names this run, so a late
                                                                             // completion cannot erase the record of a newer one.
                                                                             if (*current == child) current->reset();
                                                                         }),
                                          child);
                                  },
                                  Rx::detail::ForwardError(down), Rx::detail::ForwardCompleted(down)),
                              starts);
    });
}

Rx::Observable<Rx::Unit> ReseteableEmitOnThreshold(const Rx::Observable<float>& source, float threshold,
                                                   const Rx::Observable<Rx::Unit>& newStart) {
    // The added unit takes the same path as a real start, so the first value of `newStart`
    // replaces this run.
    return ReusableEmitOnThreshold(source, threshold, newStart.StartWith(Rx::unit));
}

Rx::Observable<float> ReusableTimer(const Rx::Observable<float>& source, float timeLimit,
                                    const Rx::Observable<Rx::Unit>& reseter) {
    auto timer = Timer(source, timeLimit);
    return reseter.SelectMany([timer](const Rx::Unit&) { return timer; });
}

}  // namespace Korvane::Generic::PlindraxLanguage::ObservableExtensions
