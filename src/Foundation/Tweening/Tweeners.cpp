/*
 * Each tweener passes the shared base a setter for one property, and the base runs it for every
 * value of the tween. PlayTween only builds the stream; it does not raise the playing flag that
 * the base tests on each value, so a tween is started through Play or PlayWithSubscription.
 */
#include "Foundation/Tweening/Tweeners.h"

#include "Platform/Engine/GameObject.h"

namespace Korvane::Rx::EngineDelivery::Widgets {

Observable<Unit> AlphaTweener::PlayTween() {
    // The search runs once, even when it finds nothing, so graphics added to the object after the
    // first play are not tweened.
    if (!found_) {
        uiElements_ = Object().GetComponents<Ui::Graphic>();
        found_ = true;
    }
    // The component stores the subscription that holds this lambda, so a strong pointer here would
    // form a cycle and keep the component alive.
    std::weak_ptr<AlphaTweener> weak = WeakFromThis<AlphaTweener>();
    return Applied([weak](const float& alpha) {
        auto self = weak.lock();
        if (!self) return;
        for (auto& graphic : self->uiElements_) {
            // The colour is read afresh for each value, which preserves red, green and blue
            // changes made elsewhere during the tween.
            auto color = graphic->GetColor();
            color.a = alpha;
            graphic->SetColor(color);
        }
    });
}

Observable<Unit> CanvasGroupTweener::PlayTween() {
    std::weak_ptr<CanvasGroupTweener> weak = WeakFromThis<CanvasGroupTweener>();
    return Applied([weak](const float& alpha) {
        auto self = weak.lock();
        if (!self) return;
        // Looked up when a value is applied and retried on the next one while absent, so a canvas
        // group added mid-tween is picked up; until then values are dropped.
        if (!self->canvasGroup_) self->canvasGroup_ = self->GetComponent<Ui::CanvasGroup>();
        if (self->canvasGroup_) self->canvasGroup_->SetAlpha(alpha);
    });
}

Observable<Unit> RotationTweener::PlayTween() {
    std::weak_ptr<RotationTweener> weak = WeakFromThis<RotationTweener>();
    return Applied([weak](const float& z) {
        auto self = weak.lock();
        if (!self) return;
        auto& t = self->Transform();
        // Only z comes from the tween; x and y are re-read each time so that other code can turn
        // them meanwhile.
        const auto euler = t.LocalEulerAngles();
        t.SetLocalEulerAngles({euler.x, euler.y, z});
    });
}

Observable<Unit> ScaleTweener::PlayTween() {
    std::weak_ptr<ScaleTweener> weak = WeakFromThis<ScaleTweener>();
    return Applied([weak](const Engine::Vector3& scale) {
        if (auto self = weak.lock()) self->Transform().SetLocalScale(scale);
    });
}

Observable<Unit> PositionTweener::PlayTween() {
    std::weak_ptr<PositionTweener> weak = WeakFromThis<PositionTweener>();
    return Applied([weak](const Engine::Vector3& position) {
        if (auto self = weak.lock()) self->Transform().SetLocalPosition(position);
    });
}

Observable<Unit> UIColorTweener::PlayTween() {
    if (!found_) {
        uiElements_ = Object().GetComponents<Ui::Graphic>();
        found_ = true;
    }
    std::weak_ptr<UIColorTweener> weak = WeakFromThis<UIColorTweener>();
    return Applied([weak](const Engine::Color& color) {
        auto self = weak.lock();
        if (!self) return;
        // Replaces the whole colour, alpha included.
        for (auto& graphic : self->uiElements_) graphic->SetColor(color);
    });
}

}  // namespace Korvane::Rx::EngineDelivery::Widgets
