#pragma once

#include <string>

// What the engine reports of the machine it runs on.
namespace Korvane::Engine::SystemInfo {

// The operating system with its version, as "Linux 6.1.0-18-amd64".
std::string OperatingSystem();
// The machine's model as its firmware names it; "n/a" when it names none.
std::string DeviceModel();
// The two-letter region of the device's locale in upper case (LC_ALL, then LC_MESSAGES, then LANG, as for the
// language), as "ES" for "es_ES.UTF-8"; empty when the locale names no region.
std::string Region();

}  // namespace Korvane::Engine::SystemInfo
