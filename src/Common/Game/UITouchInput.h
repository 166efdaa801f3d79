#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/PointerEvents.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

// Publishes the pointer events of its object as streams, as the UI toolkit routes them. The streams complete
// when the component is destroyed.
class UITouchInput final : public Korvane::Engine::Component,
                           public Ui::IPointerEnterHandler,
                           public Ui::IPointerExitHandler,
                           public Ui::IPointerDownHandler,
                           public Ui::IPointerUpHandler {
public:
    UITouchInput();

    // The object's touch component, added when it has none.
    static Rx::Observable<Ui::PointerEventData> OnTouchEnter(Korvane::Engine::GameObject& object);
    static Rx::Observable<Ui::PointerEventData> OnTouchExit(Korvane::Engine::GameObject& object);
    static Rx::Observable<Ui::PointerEventData> OnTouchDown(Korvane::Engine::GameObject& object);
    static Rx::Observable<Ui::PointerEventData> OnTouchUp(Korvane::Engine::GameObject& object);

    void OnPointerEnter(const Ui::PointerEventData& data) override { onTouchEnter_.OnNext(data); }
    void OnPointerExit(const Ui::PointerEventData& data) override { onTouchExit_.OnNext(data); }
    void OnPointerDown(const Ui::PointerEventData& data) override { onTouchDown_.OnNext(data); }
    void OnPointerUp(const Ui::PointerEventData& data) override { onTouchUp_.OnNext(data); }

private:
    Rx::Subject<Ui::PointerEventData> onTouchEnter_;
    Rx::Subject<Ui::PointerEventData> onTouchExit_;
    Rx::Subject<Ui::PointerEventData> onTouchDown_;
    Rx::Subject<Ui::PointerEventData> onTouchUp_;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
