#pragma once

#include <string>
#include <string_view>

#include "Platform/Text/Case.h"
#include "Platform/Text/Utf8.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// The initial a name shows on an avatar: its first whole character upper-cased (never one byte of a longer
// UTF-8 sequence); empty for an empty name.
inline std::string InitialOf(std::string_view name) {
    if (name.empty()) return {};
    return Text::ToUpper(name.substr(0, Text::DecodeAt(name, 0).Length));
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
