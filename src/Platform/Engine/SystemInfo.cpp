/*
 * Reads facts about the machine from uname, a sysfs file and the locale variables, afresh on each
 * call, with a fallback where a source gives nothing.
 */
#include "Platform/Engine/SystemInfo.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace Korvane::Engine::SystemInfo {
namespace {

std::string Trimmed(std::string text) {
    const auto end = text.find_last_not_of(" \t\r\n");
    text.erase(end == std::string::npos ? 0 : end + 1);
    // In an empty text the search gives npos; min brings it down to the size, since substr throws
    // on a start past the end.
    return text.substr(std::min(text.size(), text.find_first_not_of(" \t")));
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string OperatingSystem() {
    utsname name{};
    if (uname(&name) != 0) return "Linux";
    return std::string(name.sysname) + " " + name.release;
}

std::string DeviceModel() {
    std::ifstream file("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    std::getline(file, model);
    model = Trimmed(std::move(model));
    return model.empty() ? "n/a" : model;
}

std::string Region() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable with a value decides, even if it names no region.
        if (!value || !*value) continue;
        // language[_REGION][.codeset][@modifier]
        const std::string_view locale(value);
        const auto underscore = locale.find('_');
        if (underscore == std::string_view::npos) return {};
        // In "es_ES.UTF-8" the underscore is at 2 and the dot at 5, so the count is 2; without a
        // suffix, npos makes it run to the end.
        const auto region = locale.substr(underscore + 1, locale.find_first_of(".@", underscore) - underscore - 1);
        if (region.size() != 2 || !IsAsciiLetter(region[0]) || !IsAsciiLetter(region[1])) return {};
        std::string code(region);
        for (char& c : code) c = static_cast<char>(c & ~0x20);
        return code;
    }
    return {};
}

}  // namespace Korvane::Engine::SystemInfo
