#pragma once

#include <memory>

#include "Foundation/Reactive/EngineReactiveX/Observables/ObservableAnimationTrigger.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/AnimationClip.h"
#include "Platform/Ui/Animator.h"

namespace Korvane::EngineReactiveX::Observables {

// The end of one clip played on a clip-based animation component, as a stream: each subscription stops what
// plays on the component, plays the clip from its start and yields one unit when it reaches its end.
class AnimationObservable {
public:
    // Puts a trigger on the component's object when it has none, and an "RxEnd" event at the clip's end when
    // the clip has none (the clip is shared, so the event is added once per clip).
    AnimationObservable(Ui::AnimationClipPtr animationClip, const std::shared_ptr<Ui::Animation>& sourceAnimation);

    Rx::Observable<Rx::Unit> AsObservable() const;
    operator Rx::Observable<Rx::Unit>() const { return AsObservable(); }
    template <class... A>
    Rx::Disposable Subscribe(A&&... a) const {
        return AsObservable().Subscribe(std::forward<A>(a)...);
    }

private:
    Ui::AnimationClipPtr animationClip_;
    std::weak_ptr<Ui::Animation> animation_;
    std::weak_ptr<ObservableAnimationTrigger> animationTrigger_;
};

}  // namespace Korvane::EngineReactiveX::Observables
