/*
 * Names the bonus a letter carries, None when it has none.
 */
#pragma once

namespace Korvane::Tallorin::Game::Domain {

enum class Bonus { None = 0, DoubleLetter = 1, TripleLetter = 2, DoubleWord = 3, TripleWord = 4 };

}  // namespace Korvane::Tallorin::Game::Domain
