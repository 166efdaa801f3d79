#pragma once

#include <string>

namespace Korvane::Web::Client::Methods {

enum class HttpMethod { Get = 0, Delete = 1, Post = 2, Put = 3, Patch = 4 };

// The member name in upper case, as the logs write it: "GET", "DELETE", "POST", "PUT", "PATCH".
std::string ToString(HttpMethod method);
// The member name as declared: "Get", "Delete", ...
std::string MemberName(HttpMethod method);

}  // namespace Korvane::Web::Client::Methods
