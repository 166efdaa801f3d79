#pragma once

#include <string>

#include "Platform/Error.h"

namespace Korvane::Facebook {

// A log-in asked with no permission at all.
class MissingFacebookPermissionsException final : public Korvane::Error {
public:
    MissingFacebookPermissionsException()
        : Korvane::Error("Exception of type 'Korvane.Facebook.MissingFacebookPermissionsException' was thrown.") {}
    std::string_view TypeName() const override { return "MissingFacebookPermissionsException"; }
};

// A limited log-in after which the SDK holds no profile.
class FacebookProfileNotFoundException final : public Korvane::Error {
public:
    FacebookProfileNotFoundException()
        : Korvane::Error("Exception of type 'Korvane.Facebook.FacebookProfileNotFoundException' was thrown.") {}
    std::string_view TypeName() const override { return "FacebookProfileNotFoundException"; }
};

}  // namespace Korvane::Facebook
