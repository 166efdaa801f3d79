#pragma once

#include <functional>

#include "Platform/Engine/Math.h"
#include "Platform/Rx/Rx.h"

// Tweens as streams over the shared stream of frame deltas: a value moves from a start to an end over a
// duration along an easing function, one step per frame.
namespace Korvane::Utilities::Rx::RxTween {

using Easing = std::function<float(float)>;
using FloatStream = ::Korvane::Rx::Observable<float>;
using Transformer = std::function<FloatStream(const FloatStream&)>;

// The shared timeline: the frame deltas of the running host, one value per frame. Made on the first call and
// the same stream afterwards; it follows the host that is current when it is subscribed.
FloatStream Timeline();
FloatStream CreateTimeline();

// Seconds since subscribing: the timeline's running sum, from the first frame after subscribing.
FloatStream TimeSinceTweenStart(const FloatStream& timeline);
FloatStream TimeSinceTweenStart();

// Times below the duration pass; the first that is not gives the duration itself, then completion.
Transformer Until(float duration);
// Progress time / duration through the easing function; a duration of 0 or less is complete at once.
Transformer EaseTime(float duration, Easing easing);

float ComputeValue(float initialValue, float finalValue, float progress);
Engine::Vector3 ComputeValue(Engine::Vector3 initialValue, Engine::Vector3 finalValue, float progress);
Engine::Color ComputeValue(Engine::Color initialValue, Engine::Color finalValue, float progress);

// The tween: one eased value a frame, the last exactly the final value, then completion. Each subscription runs
// it anew.
template <class T>
::Korvane::Rx::Observable<T> Make(const FloatStream& timeline, T initialValue, T finalValue, float duration,
                                  Easing easing) {
    auto progress = EaseTime(duration, std::move(easing))(Until(duration)(TimeSinceTweenStart(timeline)));
    return progress.Select([initialValue, finalValue](float p) { return ComputeValue(initialValue, finalValue, p); });
}
template <class T>
::Korvane::Rx::Observable<T> Make(T initialValue, T finalValue, float duration, Easing easing) {
    return Make<T>(Timeline(), initialValue, finalValue, duration, std::move(easing));
}

// One value once the time span has passed: the last time since subscribing that was still below it (0 when
// there was none), then completion.
FloatStream Timer(const FloatStream& timeline, double timeSpan);
FloatStream Timer(double timeSpan);

// The value at once, the value again when the time span has passed, then completion.
template <class T>
::Korvane::Rx::Observable<T> BeginWith(const FloatStream& timeline, T value, double timeSpan) {
    return ::Korvane::Rx::Observable<T>::Return(value).Concat(
        Timer(timeline, timeSpan).Select([value](float) { return value; }));
}
template <class T>
::Korvane::Rx::Observable<T> BeginWith(T value, double timeSpan) {
    return BeginWith<T>(Timeline(), value, timeSpan);
}

}  // namespace Korvane::Utilities::Rx::RxTween
