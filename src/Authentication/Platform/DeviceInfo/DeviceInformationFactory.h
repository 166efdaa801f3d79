#pragma once

#include <memory>

#include "Authentication/Platform/DeviceInfo/IDeviceInformation.h"
#include "Foundation/Utilities/FeatureToggles.h"

namespace Korvane::Platform::DeviceInfo::Core::Factory::DeviceInformationFactory {

// A new device information of the running platform: the device library's on Android, the host's elsewhere.
std::unique_ptr<IDeviceInformation> CreateDeviceInformation();
std::unique_ptr<IDeviceInformation> CreateDeviceInformation(Generic::BuildPlatform platform);

}  // namespace Korvane::Platform::DeviceInfo::Core::Factory::DeviceInformationFactory
