#pragma once

#include "Authentication/Platform/DeviceInfo/DetailedDeviceInformation.h"
#include "Platform/Native/DeviceInfoLibrary.h"

namespace Korvane::Platform::DeviceInfo::Core::Impl {

// The device information of the maker's Android library: one object of the library, made with the current
// activity, asked once per getter. A failing call raises its error to the caller.
class AndroidDeviceInformation final : public DetailedDeviceInformation {
public:
    AndroidDeviceInformation();

private:
    std::string Detail(DeviceDetail detail) override;

    Native::DeviceInfoLibrary::Object deviceInfo_;
};

}  // namespace Korvane::Platform::DeviceInfo::Core::Impl
