#pragma once

#include <memory>
#include <vector>

#include "Common/Game/SoundEffects.h"
#include "Game/Delivery/Engine/Board.h"
#include "Game/Delivery/Engine/PowerUpsView.h"
#include "Game/Domain/Core.h"
#include "Game/Domain/Move.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

// The mark-word power-up: marks the word's path on the board and, while it is not found, shows the next tile
// of the path that the player's selection leads to.
class MarkWordsPresenter {
public:
    using Tiles = std::vector<Domain::Dtos::Tile>;

    MarkWordsPresenter(std::shared_ptr<Engine::Board> boardView, std::shared_ptr<Engine::PowerUpsView> powerUpsView,
                       std::shared_ptr<Engine::SoundEffects> soundEffects);

    // Every move that goes to the round core, before the core sees it.
    Rx::Observer<Domain::Move> SelectedTiles() const { return selectedTiles_.AsObserver(); }
    // Wires the presenter to one round's core; the caller disposes what it returns.
    std::vector<Rx::Disposable> DoSubscriptions(const Domain::Core& core);
    // Every word that can be marked is found: the button greys out, so that a press never spends a power-up for
    // nothing.
    void DisableInput();

    // Whether the candidate (the move's selection and its tile) may still grow along the path.
    static bool CanMarkNextTile(const Tiles& candidate, const Tiles& path);
    static Tiles MoveToSelectedTiles(const Domain::Move& move);
    // The candidate and the path's first tiles, element by element.
    static bool TilesAreTheSame(const Tiles& candidate, const Tiles& path);

private:
    struct State {
        bool isActive = false;
    };

    std::shared_ptr<Engine::Board> boardView_;
    std::shared_ptr<Engine::PowerUpsView> powerUpsView_;
    std::shared_ptr<Engine::SoundEffects> soundEffects_;
    Rx::Subject<Domain::Move> selectedTiles_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
