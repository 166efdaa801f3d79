#include "Platform/Clock/LocalClock.h"

#include <ctime>
#include <utility>

namespace Korvane::LocalClock {
namespace {

std::function<DateTime()>& Override() {
    static std::function<DateTime()> clock;
    return clock;
}

DateTime DeviceNow() {
    const auto utc = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&seconds, &local);
    return utc + std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

DateTime Now() {
    const auto& clock = Override();
    return clock ? clock() : DeviceNow();
}

DateTime Today() {
    return StartOfDay(Now());
}

DateTime StartOfDay(DateTime when) {
    // The first whole day of the range would step below it.
    constexpr auto firstDay = std::chrono::ceil<std::chrono::days>(SmallestDate);
    if (when < firstDay) return SmallestDate;
    return std::chrono::floor<std::chrono::days>(when);
}

void Set(std::function<DateTime()> clock) {
    Override() = std::move(clock);
}

}  // namespace Korvane::LocalClock
