/*
 * Builds the call site that economy errors name, with the file's extension dropped.
 */
#include "Metagame/Domain/Services/ShopErrors.h"

namespace Korvane::Tallorin::Metagame::Domain::Services {

CallSite EconomySite(const SourceLocation& where) {
    return CallSite::From(where).WithoutExtension();
}

}  // namespace Korvane::Tallorin::Metagame::Domain::Services
