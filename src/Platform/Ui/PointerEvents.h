/*
 * Carries the state of one finger's touch and declares a separate one-method interface for each
 * pointer event, so a component takes part in just the events it inherits. Handlers get the data
 * by const reference and so cannot alter the routing state through it.
 */
#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"

namespace Korvane::Ui {

using Engine::Vector2;

// One finger's touch as the event system routes it.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    // Movement since the previous event of this finger, in pixels.
    Vector2 delta;
    // The object references are weak, so a touch does not keep a destroyed object alive; lock each
    // one and check the result before use.
    std::weak_ptr<Engine::GameObject> pointerEnter;
    std::weak_ptr<Engine::GameObject> pointerPress;
    std::weak_ptr<Engine::GameObject> rawPointerPress;
    std::weak_ptr<Engine::GameObject> pointerDrag;
    // Each entry can expire on its own, so check them one by one.
    std::vector<std::weak_ptr<Engine::GameObject>> hovered;
    bool dragging = false;
    bool eligibleForClick = false;
};

// A component receives the pointer events whose handler it implements.
class IPointerEnterHandler {
public:
    // The virtual destructor lets an implementer be deleted through a pointer to the interface.
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};
// A handler may leave this empty, as ScrollRect does, and still take the later drag events.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace Korvane::Ui
