#pragma once

#include <string>
#include <string_view>

#include "Platform/Error.h"

namespace Korvane::AppRater::Domain::Errors {

// The rater was asked to show without label texts.
class InvalidAppRaterData final : public Korvane::Error {
public:
    explicit InvalidAppRaterData(const std::string& message) : Korvane::Error(message) {}
    std::string_view TypeName() const override { return "InvalidAppRaterData"; }
};

}  // namespace Korvane::AppRater::Domain::Errors
