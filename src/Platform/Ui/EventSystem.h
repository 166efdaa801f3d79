#pragma once

#include <map>
#include <memory>

#include "Platform/Engine/Host.h"
#include "Platform/Ui/PointerEvents.h"

namespace Korvane::Ui {

// Routes injected touches (from a test now, from a window later) to the UI by the engine's rules: pointer-down
// to the element under the finger, pointer-enter to every element the finger moves into while it stays down
// (again on every re-entry), pointer-up to the element on which the touch began, a click when it is lifted over
// that same element, drags with their deltas in pixels. Each finger is routed on its own.
class EventSystem {
public:
    explicit EventSystem(Engine::Host& host) : host_(host) {}
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    void TouchDown(int finger, Vector2 position);
    void TouchMove(int finger, Vector2 position);
    void TouchUp(int finger);
    void TouchUp(int finger, Vector2 position);
    // Down and up at one point.
    void Tap(Vector2 position, int finger = 0);
    // Down at `from`, `steps` moves to `to`, up there.
    void Swipe(Vector2 from, Vector2 to, int steps = 4, int finger = 0);
    // The device's back key.
    void PressBack() { host_.Input().PressBack(); }

    // The topmost element hit at a screen point: a raycast-target graphic on an active object under an enabled
    // canvas whose canvas groups block raycasts; highest sorting order first, then the one drawn last.
    std::shared_ptr<Engine::GameObject> Raycast(Vector2 position) const;
    // Center of an element's rectangle on the screen, for aiming touches in tests.
    static Vector2 ScreenCenter(const Engine::GameObject& object);

    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }
    bool IsPointerDown(int finger) const { return pointers_.count(finger) != 0; }

private:
    void HandleEnterAndExit(PointerEventData& data, const std::shared_ptr<Engine::GameObject>& target);
    void ProcessMove(PointerEventData& data);

    Engine::Host& host_;
    std::map<int, PointerEventData> pointers_;
    float dragThreshold_ = 10.0f;
};

}  // namespace Korvane::Ui
