/*
 * Gives HTTP methods their names for messages and logs. ToString is built on MemberName, so a new
 * method needs its name in one place only.
 */
#include "Foundation/Web/HttpMethod.h"

#include "Platform/Text/Ascii.h"

namespace Korvane::Web::Client::Methods {

std::string MemberName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "Get";
        case HttpMethod::Delete:
            return "Delete";
        case HttpMethod::Post:
            return "Post";
        case HttpMethod::Put:
            return "Put";
        case HttpMethod::Patch:
            return "Patch";
    }
    // Reached only by a value outside the enum: 7 gives "7".
    return std::to_string(static_cast<int>(method));
}

std::string ToString(HttpMethod method) {
    return Text::ToUpperAscii(MemberName(method));
}

}  // namespace Korvane::Web::Client::Methods
