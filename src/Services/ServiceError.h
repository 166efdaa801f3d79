#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <version>

#include "Platform/Error.h"

#if defined(__cpp_lib_source_location)
#include <source_location>
namespace Korvane::Tallorin::Services {
using SourceLocation = std::source_location;
}
#else
namespace Korvane::Tallorin::Services {
// clang 14 over libstdc++ 12 (the fuzzing build) has no std::source_location; the builtins it is made of stand in.
class SourceLocation {
public:
    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            const char* function = __builtin_FUNCTION(),
                                            std::uint32_t line = __builtin_LINE()) {
        SourceLocation where;
        where.file_ = file;
        where.function_ = function;
        where.line_ = line;
        return where;
    }
    constexpr const char* file_name() const { return file_; }
    constexpr const char* function_name() const { return function_; }
    constexpr std::uint32_t line() const { return line_; }

private:
    const char* file_ = "";
    const char* function_ = "";
    std::uint32_t line_ = 0;
};
}  // namespace Korvane::Tallorin::Services
#endif

namespace Korvane::Tallorin::Services {

// Where an error was raised: the source file below src/, the name of the raising operation and the line.
struct CallSite {
    std::string File;
    std::string Member;
    std::uint32_t Line = 0;

    static CallSite From(const SourceLocation& where);
    // The caller's place (or the one given) under the member name its error reports.
    static CallSite Of(std::string member, const SourceLocation& where = SourceLocation::current());
    // From a file path and a function's signature as the compiler spells them.
    static CallSite From(std::string_view file, std::string_view function, std::uint32_t line);

    // The same place, its file named without the extension.
    CallSite WithoutExtension() const;
    // The pattern filled in: the file ({0}), the member ({1}), the line ({2}) and the raiser's message ({3}).
    std::string Stamp(std::string_view pattern, std::string_view message = {}) const;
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
