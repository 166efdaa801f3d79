#pragma once

#include "Foundation/Web/Errors.h"
#include "Platform/Error.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// The plain error several operations raise for an HTTP error: its message is the answer body.
inline Korvane::Error BodyError(const Web::Client::Error::HttpWebResponseError& error) {
    return Korvane::Error(error.Body());
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
