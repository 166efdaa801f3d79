/*
 * Gives plain functions for reading single device details. Each one hands its getter to a shared
 * helper, which asks the factory for a device object and calls that getter on it.
 */
#include "Authentication/Platform/DeviceInfo/DeviceInformation.h"

#include "Authentication/Platform/DeviceInfo/DeviceInformationFactory.h"

namespace Korvane::Platform::DeviceInfo::DeviceInformation {
namespace {

// The getter is a pointer to a member of the interface, and calling through it still dispatches
// virtually. The object is destroyed on return, after the text has been produced.
template <class Getter>
std::string Ask(Getter getter) {
    auto device = Core::Factory::DeviceInformationFactory::CreateDeviceInformation();
    return ((*device).*getter)();
}

using Core::IDeviceInformation;

}  // namespace

std::string Locale() {
    return Ask(&IDeviceInformation::GetLocale);
}
std::string Language() {
    return Ask(&IDeviceInformation::GetLanguage);
}
std::string RegionModifier() {
    return Ask(&IDeviceInformation::GetRegionModifier);
}
std::string Platform() {
    return Ask(&IDeviceInformation::GetPlatform);
}
std::string OsVersion() {
    return Ask(&IDeviceInformation::GetOsVersion);
}
std::string DeviceModel() {
    return Ask(&IDeviceInformation::GetDeviceModel);
}
std::string ConnectionType() {
    return Ask(&IDeviceInformation::GetConnectionType);
}
std::string Carrier() {
    return Ask(&IDeviceInformation::GetCarrier);
}

}  // namespace Korvane::Platform::DeviceInfo::DeviceInformation
