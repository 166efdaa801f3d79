#pragma once

#include "Authentication/Platform/DeviceInfo/DetailedDeviceInformation.h"

namespace Korvane::Platform::DeviceInfo::Core::Impl {

// The device information of a platform without the device library: what the engine knows of the host, and
// "Unknown" for the rest. The connection is "WiFi" while the host has a route to the network, else "None"; a
// desktop has no carrier network.
class DefaultDeviceInformation final : public DetailedDeviceInformation {
private:
    std::string Detail(DeviceDetail detail) override;
};

}  // namespace Korvane::Platform::DeviceInfo::Core::Impl
