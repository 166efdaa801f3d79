#pragma once

#include <chrono>
#include <cmath>

#include "Notifications/Domain/Clock.h"
#include "Notifications/Domain/Errors/InvalidNotificationData.h"

namespace Korvane::Notifications::Domain {

// When a notification launches: fixed when the Date is made, as now plus an interval.
class Date {
public:
    using TimeSpan = std::chrono::duration<double>;

    static Date FromSeconds(float seconds) { return FromCustom(TimeSpan(seconds)); }
    static Date FromMinutes(float minutes) { return FromCustom(TimeSpan(double(minutes) * 60.0)); }
    static Date FromHours(float hours) { return FromCustom(TimeSpan(double(hours) * 3600.0)); }
    static Date FromDays(float days) { return FromCustom(TimeSpan(double(days) * 86400.0)); }
    // InvalidNotificationData when now plus the interval lies beyond what a launch time holds (about 1678 to
    // 2262): a longer wait would wrap around into another date.
    static Date FromCustom(TimeSpan interval) {
        using Duration = Clock::TimePoint::duration;
        using Rep = Duration::rep;
        const auto now = Clock::Now();
        const double count = std::chrono::duration<double, Duration::period>(interval).count();
        // A count inside +-2^63 converts to the unit's integer; the sum is then checked without overflowing.
        constexpr double bound = 9.223372036854775808e18;
        const Rep step = count > -bound && count < bound ? static_cast<Rep>(std::llround(count)) : 0;
        const Rep at = now.time_since_epoch().count();
        const bool fits = count > -bound && count < bound &&
                          (step >= 0 ? at <= Duration::max().count() - step : at >= Duration::min().count() - step);
        if (!fits) {
            throw Errors::InvalidNotificationData(
                "Launch time out of range. Please provide an interval that ends before 2262");
        }
        return Date(now + Duration(step));
    }

    Clock::TimePoint Value() const { return value_; }
    friend bool operator==(const Date&, const Date&) = default;

private:
    explicit Date(Clock::TimePoint value) : value_(value) {}
    Clock::TimePoint value_;
};

}  // namespace Korvane::Notifications::Domain
