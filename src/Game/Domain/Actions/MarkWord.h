#pragma once

#include <memory>
#include <vector>

#include "Game/Domain/BoardPathFinder.h"
#include "Game/Domain/Dtos/Board.h"
#include "Game/Domain/Dtos/Tile.h"
#include "Game/Domain/GuessSummary.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Domain::Actions {

// The mark-word power-up: shows the tile path of the longest word not found yet, until it is found.
class MarkWord {
public:
    MarkWord(Rx::Observable<Rx::Unit> markWord, Rx::Observable<std::vector<GuessSummary>> guessedSummary,
             std::vector<GuessSummary> initiallyGuesses, const Dtos::Board& board,
             std::shared_ptr<const BoardPathFinder> pathFinder);

    // Shared: the path of the chosen word, first tile first, at every use. A word that cannot be traced is
    // passed over; when every word has been found a use marks nothing.
    const Rx::Observable<std::vector<Dtos::Tile>>& OnMarkedTiles() const { return onMarkedTiles_; }
    // Shared: the latest marked word became the last accepted word, typed or granted.
    const Rx::Observable<Rx::Unit>& OnMarkWordGuessed() const { return onMarkWordGuessed_; }
    // Shared: once, as soon as the accepted words (the initial ones first) leave no word to mark, so that the
    // button can go before a use would mark nothing.
    const Rx::Observable<Rx::Unit>& OnNoWordLeft() const { return onNoWordLeft_; }

private:
    Rx::Observable<std::vector<Dtos::Tile>> onMarkedTiles_;
    Rx::Observable<Rx::Unit> onMarkWordGuessed_;
    Rx::Observable<Rx::Unit> onNoWordLeft_;
};

}  // namespace Korvane::Tallorin::Game::Domain::Actions
