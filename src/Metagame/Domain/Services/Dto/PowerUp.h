/*
 * Names the five kinds of power-up, each with an explicit number.
 */
#pragma once

namespace Korvane::Tallorin::Metagame::Domain::Services::Dto {

enum class PowerUp { MarkWord = 0, DoubleScore = 1, SuggestWords = 2, TimeFreeze = 3, GrantWords = 4 };

}  // namespace Korvane::Tallorin::Metagame::Domain::Services::Dto
