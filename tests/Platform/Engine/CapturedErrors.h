#pragma once

#include <exception>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "Platform/Error.h"
#include "Platform/Rx/Observer.h"

namespace Korvane::Testing {

// Collects the errors reported as unhandled while it lives, for tests that expect some; the failing
// handler of the test main comes back afterwards.
class CapturedErrors {
public:
    CapturedErrors() {
        Rx::SetUnhandledErrorHandler([this](const std::exception_ptr& e) { errors_.push_back(e); });
    }
    ~CapturedErrors() {
        Rx::SetUnhandledErrorHandler([](const std::exception_ptr& error) {
            ADD_FAILURE() << "unhandled stream error " << ErrorTypeName(error) << ": " << ErrorMessage(error);
        });
    }
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;

    std::size_t Count() const { return errors_.size(); }
    std::string Message(std::size_t i) const { return ErrorMessage(errors_.at(i)); }
    const std::vector<std::exception_ptr>& All() const { return errors_; }

private:
    std::vector<std::exception_ptr> errors_;
};

}  // namespace Korvane::Testing
