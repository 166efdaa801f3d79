#pragma once

#include <memory>
#include <string>

#include "Authentication/Platform/SharedAccount/SharedCredentials.h"
#include "Platform/Maybe.h"

namespace Korvane::Tallorin::Authentication::Domain {

// The account another of the maker's apps left on the device.
struct KorvaneSession {
    std::string Email;
    std::string InstallationId;
    friend bool operator==(const KorvaneSession&, const KorvaneSession&) = default;
};

// Present only when both the e-mail and the installation id are present and not empty. A failing read of the
// shared store raises its error.
Maybe<KorvaneSession> RetrieveKorvaneSession(Credentials::SharedCredentials& shared);

}  // namespace Korvane::Tallorin::Authentication::Domain
