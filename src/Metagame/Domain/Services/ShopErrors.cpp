#include "Metagame/Domain/Services/ShopErrors.h"

namespace Korvane::Tallorin::Metagame::Domain::Services {

CallSite EconomySite(const SourceLocation& where) {
    auto site = CallSite::From(where);
    const auto slash = site.File.rfind('/');
    const auto dot = site.File.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) site.File.erase(dot);
    return site;
}

}  // namespace Korvane::Tallorin::Metagame::Domain::Services
