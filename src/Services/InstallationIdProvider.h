#pragma once

#include <string>

namespace Korvane::Tallorin::Services {

// The device's installation id, which every log-in by installation id and every device registration sends.
// The registry's implementation stands on the device-side library; the services only ask.
class InstallationIdProvider {
public:
    virtual ~InstallationIdProvider() = default;
    // A failing device or storage call raises its error to the caller.
    virtual std::string Get() = 0;
};

}  // namespace Korvane::Tallorin::Services
