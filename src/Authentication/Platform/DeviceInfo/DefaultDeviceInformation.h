#pragma once

#include "Authentication/Platform/DeviceInfo/IDeviceInformation.h"

namespace Korvane::Platform::DeviceInfo::Core::Impl {

// The device information of a platform without the device library: what the engine knows of the host, and
// "Unknown" for the rest.
class DefaultDeviceInformation final : public IDeviceInformation {
public:
    std::string GetLocale() override;
    std::string GetLanguage() override;
    std::string GetRegionModifier() override;
    std::string GetPlatform() override;
    std::string GetOsVersion() override;
    std::string GetDeviceModel() override;
    // "WiFi" while the host has a route to the network, else "None"; a desktop has no carrier network.
    std::string GetConnectionType() override;
    std::string GetCarrier() override;
};

}  // namespace Korvane::Platform::DeviceInfo::Core::Impl
