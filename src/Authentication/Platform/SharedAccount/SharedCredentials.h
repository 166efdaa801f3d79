#pragma once

#include <string>

#include "Platform/Maybe.h"

namespace Korvane::Credentials {

// The account that another of the maker's apps left on the device: its e-mail and installation id. An absent
// value is an ordinary answer (nothing to sign in with); an empty text is passed on as it is.
class SharedCredentials {
public:
    virtual ~SharedCredentials() = default;
    virtual Maybe<std::string> LoadEmail() = 0;
    virtual Maybe<std::string> LoadInstallationId() = 0;
};

}  // namespace Korvane::Credentials
