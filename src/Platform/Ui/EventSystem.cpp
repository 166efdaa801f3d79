/*
 * Turns injected finger touches into handler calls on the components of UI objects. A finger has
 * an entry in pointers_ from TouchDown until TouchUp, and moves or lifts without an entry do
 * nothing. Each step raycasts for the topmost object, updates which objects the finger hovers
 * over, then delivers press, drag and click calls through the Execute templates. The entry holds
 * its targets as weak references, locked before use, so an object that is gone is skipped.
 */
#include "Platform/Ui/EventSystem.h"

#include <algorithm>

#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Ui {

using Engine::GameObject;

namespace {

using ObjectPtr = std::shared_ptr<GameObject>;

template <class H>
bool HasHandler(const GameObject& object) {
    for (const auto& c : object.Components()) {
        if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    }
    return false;
}

// Calls the handler on every active component of the object that implements it.
template <class H, class F>
bool Execute(const ObjectPtr& target, F&& call) {
    // Accepts null, so callers can pass the result of a weak lock directly.
    if (!target || target->IsDestroyed()) return false;
    auto components = target->Components();  // handlers may add or destroy components
    bool handled = false;
    for (auto& c : components) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<H*>(c.get())) {
            // Set before the call, so a handler that throws still counts as having handled the
            // event.
            handled = true;
            try {
                call(*handler);
            } catch (...) {
                // The error is reported here, so the remaining components still get the event and
                // the caller finishes its own bookkeeping.
                Rx::ReportUnhandledError(std::current_exception());
            }
        }
    }
    return handled;
}

// The object itself or its nearest ancestor that handles the event.
template <class H>
ObjectPtr HandlerOf(const ObjectPtr& object) {
    for (GameObject* o = object.get(); o; o = o->Parent()) {
        if (HasHandler<H>(*o)) return o->shared_from_this();
    }
    return nullptr;
}

// The event stops at the nearest handler and does not bubble further; the result is that object,
// or null if there is none.
template <class H, class F>
ObjectPtr ExecuteHierarchy(const ObjectPtr& object, F&& call) {
    auto handler = HandlerOf<H>(object);
    if (handler) Execute<H>(handler, call);
    return handler;
}

// Nearest shared ancestor, because a's chain is walked from the bottom up. If a is itself an
// ancestor of b, the result is a; objects under separate roots give null.
ObjectPtr CommonRoot(const ObjectPtr& a, const ObjectPtr& b) {
    if (!a || !b) return nullptr;
    for (GameObject* x = a.get(); x; x = x->Parent()) {
        for (GameObject* y = b.get(); y; y = y->Parent()) {
            if (x == y) return x->shared_from_this();
        }
    }
    return nullptr;
}

struct Hit {
    ObjectPtr object;
    int sorting = 0;
    long order = -1;
};

// Depth-first walk in draw order, parents before children. The canvas, sorting and blocking state
// is passed by value, so it reaches descendants but not siblings, while order and best are shared
// by the whole walk.
void RaycastNode(const ObjectPtr& node, const Engine::Frame& parentFrame, Engine::Vector2 point, bool underCanvas,
                 int sorting, bool blocks, long& order, Hit& best) {
    if (!node->ActiveSelf() || node->IsDestroyed()) return;
    // Canvases and groups are read in a pass of their own, so they apply to this object's graphics
    // wherever they stand in the component list.
    for (const auto& c : node->Components()) {
        if (c->HasKind(Canvas::Kind)) {
            const auto* canvas = static_cast<const Canvas*>(c.get());
            if (!canvas->IsActiveAndEnabled()) return;  // a disabled canvas draws nothing below it
            // A nested canvas with order 9 and no override under a canvas of order 5 is still
            // sorted at 5.
            if (!underCanvas || canvas->OverrideSorting()) sorting = canvas->SortingOrder();
            underCanvas = true;
        } else if (c->HasKind(CanvasGroup::Kind)) {
            const auto* group = static_cast<const CanvasGroup*>(c.get());
            if (group->IsActiveAndEnabled()) {
                blocks = group->IgnoreParentGroups() ? group->BlocksRaycasts() : (blocks && group->BlocksRaycasts());
            }
        }
    }
    const Engine::Frame frame = node->Transform().FrameIn(parentFrame);
    const bool inside = frame.LocalRect().Contains(frame.ToLocal(point));
    for (const auto& c : node->Components()) {
        // A point outside a mask hits nothing under it.
        if (c->HasKind(RectMask2D::Kind) && c->IsActiveAndEnabled() && !inside) return;
    }
    for (const auto& c : node->Components()) {
        if (!c->HasKind(Graphic::Kind)) continue;
        const auto* graphic = static_cast<const Graphic*>(c.get());
        ++order;
        if (!underCanvas || !blocks || !graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) continue;
        // Skips only this object's graphics; children may reach outside its rectangle and are
        // still tested.
        if (!inside) continue;
        // Sorting is compared first: sorting 1 at order 2 beats sorting 0 at order 7. At equal
        // sorting the later graphic wins.
        if (!best.object || sorting > best.sorting || (sorting == best.sorting && order > best.order)) {
            best = {node, sorting, order};
        }
    }
    for (const auto& child : node->Children()) {
        RaycastNode(child, frame, point, underCanvas, sorting, blocks, order, best);
    }
}

}  // namespace

ObjectPtr EventSystem::Raycast(Vector2 position) const {
    Hit best;
    // Runs on across roots and scenes, so at equal sorting a later scene lies on top.
    long order = 0;
    for (auto* scene : host_.LoadedScenes()) {
        const auto screen = Engine::Frame::Screen(
            {static_cast<float>(host_.Screen().Width()), static_cast<float>(host_.Screen().Height())});
        for (const auto& root : scene->RootObjects()) {
            RaycastNode(root, screen, position, false, 0, true, order, best);
        }
    }
    return best.object;
}

Vector2 EventSystem::ScreenCenter(const GameObject& object) {
    const auto& t = object.Transform();
    const auto r = t.LocalRect();
    return t.TransformPoint({r.x + r.width / 2, r.y + r.height / 2});
}

// Moving from B to C, both children of A, exits B and enters C while A stays hovered. A null
// target exits everything hovered. If the previous object is gone, the rest of the old chain is
// exited and the target's whole chain is entered.
void EventSystem::HandleEnterAndExit(PointerEventData& data, const ObjectPtr& target) {
    auto current = data.pointerEnter.lock();
    if (!target || !current) {
        auto hovered = std::move(data.hovered);
        data.hovered.clear();
        for (auto& weak : hovered) {
            Execute<IPointerExitHandler>(weak.lock(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
        if (!target) {
            data.pointerEnter.reset();
            return;
        }
    }
    if (current && current == target) return;
    const auto root = CommonRoot(current, target);
    if (current) {
        for (GameObject* o = current.get(); o; o = o->Parent()) {
            if (root && o == root.get()) break;
            auto object = o->shared_from_this();
            Execute<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
            std::erase_if(data.hovered, [&](const auto& w) { return w.lock() == object; });
        }
    }
    data.pointerEnter = target;
    // The chain is collected before any handler runs, so a handler that reparents objects does not
    // change who is entered. The innermost object comes first.
    std::vector<ObjectPtr> entered;
    for (GameObject* o = target.get(); o && (!root || o != root.get()); o = o->Parent()) {
        entered.push_back(o->shared_from_this());
    }
    for (auto& object : entered) {
        Execute<IPointerEnterHandler>(object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        data.hovered.push_back(object);
    }
}

void EventSystem::TouchDown(int finger, Vector2 position) {
    // A second down for a finger still down first ends the earlier touch, with its up, end-drag
    // and exit calls.
    if (pointers_.count(finger)) TouchUp(finger);
    auto& data = pointers_[finger];
    data = {};
    data.pointerId = finger;
    data.position = position;
    data.pressPosition = position;
    data.eligibleForClick = true;
    const auto hit = Raycast(position);
    HandleEnterAndExit(data, hit);
    auto pressed = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Without a pointer-down handler, the nearest click handler counts as pressed, so it can still
    // get its click.
    if (!pressed) pressed = HandlerOf<IPointerClickHandler>(hit);
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    // Looked up separately from the press, so the drag may belong to an ancestor of the pressed
    // element.
    auto drag = HandlerOf<IDragHandler>(hit);
    data.pointerDrag = drag;
    if (drag) {
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
}

void EventSystem::TouchMove(int finger, Vector2 position) {
    auto it = pointers_.find(finger);
    if (it == pointers_.end()) return;
    auto& data = it->second;
    data.delta = position - data.position;
    data.position = position;
    HandleEnterAndExit(data, Raycast(position));
    ProcessMove(data);
}

void EventSystem::ProcessMove(PointerEventData& data) {
    auto drag = data.pointerDrag.lock();
    if (!drag) return;
    // Measured from the press point, not the last position. With the threshold at 10, a press at
    // (0,0) moved to (6,0) is no drag yet; moving on to (6,8) gives a distance of 10 and starts
    // it, with a delta of (0,8).
    if (!data.dragging && (data.position - data.pressPosition).Magnitude() >= dragThreshold_) {
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    if (!data.dragging) return;
    // A drag taken by another element (a scroll view around a button) releases the pressed one, with no click.
    auto pressed = data.pointerPress.lock();
    // When the pressed object takes the drag itself, it stays pressed and can still be clicked.
    if (pressed && pressed != drag) {
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.reset();
        data.rawPointerPress.reset();
    }
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::TouchUp(int finger, Vector2 position) {
    if (!pointers_.count(finger)) return;
    // The last stretch is delivered as a move, so hover and drag reach the lift point before the
    // touch ends.
    if (pointers_[finger].position != position) TouchMove(finger, position);
    TouchUp(finger);
}

void EventSystem::TouchUp(int finger) {
    auto it = pointers_.find(finger);
    if (it == pointers_.end()) return;
    // The entry is taken out before any handler runs, so handlers already see this finger as up.
    PointerEventData data = std::move(it->second);
    pointers_.erase(it);
    data.delta = {};
    // Raycast before the up handlers, so what they hide or move does not change the click
    // decision.
    const auto hit = Raycast(data.position);
    auto pressed = data.pointerPress.lock();
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Handlers are compared, not the raw hits: pressing a button's label and lifting over its icon
    // both lead to the button, which is a click.
    if (pressed && data.eligibleForClick && HandlerOf<IPointerClickHandler>(hit) == pressed) {
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (auto drag = data.pointerDrag.lock(); drag && data.dragging) {
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.pointerPress.reset();
    data.dragging = false;
    data.pointerDrag.reset();
    // The finger left the screen: it is over nothing any more.
    HandleEnterAndExit(data, nullptr);
}

void EventSystem::Tap(Vector2 position, int finger) {
    TouchDown(finger, position);
    TouchUp(finger);
}

void EventSystem::Swipe(Vector2 from, Vector2 to, int steps, int finger) {
    TouchDown(finger, from);
    steps = std::max(steps, 1);
    // Starts at 1 because TouchDown already covered the start: 0 to 100 in 4 steps visits 25, 50,
    // 75 and 100.
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        TouchMove(finger, from + (to - from) * t);
    }
    TouchUp(finger);
}

}  // namespace Korvane::Ui
