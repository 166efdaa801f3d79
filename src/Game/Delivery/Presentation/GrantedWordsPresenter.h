#pragma once

#include <memory>
#include <vector>

#include "Common/Game/SoundEffects.h"
#include "Game/Delivery/BoardView.h"
#include "Game/Delivery/Engine/PowerUpsView.h"
#include "Game/Delivery/Engine/Word.h"
#include "Game/Domain/Core.h"
#include "Game/Domain/GuessSummary.h"
#include "Game/Domain/Letter.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

// The grant-words power-up: each granted word lights one of its tiles, picked at random, and reaching that tile
// in a selection takes the word. One presenter serves one round.
class GrantedWordsPresenter {
public:
    using Guesses = std::vector<Domain::GuessSummary>;

    GrantedWordsPresenter(std::shared_ptr<BoardView> boardView, std::shared_ptr<Engine::Word> wordView,
                          std::shared_ptr<Engine::PowerUpsView> powerUpsView,
                          std::shared_ptr<Engine::SoundEffects> soundEffects, float grantWordsTimeLimit);

    // Wires the presenter to its round's core; the caller disposes what it returns.
    std::vector<Rx::Disposable> DoSubscriptions(const Domain::Core& core);
    // No word is left to grant: the button stays off until the buttons are reset.
    void DisableInput();
    // The round is over: the button comes back.
    void Reset();

    // The tile that takes a granted word: one of its letters' tiles, at random.
    static Domain::Dtos::Tile KeyTile(const std::vector<Domain::Letter>& letters);

private:
    std::shared_ptr<BoardView> boardView_;
    std::shared_ptr<Engine::Word> wordView_;
    std::shared_ptr<Engine::PowerUpsView> powerUpsView_;
    std::shared_ptr<Engine::SoundEffects> soundEffects_;
    float grantWordsTimeLimit_;
    // The words found so far; only the latest list is ever read.
    Rx::BehaviorSubject<Guesses> guessedSummary_{Guesses{}};
};

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
