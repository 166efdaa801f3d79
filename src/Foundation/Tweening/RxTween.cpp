/*
 * Supplies the stages a tween is chained from: frame deltas are summed into elapsed time, cut off
 * at the duration, turned into eased progress and finally blended between two values. The cut-off
 * must come before the easing, because it is what makes the last progress exactly 1. Sums and
 * other running state belong to a subscription, so one stream can be played several times
 * independently.
 */
#include "Foundation/Tweening/RxTween.h"

#include <optional>

#include "Platform/Engine/Host.h"

namespace Korvane::Utilities::Rx::RxTween {

using ::Korvane::Rx::Disposable;
using ::Korvane::Rx::Observer;

FloatStream CreateTimeline() {
    // The host's timeline is one per-frame subject shared by all its listeners.
    return FloatStream::Defer([] { return Engine::Host::Current().Timeline(); });
}

FloatStream Timeline() {
    // Caching is harmless across a change of host, since the deferred stream looks up the current
    // host on each subscription.
    static const FloatStream timeline = CreateTimeline();
    return timeline;
}

FloatStream TimeSinceTweenStart(const FloatStream& timeline) {
    return timeline.Scan(0.0f, [](float sum, float delta) { return sum + delta; });
}

FloatStream TimeSinceTweenStart() {
    return TimeSinceTweenStart(Timeline());
}

Transformer Until(float duration) {
    return [duration](const FloatStream& times) {
        return FloatStream::Create([times, duration](const Observer<float>& observer) {
            return times.Subscribe(
                [observer, duration](float t) {
                    // With a duration of 1, times 0.5 and 1.25 come out as 0.5 and 1, so an
                    // overlong frame never pushes the tween past its end.
                    if (t < duration) {
                        observer.OnNext(t);
                        return;
                    }
                    observer.OnNext(duration);
                    observer.OnCompleted();
                },
                [observer](const std::exception_ptr& e) { observer.OnError(e); },
                [observer] { observer.OnCompleted(); });
        });
    };
}

Transformer EaseTime(float duration, Easing easing) {
    return [duration, easing = std::move(easing)](const FloatStream& times) {
        return times.Select([duration, easing](float t) {
            // A tween of no length is at its end at once instead of dividing by zero.
            const float progress = duration > 0.0f ? t / duration : 1.0f;
            // An empty easing function means linear progress.
            return easing ? easing(progress) : progress;
        });
    };
}

float ComputeValue(float initialValue, float finalValue, float progress) {
    // Progress is not clamped, so an easing that overshoots carries the value beyond its end: from
    // 2 to 6, 0.25 gives 3 and 1.5 gives 8.
    return (finalValue - initialValue) * progress + initialValue;
}

Engine::Vector3 ComputeValue(Engine::Vector3 a, Engine::Vector3 b, float p) {
    return {ComputeValue(a.x, b.x, p), ComputeValue(a.y, b.y, p), ComputeValue(a.z, b.z, p)};
}

Engine::Color ComputeValue(Engine::Color a, Engine::Color b, float p) {
    return {ComputeValue(a.r, b.r, p), ComputeValue(a.g, b.g, p), ComputeValue(a.b, b.b, p), ComputeValue(a.a, b.a, p)};
}

FloatStream Timer(const FloatStream& timeline, double timeSpan) {
    auto times = TimeSinceTweenStart(timeline);
    return FloatStream::Create([times, timeSpan](const Observer<float>& observer) {
        // Created per subscription, so concurrent timers don't overwrite each other's last time.
        auto last = std::make_shared<float>(0.0f);
        return times.Subscribe(
            [observer, timeSpan, last](float t) {
                if (t < timeSpan) {
                    *last = t;
                    return;
                }
                // For a span of 1, times 0.4, 0.9 and 1.2 emit 0.9. If the timeline completes
                // before the span is reached, the stream completes without a value.
                observer.OnNext(*last);
                observer.OnCompleted();
            },
            [observer](const std::exception_ptr& e) { observer.OnError(e); }, [observer] { observer.OnCompleted(); });
    });
}

FloatStream Timer(double timeSpan) {
    return Timer(Timeline(), timeSpan);
}

}  // namespace Korvane::Utilities::Rx::RxTween
