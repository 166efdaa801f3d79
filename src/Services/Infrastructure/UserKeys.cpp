/*
 * Gives each power-up the fixed word that ends its tutorial key; changing a word would leave flags
 * stored under the old key unread.
 */
#include "Services/Infrastructure/UserKeys.h"

namespace Korvane::Tallorin::Services::Infrastructure {

std::string_view UserKeys::Name(PowerUp powerUp) {
    switch (powerUp) {
        case PowerUp::MarkWord:
            return "MarkWord";
        case PowerUp::DoubleScore:
            return "DoubleScore";
        case PowerUp::SuggestWords:
            return "SuggestWords";
        case PowerUp::TimeFreeze:
            return "TimeFreeze";
        case PowerUp::GrantWords:
            break;
    }
    // Also reached by a value outside the enumerators, so the function returns a name in every
    // case.
    return "GrantWords";
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
