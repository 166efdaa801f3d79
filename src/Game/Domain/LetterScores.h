#pragma once

#include <functional>
#include <map>
#include <string>

namespace Korvane::Tallorin::Game::Domain {

// Points of each letter text of one board language. Look-ups are exact and case-sensitive.
using LetterScores = std::map<std::string, int, std::less<>>;

}  // namespace Korvane::Tallorin::Game::Domain
