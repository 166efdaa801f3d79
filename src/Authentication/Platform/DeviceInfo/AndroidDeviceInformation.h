#pragma once

#include "Authentication/Platform/DeviceInfo/IDeviceInformation.h"
#include "Platform/Native/DeviceInfoLibrary.h"

namespace Korvane::Platform::DeviceInfo::Core::Impl {

// The device information of the maker's Android library: one object of the library, made with the current
// activity, asked once per getter. A failing call raises its error to the caller.
class AndroidDeviceInformation final : public IDeviceInformation {
public:
    AndroidDeviceInformation();

    std::string GetLocale() override;
    std::string GetLanguage() override;
    std::string GetRegionModifier() override;
    std::string GetPlatform() override;
    std::string GetOsVersion() override;
    std::string GetDeviceModel() override;
    std::string GetConnectionType() override;
    std::string GetCarrier() override;

private:
    Native::DeviceInfoLibrary::Object deviceInfo_;
};

}  // namespace Korvane::Platform::DeviceInfo::Core::Impl
