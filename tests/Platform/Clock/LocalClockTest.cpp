/*
 * Checks the local clock against the system's UTC clock, then its day arithmetic under a clock
 * fixed by the test.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "Platform/Clock/LocalClock.h"
#include "Support/ScopedLocalClock.h"

namespace Korvane {
namespace {

using namespace std::chrono;
using Testing::LocalTime;

TEST(LocalClockTest, TheDeviceClockIsTheWallClockOfItsZone) {
    const auto utc = system_clock::now();
    const auto local = LocalClock::Now();
    // Zones lie within 14 hours of UTC, on whole quarter hours.
    EXPECT_LE(abs(local - utc), hours(14) + seconds(5));
    const auto offset = duration_cast<minutes>(local - utc + seconds(30));
    EXPECT_EQ(offset.count() % 15, 0) << offset.count();
}

TEST(LocalClockTest, TodayStartsAtLocalMidnight) {
    Testing::ScopedLocalClock clock(LocalTime(2024, 2, 29, 23, 59, 59));
    EXPECT_EQ(LocalClock::Now(), LocalTime(2024, 2, 29, 23, 59, 59));
    EXPECT_EQ(LocalClock::Today(), LocalTime(2024, 2, 29));
    clock.Advance(seconds(1));
    EXPECT_EQ(LocalClock::Today(), LocalTime(2024, 3, 1));
    // Noon on the day before the Unix epoch is a negative count, where rounding toward zero would
    // give 1 January 1970, so the start of a day has to round down.
    EXPECT_EQ(LocalClock::StartOfDay(LocalTime(1969, 12, 31, 12)), LocalTime(1969, 12, 31));
    EXPECT_EQ(LocalClock::StartOfDay(SmallestDate), SmallestDate) << "no day starts below the range";
}

}  // namespace
}  // namespace Korvane
