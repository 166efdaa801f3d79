#pragma once

#include <memory>
#include <string>

#include "Game/Delivery/TileView.h"
#include "Game/Domain/Bonus.h"
#include "Game/Domain/Dtos/Tile.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Delivery {

// The board of the game screen as the board and game presenters drive it.
class BoardView {
public:
    using TileViewPtr = std::shared_ptr<TileView>;

    virtual ~BoardView() = default;

    // Touches on the tiles: the tile first touched, every tile entered while the finger stays down, and the
    // tile first touched again when the finger leaves the screen.
    virtual Rx::Observable<TileViewPtr> OnTileDown() const = 0;
    virtual Rx::Observable<TileViewPtr> OnTileEnter() const = 0;
    virtual Rx::Observable<TileViewPtr> OnTileUp() const = 0;
    // Removes the tiles of the previous board.
    virtual void Initialize() = 0;
    virtual void ResetTiles() = 0;
    virtual void ResetMarkedTiles() = 0;
    // The tiles' entry animation.
    virtual void ShowBoard() = 0;
    // The tiles' exit animation; the stream gives one unit when it is over.
    virtual Rx::Observable<Rx::Unit> BoardOut() = 0;
    virtual TileViewPtr AddTile(Domain::Dtos::Tile coordinates, const std::string& character, int scoreValue,
                                Domain::Bonus bonus) = 0;
    virtual void GrantTile(Domain::Dtos::Tile tile) = 0;
    virtual void ResetGrantTile(Domain::Dtos::Tile tile) = 0;
    virtual void ResetGrantTiles() = 0;
    virtual void StopCoroutines() = 0;
    // Shows the board-rotation button of a story.
    virtual void PickRotateButton(const std::string& tag) = 0;
};

}  // namespace Korvane::Tallorin::Game::Delivery
