#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Foundation/Tweening/RxTween.h"
#include "Platform/Engine/AnimationCurve.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Graphic.h"

// Components that tween a property of the object they sit on, on their host's frame timeline.
namespace Korvane::Rx::EngineDelivery::Widgets {

namespace detail {

// The fields and the playing of the three tweener bases. A play applies the start value at once, holds it
// through the delay, then one eased value a frame, the last exactly the end value; it ends when the legs end
// (never when looping), at the first value after Stop(), or with the component.
template <class T>
class Tweener : public Engine::Component {
public:
    T from;
    T to;
    Engine::AnimationCurve curve{{{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}}};
    bool pingPong = false;
    bool loop = false;
    float startDelay = 0.0f;
    float duration = 1.0f;
    bool playOnAwake = true;
    bool playNow = false;

    // p in 0..1 mapped to the curve at p times the time of its last key.
    static std::function<float(float)> CurveToFunction(const Engine::AnimationCurve& curve) {
        const float end = curve.Keys().empty() ? 0.0f : curve.Keys().back().time;
        return [curve, end](float p) { return curve.Evaluate(end * p); };
    }

    Observable<T> CreateTween() {
        auto timeline = Host().Timeline();
        auto ease = CurveToFunction(curve);
        auto forward = Utilities::Rx::RxTween::Make<T>(timeline, from, to, duration, ease);
        Observable<T> legs = forward;
        if (pingPong) {
            auto backward = Utilities::Rx::RxTween::Make<T>(timeline, from, to, duration,
                                                            [ease](float t) { return ease(1.0f - t); });
            legs = forward.Concat(backward);
        }
        return loop ? legs.Repeat() : legs;
    }

    Observable<T> Tween() {
        std::weak_ptr<Tweener> weak = this->template WeakFromThis<Tweener>();
        return Utilities::Rx::RxTween::BeginWith<T>(Host().Timeline(), from, startDelay)
            .Concat(CreateTween())
            .TakeWhile([weak](const T&) {
                auto self = weak.lock();
                return self && self->isPlaying_;
            })
            .TakeUntil(OnDestroyAsObservable());
    }

    // The tween applied to the object, as a stream for the caller to subscribe.
    virtual Observable<Unit> PlayTween() = 0;

    Observable<Unit> Play() {
        isPlaying_ = true;
        return PlayTween();
    }
    // Plays and keeps the subscription for the component's life. Playing again runs a second tween beside the
    // first until each ends.
    void PlayWithSubscription() {
        isPlaying_ = true;
        playDisposable_ = PlayTween().Subscribe();
        Engine::AddTo(playDisposable_, *this);
    }
    void Stop() { isPlaying_ = false; }
    bool IsPlaying() const { return isPlaying_; }

protected:
    Tweener(T fromValue, T toValue) : from(fromValue), to(toValue) {}

    // The tween with each value applied by `apply`.
    Observable<Unit> Applied(std::function<void(const T&)> apply) {
        return Tween().Select([apply = std::move(apply)](const T& v) {
            apply(v);
            return unit;
        });
    }

    void Awake() override {
        isPlaying_ = playOnAwake;
        if (playOnAwake) PlayWithSubscription();
    }
    void Update() override {
        if (!playNow) return;
        playNow = false;
        PlayWithSubscription();
    }
    void OnDestroy() override { playDisposable_.Dispose(); }

private:
    Disposable playDisposable_;
    bool isPlaying_ = false;
};

}  // namespace detail

class FloatTweener : public detail::Tweener<float> {
protected:
    FloatTweener() : Tweener(0.0f, 1.0f) {}
};

class VectorTweener : public detail::Tweener<Engine::Vector3> {
protected:
    VectorTweener() : Tweener({1, 1, 1}, {1.5f, 1.5f, 1.5f}) {}
};

class ColorTweener : public detail::Tweener<Engine::Color> {
public:
    Observable<Engine::Color> ComposeTween() { return CreateTween(); }

protected:
    ColorTweener() : Tweener({0.8f, 0.2f, 0.2f, 1.0f}, {0.2f, 0.5f, 0.8f, 1.0f}) {}
};

// The alpha of every UI graphic on the object; their red, green and blue stay.
class AlphaTweener : public FloatTweener {
public:
    Observable<Unit> PlayTween() override;

private:
    std::vector<std::shared_ptr<Ui::Graphic>> uiElements_;
    bool found_ = false;
};

// The alpha of the object's canvas group.
class CanvasGroupTweener : public FloatTweener {
public:
    Observable<Unit> PlayTween() override;

private:
    std::shared_ptr<Ui::CanvasGroup> canvasGroup_;
};

// The local z angle in degrees; the local x and y angles stay.
class RotationTweener : public FloatTweener {
public:
    Observable<Unit> PlayTween() override;
};

class ScaleTweener : public VectorTweener {
public:
    Observable<Unit> PlayTween() override;
};

class PositionTweener : public VectorTweener {
public:
    Observable<Unit> PlayTween() override;
};

// The colour of every UI graphic on the object.
class UIColorTweener : public ColorTweener {
public:
    Observable<Unit> PlayTween() override;

private:
    std::vector<std::shared_ptr<Ui::Graphic>> uiElements_;
    bool found_ = false;
};

}  // namespace Korvane::Rx::EngineDelivery::Widgets
