#pragma once

#include <string_view>

#include "Platform/Error.h"

namespace Korvane::Generic {

// A 401 answer after the standard mapping; navigation sends the player back to the welcome screen.
class UnauthorizedError final : public Korvane::Error {
public:
    std::string_view TypeName() const override { return "UnauthorizedError"; }
};

}  // namespace Korvane::Generic
