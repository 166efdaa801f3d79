#include "Dashboard/Missions/EngineMissionsTimeService.h"

#include <cmath>
#include <utility>

namespace Korvane::Tallorin::Dashboard::Missions {

namespace {

using TimeSpan = MissionsTimeService::TimeSpan;

// Whole seconds, the fraction cut toward zero. Counted in ticks of 100 ns, so that 4.0000001 s minus the
// timeline's seconds does not land a hair below a whole second.
TimeSpan WholeSeconds(TimeSpan span) {
    constexpr double kTicksPerSecond = 10'000'000.0;
    return TimeSpan(std::trunc(std::round(span.count() * kTicksPerSecond) / kTicksPerSecond));
}

}  // namespace

EngineMissionsTimeService::EngineMissionsTimeService(Rx::Observable<TimeSpan> oneSecondTimeline)
    : timeline_(std::move(oneSecondTimeline)) {}

Rx::Observable<TimeSpan> EngineMissionsTimeService::Update(TimeSpan time) {
    if (WholeSeconds(time).count() <= 0) return Rx::Observable<TimeSpan>::Return(WholeSeconds(time));
    return Rx::Observable<TimeSpan>::Create([timeline = timeline_, time](const Rx::Observer<TimeSpan>& observer) {
        auto elapsed = std::make_shared<TimeSpan>(0);
        return timeline.Subscribe(
            [observer, elapsed, time](TimeSpan tick) {
                *elapsed += tick;
                const TimeSpan remaining = WholeSeconds(time - *elapsed);
                observer.OnNext(remaining);
                // Due once, and done.
                if (remaining.count() <= 0) observer.OnCompleted();
            },
            [observer](const std::exception_ptr& error) { observer.OnError(error); },
            [observer] { observer.OnCompleted(); });
    });
}

}  // namespace Korvane::Tallorin::Dashboard::Missions
