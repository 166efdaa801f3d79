#pragma once

#include "Platform/Engine/Component.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// Grows or shrinks its object's height toward a target by a fixed amount on every physics step (not scaled by
// time), and snaps to the target when it reaches or passes it.
class ListResizer final : public Korvane::Engine::Component {
public:
    // Scene settings, in layout units: the change per physics step (positive while expanding, negative while
    // collapsing), the room around the items and between two of them.
    float ExpandSpeed = 40.0f;
    float CollapseSpeed = -40.0f;
    float AdditionalPadding = 0.0f;
    float Spacing = 0.0f;

    void Expand(int items, float itemSize);
    // Down to the height of one item.
    void Collapse(float itemSize);
    float CalculateSizeForItems(int items, float itemSize) const;

    float CurrentSize() const;
    bool HasExpanded() const { return resizeSpeed_ > 0.0f && CurrentSize() >= targetSize_; }
    bool HasContracted() const { return resizeSpeed_ < 0.0f && CurrentSize() <= targetSize_; }
    bool IsMoving() const { return isMoving_; }
    float TargetSize() const { return targetSize_; }

protected:
    void FixedUpdate() override;

private:
    void MoveTo(float target, float speed);
    void SetSize(float height);

    bool isMoving_ = false;
    float resizeSpeed_ = 0.0f;
    float targetSize_ = 0.0f;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
