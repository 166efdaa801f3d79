/*
 * Answers each detail from the engine's system information, the build platform's name or the
 * network state, and falls through to one shared fallback for what it cannot tell.
 */
#include "Authentication/Platform/DeviceInfo/DefaultDeviceInformation.h"

#include "Foundation/Utilities/FeatureToggles.h"
#include "Platform/Engine/SystemInfo.h"
#include "Platform/Http/Facility.h"

namespace Korvane::Platform::DeviceInfo::Core::Impl {

std::string DefaultDeviceInformation::Detail(DeviceDetail detail) {
    switch (detail) {
        case DeviceDetail::Platform:
            return std::string(Generic::PlatformName());
        case DeviceDetail::OsVersion:
            return Engine::SystemInfo::OperatingSystem();
        case DeviceDetail::DeviceModel:
            return Engine::SystemInfo::DeviceModel();
        case DeviceDetail::ConnectionType:
            return Http::Facility::Default().IsInternetReachable() ? "WiFi" : "None";
        // Naming these cases instead of using a default lets a compiler with switch warnings point
        // out a detail added to the enum later.
        case DeviceDetail::Locale:
        case DeviceDetail::Language:
        case DeviceDetail::RegionModifier:
        case DeviceDetail::Carrier:
            break;
    }
    return "Unknown";
}

}  // namespace Korvane::Platform::DeviceInfo::Core::Impl
