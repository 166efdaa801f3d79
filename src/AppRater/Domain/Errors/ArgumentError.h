#pragma once

#include <string>
#include <string_view>

#include "Platform/Error.h"

namespace Korvane::AppRater::Domain::Errors {

// An argument the rater cannot be built with; it names the parameter.
class ArgumentError final : public Korvane::Error {
public:
    ArgumentError(const std::string& message, std::string paramName)
        : Korvane::Error(message), paramName_(std::move(paramName)) {}
    std::string_view TypeName() const override { return "ArgumentError"; }
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

}  // namespace Korvane::AppRater::Domain::Errors
