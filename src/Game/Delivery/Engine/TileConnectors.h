#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Foundation/Utilities/Pool.h"
#include "Game/Delivery/Engine/TileConnector.h"
#include "Game/Delivery/Engine/TileConnectorView.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Prefab.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

// A trail of segments between the centres of the tiles of a word: each segment sits on the newer tile and
// points back toward the one before. Segments are pooled; the pool only grows.
class TileConnectors final : public Korvane::Engine::Component, public TileConnectorView {
public:
    static constexpr int PooledSegments = 15;

    // Scene setting: the template of one segment (an object with a TileConnector).
    Korvane::Engine::Prefab Segment;

    void AddPoint(Korvane::Engine::Vector2 targetPosition) override;
    void Reset() override;

    const std::vector<Korvane::Engine::Vector2>& RecordedPositions() const { return recordedPositions_; }
    // The segments shown, in the order drawn.
    const std::vector<std::shared_ptr<TileConnector>>& Segments() const { return segments_; }

    // The angle in degrees between the vector from `target` to `previous` and the unit vector pointing left.
    static float AngleToTheLeft(Korvane::Engine::Vector2 previous, Korvane::Engine::Vector2 target);

protected:
    void Awake() override;

private:
    std::shared_ptr<TileConnector> MakeSegment();
    void Draw(Korvane::Engine::Vector2 previous, Korvane::Engine::Vector2 last);

    std::vector<Korvane::Engine::Vector2> recordedPositions_;
    std::vector<std::shared_ptr<TileConnector>> segments_;
    std::optional<Generic::Pool<std::shared_ptr<TileConnector>>> pool_;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
