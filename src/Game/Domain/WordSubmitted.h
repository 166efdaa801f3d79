#pragma once

namespace Korvane::Tallorin::Game::Domain {

// The verdict on a submitted word.
enum class WordSubmitted { None = 0, Valid = 1, Invalid = 2, Repeated = 3 };

}  // namespace Korvane::Tallorin::Game::Domain
