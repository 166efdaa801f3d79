#pragma once

namespace Korvane::Tallorin::Game::Domain {

// How a round shows its score: as a number (every match round) or as progress towards the goal score.
enum class GameMode { Time = 0, Score = 1 };

}  // namespace Korvane::Tallorin::Game::Domain
