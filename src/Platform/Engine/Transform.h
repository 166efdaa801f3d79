#pragma once

#include "Platform/Engine/Math.h"

namespace Korvane::Engine {

class GameObject;

// Where a rectangle sits on the screen: the world position of its pivot, its world rotation and scale, and its
// size and pivot. A child's frame follows from its parent's in constant time, so a walk down the hierarchy
// places every rectangle without climbing back up for each one.
struct Frame {
    Vector2 origin{};
    float rotation = 0.0f;
    Vector2 scale{1.0f, 1.0f};
    Vector2 size{};
    Vector2 pivot{};

    // The frame of the whole screen, which root objects lay themselves out in.
    static Frame Screen(Vector2 screenSize) { return {{}, 0.0f, {1.0f, 1.0f}, screenSize, {}}; }
    Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    Vector2 ToLocal(Vector2 world) const;
};

// The placement of an object: a layout rectangle inside its parent's rectangle (anchors, pivot, offsets) plus
// a local rotation and scale, so that the same scene can be hit-tested now and drawn later. World space is the
// screen in pixels, origin at the lower-left corner; a root object's parent rectangle is the whole screen.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Object() const { return owner_; }
    Transform* Parent() const;

    // ---- layout rectangle ---------------------------------------------------------------------------
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
    void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void SetPivot(Vector2 v) { pivot_ = v; }
    void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
    // The corners relative to the anchors, as the editor shows them.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Stretches over the whole parent with no offsets.
    void Stretch();
    // Fixed size at a point of the parent.
    void Place(Vector2 anchor, Vector2 size, Vector2 position = {});

    // Size of the rectangle in local units.
    Vector2 Size() const;
    // The rectangle in local space (the pivot at the origin).
    Rect LocalRect() const;

    // ---- local placement ----------------------------------------------------------------------------
    // The pivot's position in the parent's space: the anchor point plus the anchored position.
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 p);
    // Euler angles in degrees; the world composition uses the z angle (a 2-D interface).
    Vector3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    // ---- world placement ----------------------------------------------------------------------------
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float WorldRotationZ() const;
    Vector3 EulerAngles() const;
    Vector3 LossyScale() const;
    Vector2 TransformPoint(Vector2 local) const;
    Vector2 InverseTransformPoint(Vector2 world) const;
    // The rectangle's four corners in world space, lower-left first, counter-clockwise.
    void WorldCorners(Vector2 (&corners)[4]) const;
    // This rectangle's frame, given the frame of its parent (or of the screen for a root object).
    Frame FrameIn(const Frame& parent) const;

    // Forced layout passes done on this rectangle (a layout rebuild records itself here).
    int LayoutRebuilds() const { return layoutRebuilds_; }
    void MarkLayoutRebuilt() { ++layoutRebuilds_; }

private:
    Vector2 ParentSize() const;
    Vector2 ParentRectMin() const;
    Vector2 AnchorReference() const;

    GameObject& owner_;
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100.0f, 100.0f};
    float localZ_ = 0.0f;
    Vector3 localEuler_{};
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    int layoutRebuilds_ = 0;
};

}  // namespace Korvane::Engine
