#pragma once

#include <exception>
#include <utility>

#include "Services/ServiceError.h"

namespace Korvane::Tallorin::Services {

// A friend invitation could not be accepted; the failure of the acceptance is its cause. Raised by the
// dashboard, named by the error popup, so it sits below both.
class CouldNotAddFriend final : public ServiceError {
public:
    explicit CouldNotAddFriend(std::exception_ptr inner = nullptr)
        : ServiceError("Could not add friend", std::move(inner)) {}
    std::string_view TypeName() const override { return "CouldNotAddFriend"; }
};

}  // namespace Korvane::Tallorin::Services
