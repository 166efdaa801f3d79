#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Foundation/Web/UrlEncoding.h"

// How the endpoint builders put their arguments into a URL: numbers in plain decimal, texts percent-encoded as
// one URI component, so that no argument can add a path segment or a query parameter.
namespace Korvane::Tallorin::Services::Infrastructure::UrlArguments {

inline std::string Number(std::int64_t value) {
    return std::to_string(value);
}
// A text in a path segment of its own; "." and ".." are encoded too, so that they cannot step out of it.
inline std::string Segment(std::string_view text) {
    return Web::Utilities::EncodePathSegment(text);
}
inline std::string QueryValue(std::string_view text) {
    return Web::Utilities::PercentEncode(text);
}

}  // namespace Korvane::Tallorin::Services::Infrastructure::UrlArguments
