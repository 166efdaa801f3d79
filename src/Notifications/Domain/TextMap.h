#pragma once

#include <map>
#include <string>

#include "Platform/Maybe.h"

namespace Korvane::Notifications::Domain {

// Texts by key, as notification payloads and push data carry them; a value may be absent (JSON null).
using TextMap = std::map<std::string, Maybe<std::string>, std::less<>>;

}  // namespace Korvane::Notifications::Domain
