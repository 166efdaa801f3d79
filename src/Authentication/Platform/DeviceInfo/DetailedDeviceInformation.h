#pragma once

#include <string>

#include "Authentication/Platform/DeviceInfo/IDeviceInformation.h"

namespace Korvane::Platform::DeviceInfo::Core::Impl {

// The details a device tells, in the order of the interface's getters.
enum class DeviceDetail { Locale, Language, RegionModifier, Platform, OsVersion, DeviceModel, ConnectionType, Carrier };

// A device information whose getters each ask one lookup, so that a platform says what it knows of every detail
// in one place.
class DetailedDeviceInformation : public IDeviceInformation {
public:
    std::string GetLocale() final { return Detail(DeviceDetail::Locale); }
    std::string GetLanguage() final { return Detail(DeviceDetail::Language); }
    std::string GetRegionModifier() final { return Detail(DeviceDetail::RegionModifier); }
    std::string GetPlatform() final { return Detail(DeviceDetail::Platform); }
    std::string GetOsVersion() final { return Detail(DeviceDetail::OsVersion); }
    std::string GetDeviceModel() final { return Detail(DeviceDetail::DeviceModel); }
    std::string GetConnectionType() final { return Detail(DeviceDetail::ConnectionType); }
    std::string GetCarrier() final { return Detail(DeviceDetail::Carrier); }

protected:
    virtual std::string Detail(DeviceDetail detail) = 0;
};

}  // namespace Korvane::Platform::DeviceInfo::Core::Impl
