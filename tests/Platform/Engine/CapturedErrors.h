#pragma once

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include "Platform/Error.h"
#include "Platform/Rx/Observer.h"

namespace Korvane::Testing {

// Collects the errors reported as unhandled while it lives, for tests that expect some; the handler it
// replaced comes back afterwards.
class CapturedErrors {
public:
    CapturedErrors()
        : previous_(Rx::SetUnhandledErrorHandler([this](const std::exception_ptr& e) { errors_.push_back(e); })) {}
    ~CapturedErrors() { Rx::SetUnhandledErrorHandler(std::move(previous_)); }
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;

    std::size_t Count() const { return errors_.size(); }
    std::string Message(std::size_t i) const { return ErrorMessage(errors_.at(i)); }
    const std::vector<std::exception_ptr>& All() const { return errors_; }

private:
    std::vector<std::exception_ptr> errors_;
    Rx::UnhandledErrorHandler previous_;
};

}  // namespace Korvane::Testing
