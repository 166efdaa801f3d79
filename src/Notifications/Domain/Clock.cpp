/*
 * Keeps one replaceable time source for the process and consults it, or the system clock, on each
 * call.
 */
#include "Notifications/Domain/Clock.h"

namespace Korvane::Notifications::Domain::Clock {

namespace {
// A function-local static, so the source exists even when first used during another file's static
// initialisation.
std::function<TimePoint()>& Source() {
    static std::function<TimePoint()> source;
    return source;
}
}  // namespace

TimePoint Now() {
    const auto& source = Source();
    return source ? source() : std::chrono::system_clock::now();
}

void Set(std::function<TimePoint()> now) {
    Source() = std::move(now);
}

}  // namespace Korvane::Notifications::Domain::Clock
