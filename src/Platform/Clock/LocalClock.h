#pragma once

#include <chrono>
#include <functional>

#include "Platform/Clock/DateTime.h"

namespace Korvane {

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
