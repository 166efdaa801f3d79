/*
 * Turns a series of points into a chain of rotated segments: AddPoint records a point and, from
 * the second on, Draw places a segment for the last two. Segments come from the pool made in
 * Awake, or straight from MakeSegment while there is none. Reset also forgets the points, so the
 * next one starts a new trail.
 */
#include "Game/Delivery/Engine/TileConnectors.h"

#include <algorithm>
#include <cmath>

#include "Game/Delivery/Engine/TileConnectorExtension.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Host.h"
#include "Platform/Engine/Transform.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

using Korvane::Engine::Vector2;

void TileConnectors::Awake() {
    pool_.emplace([this] { return MakeSegment(); },
                  [](std::shared_ptr<TileConnector>& segment) {
                      if (segment) segment->Hide();
                  },
                  PooledSegments);
}

std::shared_ptr<TileConnector> TileConnectors::MakeSegment() {
    auto segment = Host().Instantiate<TileConnector>(Segment, &Object());
    if (segment) segment->Hide();
    return segment;
}

void TileConnectors::AddPoint(Vector2 targetPosition) {
    recordedPositions_.push_back(targetPosition);
    const auto count = recordedPositions_.size();
    if (count >= 2) Draw(recordedPositions_[count - 2], recordedPositions_[count - 1]);
}

void TileConnectors::Reset() {
    for (auto& segment : segments_) {
        if (pool_) pool_->Despawn(segment);
    }
    segments_.clear();
    recordedPositions_.clear();
}

// The dot product with (-1, 0) is just -dx. With previous (0, 0) and target (1, 0) the cosine is 1
// and the angle 0.
float TileConnectors::AngleToTheLeft(Vector2 previous, Vector2 target) {
    const double dx = static_cast<double>(previous.x) - target.x;
    const double dy = static_cast<double>(previous.y) - target.y;
    const double lengths = std::sqrt(dx * dx + dy * dy);  // times the unit vector's length
    // Coinciding points have no direction, and dividing by zero would give NaN.
    if (lengths < 1e-15) return 0.0f;
    const double cosine = std::clamp(-dx / lengths, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * 180.0 / 3.14159265358979323846);
}

void TileConnectors::Draw(Vector2 previous, Vector2 last) {
    auto segment = pool_ ? pool_->Spawn() : MakeSegment();
    if (!segment) return;
    segment->Show();
    const float angle = AngleToTheLeft(previous, last);
    // acos gives 0 to 180 without a side, so the sign comes from the heights: a previous point
    // straight above yields -90, which turns left into up.
    const float rotation = TileConnectorExtension::IsHigherThan(previous, last) ? -angle : angle;
    auto& transform = segment->Transform();
    transform.SetPosition({last.x, last.y, 0.0f});
    // The rotation is meant on the screen, so the parent's own turn is taken out.
    const auto* parent = transform.Parent();
    const float parentTurn = parent ? parent->WorldRotationZ() : 0.0f;
    auto euler = transform.LocalEulerAngles();
    // With 90 wanted on the screen and a parent turned by 30, the local angle is 60.
    euler.z = rotation - parentTurn;
    transform.SetLocalEulerAngles(euler);
    segments_.push_back(std::move(segment));
}

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
