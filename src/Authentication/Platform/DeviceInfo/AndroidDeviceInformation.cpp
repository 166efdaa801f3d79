#include "Authentication/Platform/DeviceInfo/AndroidDeviceInformation.h"

namespace Korvane::Platform::DeviceInfo::Core::Impl {

AndroidDeviceInformation::AndroidDeviceInformation() : deviceInfo_(Native::DeviceInfoLibrary::Device().NewObject()) {}

std::string AndroidDeviceInformation::GetLocale() {
    return deviceInfo_.Call("getLocale");
}
std::string AndroidDeviceInformation::GetLanguage() {
    return deviceInfo_.Call("getLanguage");
}
std::string AndroidDeviceInformation::GetRegionModifier() {
    return deviceInfo_.Call("getRegionModifier");
}
std::string AndroidDeviceInformation::GetPlatform() {
    return deviceInfo_.Call("getPlatform");
}
std::string AndroidDeviceInformation::GetOsVersion() {
    return deviceInfo_.Call("getOSVersion");
}
std::string AndroidDeviceInformation::GetDeviceModel() {
    return deviceInfo_.Call("getDeviceModel");
}
std::string AndroidDeviceInformation::GetConnectionType() {
    return deviceInfo_.Call("getConnectionType");
}
std::string AndroidDeviceInformation::GetCarrier() {
    return deviceInfo_.Call("getCarrier");
}

}  // namespace Korvane::Platform::DeviceInfo::Core::Impl
