#include "Authentication/Platform/DeviceInfo/AndroidDeviceInformation.h"

#include <cstddef>
#include <string_view>

namespace Korvane::Platform::DeviceInfo::Core::Impl {
namespace {

// The Java method that answers each detail, in the order of the details.
constexpr std::string_view kMethods[] = {"getLocale",    "getLanguage",    "getRegionModifier", "getPlatform",
                                         "getOSVersion", "getDeviceModel", "getConnectionType", "getCarrier"};
static_assert(std::size(kMethods) == static_cast<std::size_t>(DeviceDetail::Carrier) + 1);

}  // namespace

AndroidDeviceInformation::AndroidDeviceInformation() : deviceInfo_(Native::DeviceInfoLibrary::Device().NewObject()) {}

std::string AndroidDeviceInformation::Detail(DeviceDetail detail) {
    return deviceInfo_.Call(kMethods[static_cast<std::size_t>(detail)]);
}

}  // namespace Korvane::Platform::DeviceInfo::Core::Impl
