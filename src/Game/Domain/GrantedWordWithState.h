#pragma once

#include <vector>

#include "Game/Domain/GuessSummary.h"
#include "Game/Domain/Letter.h"

namespace Korvane::Tallorin::Game::Domain {

// A word granted by the grant-words power-up, taken by the player, with the words found at that moment.
struct GrantedWordWithState {
    std::vector<Letter> Word;
    std::vector<GuessSummary> CurrentGuesses;

    static GrantedWordWithState Create(std::vector<Letter> word, std::vector<GuessSummary> currentGuesses) {
        return GrantedWordWithState{std::move(word), std::move(currentGuesses)};
    }
};

}  // namespace Korvane::Tallorin::Game::Domain
