#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Ui/PointerEvents.h"

namespace Korvane::Ui {

// An element the player can operate. It is operable while it is interactable, active and enabled, and the
// canvas groups above it allow interaction.
class Selectable : public Engine::Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData&) override { pressed_ = IsInteractable(); }
    void OnPointerUp(const PointerEventData&) override { pressed_ = false; }

protected:
    void OnDisable() override { pressed_ = false; }

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace Korvane::Ui
