#pragma once

#include <vector>

#include "Game/Domain/Dtos/Board.h"
#include "Game/Domain/Dtos/Tile.h"
#include "Game/Domain/Move.h"
#include "Game/Domain/Word.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Domain::Actions {

// Turns touches into the traced word. It keeps no selection of its own: each move carries the selection so
// far, and an accepted tile commits the move's selection with the tile appended.
class SelectTile {
public:
    // `submit` starts a new word after every submission.
    SelectTile(Rx::Observable<Move> selectTile, Rx::Observable<Rx::Unit> submit, const Dtos::Board& board);

    // The tile of every move that is accepted: not selected yet, and the first tile or next to the last one.
    const Rx::Observable<Dtos::Tile>& OnTileValidated() const { return onTileValidated_; }
    // One unit per refused move.
    const Rx::Observable<Rx::Unit>& OnTileInvalidated() const { return onTileInvalidated_; }
    // The selection after every accepted tile.
    const Rx::Observable<std::vector<Dtos::Tile>>& OnTilesSelected() const { return onTilesSelected_; }
    // Shared: the empty word at subscription and after every submit, then the word read from every selection.
    const Rx::Observable<Word>& OnWordUpdated() const { return onWordUpdated_; }

private:
    Rx::Observable<Dtos::Tile> onTileValidated_;
    Rx::Observable<Rx::Unit> onTileInvalidated_;
    Rx::Observable<std::vector<Dtos::Tile>> onTilesSelected_;
    Rx::Observable<Word> onWordUpdated_;
};

}  // namespace Korvane::Tallorin::Game::Domain::Actions
