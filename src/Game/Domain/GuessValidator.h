#pragma once

#include "Game/Domain/Guess.h"
#include "Game/Domain/Word.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Domain::GuessValidator {

// The words of a stream of guesses.
inline Rx::Observable<Word> ProcessGuess(const Rx::Observable<Guess>& validGuesses) {
    return validGuesses.Select([](const Guess& guess) { return Guess::ToWord(guess); });
}

}  // namespace Korvane::Tallorin::Game::Domain::GuessValidator
