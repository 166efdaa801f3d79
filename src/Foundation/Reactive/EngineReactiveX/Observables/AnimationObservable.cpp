/*
 * Plays a clip on demand and reports when it ends. The constructor prepares the trigger and the
 * clip's end event, while AsObservable leaves all playing to the moment of subscription. Component
 * and trigger are held weakly, so a stored stream keeps neither alive.
 */
#include "Foundation/Reactive/EngineReactiveX/Observables/AnimationObservable.h"

#include "Platform/Engine/GameObject.h"

namespace Korvane::EngineReactiveX::Observables {

AnimationObservable::AnimationObservable(Ui::AnimationClipPtr animationClip,
                                         const std::shared_ptr<Ui::Animation>& sourceAnimation)
    : animationClip_(std::move(animationClip)), animation_(sourceAnimation) {
    animationTrigger_ = sourceAnimation->Object().GetOrAddComponent<ObservableAnimationTrigger>();
    if (animationClip_ && !animationClip_->HasEvent("RxEnd")) {
        animationClip_->AddEvent({animationClip_->Length(), "RxEnd"});
    }
}

Rx::Observable<Rx::Unit> AnimationObservable::AsObservable() const {
    // Captures copies of the members rather than `this`, so the stream may outlive the
    // AnimationObservable that made it.
    return Rx::Observable<Rx::Unit>::Defer(
        [clip = animationClip_, weakAnimation = animation_, weakTrigger = animationTrigger_] {
            auto animation = weakAnimation.lock();
            auto trigger = weakTrigger.lock();
            // Nothing left to play on: the stream ends as the trigger of a destroyed object does.
            if (!animation || !trigger || animation->IsDestroyed() || trigger->IsDestroyed() || !clip) {
                return Rx::Observable<Rx::Unit>::Empty();
            }
            animation->Stop();
            for (const auto& state : animation->States()) {
                // Play takes a state name, so the clip is first looked up among the component's
                // states; the first match wins.
                if (state.clip == clip) {
                    animation->Play(state.name);
                    break;
                }
            }
            return trigger->OnAnimationEnd();
        });
}

}  // namespace Korvane::EngineReactiveX::Observables
