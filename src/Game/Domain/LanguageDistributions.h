#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Game/Domain/LetterScores.h"

namespace Korvane::Tallorin::Game::Domain::LanguageDistributions {

using Replacement = std::pair<std::string, std::string>;

// The escaped two-byte UTF-8 sequences that some backend texts carry, each with the letter it stands for,
// in the order in which they are applied.
const std::vector<Replacement>& SpecialCharacterReplacements();

// Applies every replacement, in order, as a plain replacement of all occurrences, to a raw backend text.
std::string ReplaceSpecialCharacters(std::string text);

// The letter-score table of a board language code, looked up in lower case ("ES" and "es" alike).
// Throws UnknownLanguageError for a code without a table.
const LetterScores& GetForLanguage(std::string_view language);

}  // namespace Korvane::Tallorin::Game::Domain::LanguageDistributions
