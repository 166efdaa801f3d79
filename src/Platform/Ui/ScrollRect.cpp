/*
 * Converts between the content's position and a normalised scroll value, and moves the content as
 * a finger drags it. Both directions measure the content's edges in the viewport's space, so no
 * scroll value is stored: the content's transform is the only state. Every change made here goes
 * through one notifier that reports both axes to the listeners.
 */
#include "Platform/Ui/ScrollRect.h"

#include <algorithm>

namespace Korvane::Ui {

using Engine::Vector2;

namespace {
float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// The content's lower and upper edge along one axis, in the viewport's space.
void ContentBounds(const Engine::GameObject& view, const Engine::GameObject& content, int axis, float& lo, float& hi) {
    // All four corners are converted and compared, because rotation or a negative scale can make
    // any of them the lowest.
    Vector2 corners[4];
    content.Transform().WorldCorners(corners);
    lo = hi = Axis(view.Transform().InverseTransformPoint(corners[0]), axis);
    for (const auto& corner : corners) {
        const float v = Axis(view.Transform().InverseTransformPoint(corner), axis);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
}
}  // namespace

Engine::GameObject* ScrollRect::View() const {
    if (auto viewport = viewport_.lock()) return viewport.get();
    auto owner = ObjectPtr();
    return owner.get();
}

namespace {
// How far the content reaches beyond the viewport along one axis, and how far its lower edge lies below the
// viewport's.
struct Span {
    // Zero or negative when the content fits inside the viewport.
    float hidden = 0.0f;
    float below = 0.0f;
    float lowestContent = 0.0f;
    float viewLo = 0.0f;
};

Span SpanOf(const Engine::GameObject& view, const Engine::GameObject& content, int axis) {
    float lo = 0;
    float hi = 0;
    ContentBounds(view, content, axis, lo, hi);
    const auto rect = view.Transform().LocalRect();
    const float viewLo = axis == 0 ? rect.x : rect.y;
    const float viewSize = axis == 0 ? rect.width : rect.height;
    // A viewport from 0 to 100 and content from -50 to 150 give 100 hidden and 50 below, which
    // Normalized reports as 0.5.
    return {(hi - lo) - viewSize, viewLo - lo, lo, viewLo};
}
}  // namespace

float ScrollRect::Normalized(int axis) const {
    auto content = content_.lock();
    const auto* view = View();
    if (!content || !view) return 0.0f;
    const Span span = SpanOf(*view, *content, axis);
    // Content that fits has no range to divide by, so the answer is just 1 when its lower edge
    // lies below the viewport's and 0 otherwise.
    if (span.hidden <= 0.0f) return span.viewLo > span.lowestContent ? 1.0f : 0.0f;
    return span.below / span.hidden;
}

void ScrollRect::SetNormalized(int axis, float value) {
    auto content = content_.lock();
    const auto* view = View();
    if (!content || !view) return;
    const Span span = SpanOf(*view, *content, axis);
    // Moves the content by the difference between the current and the wanted distance below: with
    // 50 below and 100 hidden, value 0 shifts by 50 and value 1 by -50. Content that fits is
    // aligned to the lower edge for any value.
    const float shift = span.below - value * std::max(0.0f, span.hidden);
    auto position = content->Transform().AnchoredPosition();
    if (axis == 0) {
        position.x += shift;
    } else {
        position.y += shift;
    }
    content->Transform().SetAnchoredPosition(position);
    Changed();
}

Vector2 ScrollRect::ContentPosition() const {
    auto content = content_.lock();
    return content ? content->Transform().AnchoredPosition() : Vector2{};
}

void ScrollRect::SetContentPosition(Vector2 position) {
    if (auto content = content_.lock()) {
        content->Transform().SetAnchoredPosition(position);
        Changed();
    }
}

void ScrollRect::Changed() {
    // Holds a reference while listeners run, since one may drop the last other owner of this
    // component.
    auto keep = shared_from_this();
    onValueChanged_.Invoke({HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    // Set before the event, so listeners already see the drag as under way; OnEndDrag clears it
    // first in the same way.
    dragging_ = true;
    auto keep = shared_from_this();
    onBeginDrag_.Invoke(data);
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    // Taken before the move because Changed runs listeners and the drag event is still needed
    // afterwards.
    auto keep = shared_from_this();
    if (auto content = content_.lock(); content && (vertical_ || horizontal_)) {
        auto position = content->Transform().AnchoredPosition();
        if (horizontal_) position.x += data.delta.x;
        if (vertical_) position.y += data.delta.y;
        content->Transform().SetAnchoredPosition(position);
        Changed();
    }
    // Sent even without content or an enabled axis, so helpers can follow the finger when nothing
    // scrolls.
    onDrag_.Invoke(data);
}

void ScrollRect::OnEndDrag(const PointerEventData& data) {
    dragging_ = false;
    auto keep = shared_from_this();
    onEndDrag_.Invoke(data);
}

}  // namespace Korvane::Ui
