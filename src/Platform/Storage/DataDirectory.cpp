/*
 * Tries the possible folders in order, falling through when one is unset or empty. Only a path is
 * computed; nothing is created on disk.
 */
#include "Platform/Storage/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace Korvane::Storage {
namespace {

std::filesystem::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

}  // namespace

std::filesystem::path DataDirectory(const Maybe<std::string>& dataDirOption) {
    if (dataDirOption && !dataDirOption->empty()) return *dataDirOption;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base = xdg && *xdg ? std::filesystem::path(xdg) : std::filesystem::path();
    // A relative value is dropped too: XDG_DATA_HOME=data with HOME=/home/u gives
    // /home/u/.local/share/tallorin.
    if (base.empty() || !base.is_absolute()) base = HomeDirectory() / ".local" / "share";
    return base / "tallorin";
}

}  // namespace Korvane::Storage
