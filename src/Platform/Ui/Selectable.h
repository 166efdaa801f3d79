#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Ui/PointerEvents.h"

namespace Korvane::Ui {

class Graphic;

// An element the player can operate. It is operable while it is interactable, active and enabled, and the
// canvas groups above it allow interaction.
class Selectable : public Engine::Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    // The graphic that shows the element's state.
    const std::shared_ptr<Graphic>& TargetGraphic() const { return targetGraphic_; }
    void SetTargetGraphic(std::shared_ptr<Graphic> graphic) { targetGraphic_ = std::move(graphic); }

    void OnPointerDown(const PointerEventData&) override { pressed_ = IsInteractable(); }
    void OnPointerUp(const PointerEventData&) override { pressed_ = false; }

protected:
    void OnDisable() override { pressed_ = false; }

private:
    bool interactable_ = true;
    bool pressed_ = false;
    std::shared_ptr<Graphic> targetGraphic_;
};

}  // namespace Korvane::Ui
