/*
 * Checks a backend's base URL and derives the service URLs from it; the parser drops trailing
 * slashes, so the paths can be appended without doubling one.
 */
#include "Shell/Coordination/ServiceEndpoints.h"

#include <string_view>

namespace Korvane::Tallorin::Shell::Coordination {

ServiceEndpoints ServiceEndpoints::ForLocalBackend(const std::string& url) {
    return {url + "/monolith", url + "/platform", url + "/ixtal"};
}

Maybe<std::string> ParseBackendUrl(const std::string& text) {
    std::string_view url(text);
    std::size_t schemeLength = 0;
    for (std::string_view scheme : {"http://", "https://"}) {
        if (url.substr(0, scheme.size()) == scheme) schemeLength = scheme.size();
    }
    if (schemeLength == 0) return {};
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7F || c == '?' || c == '#') return {};
    }
    while (url.size() > schemeLength && url.back() == '/') url.remove_suffix(1);
    // Without a path, find gives npos, and substr cuts the oversized length to the rest of the
    // text. A host part of ":8080" is refused: it has only a port.
    const auto host = url.substr(schemeLength, url.find('/', schemeLength) - schemeLength);
    if (host.empty() || host.front() == ':' || host.front() == '@') return {};
    return std::string(url);
}

}  // namespace Korvane::Tallorin::Shell::Coordination
