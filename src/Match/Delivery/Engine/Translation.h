#pragma once

#include <string>
#include <string_view>

namespace Korvane::Tallorin::Match::Delivery::Engine {

// The text of a translation id from the one translator; TranslatorNotInitialized before it exists.
std::string Translate(std::string_view key);

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
