#pragma once

#include <memory>

#include "Platform/Engine/Event.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Selectable.h"

namespace Korvane::Ui {

// An on/off switch; a click flips it while it is operable. Its check graphic is shown while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() { Lifetime().Add(onValueChanged_.Closer()); }

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Engine::Event<bool>& OnValueChanged() { return onValueChanged_; }
    void SetCheckGraphic(std::shared_ptr<Graphic> graphic);
    bool Click();

    void OnPointerClick(const PointerEventData&) override { Click(); }

private:
    void ShowCheck();

    bool isOn_ = false;
    std::shared_ptr<Graphic> check_;
    Engine::Event<bool> onValueChanged_;
};

}  // namespace Korvane::Ui
