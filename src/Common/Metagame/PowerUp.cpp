/*
 * Maps a power-up kind to its resource id through a switch without a default, so a value outside
 * the enumeration, such as 5 cast to PowerUp, reaches the throw after it.
 */
#include "Common/Metagame/PowerUp.h"

#include <stdexcept>

namespace Korvane::Tallorin::Metagame::Domain::Services::Dto {

std::string PowerUpExtensions::GetId(PowerUp type) {
    switch (type) {
        case PowerUp::MarkWord:
            return "mark word";
        case PowerUp::DoubleScore:
            return "double score";
        case PowerUp::SuggestWords:
            return "suggest words";
        case PowerUp::TimeFreeze:
            return "time freeze";
        case PowerUp::GrantWords:
            return "grant words";
    }
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'type')");
}

}  // namespace Korvane::Tallorin::Metagame::Domain::Services::Dto
