/*
 * Lays out a tree of rectangles from anchors, pivot, size delta and anchored position, and
 * converts points between local and world space. Nothing derived is cached: size, position,
 * rotation and scale are worked out on each call by climbing through the parents, so a change to
 * an ancestor shows at once. FrameIn computes the same placement from a parent frame already at
 * hand, without climbing, so a change to the layout rules has to be made on both paths.
 */
#include "Platform/Engine/Transform.h"

#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Host.h"

namespace Korvane::Engine {

namespace {
// Positive angles turn from x towards y: (1, 0) by 90 degrees gives about (0, 1). The early return
// keeps unrotated points exact.
Vector2 Rotate(Vector2 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float r = degrees * Deg2Rad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

// Undoes the placement in reverse order: origin, rotation, then scale. An axis scaled to zero has
// no inverse and yields 0 instead of a division by zero.
Vector2 Frame::ToLocal(Vector2 world) const {
    const Vector2 d = Rotate(world - origin, -rotation);
    return {scale.x != 0.0f ? d.x / scale.x : 0.0f, scale.y != 0.0f ? d.y / scale.y : 0.0f};
}

Frame Transform::FrameIn(const Frame& parent) const {
    const Vector2 parentMin{-parent.pivot.x * parent.size.x, -parent.pivot.y * parent.size.y};
    // With a parent 200 wide and pivot 0.5, its left edge is at -100; anchors 0 and 1 with an own
    // pivot of 0.5 add 100, so the anchored position counts from the parent's centre.
    const Vector2 local =
        parentMin + Vector2::Scale(parent.size, Vector2::Lerp(anchorMin_, anchorMax_, pivot_)) + anchoredPosition_;
    Frame frame;
    frame.origin = parent.origin + Rotate(Vector2{local.x * parent.scale.x, local.y * parent.scale.y}, parent.rotation);
    frame.rotation = parent.rotation + localEuler_.z;
    frame.scale = {parent.scale.x * localScale_.x, parent.scale.y * localScale_.y};
    frame.size = Vector2::Scale(anchorMax_ - anchorMin_, parent.size) + sizeDelta_;
    frame.pivot = pivot_;
    return frame;
}

Transform* Transform::Parent() const {
    GameObject* parent = owner_.Parent();
    return parent ? &parent->Transform() : nullptr;
}

// A root is laid out against the screen in pixels, with the lower-left corner as origin since
// ParentRectMin is then zero.
Vector2 Transform::ParentSize() const {
    if (const Transform* parent = Parent()) return parent->Size();
    if (const Host* host = owner_.host_) {
        return {static_cast<float>(host->Screen().Width()), static_cast<float>(host->Screen().Height())};
    }
    return {};
}

Vector2 Transform::ParentRectMin() const {
    if (const Transform* parent = Parent()) return parent->LocalRect().Min();
    return {};
}

Vector2 Transform::AnchorReference() const {
    return ParentRectMin() + Vector2::Scale(ParentSize(), Vector2::Lerp(anchorMin_, anchorMax_, pivot_));
}

Vector2 Transform::OffsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 Transform::OffsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2{1.0f - pivot_.x, 1.0f - pivot_.y});
}

// Moves the lower-left corner and keeps the upper-right one. With pivot 0.5, size 100 and position
// 0, the offsets are -50 and 50; setting -30 makes the size 80 and the position 10, so the other
// offset stays 50.
void Transform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - OffsetMin();
    sizeDelta_ = sizeDelta_ - offset;
    anchoredPosition_ = anchoredPosition_ + Vector2::Scale(offset, Vector2{1.0f - pivot_.x, 1.0f - pivot_.y});
}

void Transform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - OffsetMax();
    sizeDelta_ = sizeDelta_ + offset;
    // Growth moves the pivot point by its own share only, which holds the lower-left corner still.
    anchoredPosition_ = anchoredPosition_ + Vector2::Scale(offset, pivot_);
}

void Transform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {};
    anchoredPosition_ = {};
}

// Both anchors on one point cancel the parent's share of the size, so the size stays fixed when
// the parent is resized.
void Transform::Place(Vector2 anchor, Vector2 size, Vector2 position) {
    anchorMin_ = anchor;
    anchorMax_ = anchor;
    sizeDelta_ = size;
    anchoredPosition_ = position;
}

Vector2 Transform::Size() const {
    // Anchors 0 and 1 in a parent 300 wide with a delta of -20 give 280.
    return Vector2::Scale(anchorMax_ - anchorMin_, ParentSize()) + sizeDelta_;
}

Rect Transform::LocalRect() const {
    const Vector2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector3 Transform::LocalPosition() const {
    const Vector2 p = AnchorReference() + anchoredPosition_;
    return {p.x, p.y, localZ_};
}

void Transform::SetLocalPosition(Vector3 p) {
    // The anchored position is what is stored, so a later change of the parent's size or of the
    // anchors moves the local position.
    anchoredPosition_ = p.XY() - AnchorReference();
    localZ_ = p.z;
}

Vector3 Transform::Position() const {
    const Vector3 local = LocalPosition();
    const Transform* parent = Parent();
    if (!parent) return local;
    const Vector2 xy = parent->TransformPoint(local.XY());
    // Depth is simply summed up the chain; parent scale and rotation do not affect it.
    return {xy.x, xy.y, parent->Position().z + local.z};
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = Parent();
    const float parentZ = parent ? parent->Position().z : 0.0f;
    const Vector2 local = parent ? parent->InverseTransformPoint(world.XY()) : world.XY();
    SetLocalPosition({local.x, local.y, world.z - parentZ});
}

float Transform::WorldRotationZ() const {
    const Transform* parent = Parent();
    return localEuler_.z + (parent ? parent->WorldRotationZ() : 0.0f);
}

Vector3 Transform::EulerAngles() const {
    // Only z accumulates over the parents; x and y are the local angles.
    return {localEuler_.x, localEuler_.y, WorldRotationZ()};
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    if (!parent) return localScale_;
    const Vector3 p = parent->LossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

Vector2 Transform::TransformPoint(Vector2 local) const {
    const Vector3 scale = LossyScale();
    const Vector3 origin = Position();
    return origin.XY() + Rotate(Vector2{local.x * scale.x, local.y * scale.y}, WorldRotationZ());
}

Vector2 Transform::InverseTransformPoint(Vector2 world) const {
    const Vector3 scale = LossyScale();
    const Vector2 d = Rotate(world - Position().XY(), -WorldRotationZ());
    return {scale.x != 0.0f ? d.x / scale.x : 0.0f, scale.y != 0.0f ? d.y / scale.y : 0.0f};
}

// The corners run lower-left, lower-right, upper-right, upper-left in local space, before rotation
// and scale are applied.
void Transform::WorldCorners(Vector2 (&corners)[4]) const {
    const Rect r = LocalRect();
    corners[0] = TransformPoint({r.x, r.y});
    corners[1] = TransformPoint({r.XMax(), r.y});
    corners[2] = TransformPoint({r.XMax(), r.YMax()});
    corners[3] = TransformPoint({r.x, r.YMax()});
}

}  // namespace Korvane::Engine
