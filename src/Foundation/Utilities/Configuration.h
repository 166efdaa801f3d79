#pragma once

#include <string_view>

// Application constants. The shell adds its own to this namespace; the foundation needs only the date form.
namespace Korvane::Tallorin::Configuration {

// Stored dates, session expiry texts and analytics dates, whatever the device's locale.
inline constexpr std::string_view DateFormat = "MM/dd/yyyy HH:mm:ss";

}  // namespace Korvane::Tallorin::Configuration
