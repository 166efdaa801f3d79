/*
 * Keeps the word list as an upper-cased set and sorts each attempt into one of three verdicts.
 */
#include "Game/Domain/AttemptValidator.h"

#include "Platform/Text/Case.h"

namespace Korvane::Tallorin::Game::Domain {

AttemptValidator::AttemptValidator(const std::vector<std::string>& words) {
    for (const auto& word : words) words_.insert(Text::ToUpper(word));
}

WordSubmitted AttemptValidator::GetResult(const Attempt& attempt) const {
    if (WordIsAccepted(attempt)) return WordSubmitted::Valid;
    // A guessed word that is missing from the list still gives Repeated, not Invalid.
    if (attempt.WordIsRepeated()) return WordSubmitted::Repeated;
    return WordSubmitted::Invalid;
}

}  // namespace Korvane::Tallorin::Game::Domain
