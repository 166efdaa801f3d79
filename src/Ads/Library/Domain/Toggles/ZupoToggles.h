#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Zupo::Scripts::Domain::Toggles {

namespace ToggleKeys {
inline constexpr const char* SDK_USER_PROPERTY_DISABLED = "sdk_user_property_disabled";
}

// The toggles the native library delivers with its initialisation, class-wide. Written on the native
// library's thread and read on the main thread, so every access takes one lock.
class ZupoToggles {
public:
    // Replaces the enabled names and marks the toggles initialised.
    static void init(std::vector<std::string> toggles);
    // True when the list holds exactly that name.
    static bool isEnabled(std::string_view name);
    static bool isInitialized();
    // Back to empty and not initialised (a new process, for tests).
    static void Reset();
};

}  // namespace Korvane::Zupo::Scripts::Domain::Toggles
