#pragma once

#include <chrono>
#include <functional>

// The notifications library's "now": the system clock unless a test sets another.
namespace Korvane::Notifications::Domain::Clock {

using TimePoint = std::chrono::system_clock::time_point;

TimePoint Now();
// An empty function restores the system clock.
void Set(std::function<TimePoint()> now);

}  // namespace Korvane::Notifications::Domain::Clock
