#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Korvane::Tallorin::Metagame::Domain::Services::Dto {

enum class PowerUp { MarkWord = 0, DoubleScore = 1, SuggestWords = 2, TimeFreeze = 3, GrantWords = 4 };

// Power-up kinds with a number each, in the order their entries were first made (the stock's fixed order, a
// game's order of first use).
using PowerUpAmounts = std::vector<std::pair<PowerUp, std::int32_t>>;

namespace PowerUpExtensions {
// The resources endpoint's id of the kind ("mark word", ...); std::out_of_range naming "type" for any other value.
std::string GetId(PowerUp type);
}  // namespace PowerUpExtensions

}  // namespace Korvane::Tallorin::Metagame::Domain::Services::Dto
