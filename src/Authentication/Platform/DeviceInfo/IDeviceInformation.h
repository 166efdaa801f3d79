#pragma once

#include <string>

namespace Korvane::Platform::DeviceInfo::Core {

// What the device tells of itself. Every answer is passed on as the device gives it.
class IDeviceInformation {
public:
    virtual ~IDeviceInformation() = default;
    virtual std::string GetLocale() = 0;
    virtual std::string GetLanguage() = 0;
    virtual std::string GetRegionModifier() = 0;
    virtual std::string GetPlatform() = 0;
    virtual std::string GetOsVersion() = 0;
    virtual std::string GetDeviceModel() = 0;
    virtual std::string GetConnectionType() = 0;
    virtual std::string GetCarrier() = 0;
};

}  // namespace Korvane::Platform::DeviceInfo::Core
