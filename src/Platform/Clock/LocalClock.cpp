/*
 * Reads local time from the function held in Override() when one is set, otherwise from the
 * device, and rounds it down to midnight for Today.
 */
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
    // Adding the zone's offset turns the count into a local reading: 10:00 UTC with an offset of
    // 7200 s gives 12:00.
    return std::chrono::floor<Ticks>(utc) + std::chrono::seconds(local.tm_gmtoff);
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
    // Nothing starts before the earliest date.
    if (when < SmallestDate) return SmallestDate;
    // Floor also holds before 1970: 18:00 on 12/31/1969 counts as -6 h and goes down to -1 day,
    // where truncation would give the next midnight.
    return std::chrono::floor<std::chrono::days>(when);
}

void Set(std::function<DateTime()> clock) {
    Override() = std::move(clock);
}

}  // namespace Korvane::LocalClock
