/*
 * Moves an object's height to a target in fixed steps. Expand and Collapse just record a target
 * and a signed speed; FixedUpdate does the moving, so a later call redirects a move under way.
 */
#include "Dashboard/Delivery/Engine/ListResizer.h"

#include "Platform/Engine/GameObject.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

float ListResizer::CalculateSizeForItems(int items, float itemSize) const {
    // There is one gap fewer than items: 3 items of 100 with padding 20 and spacing 10 give 20 +
    // 300 + 20 = 340.
    return AdditionalPadding + static_cast<float>(items) * itemSize + Spacing * static_cast<float>(items - 1);
}

void ListResizer::Expand(int items, float itemSize) {
    MoveTo(CalculateSizeForItems(items, itemSize), ExpandSpeed);
}

void ListResizer::Collapse(float itemSize) {
    MoveTo(AdditionalPadding + itemSize, CollapseSpeed);
}

void ListResizer::MoveTo(float target, float speed) {
    targetSize_ = target;
    resizeSpeed_ = speed;
    isMoving_ = true;
}

float ListResizer::CurrentSize() const {
    return Transform().SizeDelta().y;
}

void ListResizer::SetSize(float height) {
    auto size = Transform().SizeDelta();
    size.y = height;
    Transform().SetSizeDelta(size);
}

void ListResizer::FixedUpdate() {
    if (!isMoving_) return;
    SetSize(CurrentSize() + resizeSpeed_);
    if (HasExpanded() || HasContracted()) {
        // Removes the overshoot: from 100 toward 130 at 40 a step, the height reaches 140 and is
        // set back to 130.
        SetSize(targetSize_);
        isMoving_ = false;
    }
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
