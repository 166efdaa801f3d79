#pragma once

#include <chrono>
#include <cstdint>

namespace Korvane {

// Time counted in ticks of 100 ns, as the backend's dates and time spans count it: a 64-bit count reaches about
// 29,000 years either side of 1970, so every date the backend writes (years 1 to 9999) is held as it is.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// A date and time as the device's wall clock shows it, with no zone attached: the backend's date texts and the
// device's "now" compare directly. The count of the time point is the wall-clock reading taken as if it were UTC.
using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

// The earliest and the latest date of the backend's dates: 01/01/0001 00:00:00 and the last tick of 12/31/9999.
// The earliest stands for "no date"; the latest is what the backend writes for "never".
inline constexpr DateTime SmallestDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
inline constexpr DateTime LargestDate = std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - Ticks(1);

}  // namespace Korvane
