#include "Foundation/Web/HttpMethod.h"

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
    return std::to_string(static_cast<int>(method));
}

std::string ToString(HttpMethod method) {
    std::string name = MemberName(method);
    for (char& c : name) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return name;
}

}  // namespace Korvane::Web::Client::Methods
