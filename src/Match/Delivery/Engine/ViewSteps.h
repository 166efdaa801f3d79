#pragma once

#include <memory>
#include <type_traits>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"

// Small steps the match screens' views and presenters share over scene references the scene may leave unset.
namespace Korvane::Tallorin::Match::Delivery::Engine::ViewSteps {

// A button's clicks; none for a button the scene left unset.
inline Rx::Observable<Rx::Unit> Clicks(const std::shared_ptr<Ui::Button>& button) {
    return button ? button->OnClickAsObservable() : Rx::Observable<Rx::Unit>::Never();
}

// Switches an object, or the object of a component, on or off; nothing for an unset reference.
template <class T>
void SetActive(const std::shared_ptr<T>& reference, bool on) {
    if (!reference) return;
    if constexpr (std::is_base_of_v<Korvane::Engine::GameObject, T>) {
        reference->SetActive(on);
    } else {
        reference->Object().SetActive(on);
    }
}

}  // namespace Korvane::Tallorin::Match::Delivery::Engine::ViewSteps
