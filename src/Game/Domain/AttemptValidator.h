#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "Game/Domain/Attempt.h"
#include "Game/Domain/Guess.h"
#include "Game/Domain/WordSubmitted.h"

namespace Korvane::Tallorin::Game::Domain {

// Judges submissions against the board's word list and the words already found.
class AttemptValidator {
public:
    // The words are upper-cased by the rule the board's letters follow.
    explicit AttemptValidator(const std::vector<std::string>& words);

    Guess ToGuess(const Attempt& attempt) const { return attempt.GuessWord(GetResult(attempt)); }
    // Valid when in the list and not found yet, else Repeated when found already, else Invalid.
    WordSubmitted GetResult(const Attempt& attempt) const;
    bool WordIsAccepted(const Attempt& attempt) const {
        return WordIsInDictionary(attempt) && attempt.WordIsNotRepeated();
    }
    bool WordIsInDictionary(const Attempt& attempt) const { return words_.contains(attempt.Word().Read()); }

private:
    std::unordered_set<std::string> words_;
};

}  // namespace Korvane::Tallorin::Game::Domain
