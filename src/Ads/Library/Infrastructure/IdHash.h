#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Korvane::Zupo::Scripts::Infrastructure {

// The 32-bit hash of a text that the ad user ids are made of, over the text's UTF-16 code units: two
// accumulators from 5381 take the units in turn (h = h * 33 ^ unit), up to the end or the first zero unit, and
// the hash is h1 + h2 * 1566083941, wrapping, read as a signed number. "abc" gives 1099313834, "" 371857150.
std::int32_t IdHash(std::string_view utf8);

// The user id a device identifier makes: the hash's absolute value (-2147483648 stays as it is), in decimal.
std::string DeviceUserId(std::string_view deviceIdentifier);

// The numeric form of a raw user id, as the native libraries want it: an empty raw id gives the signed hash of
// the device identifier; a 64-bit decimal (blanks and a sign allowed around it) is kept as written; a UUID gives
// the absolute value of its high and low 64 bits XOR-ed; any other text its signed hash. All in decimal.
std::string NormalizedUserId(std::string_view rawId, std::string_view deviceIdentifier);

}  // namespace Korvane::Zupo::Scripts::Infrastructure
