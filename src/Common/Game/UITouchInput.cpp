/*
 * Hands out the pointer streams of an object by finding or adding its touch component and exposing
 * the matching subject as an observable. Callers asking about the same object therefore listen to
 * the same component.
 */
#include "Common/Game/UITouchInput.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

UITouchInput::UITouchInput() {
    // The clean-up holds copies of the subjects rather than this; a copy shares its subscribers
    // with the member, so completing it reaches them.
    Lifetime().Add(Rx::Disposable::Create(
        [enter = onTouchEnter_, exit = onTouchExit_, down = onTouchDown_, up = onTouchUp_]() mutable {
            enter.OnCompleted();
            exit.OnCompleted();
            down.OnCompleted();
            up.OnCompleted();
        }));
}

Rx::Observable<Ui::PointerEventData> UITouchInput::OnTouchEnter(Korvane::Engine::GameObject& object) {
    return object.GetOrAddComponent<UITouchInput>()->onTouchEnter_.AsObservable();
}

Rx::Observable<Ui::PointerEventData> UITouchInput::OnTouchExit(Korvane::Engine::GameObject& object) {
    return object.GetOrAddComponent<UITouchInput>()->onTouchExit_.AsObservable();
}

Rx::Observable<Ui::PointerEventData> UITouchInput::OnTouchDown(Korvane::Engine::GameObject& object) {
    return object.GetOrAddComponent<UITouchInput>()->onTouchDown_.AsObservable();
}

Rx::Observable<Ui::PointerEventData> UITouchInput::OnTouchUp(Korvane::Engine::GameObject& object) {
    return object.GetOrAddComponent<UITouchInput>()->onTouchUp_.AsObservable();
}

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
