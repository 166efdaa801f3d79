#pragma once

#include <string>

#include "Platform/Maybe.h"

namespace Korvane::AppleSignIn::Core::Repositories {

// Where the Apple user id of the last sign-in is kept.
class SignInResultRepository {
public:
    virtual ~SignInResultRepository() = default;
    virtual void Store(const std::string& userId) = 0;
    // Absent when nothing, or the empty text, is stored.
    virtual Maybe<std::string> Get() = 0;
    virtual void Clear() = 0;
};

}  // namespace Korvane::AppleSignIn::Core::Repositories
