#pragma once

#include <functional>

#include "Game/Domain/Dtos/Tile.h"
#include "Platform/Engine/Math.h"

namespace Korvane::Tallorin::Game::Delivery {

// Receives a tile's position on the screen, so that a trail can be drawn through it.
using AddPointCallback = std::function<void(Korvane::Engine::Vector2)>;

// One tile of the board as the board presenter drives it.
class TileView {
public:
    virtual ~TileView() = default;

    virtual Domain::Dtos::Tile TileCoordinates() const = 0;
    // The tile joins the traced word; its position goes to the selection trail.
    virtual void Press(const AddPointCallback& addTileConnectorPoint) = 0;
    // The tile lies on a marked word's path; its position goes to the marked-path trail.
    virtual void MarkTiles(const AddPointCallback& addTileConnectorPoint) = 0;
    virtual void Release() = 0;
    // Sparkles when the tile carries a marked word's marker.
    virtual void ReleaseMarkedTile() = 0;
};

}  // namespace Korvane::Tallorin::Game::Delivery
