/*
 * Turns a source location into the short file, member and line that error messages show. CallSite
 * cuts the compiler's spellings down when it is built, and LocatedError stamps the result into its
 * pattern once, at construction.
 */
#include "Services/ServiceError.h"

#include <fmt/format.h>

namespace Korvane::Tallorin::Services {
namespace {

// "src/Services/Http.cpp" of "/home/x/tallorin/src/Services/Http.cpp"; the bare name of a file elsewhere.
std::string BelowSources(std::string_view path) {
    // The last "/src/" counts, and its five characters are dropped too:
    // "/home/src/app/src/Services/Http.cpp" gives "Services/Http.cpp".
    if (const auto at = path.rfind("/src/"); at != std::string_view::npos) return std::string(path.substr(at + 5));
    if (path.substr(0, 4) == "src/") return std::string(path.substr(4));
    if (const auto at = path.rfind('/'); at != std::string_view::npos) return std::string(path.substr(at + 1));
    return std::string(path);
}

// "FetchMatches" of "Rx::Observable<T> Ns::HttpDashboardService::FetchMatches(std::int64_t)".
std::string MemberName(std::string_view signature) {
    int depth = 0;
    std::size_t nameStart = 0;
    for (std::size_t i = 0; i < signature.size(); ++i) {
        const char c = signature[i];
        if (c == '<') ++depth;
        if (c == '>' && depth > 0) --depth;
        // Text inside template arguments is skipped, since a "(" there, as in "std::function<void
        // (int)>", would end the search too early.
        if (depth > 0) continue;
        if (c == '(') return std::string(signature.substr(nameStart, i - nameStart));
        if (c == ' ' || c == ':') nameStart = i + 1;
    }
    // A bare function name without parentheses, as __builtin_FUNCTION gives it, comes out here
    // whole.
    return std::string(signature.substr(nameStart));
}

}  // namespace

CallSite CallSite::From(const SourceLocation& where) {
    return From(where.file_name(), where.function_name(), where.line());
}

CallSite CallSite::Of(std::string member, const SourceLocation& where) {
    auto site = From(where);
    site.Member = std::move(member);
    return site;
}

CallSite CallSite::From(std::string_view file, std::string_view function, std::uint32_t line) {
    return {BelowSources(file), MemberName(function), line};
}

CallSite CallSite::WithoutExtension() const {
    auto site = *this;
    const auto slash = site.File.rfind('/');
    const auto dot = site.File.rfind('.');
    // A dot counts only after the last slash: "Services/Http.cpp" loses ".cpp", while "a.b/Http"
    // stays whole.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) site.File.erase(dot);
    return site;
}

std::string CallSite::Stamp(std::string_view pattern, std::string_view message) const {
    // The pattern is known only at run time, hence fmt::runtime; it may leave out arguments, but a
    // malformed one throws.
    return fmt::format(fmt::runtime(pattern), File, Member, Line, message);
}

LocatedError::LocatedError(std::string_view pattern, CallSite site, std::exception_ptr cause, std::string_view message)
    : ServiceError(site.Stamp(pattern, message), std::move(cause)), site_(std::move(site)) {}

}  // namespace Korvane::Tallorin::Services
