#pragma once

#include <chrono>

#include "Notifications/Domain/Clock.h"

namespace Korvane::Notifications::Domain {

// When a notification launches: fixed when the Date is made, as now plus an interval.
class Date {
public:
    using TimeSpan = std::chrono::duration<double>;

    static Date FromSeconds(float seconds) { return FromCustom(TimeSpan(seconds)); }
    static Date FromMinutes(float minutes) { return FromCustom(TimeSpan(double(minutes) * 60.0)); }
    static Date FromHours(float hours) { return FromCustom(TimeSpan(double(hours) * 3600.0)); }
    static Date FromDays(float days) { return FromCustom(TimeSpan(double(days) * 86400.0)); }
    static Date FromCustom(TimeSpan interval) {
        return Date(Clock::Now() + std::chrono::round<Clock::TimePoint::duration>(interval));
    }

    Clock::TimePoint Value() const { return value_; }
    friend bool operator==(const Date&, const Date&) = default;

private:
    explicit Date(Clock::TimePoint value) : value_(value) {}
    Clock::TimePoint value_;
};

}  // namespace Korvane::Notifications::Domain
