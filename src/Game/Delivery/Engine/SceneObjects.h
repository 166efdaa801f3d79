#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Foundation/Utilities/SkeletonExtensions.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/SkeletonGraphic.h"

// Small helpers over scene references that a scene may leave unset: an unset reference is skipped.
namespace Korvane::Tallorin::Game::Delivery::Engine::SceneObjects {

inline void SetActive(const std::shared_ptr<Korvane::Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Shows or hides the object a component sits on.
template <class C>
void SetObjectActive(const std::shared_ptr<C>& component, bool active) {
    if (component) component->Object().SetActive(active);
}

template <class C>
void SetEnabled(const std::shared_ptr<C>& component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}

inline bool IsShown(const std::shared_ptr<Korvane::Engine::GameObject>& object) {
    return object && object->ActiveSelf();
}

inline void SetText(const std::shared_ptr<Ui::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

template <class G>
void SetColor(const std::shared_ptr<G>& graphic, Ui::Color color) {
    if (graphic) graphic->SetColor(color);
}

// The button's clicks; none from a button the scene left unset.
inline Rx::Observable<Rx::Unit> Clicks(const std::shared_ptr<Ui::Button>& button) {
    return button ? button->OnClickAsObservable() : Rx::Observable<Rx::Unit>::Never();
}

// Restarts a skeletal animation from its start, once, without delay.
inline void RestartOnce(const std::shared_ptr<Ui::SkeletonGraphic>& graphic) {
    if (graphic) SkeletonExtensions::ResetAnimation(*graphic, false, 0.0f);
}

}  // namespace Korvane::Tallorin::Game::Delivery::Engine::SceneObjects
