#pragma once

#include <chrono>

#include "Notifications/Domain/Clock.h"

namespace Korvane::Notifications::Testing {

// Stands the notifications library's clock still at a chosen time while it lives; tests move it by hand.
class FixedClock {
public:
    using TimePoint = Domain::Clock::TimePoint;

    // 2021-01-01 00:00:00 UTC.
    static constexpr TimePoint NewYear2021 = TimePoint(std::chrono::seconds(1609459200));

    explicit FixedClock(TimePoint now = NewYear2021) : now_(now) {
        Domain::Clock::Set([this] { return now_; });
    }
    ~FixedClock() { Domain::Clock::Set({}); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    TimePoint Now() const { return now_; }
    void Set(TimePoint now) { now_ = now; }
    template <class D>
    void Advance(D by) {
        now_ += std::chrono::duration_cast<TimePoint::duration>(by);
    }

private:
    TimePoint now_;
};

}  // namespace Korvane::Notifications::Testing
