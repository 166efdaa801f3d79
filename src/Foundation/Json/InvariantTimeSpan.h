#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Error.h"

namespace Korvane::Json {

// A text that is no time span of the invariant form.
class TimeSpanFormatError final : public Korvane::Error {
public:
    explicit TimeSpanFormatError(std::string_view text);
    std::string_view TypeName() const override { return "TimeSpanFormatError"; }
};

// The backend's time spans: a signed 64-bit count of 100 ns ticks, so the longest is 10675199.02:48:05.4775807
// and one tick more below zero. Every reader and the writer of spans keep to it.
namespace TimeSpanRange {
inline constexpr std::int64_t TicksPerSecond = 10'000'000;
inline constexpr std::uint64_t LongestTicks = static_cast<std::uint64_t>(INT64_MAX);
inline constexpr std::int64_t LongestDays = INT64_MAX / TicksPerSecond / 86400;
inline constexpr bool Holds(std::uint64_t ticks, bool negative) {
    return ticks <= (negative ? LongestTicks + 1 : LongestTicks);
}
}  // namespace TimeSpanRange

// The backend's waiting times ("nextMissions", "nextReward"): [-][d.]h:m[:s[.f]] with hours 0 to 23, minutes
// and seconds 0 to 59 (one or two digits each), one to seven fraction digits, or a bare whole number of days,
// no longer either way than the backend's time type holds (10675199.02:48:05.4775807, one tick more below zero).
// Nothing else is taken, not even blanks around it; TimeSpanFormatError otherwise. The JSON model's own time
// spans keep their stricter form (Json::ParseTimeSpan).
std::chrono::duration<double> ParseInvariantTimeSpan(std::string_view text);

}  // namespace Korvane::Json
