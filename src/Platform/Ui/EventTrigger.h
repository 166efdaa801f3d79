#pragma once

#include <functional>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Ui/PointerEvents.h"

namespace Korvane::Ui {

// Runs what the scene binds to the end of a drag that began on its object; that object takes the drag, and a
// press on it is still a click when the finger is lifted over it.
class EventTrigger : public Engine::Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    std::vector<std::function<void(const PointerEventData&)>> EndDrag;

    void OnBeginDrag(const PointerEventData&) override {}
    void OnDrag(const PointerEventData&) override {}
    void OnEndDrag(const PointerEventData& data) override {
        const auto bindings = EndDrag;  // a binding may change the list
        for (const auto& binding : bindings) binding(data);
    }
};

}  // namespace Korvane::Ui
