/*
 * Chooses the device information class for a platform. The overload without an argument passes on
 * the platform fixed at build time, and each platform other than Android, including one added
 * later, gets the default class.
 */
#include "Authentication/Platform/DeviceInfo/DeviceInformationFactory.h"

#include "Authentication/Platform/DeviceInfo/AndroidDeviceInformation.h"
#include "Authentication/Platform/DeviceInfo/DefaultDeviceInformation.h"

namespace Korvane::Platform::DeviceInfo::Core::Factory::DeviceInformationFactory {

std::unique_ptr<IDeviceInformation> CreateDeviceInformation() {
    return CreateDeviceInformation(Generic::kBuildPlatform);
}

std::unique_ptr<IDeviceInformation> CreateDeviceInformation(Generic::BuildPlatform platform) {
    if (platform == Generic::BuildPlatform::Android) return std::make_unique<Impl::AndroidDeviceInformation>();
    return std::make_unique<Impl::DefaultDeviceInformation>();
}

}  // namespace Korvane::Platform::DeviceInfo::Core::Factory::DeviceInformationFactory
