/*
 * Exercises the in-process scheduler, which keeps notifications as records and prints them to the
 * console, and the shared Coroutiner on which its waits run. Two times are at work and move apart
 * from each other. The fixed clock decides whether a record counts as scheduled or launched, and
 * it moves only when a test moves it. The host's frames carry the waiting routines forward, so a
 * notification is printed once the frames run have covered its delay.
 */
#include "Notifications/Infrastructure/Schedulers/FakeNotificationScheduler.h"

#include <gtest/gtest.h>

#include <ctime>
#include <optional>

#include "Notifications/Domain/NotificationBuilder.h"
#include "Notifications/FixedClock.h"
#include "Notifications/Infrastructure/Coroutiner.h"
#include "Support/ConsoleCapture.h"
#include "Support/ScopedEnvironment.h"

namespace Korvane::Notifications::Infrastructure::Schedulers {
namespace {

using namespace std::chrono_literals;
using Domain::Date;
using Lines = std::vector<std::string>;

Domain::Notification Make(const std::string& title) {
    return Domain::NotificationBuilder::New().WithTitle(title).WithMesage(title + " message").Build();
}

std::vector<std::int32_t> Ids(const std::vector<Domain::ScheduledNotification>& notifications) {
    std::vector<std::int32_t> ids;
    for (const auto& n : notifications) ids.push_back(n.Id);
    return ids;
}

std::vector<std::string> Titles(const std::vector<Domain::ScheduledNotification>& notifications) {
    std::vector<std::string> titles;
    for (const auto& n : notifications) titles.push_back(n.Title());
    return titles;
}

// The device's time zone, as a POSIX rule, for one scope.
class LocalTimeZone {
public:
    explicit LocalTimeZone(const char* rule) : tz_(std::in_place, "TZ", rule) { tzset(); }
    // The variable must be put back before tzset reads it again. A plain member would end only
    // after this body, leaving the C library on the temporary rule, which is why tz_ is an
    // optional that can be emptied here.
    ~LocalTimeZone() {
        tz_.reset();
        tzset();
    }

private:
    std::optional<Korvane::Testing::ScopedEnv> tz_;
};

class FakeNotificationSchedulerTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the host and the fixed clock
    // are there before the scheduler and outlive it.
    Engine::Host host;
    Testing::FixedClock clock;
    FakeNotificationScheduler scheduler;
};

TEST_F(FakeNotificationSchedulerTest, IdsCountUpFromTheLargestKeptIdAndComeAgainOnceTheirRecordsAreGone) {
    scheduler.Schedule(Make("a"), Date::FromMinutes(1));
    scheduler.Schedule(Make("b"), Date::FromMinutes(2));
    scheduler.Schedule(Make("c"), Date::FromMinutes(3));
    EXPECT_EQ(Ids(scheduler.AllNotifications()), (std::vector<std::int32_t>{1, 2, 3}));

    scheduler.CancelAll();
    EXPECT_TRUE(scheduler.AllNotifications().empty());
    // With no record left there is no largest id to count from, so this one gets 1 and not 4.
    scheduler.Schedule(Make("d"), Date::FromMinutes(1));
    EXPECT_EQ(Ids(scheduler.AllNotifications()), std::vector<std::int32_t>{1});
}

TEST_F(FakeNotificationSchedulerTest, CancelRemovesWhatIsPendingAndClearWhatWasShown) {
    scheduler.Schedule(Make("shown"), Date::FromMinutes(-5));
    // A launch time equal to the clock's time still counts as scheduled; it has to lie before it
    // to count as launched.
    scheduler.Schedule(Make("now"), Date::FromSeconds(0));
    scheduler.Schedule(Make("later"), Date::FromMinutes(5));
    EXPECT_EQ(Titles(scheduler.LaunchedNotifications()), Lines{"shown"});
    EXPECT_EQ(Titles(scheduler.ScheduledNotifications()), (Lines{"now", "later"}));

    scheduler.ClearAll();
    EXPECT_EQ(Titles(scheduler.AllNotifications()), (Lines{"now", "later"}));
    // Id 1 is free by now, but the largest kept id is 3, so the new record gets 4: gaps are not
    // filled.
    scheduler.Schedule(Make("next"), Date::FromMinutes(9));
    EXPECT_EQ(Ids(scheduler.AllNotifications()), (std::vector<std::int32_t>{2, 3, 4}));

    // Six minutes on, the launches at 0 and 5 minutes have passed and the one at 9 is still
    // pending. No frame is run, so moving the clock alone takes records from one list to the
    // other.
    clock.Advance(6min);
    EXPECT_EQ(Titles(scheduler.LaunchedNotifications()), (Lines{"now", "later"}));
    scheduler.CancelAll();
    EXPECT_EQ(Titles(scheduler.AllNotifications()), (Lines{"now", "later"})) << "only the pending one went";
}

TEST_F(FakeNotificationSchedulerTest, ANotificationIsShownOnTheConsoleWhenTheUnscaledClockReachesItsLaunch) {
    Korvane::Testing::ConsoleCapture console;
    // POSIX rules count hours west of Greenwich, so -9 means nine hours ahead of UTC, and 00:00:02
    // UTC is printed as 09:00:02.
    LocalTimeZone tokyo("JST-9");
    host.Time().SetTimeScale(0.0f);
    scheduler.Schedule(Make("Reward"), Date::FromSeconds(2));
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_EQ(console.Lines()[0], "Schedule message: Reward message - Date: 01/01/2021 09:00:02")
        << "the launch time in the device's time zone";
    console.Clear();
    // The frames add up to 1.5, 1.75 and 2.0 s. These fractions are exact in binary, so the third
    // frame lands on the 2 s delay without a rounding error.
    host.RunFrame(1.5f);
    host.RunFrame(0.25f);
    EXPECT_TRUE(console.Lines().empty());
    host.RunFrame(0.25f);
    EXPECT_EQ(console.Lines(), (Lines{"Reward", "Reward message"})) << "game time stood still meanwhile";
    host.RunFrame(5.0f);
    EXPECT_EQ(console.Lines().size(), 2u) << "shown once";
}

TEST_F(FakeNotificationSchedulerTest, ALaunchInThePastIsShownOnTheNextFrame) {
    Korvane::Testing::ConsoleCapture console;
    scheduler.Schedule(Make("Late"), Date::FromMinutes(-1));
    console.Clear();
    host.RunFrame(0.0f);
    EXPECT_EQ(console.Lines(), (Lines{"Late", "Late message"}));
}

TEST_F(FakeNotificationSchedulerTest, CancelStopsEveryWaitingRoutineAndLogsEachStep) {
    Korvane::Testing::ConsoleCapture console;
    scheduler.Schedule(Make("a"), Date::FromSeconds(1));
    scheduler.Schedule(Make("b"), Date::FromSeconds(1));
    scheduler.SetAndroidChannelId("kv3");
    scheduler.SetAndroidChannelName("KV3 Local Notification Channel");
    scheduler.ClearAll();
    scheduler.CancelAll();
    host.RunFrame(2.0f);
    const auto lines = console.Lines();
    // The first two lines come from the two Schedule calls. Had a wait survived CancelAll, the 2 s
    // frame would have added its title and message after these four.
    EXPECT_EQ(Lines(lines.begin() + 2, lines.end()),
              (Lines{"Android channel id set to kv3", "Android name set to KV3 Local Notification Channel", "Clear All",
                     "Cancel All"}));
    EXPECT_EQ(Coroutiner::SharedInstance()->Host().RunningRoutines(), 0u);
}

TEST_F(FakeNotificationSchedulerTest, TheLaunchAnswersAreFixed) {
    EXPECT_TRUE(scheduler.NotificationsEnabled());
    EXPECT_EQ(scheduler.GetNotificationId(), Maybe<std::string>("FakeNotificationId"));
    EXPECT_EQ(scheduler.GetLaunchPayload(), Maybe<std::string>("{ \"message\" : \"This is a fake payload\" }"));
}

TEST(CoroutinerTest, OneSharedInstanceLivesOnItsOwnObjectUntilThatObjectIsGone) {
    Engine::Host host;
    auto shared = Coroutiner::SharedInstance();
    EXPECT_EQ(Coroutiner::SharedInstance(), shared);
    EXPECT_EQ(shared->Object().Name(), "Coroutiner_Singleton");
    shared->ObjectPtr()->Destroy();
    // A frame passes before the instance is asked for again, so the host has had its turn to
    // remove the destroyed object.
    host.RunFrame(0.0f);
    auto again = Coroutiner::SharedInstance();
    EXPECT_NE(again, shared);
    EXPECT_EQ(host.Find("Coroutiner_Singleton"), again->ObjectPtr());
}

}  // namespace
}  // namespace Korvane::Notifications::Infrastructure::Schedulers
