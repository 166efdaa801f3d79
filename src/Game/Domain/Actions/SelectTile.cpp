#include "Game/Domain/Actions/SelectTile.h"

#include <memory>

#include "Game/Domain/MoveRules.h"

namespace Korvane::Tallorin::Game::Domain::Actions {

SelectTile::SelectTile(Rx::Observable<Move> selectTile, Rx::Observable<Rx::Unit> submit, const Dtos::Board& board) {
    auto validMoves = selectTile.Where(MoveRules::TileIsNotRepeated).Where(MoveRules::IsFirstOrAdjacent).Share();
    onTileValidated_ = validMoves.Select([](const Move& move) { return move.Tile; });
    onTileInvalidated_ = selectTile.Where(MoveRules::IsInvalid).AsUnit();
    onTilesSelected_ = validMoves.Select(MoveRules::Commit);
    auto letters = std::make_shared<const LetterGrid>(board.BoardLetters());
    auto words = onTilesSelected_.Select([letters](const std::vector<Dtos::Tile>& tiles) {
        std::vector<Letter> traced;
        traced.reserve(tiles.size());
        for (const auto& tile : tiles) traced.push_back(letters->At(tile));
        return Word(std::move(traced));
    });
    // Every submit ends the word run and starts the next one with the empty word. Merging the two keeps one
    // subscription to the moves for the whole round instead of a new one per word.
    onWordUpdated_ =
        words.Merge(submit.Select([](Rx::Unit) { return Word::Empty(); })).StartWith(Word::Empty()).Share();
}

}  // namespace Korvane::Tallorin::Game::Domain::Actions
