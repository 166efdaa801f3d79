#pragma once

#include <string>
#include <utility>

#include "Services/ServiceError.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// A request refused before sending because the device has no route to the internet.
class NoConnectionError final : public ServiceError {
public:
    // The refused request's URL without its query part.
    explicit NoConnectionError(std::string url) : url_(std::move(url)) {}
    const std::string& Url() const { return url_; }
    std::string_view TypeName() const override { return "NoConnectionError"; }

private:
    std::string url_;
};

// The tokens could not be renewed: the third 401 for one URL.
class RenegotiateTokenException final : public ServiceError {
public:
    RenegotiateTokenException() : ServiceError("Could not renegotiate token.") {}
    std::string_view TypeName() const override { return "RenegotiateTokenException"; }
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
