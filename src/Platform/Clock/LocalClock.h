#pragma once

#include <chrono>
#include <functional>

namespace Korvane {

// A date and time as the device's wall clock shows it, with no zone attached: the backend's date texts and the
// device's "now" compare directly. The count of the time point is the wall-clock reading taken as if it were UTC.
using DateTime = std::chrono::system_clock::time_point;

// The earliest date a DateTime holds; it stands for "no date" and for every date before the range.
inline constexpr DateTime SmallestDate = DateTime::min();

// The device's local time, the one clock that expiry and "today" are judged by. Replaceable for tests.
namespace LocalClock {

DateTime Now();
// Midnight at the start of the current local day.
DateTime Today();
DateTime StartOfDay(DateTime when);
// Replaces the clock; an empty function restores the device's.
void Set(std::function<DateTime()> clock);

}  // namespace LocalClock
}  // namespace Korvane
