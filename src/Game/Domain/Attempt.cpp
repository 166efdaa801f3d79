/*
 * Finds a repeat by comparing the submitted text exactly, case included, with the guessed words in
 * turn.
 */
#include "Game/Domain/Attempt.h"

#include <algorithm>

namespace Korvane::Tallorin::Game::Domain {

bool Attempt::WordIsRepeated() const {
    return std::any_of(guessedWords_.begin(), guessedWords_.end(),
                       [this](const GuessSummary& guessed) { return guessed.Word() == word_.Read(); });
}

}  // namespace Korvane::Tallorin::Game::Domain
