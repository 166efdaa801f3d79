#pragma once

#include <string>

// The device's information, asked anew on every read: each read makes a new device information of the running
// platform and asks it once, so nothing is kept between reads and a failing read raises to its reader.
namespace Korvane::Platform::DeviceInfo::DeviceInformation {

std::string Locale();
std::string Language();
std::string RegionModifier();
std::string Platform();
std::string OsVersion();
std::string DeviceModel();
std::string ConnectionType();
std::string Carrier();

}  // namespace Korvane::Platform::DeviceInfo::DeviceInformation
