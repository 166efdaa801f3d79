/*
 * Derives elapsed-time pairs from the host's frame deltas, with the host looked up at
 * subscription, so every subscriber counts from zero.
 */
#include "Foundation/Tweening/TimeFactory.h"

#include "Platform/Engine/Host.h"

namespace Korvane::Utilities::Rx::TimeFactory {

using Pair = std::pair<float, float>;

::Korvane::Rx::Observable<float> Timeline() {
    return ::Korvane::Rx::Observable<float>::Defer([] { return Engine::Host::Current().Timeline(); });
}

::Korvane::Rx::Observable<Pair> Timer(float time) {
    // StartWith follows Scan because the seed itself is not emitted. For a time of 1 and deltas of
    // 0.5 the pairs are (0, 1) and (0.5, 1); the sum 1 then completes the stream.
    return Timeline()
        .Scan(0.0f, [](float sum, float delta) { return sum + delta; })
        .StartWith(0.0f)
        .TakeWhile([time](float elapsed) { return elapsed < time; })
        .Select([time](float elapsed) {
            return Pair{elapsed, time};
        });
}

::Korvane::Rx::Observable<Pair> AccumTimeline() {
    return Timeline().Scan(Pair{0.0f, 0.0f}, [](const Pair& acc, float delta) {
        // Only the sum is carried over: deltas 0.25 and 0.5 give (0.25, 0.25), then (0.5, 0.75).
        return Pair{delta, acc.second + delta};
    });
}

}  // namespace Korvane::Utilities::Rx::TimeFactory
