#pragma once

#include <chrono>
#include <memory>

#include "Platform/Clock/LocalClock.h"

namespace Korvane::Testing {

// Sets the device's local time for one scope (and lets a test move it on); the device's clock comes back after.
class ScopedLocalClock {
public:
    explicit ScopedLocalClock(DateTime now) : now_(std::make_shared<DateTime>(now)) {
        LocalClock::Set([now = now_] { return *now; });
    }
    ~ScopedLocalClock() { LocalClock::Set({}); }
    ScopedLocalClock(const ScopedLocalClock&) = delete;
    ScopedLocalClock& operator=(const ScopedLocalClock&) = delete;

    void SetNow(DateTime now) { *now_ = now; }
    void Advance(DateTime::duration by) { *now_ += by; }

private:
    std::shared_ptr<DateTime> now_;
};

// A local date and time from its calendar fields.
inline DateTime LocalTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
    using namespace std::chrono;
    return sys_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)) + hours(hour) +
           minutes(minute) + seconds(second);
}

}  // namespace Korvane::Testing
