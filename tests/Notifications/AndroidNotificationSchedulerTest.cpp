/*
 * Checks the Android scheduler by the Java calls it makes, read back from an emulated Java device
 * that records them. That device is shared by the whole process, so it is reset before and after
 * each test. A typical test builds the scheduler, takes away the calls made while building it,
 * acts, and compares what was recorded since. The fixture's clock stands still, so launch times
 * can be compared to the exact millisecond.
 */
#include "Notifications/Infrastructure/Schedulers/AndroidNotificationScheduler.h"

#include <gtest/gtest.h>

#include "Notifications/Domain/NotificationBuilder.h"
#include "Notifications/FixedClock.h"
#include "Platform/Native/LocalNotificationPlugin.h"

namespace Korvane::Notifications::Infrastructure::Schedulers {
namespace {

using namespace std::chrono_literals;
using Native::Android::JavaCall;
using Native::Android::JavaNull;
using Native::Android::JavaValue;
using Native::Android::JavaVm;
using Native::Android::LocalNotificationPlugin;
using Kind = JavaCall::Kind;

class AndroidNotificationSchedulerTest : public ::testing::Test {
protected:
    void SetUp() override { JavaVm::Device().Reset(); }
    void TearDown() override { JavaVm::Device().Reset(); }

    // The instance calls made on the plug-in object since the last look.
    std::vector<JavaCall> TakeCalls() {
        // The list is copied before the record is cleared, so the next look starts from nothing.
        // It holds calls of other kinds too, such as the static call and the class release.
        auto calls = JavaVm::Device().Calls();
        JavaVm::Device().ClearCalls();
        return calls;
    }

    Testing::FixedClock clock;
};

TEST_F(AndroidNotificationSchedulerTest, TheManagerIsTakenOnceFromTheClassesStaticGetInstance) {
    AndroidNotificationScheduler scheduler;
    auto calls = TakeCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], (JavaCall{Kind::Static, AndroidNotificationScheduler::PluginClassName, "getInstance", 0, {}}));
    EXPECT_EQ(calls[1].CallKind, Kind::ReleaseClass) << "the class handle is released after the call";

    // Four requests make three plug-in calls, so one of them reaches no Java method. No second
    // getInstance shows up either: the object fetched while building is used again.
    scheduler.CancelAll();
    scheduler.ClearAll();
    scheduler.Clear();
    scheduler.ClearBadgeNumber();
    calls = TakeCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].Method, "cancelAllLocalNotifications");
    EXPECT_EQ(calls[1].Method, "clearLocalNotifications");
    EXPECT_EQ(calls[2].Method, "clearLocalNotifications");
    for (const auto& call : calls) EXPECT_EQ(call.CallKind, Kind::Instance);
}

TEST_F(AndroidNotificationSchedulerTest, ANotificationGoesOutWithItsLaunchTimeInMillisecondsAndItsFieldsInOrder) {
    AndroidNotificationScheduler scheduler;
    TakeCalls();
    auto notification = Domain::NotificationBuilder::New()
                            .WithTitle("Missions")
                            .WithMesage("New missions are ready")
                            .WithSmallImage("ic_stat")
                            .WithPayload(Json::JsonObject::Create().Add("screen", "missions"))
                            .Build();
    // A delay of zero makes the launch time the clock's own time: 1609459200 s becomes
    // 1609459200000 ms. The fields not set above still go out, as Java nulls in their places or as
    // the default 1 at the end, because a Java method tells its arguments apart by position.
    scheduler.Schedule(notification, Domain::Date::FromSeconds(0));
    auto calls = TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Method, "scheduleLocalNotification");
    EXPECT_EQ(calls[0].Arguments,
              (std::vector<JavaValue>{std::int64_t{1609459200000}, std::string("Missions"),
                                      std::string("New missions are ready"), JavaNull{}, std::string("ic_stat"),
                                      JavaNull{}, JavaNull{}, std::string(R"({"screen":"missions"})"),
                                      std::int32_t{1}}));
}

TEST_F(AndroidNotificationSchedulerTest, TheLaunchTimeIsTruncatedTowardZero) {
    struct Case {
        const char* name;
        std::chrono::system_clock::duration sinceEpoch;
        std::int64_t millis;
    };
    // Only the part below a millisecond is dropped: the 999 us vanish from the first case, and
    // -1500 us, which is -1.5 ms, gives -1 where rounding down would give -2.
    const Case cases[] = {
        {"2021", 1609459200s + 999us, 1609459200000},
        {"90 minutes after the epoch", 90min, 5400000},
        {"just before the epoch", -1500us, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clock.Set(Domain::Clock::TimePoint(c.sinceEpoch));
        EXPECT_EQ(AndroidNotificationScheduler::LaunchTimeMillis(Domain::Date::FromSeconds(0)), c.millis);
    }
}

TEST_F(AndroidNotificationSchedulerTest, TheChannelAndTheLaunchQueriesGoToThePlugin) {
    AndroidNotificationScheduler scheduler;
    auto plugin = LocalNotificationPlugin::Device();
    scheduler.SetAndroidChannelId("kv3");
    scheduler.SetAndroidChannelName("KV3 Local Notification Channel");
    EXPECT_EQ(plugin->ChannelId(), Maybe<std::string>("kv3"));
    EXPECT_EQ(plugin->ChannelTitle(), Maybe<std::string>("KV3 Local Notification Channel"));

    EXPECT_TRUE(scheduler.NotificationsEnabled());
    EXPECT_TRUE(scheduler.GetLaunchPayload().IsAbsent()) << "a Java null is no payload";
    // The scheduler built above must see these changes, so it has to ask the plug-in again and not
    // repeat an earlier answer.
    plugin->SetNotificationsEnabled(false);
    plugin->SetLaunch(std::string("n-7"), std::string(R"({"match":"7"})"));
    EXPECT_FALSE(scheduler.NotificationsEnabled());
    EXPECT_EQ(scheduler.GetNotificationId(), Maybe<std::string>("n-7"));
    EXPECT_EQ(scheduler.GetLaunchPayload(), Maybe<std::string>(R"({"match":"7"})"));
}

TEST_F(AndroidNotificationSchedulerTest, WithoutThePluginTheSchedulerCannotBeBuilt) {
    // The class has to go before the scheduler is built, since it is the constructor that looks it
    // up.
    JavaVm::Device().Undefine(LocalNotificationPlugin::ClassName);
    try {
        AndroidNotificationScheduler scheduler;
        ADD_FAILURE() << "built";
    } catch (const Native::Android::JavaException& e) {
        EXPECT_EQ(e.JavaClass(), "java.lang.ClassNotFoundException");
    }
}

}  // namespace
}  // namespace Korvane::Notifications::Infrastructure::Schedulers
