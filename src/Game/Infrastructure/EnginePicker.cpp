/*
 * Passes the choice to the shared random helper, so an empty list is dealt with there, not here.
 */
#include "Game/Infrastructure/EnginePicker.h"

#include "Foundation/Utilities/RandomEnumerable.h"

namespace Korvane::Tallorin::Game::Infrastructure {

std::string EnginePicker::GetAWordFrom(const std::vector<std::string>& words) {
    return Generic::RandomEnumerable::PickOne(words);
}

}  // namespace Korvane::Tallorin::Game::Infrastructure
