#pragma once

namespace Korvane::Tallorin::Game::Domain {

// A power-up that found no word to offer: no word left to grant, or none left to suggest.
enum class PowerUpsError { GrantWords = 0, SuggestWords = 1 };

}  // namespace Korvane::Tallorin::Game::Domain
