/*
 * Checks the game's three local notification services, for Android, iOS and the editor, through
 * the Schedule call they share, which takes a title, a message and a delay. On Android a request
 * ends in the emulated Java plug-in, whose pending list and recorded calls are examined; the other
 * two keep it in a scheduler of their own, reached through Scheduler(). In each service a valid
 * request replaces the pending one, while a refused request must leave it alone. The Java device,
 * the in-app log and the notification clock are shared by the whole process, so the fixture sets
 * them up afresh for each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Foundation/Logging/LogTool.h"
#include "Notifications/Domain/Errors/InvalidNotificationData.h"
#include "Notifications/FixedClock.h"
#include "Notifications/Game/LocalNotification/AndroidLocalNotification.h"
#include "Notifications/Game/LocalNotification/EditorLocalNotification.h"
#include "Notifications/Game/LocalNotification/IosLocalNotification.h"
#include "Platform/Engine/Host.h"
#include "Platform/Native/LocalNotificationPlugin.h"
#include "Support/ConsoleCapture.h"

namespace Korvane::Tallorin::Services::Infrastructure::LocalNotification {
namespace {

using namespace std::chrono_literals;
using Native::Android::JavaVm;
using Native::Android::LocalNotificationPlugin;
using Notifications::Domain::Errors::InvalidNotificationData;
using Lines = std::vector<std::string>;

// The in-app log bound to nothing visible, so that it keeps its lines.
class KeptLog final : public Generic::Logger::LogTool::LogText {
public:
    void SetText(const std::string&) override {}
};

class LocalNotificationTest : public ::testing::Test {
protected:
    // The kept log is bound after the reset, so the test starts with its own logger and no lines
    // from earlier tests. TearDown resets again so that neither log lines nor Java calls reach the
    // next test.
    void SetUp() override {
        JavaVm::Device().Reset();
        Generic::Logger::LogTool::Reset();
        Generic::Logger::LogTool::SetLogger(std::make_shared<KeptLog>());
    }
    void TearDown() override {
        Generic::Logger::LogTool::Reset();
        JavaVm::Device().Reset();
    }

    // The in-app log's lines without their times.
    static Lines InAppLog() {
        Lines lines;
        for (const auto& line : Generic::Logger::LogTool::Lines()) {
            // Whatever stands before the word, such as the time, is cut off. A line without the
            // word is kept whole, so that an unexpected entry makes the comparison fail and is not
            // lost.
            const auto text = line.find("Scheduling");
            lines.push_back(text == std::string::npos ? line : line.substr(text));
        }
        return lines;
    }

    static std::int64_t Millis(Notifications::Testing::FixedClock::TimePoint when) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
    }

    Engine::Host host;
    Notifications::Testing::FixedClock clock;
};

TEST_F(LocalNotificationTest, OnAndroidEachRequestReplacesThePendingOneOnTheGamesChannelWithItsIcon) {
    AndroidLocalNotification notifications;
    auto plugin = LocalNotificationPlugin::Device();
    notifications.Schedule("Daily reward", "Your reward is ready", 90min);
    // This request launches later than the first, at 26 h against 90 min, and still wins: what
    // counts is the order of the requests, not of their launch times.
    notifications.Schedule("Missions", "New missions are ready", 26h);

    const auto pending = plugin->Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].Title, Maybe<std::string>("Missions"));
    EXPECT_EQ(pending[0].Message, Maybe<std::string>("New missions are ready"));
    EXPECT_EQ(pending[0].SmallImageName, Maybe<std::string>("ic_stat"));
    EXPECT_EQ(pending[0].ChannelTitle, Maybe<std::string>("KV3 Local Notification Channel"));
    EXPECT_EQ(pending[0].BadgeNumber, 1);
    // 26 h are 93600 s, so the expected launch is 1609552800 s after the epoch, or 1609552800000
    // ms.
    EXPECT_EQ(pending[0].LaunchTimeMillis, Millis(clock.Now() + 26h));
    EXPECT_FALSE(pending[0].Ticker || pending[0].LargeImageName || pending[0].SoundName || pending[0].Payload);
    EXPECT_FALSE(plugin->ChannelId()) << "the channel id is never set";

    // Every request: shown ones cleared, pending ones cancelled, the channel named, then the notification.
    Lines methods;
    for (const auto& call : JavaVm::Device().Calls()) {
        // Fetching the plug-in object also leaves a static call and a class release in the record;
        // they are not part of a request and are left out.
        if (call.CallKind == Native::Android::JavaCall::Kind::Instance) methods.push_back(call.Method);
    }
    // Cancelling has to come before scheduling, or the new notification would be cancelled with
    // the old one. The sequence is the same for the first request, when nothing is pending yet,
    // and the channel is named again each time.
    const Lines oneRequest{"clearLocalNotifications", "cancelAllLocalNotifications", "setChannelTitle",
                           "scheduleLocalNotification"};
    Lines twoRequests = oneRequest;
    twoRequests.insert(twoRequests.end(), oneRequest.begin(), oneRequest.end());
    EXPECT_EQ(methods, twoRequests);
}

TEST_F(LocalNotificationTest, OnIosAndInTheEditorTheRecordKeepsTheDefaultIconAndOnlyTheLastRequestIsPending) {
    IosLocalNotification ios;
    EditorLocalNotification editor;
    // Both services are handled through their common base, which gives access to the scheduler.
    // They live side by side, and each must end with one pending record of its own.
    const std::vector<std::pair<const char*, InProcessLocalNotification*>> cases{{"ios", &ios}, {"editor", &editor}};
    for (const auto& [name, notifications] : cases) {
        SCOPED_TRACE(name);
        notifications->Schedule("Daily reward", "Your reward is ready", 90min);
        notifications->Schedule("Missions", "New missions are ready", 2h);
        const auto pending = notifications->Scheduler().ScheduledNotifications();
        ASSERT_EQ(pending.size(), 1u);
        EXPECT_EQ(pending[0].Title(), "Missions");
        EXPECT_EQ(pending[0].SmallImageName(), Maybe<std::string>("default_icon"));
        EXPECT_EQ(pending[0].BadgeNumber(), 1);
        EXPECT_EQ(pending[0].ScheduledTime(), clock.Now() + 2h);
    }
    // Nothing has cleared the record since SetUp, so this covers the building of both services as
    // well as their requests.
    EXPECT_TRUE(JavaVm::Device().Calls().empty()) << "no plug-in is called";
}

TEST_F(LocalNotificationTest, TheDelayIsLoggedAsATimeSpanOnAndroidAndIosButNotInTheEditor) {
    struct Case {
        const char* name;
        // A factory and not a finished service, so that each one is built after the log has been
        // reset and the console capture has begun.
        std::function<std::unique_ptr<Metagame::Domain::Services::LocalNotificationService>()> make;
        const char* line;
    };
    const Case cases[] = {
        {"android", [] { return std::make_unique<AndroidLocalNotification>(); },
         "Scheduling Android Local Notification in "},
        {"ios", [] { return std::make_unique<IosLocalNotification>(); }, "Scheduling IOS Local Notification in "},
        {"editor", [] { return std::make_unique<EditorLocalNotification>(); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, not once for each case. Without this reset the iOS
        // case would also find the three Android lines in the in-app log.
        Generic::Logger::LogTool::Reset();
        Generic::Logger::LogTool::SetLogger(std::make_shared<KeptLog>());
        Korvane::Testing::ConsoleCapture console;
        auto notifications = c.make();
        notifications->Schedule("Daily reward", "Your reward is ready", 90min);
        notifications->Schedule("Missions", "New missions are ready", 26h);
        notifications->Schedule("Missions", "New missions are ready", 1500ms);
        // The day count stands before a dot and the hours start again after it, so 26 h reads
        // 1.02:00:00. A fraction of a second is written with seven digits, as in 00:00:01.5000000
        // for 1500 ms, and is left out when it is zero. A null line means that nothing may be
        // logged.
        const Lines expected = c.line ? Lines{std::string(c.line) + "01:30:00", std::string(c.line) + "1.02:00:00",
                                              std::string(c.line) + "00:00:01.5000000"}
                                      : Lines{};
        Lines requests;  // the in-process scheduler writes lines of its own
        for (const auto& line : console.Lines()) {
            if (line.starts_with("Scheduling")) requests.push_back(line);
        }
        EXPECT_EQ(requests, expected);
        EXPECT_EQ(InAppLog(), expected);
    }
}

TEST_F(LocalNotificationTest, ARequestWithoutTitleOrMessageOrWithADelayPastTheClocksRangeFailsAndLeavesThePending) {
    struct Case {
        const char* name;
        std::string title;
        std::string message;
        // Seconds in a double can hold delays far beyond what a 64-bit count of nanoseconds can,
        // so the oversized requests below reach the service with their size intact.
        std::chrono::duration<double> delay;
        const char* error;
    };
    const char* outOfRange = "Launch time out of range. Please provide an interval that ends before 2262";
    // A signed 64-bit count of nanoseconds ends after about 9223372036 s, which from 1970 leads
    // into 2262. The 300 years are 9460800000 s and already exceed that by themselves; the longest
    // wait, 922337193600 s, is about a hundred times the limit.
    const Case requests[] = {
        {"no title", "", "New missions are ready", 2h, "Title cannot be null. Please provide a Title"},
        {"no message", "Missions", "", 2h, "Message cannot be null. Please provide a Message"},
        // The backend's longest wait would wrap round into the past and launch at once.
        {"the longest waiting time", "Missions", "New missions are ready",
         std::chrono::duration<double>(10'675'199.0 * 86400), outOfRange},
        {"300 years", "Missions", "New missions are ready", std::chrono::hours(24 * 365 * 300), outOfRange},
    };
    AndroidLocalNotification android;
    IosLocalNotification ios;
    EditorLocalNotification editor;
    auto plugin = LocalNotificationPlugin::Device();
    const std::vector<std::pair<const char*, Metagame::Domain::Services::LocalNotificationService*>> services{
        {"android", &android}, {"ios", &ios}, {"editor", &editor}};
    // This list must keep the order of the services above, because the loop uses one index for
    // both.
    const std::vector<std::pair<const char*, std::function<std::size_t()>>> pendingOf{
        {"android", [&] { return plugin->Pending().size(); }},
        {"ios", [&] { return ios.Scheduler().ScheduledNotifications().size(); }},
        {"editor", [&] { return editor.Scheduler().ScheduledNotifications().size(); }}};

    for (std::size_t i = 0; i < services.size(); ++i) {
        SCOPED_TRACE(services[i].first);
        // A valid reminder is put in place first, so that there is something a refused request
        // could wrongly remove.
        services[i].second->Schedule("Daily reward", "Your reward is ready", 90min);
        for (const auto& request : requests) {
            SCOPED_TRACE(request.name);
            try {
                services[i].second->Schedule(request.title, request.message, request.delay);
                // Reached only if Schedule returns normally. It records the failure and lets the
                // remaining requests run.
                ADD_FAILURE() << "the request was taken";
            } catch (const InvalidNotificationData& error) {
                EXPECT_STREQ(error.what(), request.error);
            }
            // A valid request cancels what is pending before it schedules, so a bad one has to be
            // refused before that step; otherwise the count here would be 0.
            EXPECT_EQ(pendingOf[i].second(), 1u) << "the reminder already pending stays";
        }
    }
    // A count of one does not tell which reminder is left. The title shows that on Android it is
    // still the first one and not a refused request in its place.
    ASSERT_EQ(plugin->Pending().size(), 1u);
    EXPECT_EQ(plugin->Pending()[0].Title, Maybe<std::string>("Daily reward"));
}

}  // namespace
}  // namespace Korvane::Tallorin::Services::Infrastructure::LocalNotification
