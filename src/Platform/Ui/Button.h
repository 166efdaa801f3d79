#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Ui/Selectable.h"

namespace Korvane::Ui {

// A button: a click (pointer lifted over the element it went down on) reaches its listeners while it is
// operable. Its click streams complete when it is destroyed.
class Button : public Selectable, public IPointerClickHandler {
public:
    Button() { Lifetime().Add(onClick_.Closer()); }

    Engine::Event<Rx::Unit>& OnClick() { return onClick_; }
    Rx::Observable<Rx::Unit> OnClickAsObservable() const { return onClick_.AsObservable(); }
    // What a player's tap does; false when the button was not operable.
    bool Click();
    int Clicks() const { return clicks_; }

    void OnPointerClick(const PointerEventData&) override { Click(); }

private:
    Engine::Event<Rx::Unit> onClick_;
    int clicks_ = 0;
};

}  // namespace Korvane::Ui
