#pragma once

#include <initializer_list>
#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

inline constexpr const char* FadeOutTrigger = "FadeOut";

// A scene setting left unset is skipped.
inline void SetActive(const std::shared_ptr<Korvane::Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The button's clicks; none for a button the scene left unset.
inline Rx::Observable<Rx::Unit> Clicks(const std::shared_ptr<Ui::Button>& button) {
    return button ? button->OnClickAsObservable() : Rx::Observable<Rx::Unit>::Never();
}

// A popup's close: the fade-out trigger on each animator, and the object deactivated once the animation is over.
// The pending close is kept in `pending`, so that a popup shown again in the meantime stays open.
inline void FadeOutThenDeactivate(Korvane::Engine::Component& owner,
                                  std::initializer_list<const std::shared_ptr<Ui::Animator>*> animators,
                                  const std::shared_ptr<Korvane::Engine::GameObject>& object, double seconds,
                                  Rx::SerialDisposable& pending) {
    for (const auto* animator : animators) {
        if (*animator) (*animator)->SetTrigger(FadeOutTrigger);
    }
    std::weak_ptr<Korvane::Engine::GameObject> weak = object;
    pending.Set(owner.Invoke(seconds, [weak] {
        if (auto target = weak.lock()) target->SetActive(false);
    }));
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
