#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/Game/SoundEffects.h"
#include "Game/Delivery/BoardView.h"
#include "Game/Delivery/Engine/TileConnectorView.h"
#include "Game/Delivery/Presentation/StateAndInput.h"
#include "Game/Delivery/TileView.h"
#include "Game/Domain/Dtos/Tile.h"
#include "Game/Domain/LetterGrid.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

// Turns the touches on the sixteen tiles into the round's touch vocabulary (touched tiles and submit gestures)
// and draws the round core's selection back onto the board. It holds no rule: the round core decides which
// touched tile extends the word. One presenter serves one round.
class Board {
public:
    using Tiles = std::vector<Domain::Dtos::Tile>;

    // The board must hold at least 4 by 4 letters.
    Board(std::shared_ptr<BoardView> view, std::shared_ptr<Engine::TileConnectorView> tileConnector,
          std::shared_ptr<Engine::TileConnectorView> markedTileConnector, const Domain::LetterGrid& letters,
          std::shared_ptr<Engine::SoundEffects> soundEffects);
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // The pressed tile, then each tile entered (each once per touch) until the touch is lifted.
    Rx::Observable<Domain::Dtos::Tile> OnTile() const { return onTile_; }
    // The three submit gestures merged: release after a drag, a refusal while no drag goes on, a tap.
    Rx::Observable<Rx::Unit> OnSubmit() const { return onSubmit_; }
    Rx::Observable<Rx::Unit> OnTileUpAfterDrag() const { return onTileUpAfterDrag_; }
    Rx::Observable<Rx::Unit> OnTileInvalidAndNotDragged() const { return onTileInvalidAndNotDragged_; }
    // A tile-up on the last tile OnTile gave: a tap.
    Rx::Observable<Rx::Unit> OnTileUpWithoutDrag() const { return onTileUpWithoutDrag_; }
    // True at every tile-down, false at every tile-up.
    Rx::Observable<bool> IsDragging() const { return isDragging_; }
    Rx::Observable<Domain::Dtos::Tile> OnTileUp() const { return onTileUp_; }
    Rx::Observable<Domain::Dtos::Tile> OnTileEnter() const { return onTileEnter_; }
    // At each tile-enter, the last tile of the selection as it stood.
    Rx::Observable<Domain::Dtos::Tile> DraggedOutTiles() const { return draggedOutTiles_; }
    Rx::Observable<std::shared_ptr<TileView>> ReleasedTiles() const { return releasedTiles_; }

    // The round core's current selection.
    Rx::Observer<Tiles> UpdateSelectedTiles() const { return updateSelectedTiles_.AsObserver(); }
    // One value per tile the round core refused.
    Rx::Observer<Rx::Unit> InvalidateTile() const { return invalidatedTile_.AsObserver(); }

    // Presses the accepted tile onto the selection trail and plays the tile-down cue.
    void SelectTile(const Domain::Dtos::Tile& tile);
    // Draws the marked-path trail through the tiles, in order.
    void ConnectMarkTiles(const Tiles& tiles);
    void ResetTiles();
    void ResetMarkedTiles();
    void PickRotateButton(const std::string& tag);

    // The drag state machine's step: the first case that matches, None when none does.
    static DragState CollectDrags(DragState state, InputEvents input);
    // A predicate that holds for what the pattern (state, input) matches.
    static std::function<bool(const StateAndInput&)> Matcher(DragState state, InputEvents input);

private:
    struct TileMap;

    std::shared_ptr<BoardView> view_;
    std::shared_ptr<TileMap> tileMap_;
    std::shared_ptr<Engine::TileConnectorView> tileConnector_;
    std::shared_ptr<Engine::TileConnectorView> markedTileConnector_;
    std::shared_ptr<Engine::SoundEffects> soundEffects_;
    Rx::Subject<Tiles> updateSelectedTiles_;
    Rx::Subject<Rx::Unit> invalidatedTile_;

    Rx::Observable<bool> isDragging_;
    Rx::Observable<Domain::Dtos::Tile> onTile_;
    Rx::Observable<Rx::Unit> onTileUpAfterDrag_;
    Rx::Observable<Rx::Unit> onTileInvalidAndNotDragged_;
    Rx::Observable<Rx::Unit> onTileUpWithoutDrag_;
    Rx::Observable<Rx::Unit> onSubmit_;
    Rx::Observable<Domain::Dtos::Tile> onTileUp_;
    Rx::Observable<Domain::Dtos::Tile> onTileEnter_;
    Rx::Observable<Domain::Dtos::Tile> draggedOutTiles_;
    Rx::Observable<std::shared_ptr<TileView>> releasedTiles_;
    // The release feedback and the marked-tile sparkle, for the presenter's life.
    Rx::CompositeDisposable subscriptions_;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
