#include "Authentication/Platform/DeviceInfo/DefaultDeviceInformation.h"

#include "Foundation/Utilities/FeatureToggles.h"
#include "Platform/Engine/SystemInfo.h"
#include "Platform/Http/Facility.h"

namespace Korvane::Platform::DeviceInfo::Core::Impl {
namespace {
constexpr const char* kUnknown = "Unknown";
}

std::string DefaultDeviceInformation::GetLocale() {
    return kUnknown;
}
std::string DefaultDeviceInformation::GetLanguage() {
    return kUnknown;
}
std::string DefaultDeviceInformation::GetRegionModifier() {
    return kUnknown;
}
std::string DefaultDeviceInformation::GetPlatform() {
    return std::string(Generic::PlatformName());
}
std::string DefaultDeviceInformation::GetOsVersion() {
    return Engine::SystemInfo::OperatingSystem();
}
std::string DefaultDeviceInformation::GetDeviceModel() {
    return Engine::SystemInfo::DeviceModel();
}
std::string DefaultDeviceInformation::GetConnectionType() {
    return Http::Facility::Default().IsInternetReachable() ? "WiFi" : "None";
}
std::string DefaultDeviceInformation::GetCarrier() {
    return kUnknown;
}

}  // namespace Korvane::Platform::DeviceInfo::Core::Impl
