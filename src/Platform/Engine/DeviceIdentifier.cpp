/*
 * Returns the identifier set by the program or, when that is empty, one hashed from the system's
 * machine id. The derived one is worked out on first use and kept until the program ends.
 */
#include "Platform/Engine/DeviceIdentifier.h"

#include <cstdint>
#include <fstream>

#include <fmt/format.h>

namespace Korvane::Engine {
namespace {

std::string& Given() {
    static std::string given;
    return given;
}

std::string ReadMachineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream in(path);
        std::string id;
        // Reading by word drops the line end. A missing or blank file fails here and the next path
        // is tried.
        if (in >> id && !id.empty()) return id;
    }
    return {};
}

// FNV-1a over a salt and the text, so that the identifier is particular to this program.
std::uint64_t Mix(std::string_view salt, const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    auto feed = [&hash](std::string_view part) {
        for (unsigned char c : part) {
            hash ^= c;
            hash *= 1099511628211ull;
        }
    };
    // The hash runs on from salt to text, so changing either salt changes the identifiers derived
    // from it.
    feed(salt);
    feed(text);
    return hash;
}

const std::string& MachineDerived() {
    static const std::string derived = [] {
        const std::string machine = ReadMachineId();
        if (machine.empty()) return std::string();
        // Two 64-bit hashes with different salts, each padded to 16 hex digits, give a fixed
        // length of 32.
        return fmt::format("{:016x}{:016x}", Mix("tallorin-device-a:", machine), Mix("tallorin-device-b:", machine));
    }();
    return derived;
}

}  // namespace

std::string DeviceUniqueIdentifier() {
    return Given().empty() ? MachineDerived() : Given();
}

void SetDeviceUniqueIdentifier(std::string identifier) {
    Given() = std::move(identifier);
}

}  // namespace Korvane::Engine
