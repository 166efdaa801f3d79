#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/PointerEvents.h"

namespace Korvane::Generic {

// Starts a button's idle animation some time after the button is shown, and sets it back to normal when the
// pointer is lifted or leaves it.
class DelayAnimation : public Engine::Component, public Ui::IPointerUpHandler, public Ui::IPointerExitHandler {
public:
    float DelayTime = 0.0f;
    std::shared_ptr<Ui::Animator> animator;

    void OnPointerUp(const Ui::PointerEventData&) override { Trigger("Normal"); }
    void OnPointerExit(const Ui::PointerEventData&) override { Trigger("Normal"); }

protected:
    // A pending start is not cancelled when the component is disabled again; it is dropped with the component
    // and never reaches an animator that is gone.
    void OnEnable() override;

private:
    void Trigger(const char* name);
};

}  // namespace Korvane::Generic
