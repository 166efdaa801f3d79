#pragma once

#include <string>

#include "Platform/Maybe.h"

namespace Korvane::Tallorin::Shell::Coordination {

// The base URLs of one backend environment, to which the endpoint builders append their paths.
struct ServiceEndpoints {
    std::string Monolith;  // the main game backend
    std::string Platform;  // the platform API: tokens, friends, quests, missions
    std::string Ixtal;     // the newer game backend service

    // The three services of one backend at `url`: "/monolith", "/platform" and "/ixtal" under it.
    static ServiceEndpoints ForLocalBackend(const std::string& url);
    friend bool operator==(const ServiceEndpoints&, const ServiceEndpoints&) = default;
};

// The text as a backend's base URL: "http://" or "https://", a host, and no query, fragment, blank or control
// character; a trailing "/" is dropped. Absent for anything else.
Maybe<std::string> ParseBackendUrl(const std::string& text);

}  // namespace Korvane::Tallorin::Shell::Coordination
