#pragma once

#include <cstdint>
#include <exception>
#include <source_location>
#include <string>
#include <string_view>

#include "Platform/Error.h"

namespace Korvane::Tallorin::Services {

// Where an error was raised: the source file below src/, the name of the raising operation and the line.
struct CallSite {
    std::string File;
    std::string Member;
    std::uint32_t Line = 0;

    static CallSite From(const std::source_location& where);
    // From a file path and a function's signature as the compiler spells them.
    static CallSite From(std::string_view file, std::string_view function, std::uint32_t line);
    friend bool operator==(const CallSite&, const CallSite&) = default;
};

// Base of the services' errors. One raised in place of another error keeps that one as its cause, so that
// the status and body of a failed response stay reachable.
class ServiceError : public Korvane::Error {
public:
    // Null when the error stands for itself.
    const std::exception_ptr& Cause() const { return cause_; }

protected:
    explicit ServiceError(const std::string& message = {}, std::exception_ptr cause = nullptr)
        : Korvane::Error(message), cause_(std::move(cause)) {}

private:
    std::exception_ptr cause_;
};

// A service error that names where it was raised, its message made once from a pattern of the file ({0}), the
// member ({1}), the line ({2}) and, for some, a message of the raiser ({3}).
class LocatedError : public ServiceError {
public:
    const CallSite& Site() const { return site_; }

protected:
    LocatedError(std::string_view pattern, CallSite site, std::exception_ptr cause = nullptr,
                 std::string_view message = {});

private:
    CallSite site_;
};

}  // namespace Korvane::Tallorin::Services
