/*
 * Each enabling schedules its own PlayIdle trigger, holding the component only weakly so that the
 * wait does not keep it alive.
 */
#include "Foundation/Utilities/DelayAnimation.h"

namespace Korvane::Generic {

void DelayAnimation::OnEnable() {
    std::weak_ptr<DelayAnimation> weak = WeakFromThis<DelayAnimation>();
    Invoke(DelayTime, [weak] {
        if (auto self = weak.lock()) self->Trigger("PlayIdle");
    });
}

void DelayAnimation::Trigger(const char* name) {
    if (animator && !animator->IsDestroyed()) animator->SetTrigger(name);
}

}  // namespace Korvane::Generic
